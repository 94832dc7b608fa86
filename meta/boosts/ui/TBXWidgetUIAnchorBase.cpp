/*
 * Drives a tracker's Subscribe and Unsubscribe from the component's enable and disable callbacks,
 * skipping both until the first update where the anchor requires it.
 */
#include "meta/boosts/ui/TBXWidgetUIAnchorBase.h"

#include "engine/core/Object.h"
#include "meta/boosts/TBXIBoostWidgetTracker.h"

namespace TBX::UI {

void TBXWidgetUIAnchorBase::DoFirstUpdate() {
    hasInitialized = true;
    // An anchor inactive at its first update is left for the next enable to subscribe.
    if (!GetObject().IsActiveInHierarchy()) return;
    if (auto* t = tracker()) t->Subscribe();
    isSubscribed = true;
}

void TBXWidgetUIAnchorBase::OnEnabled() {
    if (WaitsForFirstUpdate()) return;
    if (auto* t = tracker()) t->Subscribe();
    isSubscribed = true;
}

void TBXWidgetUIAnchorBase::OnDisabled() {
    if (WaitsForFirstUpdate()) return;
    if (auto* t = tracker()) t->Unsubscribe();
    isSubscribed = false;
}

}  // namespace TBX::UI
