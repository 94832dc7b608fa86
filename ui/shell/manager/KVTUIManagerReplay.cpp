// The replay controls of a solution replay: built from the directory when the
// replay starts, kept among the persistent views (never stacked) and
// destroyed when it ends, after which the HUD comes back.
#include "engine/core/World.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

KVTIReplayControls* KVTUIManager::ShowReplayControls() {
    // A second replay replaces the controls of the first.
    if (replayController) HideReplayControls();
    const std::string& path = prefabDefs().Path("smhtwPath");
    if (path.empty()) {
        LogUnsetEntryOnce("smhtwPath");
        return nullptr;
    }
    Engine::Object* parent = uiRoot ? &uiRoot->GetObject() : nullptr;
    if (!widgetFactory() || !parent) return nullptr;
    KVTIReplayControls* controls = widgetFactory()->CreateReplayControls(path, *parent);
    if (!controls) return nullptr;
    controls->Init(currentLayout(), supportedLayouts());
    controls->ControlsObject().SetActive(true);
    replayController = controls;
    AddPersistentView(controls);
    return controls;
}

void KVTUIManager::HideReplayControls() {
    if (KVTIReplayControls* controls = replayController) {
        replayController = nullptr;
        RemovePersistentView(controls);
        World().Destroy(controls->ControlsObject());
    }
    ShowHUD(true);
    ResetHUDHeaderValues();
}

}  // namespace KVT::UI
