#include "services/cloud/KVTSorbellConflictResolution.h"

#include "engine/core/KeptScene.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/events/KVTDelegate.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Srbl {

void KVTSorbellConflictResolutionHandler::OnCreated() {
    // Out of the screen it was made in and out of every scene change.
    Engine::KeepAcrossSceneLoads(GetObject());
}

void KVTSorbellConflictResolutionHandler::ForceDestroy() {
    GetWorld().Destroy(GetObject());
}

void KVTSorbellConflictResolutionHandler::DoFirstUpdate() {
    // A member listener: the event drops it once the handler is gone.
    if (auto* ui = UI::KVTIUIManager::instance())
        ui->DelHandleScreenSizeChanged += Common::KVTDelegate<>(
            this, &KVTSorbellConflictResolutionHandler::HandleScreenSizeChanged);
}

void KVTSorbellConflictResolutionPopup::HidePopup() {
    GetObject().SetActive(false);
}

void KVTSorbellConflictResolutionPopup::DoUpdate(Common::KVTTimeVals) {
    GetObject().SetAsLastSibling();
}

}  // namespace KVT::Srbl
