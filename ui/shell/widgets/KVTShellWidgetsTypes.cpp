/*
 * Puts the shell's widget components into a world's type registry, so that data can create them by
 * name. One function does it in a fixed order: first the picture-swap, framework and ad types that
 * the widgets build on, then the widgets themselves. Each widget's element type goes in ahead of
 * its controller. The function keeps no state of its own; the result lives in the world's
 * registry.
 */
#include "ui/shell/widgets/KVTShellWidgetsTypes.h"

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "services/ads/KVTAdsTypes.h"
#include "ui/framework/KVTUIFrameworkTypes.h"
#include "ui/shell/widgets/dealnumber/KVTDealNumberLabelController.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/header/KVTHeaderFTUEOverlayController.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"
#include "ui/shell/widgets/replay/KVTReplayController.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarController.h"
#include "ui/shell/widgets/timedevent/KVTTimedEventToolbarController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarElements.h"
#include "ui/shell/widgets/toolbar/KVTToolbarFTUEController.h"

namespace KVT::UI {

void RegisterShellWidgetsTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The header's deal-type picture swaps from an image bank; the header and
    // the deal-number label show and hide through the framework's containers.
    Assets::RegisterHotSwapTypes(world);
    RegisterUiFrameworkTypes(world);
    // The bars' banner slots.
    KVT::Common::RegisterAdsTypes(world);
    // The quoted name is the one that data uses, so renaming a class must leave its string as it
    // is, or templates that name it no longer find the type.
    r.Register<KVTHeaderElements>("KVTHeaderElements");
    r.Register<KVTHeaderController>("KVTHeaderController");
    r.Register<KVTToolbarElements>("KVTToolbarElements");
    r.Register<KVTToolbarController>("KVTToolbarController");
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
    // A new widget needs a line for its elements and one for its controller; a type left out stays
    // unknown by name unless other code registers it.
    r.Register<KVTTimedEventToolbarController>("KVTTimedEventToolbarController");
}

}  // namespace KVT::UI
