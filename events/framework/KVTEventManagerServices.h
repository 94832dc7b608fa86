#pragma once
// What an event kind's manager and the events hub ask of the app around
// them: the current deal, the view stack, the UI manager's answers and the
// cloud-save and sign-in services. The composition root that places a kind
// fills these; an absent hook answers "nothing" (no deal, no view, false).
#include <functional>

#include "game/base/services/KVTLinkManager.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::Events {

// What lies on top of the view stack.
enum class KVTEventsTopView {
    None,
    PlayMenu,
    EventsHub,
    // A full-screen event view (an event map, the jigsaw screen).
    EventView,
    Other,
};

struct KVTEventManagerServices {
    std::function<const Common::KVTDealBase*()> currentDeal;
    std::function<KVTEventsTopView()> topmostView;
    std::function<Common::KVTLinkManager::LinkStatus()> canDeepLinkToView;
    std::function<void()> dismissPlayMenu;
    std::function<bool()> isResultsUIShowing;
    // Dismisses the results and sets the UI for after the game.
    std::function<void()> onEndGameFlowFinished;
    // The maker's server-hosted cloud client and the sign-in manager exist.
    std::function<bool()> isCloudClientAvailable;
    std::function<bool()> isAuthenticationAvailable;
    std::function<bool()> hasEverLoggedIn;
    std::function<bool()> isPerformingFreeTransferMerge;

    const Common::KVTDealBase* CurrentDeal() const { return currentDeal ? currentDeal() : nullptr; }
    KVTEventsTopView TopmostView() const {
        return topmostView ? topmostView() : KVTEventsTopView::None;
    }
    Common::KVTLinkManager::LinkStatus CanDeepLinkToView() const {
        return canDeepLinkToView ? canDeepLinkToView() : Common::KVTLinkManager::LinkStatus::Handle;
    }
    static bool Ask(const std::function<bool()>& f) { return f && f(); }
};

}  // namespace KVT::Events
