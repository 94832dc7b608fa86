#pragma once
// The events hub as the layers below it see it: the game logic, the play menu,
// the toolbar and the event kinds of the framework. The hub of the events
// framework implements it and registers as its instance; without it there is
// no hub, and every caller asks IsFeatureAvailable first.
#include <functional>
#include <memory>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/core/KVTTimeVals.h"
#include "game/base/services/KVTILogicCloudData.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"

namespace KVT::Events {
class KVTIEventInstance;
}
namespace KVT::UI {
class KVTLayout;
}

namespace KVT::Common {

class KVTDealBase;
class KVTIEventManager;

class KVTIEventsHubManager : public KVTSingletonBehaviour<KVTIEventsHubManager>,
                             public KVTILogicCloudData,
                             public KVTIMultiRestoreHandler {
public:
    using InstancePtr = std::shared_ptr<Events::KVTIEventInstance>;

    // The hub exists and its feature is on.
    static bool IsFeatureAvailable() {
        return instance() != nullptr && instance()->IsFeatureEnabled();
    }
    virtual bool IsFeatureEnabled() const = 0;

    // Registry and the questions over every registered kind.
    virtual bool RegisterEventManager(KVTIEventManager& manager) = 0;
    // The first kind whose IsEventDeal accepts the deal, or null.
    virtual KVTIEventManager* GetEventManagerForDeal(const KVTDealBase* deal) const = 0;
    virtual bool IsDealAnEventDeal(const KVTDealBase* deal) const = 0;
    // Some kind plays its deal of this very event.
    virtual bool IsPlayingEvent(const Events::KVTIEventInstance* instance) const = 0;

    // The new-player window and the reduced-popup mode.
    virtual bool ShouldSuppressAllEventPopups() const = 0;
    virtual bool AreReducedPopupEnabled() const = 0;
    virtual bool hasEventEverBeenAttempted() const = 0;
    virtual void MarkFirstEventEverHasBeenAttempted() = 0;

    // The hub screen.
    virtual void ShowEventsHub(bool argShowInstantly, std::function<void()> closeCallback) = 0;
    virtual void DismissEventsHub(bool playAnimation) = 0;
    // The hub screen exists and is on the view stack.
    virtual bool IsEventsHubDisplayed() const = 0;
    // The reward collection screen exists and is on the view stack.
    virtual bool IsEventsRewardCollectionDisplayed() const = 0;
    // A kind's event was queued, started or expired.
    virtual void HandleEventsHubEventsUpdated() = 0;

    // The in-game events button.
    virtual void UpdatePlayfieldButton() = 0;
    virtual void RefreshPlayfieldButtonBadge() = 0;
    virtual void SetPlayfieldButtonInteractable(bool interactable) = 0;
    // The event the in-game button shows, or none.
    virtual InstancePtr GetEventToShowOnPlayfieldButton() const = 0;
    // The in-game button as the UI manager drives it; each does nothing
    // without a button. Its frame (the countdown); a screen change; a show
    // if allowed (true) or a forced hide (false); the toolbar's slide.
    virtual void DoPlayfieldButtonUpdate(KVTTimeVals timeVals) = 0;
    virtual void HandlePlayfieldButtonScreenSizeChanged(const UI::KVTLayout& layout) = 0;
    virtual void SetPlayfieldButtonVisible(bool visible) = 0;
    virtual void OnPlayfieldButtonToolbarToggled(bool toolbarShowing) = 0;
    // What the button adds above the toolbar while it may show; else 0.
    virtual float GetPlayfieldButtonHeightAboveToolbar() const = 0;
    // Whether the in-game button exists.
    virtual bool HasPlayfieldButton() const = 0;

protected:
    KVTIEventsHubManager() = default;
};

}  // namespace KVT::Common
