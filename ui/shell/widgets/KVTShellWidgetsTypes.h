#pragma once
// Makes the shell widgets' component types known to a world under their data
// names, so screen templates can use them: "KVTHeaderController",
// "KVTHeaderElements", "KVTToolbarController", "RummyToolbarController",
// "KVTToolbarElements" (and the framework's types, whose containers the
// header uses),
// "KVTHintsBannerController", "KVTHintsBannerElements",
// "KVTHeaderFTUEOverlayController", "KVTHeaderFTUEOverlayElements",
// "TBXTooltipView", "TBXResultsHeaderView", the table bars
// ("KVTDealNumberLabelController", "KVTReplayController",
// "KVTMultiplayerBarController", "KVTMultiplayerPlayerBar",
// "KVTToolbarFTUEController", "KVTTimedEventToolbarController" with their
// elements) and the card-game widgets ("TBXCurtainTransitionView",
// "TBXMultiPathFill", "TBXOverrideCanvasScaler",
// "TBXPlayfieldWidgetPositioner", "TBXScalableRectMask2D", the skeletal
// placeholders "TBXSkeletonGraphic", "TBXSpineSkeletonGraphicController").
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterShellWidgetsTypes(Engine::World& world);

}  // namespace KVT::UI
