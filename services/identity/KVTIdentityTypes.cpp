/*
 * Registers the sign-in popup's controller and elements and the play menu button under their class
 * names, then points the button interface's static displayRule at ShouldDisplay, so that code
 * knowing just the interface can apply the rule.
 */
#include "services/identity/KVTIdentityTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "services/identity/KVTQVCloudSavePlayMenuButton.h"
#include "services/identity/KVTQVCloudSaveSignInPopupController.h"

namespace KVT::UI {

void RegisterIdentityTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTQVCloudSaveSignInPopupController>("KVTQVCloudSaveSignInPopupController");
    r.Register<KVTQVCloudSaveSignInPopupElements>("KVTQVCloudSaveSignInPopupElements");
    r.Register<KVTQVCloudSavePlayMenuButton>("KVTQVCloudSavePlayMenuButton");
    KVTIQVCloudSavePlayMenuButton::displayRule = &KVTQVCloudSavePlayMenuButton::ShouldDisplay;
}

}  // namespace KVT::UI
