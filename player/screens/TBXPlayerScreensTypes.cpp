/*
 * Ties the player screen types to string names in a world's component registry, so that data can
 * name a type and have it created. The framework's progression bar types come first, through their
 * own function, and the screens' elements, cells and controllers follow one by one.
 */
#include "player/screens/TBXPlayerScreensTypes.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "meta/progression/bar/KVTProgressionBarTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "player/screens/KVTAvatarSelectorController.h"
#include "player/screens/KVTAvatarSelectorControllerV2.h"
#include "player/screens/KVTNonDrawingGraphic.h"
#include "player/screens/TBXOnlineAvatarSelectorController.h"
#include "player/screens/TBXPlayerProfileCustomizationsPageController.h"
#include "player/screens/TBXPlayerProfilePageController.h"
#include "player/screens/TBXProgressionBarController.h"
#include "player/screens/TBXReportCardHighlightsController.h"

namespace TBX::Profile {

// Each name here is the class name without its namespace. The strings are written out by hand, so
// renaming a class does not change its registered name, while changing a string breaks templates
// that use the old one.
void RegisterPlayerScreensTypes(Engine::World& world) {
    KVT::Progression::RegisterProgressionBarTypes(world);
    auto& r = world.Registry();
    // The bar with the avatar button has an entry of its own, apart from the bar types registered
    // above, because a template must name this derived type to get the avatar fields.
    r.Register<TBXPlayerProfileProgressionBarElements>("TBXPlayerProfileProgressionBarElements");
    r.Register<Engine::Anim::ClipAnimationComponent>(
        "ClipAnimationComponent");  // the avatar's clips
    // The V2 avatar selector and the one without the suffix are registered side by side under
    // different names, so a template can use either.
    r.Register<KVT::UI::KVTAvatarSelectorCellV2>("KVTAvatarSelectorCellV2");
    r.Register<KVT::UI::KVTAvatarSelectorElementsV2>("KVTAvatarSelectorElementsV2");
    r.Register<KVT::UI::KVTAvatarSelectorControllerV2>("KVTAvatarSelectorControllerV2");
    r.Register<KVT::UI::KVTAvatarSelectorCell>("KVTAvatarSelectorCell");
    r.Register<KVT::UI::KVTAvatarSelectorElements>("KVTAvatarSelectorElements");
    r.Register<KVT::UI::KVTAvatarSelectorController>("KVTAvatarSelectorController");
    r.Register<KVT::UI::KVTNonDrawingGraphic>("KVTNonDrawingGraphic");
    r.Register<TBXProgressionBarController>("TBXProgressionBarController");
    // A page needs both entries: the controller is one object, while the elements type is used
    // once per layout.
    r.Register<TBXPlayerProfilePageElements>("TBXPlayerProfilePageElements");
    r.Register<TBXPlayerProfilePageController>("TBXPlayerProfilePageController");
    r.Register<TBXOnlineAvatarSelectorOptionsButton>("TBXOnlineAvatarSelectorOptionsButton");
    r.Register<TBXOnlineAvatarSelectorOptionsTile>("TBXOnlineAvatarSelectorOptionsTile");
    r.Register<TBXOnlineAvatarSelectorOptions>("TBXOnlineAvatarSelectorOptions");
    r.Register<TBXOnlineAvatarSelectorTileOptions>("TBXOnlineAvatarSelectorTileOptions");
    r.Register<TBXOnlineAvatarSelectorCell>("TBXOnlineAvatarSelectorCell");
    r.Register<TBXOnlineAvatarSelectorElements>("TBXOnlineAvatarSelectorElements");
    r.Register<TBXPlayerProfileCustomizationsToggleMenuView>(
        "TBXPlayerProfileCustomizationsToggleMenuView");
    r.Register<TBXPlayerProfileCustomizationsPageElements>(
        "TBXPlayerProfileCustomizationsPageElements");
    r.Register<TBXPlayerProfileCustomizationsPageController>(
        "TBXPlayerProfileCustomizationsPageController");
    r.Register<TBXOnlineAvatarSelectorController>("TBXOnlineAvatarSelectorController");
    // The profile page relies on this entry too, as its statisticTemplate field refers to a view
    // of this type.
    r.Register<TBX::ReportCard::TBXReportCardStatisticView>("TBXReportCardStatisticView");
    r.Register<TBX::ReportCard::TBXReportCardHighlightsElement>("TBXReportCardHighlightsElement");
    r.Register<TBX::ReportCard::TBXReportCardHighlightsController>(
        "TBXReportCardHighlightsController");
}

}  // namespace TBX::Profile
