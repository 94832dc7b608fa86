#include "ui/shell/widgets/KVTShellWidgetsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/shell/widgets/KVTShellToggleContainer.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/header/KVTHeaderFTUEOverlayController.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"
#include "ui/shell/widgets/toolbar/KVTCrossPromoTrayScrolling.h"
#include "ui/shell/widgets/toolbar/KVTImageFlasher.h"
#include "ui/shell/widgets/toolbar/RummyToolbarController.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace KVT::UI {

void RegisterShellWidgetsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTShellToggleContainer>("KVTShellToggleContainer");
    r.Register<KVTHeaderElements>("KVTHeaderElements");
    r.Register<KVTCrossPromoTrayScrolling>("KVTCrossPromoTrayScrolling");
    r.Register<KVTHeaderController>("KVTHeaderController");
    r.Register<KVTImageFlasher>("KVTImageFlasher");
    r.Register<KVTToolbarElements>("KVTToolbarElements");
    r.Register<KVTToolbarController>("KVTToolbarController");
    r.Register<Rummy::UI::RummyToolbarController>("RummyToolbarController");
    r.Register<TBX::TBXTooltipView>("TBXTooltipView");
    r.Register<TBX::TBXResultsHeaderView>("TBXResultsHeaderView");
    r.Register<KVTHintsBannerElements>("KVTHintsBannerElements");
    r.Register<KVTHintsBannerController>("KVTHintsBannerController");
    r.Register<KVTHeaderFTUEOverlayElements>("KVTHeaderFTUEOverlayElements");
    r.Register<KVTHeaderFTUEOverlayController>("KVTHeaderFTUEOverlayController");
}

}  // namespace KVT::UI
