#include "app/play/RummyPlayCustomImageOrientation.h"

#include "app/TBXGameManager.h"

namespace Rummy::App {

void AttachCustomImageOrientation(KVT::UI::KVTGameLogicCustomizationHost::Hooks& hooks,
                                  KVT::Common::TBXGameManager& manager) {
    hooks.lockScreenToCurrentOrientation = [&manager] {
        using KVT::Common::KVTScreenOrientation;
        const bool portrait = manager.isUIPortrait && manager.isUIPortrait();
        manager.LockScreenOrientation(
            portrait ? KVTScreenOrientation::Portrait : KVTScreenOrientation::Landscape, false);
    };
    hooks.restoreSupportedScreenOrientation = [&manager] {
        manager.RestoreScreenToSupportedOrientation(false);
    };
}

}  // namespace Rummy::App
