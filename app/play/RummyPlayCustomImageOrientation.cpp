/*
 * Fills three customization hooks with calls to the game manager: lock as shown, lock as asked,
 * and restore. The hooks keep references, so the manager and the world must outlive them.
 */
#include "app/play/RummyPlayCustomImageOrientation.h"

#include "app/TBXGameManager.h"
#include "engine/core/World.h"

namespace Rummy::App {

void AttachCustomImageOrientation(KVT::UI::KVTGameLogicCustomizationHost::Hooks& hooks,
                                  KVT::Common::TBXGameManager& manager, Engine::World& world) {
    hooks.lockScreenToCurrentOrientation = [&manager, &world] {
        using KVT::Common::KVTScreenOrientation;
        // The size is read when the hook runs, not when it is attached.
        const auto& screen = world.GetScreen();
        // 1080 by 1920 is portrait; a square screen counts as landscape.
        const bool portrait = screen.Height() > screen.Width();
        manager.LockScreenOrientation(
            portrait ? KVTScreenOrientation::Portrait : KVTScreenOrientation::Landscape, false);
    };
    hooks.lockScreenToOrientation = [&manager](bool portrait) {
        using KVT::Common::KVTScreenOrientation;
        manager.LockScreenOrientation(
            portrait ? KVTScreenOrientation::Portrait : KVTScreenOrientation::Landscape, false);
    };
    hooks.restoreSupportedScreenOrientation = [&manager] {
        manager.RestoreScreenToSupportedOrientation(false);
    };
}

}  // namespace Rummy::App
