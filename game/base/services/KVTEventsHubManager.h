#pragma once
// The events hub: which event owns a deal, and its page and table button.
// The manager registers as its instance; without it there is no hub.
#include <functional>
#include <map>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTILogicCloudData.h"

namespace KVT::Common {

class KVTDealBase;
class KVTIEventManager;

// An event of the hub as its table button shows it.
struct KVTEventsHubEvent {
    // The button's icon; empty when the event has none.
    std::string playfieldButtonIconPath;
};

class KVTEventsHubManager : public KVTSingletonBehaviour<KVTEventsHubManager>,
                            public KVTILogicCloudData {
public:
    static bool IsFeatureAvailable() {
        return instance() != nullptr && instance()->IsFeatureEnabled();
    }
    virtual bool IsFeatureEnabled() const = 0;
    // The event manager that owns the deal, or null.
    virtual KVTIEventManager* GetEventManagerForDeal(const KVTDealBase* deal) const = 0;
    virtual void RefreshPlayfieldButtonBadge() = 0;
    // Shows the events hub, animated unless instant; onClose runs when it closes.
    virtual void ShowEventsHub(bool instant, std::function<void()> onClose) = 0;
    // The hub's button on the table, when the scene has one.
    virtual void SetPlayfieldButtonInteractable(bool interactable) = 0;
    // The event the table button shows, or none.
    virtual const KVTEventsHubEvent* GetEventToShowOnPlayfieldButton() const = 0;

    // The verified pairs of a multi restore link; true when an event used any.
    virtual bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>& parameters) = 0;

protected:
    KVTEventsHubManager() = default;
};

}  // namespace KVT::Common
