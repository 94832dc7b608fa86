/*
 * Fills a world's component registry with the cross-promotion screen classes, each paired with the
 * text name under which templates ask for it. One call per world is enough, and later calls leave
 * the registry as it is.
 */
#include "services/crosspromo/KVTCrossPromoTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "services/crosspromo/KVTCrossPromoButton.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonUI.h"
#include "services/crosspromo/KVTCrossPromoResultScreenTray.h"
#include "services/crosspromo/KVTCrossPromoTrayScrolling.h"
#include "services/crosspromo/KVTCrossPromoTrayScrollingResultsElement.h"
#include "services/crosspromo/KVTGallionCrossPromoButton.h"
#include "services/crosspromo/KVTGallionCrossPromoPopupController.h"
#include "services/crosspromo/RotateOverTime.h"

namespace KVT::CrossPromotion {

// The first name registered doubles as the marker that the whole set is present, so a second call
// returns before registering a name twice. A new type belongs below that check, under the exact
// name its templates use.
void RegisterCrossPromoTypes(Engine::World& world) {
    auto& r = world.Registry();
    if (r.Find("KVTCrossPromoButton")) return;
    r.Register<KVTCrossPromoButton>("KVTCrossPromoButton");
    r.Register<KVTCrossPromoTrayScrolling>("KVTCrossPromoTrayScrolling");
    r.Register<KVTCrossPromoTrayScrollingResultsElement>(
        "KVTCrossPromoTrayScrollingResultsElement");
    r.Register<KVTCrossPromoResultScreenTray>("KVTCrossPromoResultScreenTray");
    r.Register<KVTCrossPromoPlayMenuButtonUI>("KVTCrossPromoPlayMenuButtonUI");
    // This one lives in another namespace, but its data name carries no namespace.
    r.Register<Quorvant::RDT::RotateOverTime>("RotateOverTime");
    r.Register<KVTGallionCrossPromoButton>("KVTGallionCrossPromoButton");
    r.Register<KVTGallionCrossPromoPopupController>("KVTGallionCrossPromoPopupController");
    r.Register<KVTGallionCrossPromoPopupElement>("KVTGallionCrossPromoPopupElement");
}

}  // namespace KVT::CrossPromotion
