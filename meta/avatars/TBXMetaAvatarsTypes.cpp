#include "meta/avatars/TBXMetaAvatarsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/avatars/RummyWorldCupAvatarPickerController.h"
#include "meta/avatars/TBXPlayerProfileOfflineAvatarCustomizationsPageController.h"

namespace TBX::Customization {

void RegisterMetaAvatarsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<TBXPlayerProfileOfflineAvatarCustomizationsPageElements>(
        "TBXPlayerProfileOfflineAvatarCustomizationsPageElements");
    r.Register<TBXPlayerProfileOfflineAvatarCustomizationsPageController>(
        "TBXPlayerProfileOfflineAvatarCustomizationsPageController");
    // The world-cup flag page of the customize picker.
    r.Register<Rummy::Avatars::RummyWorldCupAvatarItem>("RummyWorldCupAvatarItem");
    r.Register<Rummy::Avatars::RummyWorldCupAvatarPickerElement>(
        "RummyWorldCupAvatarPickerElement");
    r.Register<Rummy::Avatars::RummyWorldCupAvatarPickerController>(
        "RummyWorldCupAvatarPickerController");
}

}  // namespace TBX::Customization
