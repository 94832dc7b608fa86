#pragma once
// The contract of one limited-time event kind, as the events hub and the other
// features see it. Each kind is a singleton manager of the events framework;
// outside code reaches it only through its presence test and this contract.
#include <memory>
#include <string>
#include <vector>

namespace KVT::Events {
class KVTIEventArchiveCollection;
class KVTIEventDefinition;
class KVTIEventInstance;
class KVTEventsRewardCollectionData;
}  // namespace KVT::Events

namespace KVT::Common {

class KVTDealBase;

class KVTIEventManager {
public:
    using InstancePtr = std::shared_ptr<Events::KVTIEventInstance>;
    using DefinitionPtr = std::shared_ptr<Events::KVTIEventDefinition>;

    virtual ~KVTIEventManager() = default;

    virtual Events::KVTIEventArchiveCollection* eventArchiveCollection() const = 0;
    virtual bool IsFeatureEnabled() const = 0;
    virtual bool IsEventActive() const = 0;
    virtual std::vector<InstancePtr> GetActiveEvents() const = 0;
    virtual std::vector<InstancePtr> GetUpcomingEvents() const = 0;
    virtual std::vector<InstancePtr> GetExpiredEvents() const = 0;
    // Upcoming, then active, then expired.
    virtual std::vector<InstancePtr> GetAllEvents() const = 0;
    // The active events by end time, earliest first; the shorter first on equal ends.
    virtual std::vector<InstancePtr> GetEventsEndingSoonest() const = 0;
    virtual std::vector<DefinitionPtr> GetEventDefinitions() const = 0;
    virtual DefinitionPtr GetEventDefinitionById(int argId) const = 0;
    virtual std::vector<Events::KVTEventsRewardCollectionData> GetEventsRewardCollectionData()
        const = 0;
    // The hub hands every kind the selected card's event; a kind acts on its own only.
    virtual void HandleEventSelected(const InstancePtr& instance) = 0;
    virtual bool IsPlayingEventDeal() const = 0;
    virtual bool IsEventDeal(const KVTDealBase* argDeal) const = 0;
    virtual InstancePtr GetEventForCurrentDeal() const = 0;
    virtual bool IsEventInProgress() const = 0;
    virtual void ShowEventViewOrHub(const std::string& argEntryPoint) = 0;
    virtual bool IsEventViewDisplayed() const = 0;
    virtual bool ShouldHidePlayfieldButton() const = 0;
    virtual bool AttemptToShowStartupPrompt() = 0;
    virtual bool IsEventSuppressed() const = 0;
};

}  // namespace KVT::Common
