#include "ui/shell/widgets/KVTShellWidgetsTypes.h"

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/widgets/KVTShellToggleContainer.h"
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"
#include "ui/shell/widgets/cardgame/TBXMultiPathFill.h"
#include "ui/shell/widgets/cardgame/TBXOverrideCanvasScaler.h"
#include "ui/shell/widgets/cardgame/TBXPlayfieldWidgetPositioner.h"
#include "ui/shell/widgets/cardgame/TBXScalableRectMask2D.h"
#include "ui/shell/widgets/dealnumber/KVTDealNumberLabelController.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/header/KVTHeaderFTUEOverlayController.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"
#include "ui/shell/widgets/replay/KVTReplayController.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarController.h"
#include "ui/shell/widgets/spine/TBXSkeletonGraphic.h"
#include "ui/shell/widgets/spine/TBXSpineSkeletonGraphicController.h"
#include "ui/shell/widgets/timedevent/KVTTimedEventToolbarController.h"
#include "ui/shell/widgets/toolbar/KVTCrossPromoTrayScrolling.h"
#include "ui/shell/widgets/toolbar/KVTToolbarFTUEController.h"
#include "ui/shell/widgets/toolbar/RummyToolbarController.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace KVT::UI {

void RegisterShellWidgetsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTShellToggleContainer>("KVTShellToggleContainer");
    // The header's deal-type picture swaps from an image bank.
    Assets::RegisterHotSwapTypes(world);
    r.Register<KVTHeaderElements>("KVTHeaderElements");
    r.Register<KVTCrossPromoTrayScrolling>("KVTCrossPromoTrayScrolling");
    r.Register<KVTHeaderController>("KVTHeaderController");
    r.Register<KVTToolbarElements>("KVTToolbarElements");
    r.Register<KVTToolbarController>("KVTToolbarController");
    r.Register<Rummy::UI::RummyToolbarController>("RummyToolbarController");
    r.Register<TBX::TBXTooltipView>("TBXTooltipView");
    r.Register<TBX::TBXResultsHeaderView>("TBXResultsHeaderView");
    r.Register<KVTHintsBannerElements>("KVTHintsBannerElements");
    r.Register<KVTHintsBannerController>("KVTHintsBannerController");
    r.Register<KVTHeaderFTUEOverlayElements>("KVTHeaderFTUEOverlayElements");
    r.Register<KVTHeaderFTUEOverlayController>("KVTHeaderFTUEOverlayController");
    r.Register<KVTDealNumberLabelElement>("KVTDealNumberLabelElement");
    r.Register<KVTDealNumberLabelController>("KVTDealNumberLabelController");
    r.Register<KVTReplayElements>("KVTReplayElements");
    r.Register<KVTReplayController>("KVTReplayController");
    r.Register<KVTMultiplayerPlayerBar>("KVTMultiplayerPlayerBar");
    r.Register<KVTMultiplayerBarElements>("KVTMultiplayerBarElements");
    r.Register<KVTMultiplayerBarController>("KVTMultiplayerBarController");
    r.Register<KVTToolbarFTUEElements>("KVTToolbarFTUEElements");
    r.Register<KVTToolbarFTUEController>("KVTToolbarFTUEController");
    r.Register<KVTTimedEventToolbarElements>("KVTTimedEventToolbarElements");
    r.Register<KVTTimedEventToolbarController>("KVTTimedEventToolbarController");
    r.Register<TBX::UI::TBXCurtainTransitionView>("TBXCurtainTransitionView");
    r.Register<TBX::UI::TBXMultiPathFill>("TBXMultiPathFill");
    r.Register<TBX::UI::TBXOverrideCanvasScaler>("TBXOverrideCanvasScaler");
    r.Register<TBX::UI::TBXPlayfieldWidgetPositioner>("TBXPlayfieldWidgetPositioner");
    r.Register<TBX::UI::TBXScalableRectMask2D>("TBXScalableRectMask2D");
    r.Register<TBX::SpineAnimations::TBXSkeletonGraphic>("TBXSkeletonGraphic");
    r.Register<TBX::SpineAnimations::TBXSpineSkeletonGraphicController>(
        "TBXSpineSkeletonGraphicController");
}

}  // namespace KVT::UI
