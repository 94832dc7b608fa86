/*
 * Binds the card-game shell widget classes to string names in a world's component registry, once
 * the framework layer has added its own.
 */
#include "ui/shell/widgets/cardgame/TBXShellWidgetsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/widgets/KVTShellWidgetsTypes.h"
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"
#include "ui/shell/widgets/cardgame/TBXMultiPathFill.h"
#include "ui/shell/widgets/cardgame/TBXOverrideCanvasScaler.h"
#include "ui/shell/widgets/cardgame/TBXPlayfieldWidgetPositioner.h"
#include "ui/shell/widgets/cardgame/TBXScalableRectMask2D.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"
#include "ui/shell/widgets/spine/TBXSkeletonGraphic.h"
#include "ui/shell/widgets/spine/TBXSpineSkeletonGraphicController.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace TBX::UI {

void RegisterCardGameShellWidgetsTypes(Engine::World& world) {
    KVT::UI::RegisterShellWidgetsTypes(world);
    auto& r = world.Registry();
    // The string is separate from the class name, so renaming a class leaves the data name as it
    // was, while changing the string breaks data that uses the old one. The classes come from
    // three namespaces, TBX, TBX::UI and TBX::SpineAnimations, but the registered names carry none
    // of them.
    r.Register<TBX::TBXTooltipView>("TBXTooltipView");
    r.Register<TBX::TBXResultsHeaderView>("TBXResultsHeaderView");
    r.Register<TBXCurtainTransitionView>("TBXCurtainTransitionView");
    r.Register<TBXMultiPathFill>("TBXMultiPathFill");
    r.Register<TBXOverrideCanvasScaler>("TBXOverrideCanvasScaler");
    r.Register<TBXPlayfieldWidgetPositioner>("TBXPlayfieldWidgetPositioner");
    r.Register<TBXScalableRectMask2D>("TBXScalableRectMask2D");
    r.Register<TBX::SpineAnimations::TBXSkeletonGraphic>("TBXSkeletonGraphic");
    r.Register<TBX::SpineAnimations::TBXSpineSkeletonGraphicController>(
        "TBXSpineSkeletonGraphicController");
}

}  // namespace TBX::UI
