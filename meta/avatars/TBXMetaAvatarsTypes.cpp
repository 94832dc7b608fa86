/*
 * Adds the avatar page's layout component and its controller to the given world's registry, each
 * under its class name as a string. The tile type TBXCustomizeItem and the picker's own types are
 * not registered here, so a caller has to add them separately.
 */
#include "meta/avatars/TBXMetaAvatarsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/avatars/TBXPlayerProfileOfflineAvatarCustomizationsPageController.h"

namespace TBX::Customization {

void RegisterMetaAvatarsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<TBXPlayerProfileOfflineAvatarCustomizationsPageElements>(
        "TBXPlayerProfileOfflineAvatarCustomizationsPageElements");
    r.Register<TBXPlayerProfileOfflineAvatarCustomizationsPageController>(
        "TBXPlayerProfileOfflineAvatarCustomizationsPageController");
}

}  // namespace TBX::Customization
