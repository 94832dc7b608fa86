#pragma once
// Makes the card-game layer's shell widgets known to a world under their data
// names, after the framework's own (KVT::UI::RegisterShellWidgetsTypes):
// "TBXTooltipView", "TBXResultsHeaderView", "TBXCurtainTransitionView",
// "TBXMultiPathFill", "TBXOverrideCanvasScaler", "TBXPlayfieldWidgetPositioner",
// "TBXScalableRectMask2D" and the skeletal placeholders "TBXSkeletonGraphic"
// and "TBXSpineSkeletonGraphicController".
namespace Engine {
class World;
}

namespace TBX::UI {

void RegisterCardGameShellWidgetsTypes(Engine::World& world);

}  // namespace TBX::UI
