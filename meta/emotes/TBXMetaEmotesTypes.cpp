/*
 * Ties the component classes of the emote picker and the equip menu to text names in one world's
 * registry; only the world passed in learns them, so the test fixtures call it for each new world.
 */
#include "meta/emotes/TBXMetaEmotesTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/emotes/TBXCustomizeEmotePickerController.h"
#include "meta/emotes/TBXEmoteEquipMenuController.h"

namespace TBX::Customization {

void RegisterMetaEmotesTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<TBXCustomizeItem>("TBXCustomizeItem");
    r.Register<TBXCustomizeEmotePickerElements>("TBXCustomizeEmotePickerElements");
    r.Register<TBXCustomizeEmotePickerController>("TBXCustomizeEmotePickerController");
    r.Register<TBXEmoteEquipMenuElement>("TBXEmoteEquipMenuElement");
    r.Register<TBXEmoteEquipMenuController>("TBXEmoteEquipMenuController");
}

}  // namespace TBX::Customization
