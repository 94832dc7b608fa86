/*
 * Supplies stub answers for an event manager contract that is passed in as the base class. It
 * holds no state and its answers are independent: a test that overrides IsEventActive still gets
 * an empty list from GetActiveEvents until it overrides that too.
 */
#pragma once
// An event kind that answers every question of the kind contract with
// "nothing": no events, no deal, not suppressed. Tests derive from it and
// answer the few questions they are about.
#include "events/framework/KVTRewardCollectionData.h"
#include "game/base/services/KVTIEventManager.h"

namespace KVT::Testing {

// The contract may be a narrower interface, provided it names DefinitionPtr and InstancePtr and
// declares these methods as virtual; otherwise override fails to compile. Further pure virtual
// methods remain for the test's class to fill in.
template <typename Contract = Common::KVTIEventManager>
class NeutralEventManager : public Contract {
public:
    using typename Contract::DefinitionPtr;
    using typename Contract::InstancePtr;
    Events::KVTIEventArchiveCollection* eventArchiveCollection() const override { return nullptr; }
    // The one query answered with true, so callers that check the feature first go on and meet the
    // empty answers.
    bool IsFeatureEnabled() const override { return true; }
    bool IsEventActive() const override { return false; }
    std::vector<InstancePtr> GetActiveEvents() const override { return {}; }
    std::vector<InstancePtr> GetUpcomingEvents() const override { return {}; }
    std::vector<InstancePtr> GetExpiredEvents() const override { return {}; }
    std::vector<InstancePtr> GetAllEvents() const override { return {}; }
    std::vector<InstancePtr> GetEventsEndingSoonest() const override { return {}; }
    std::vector<DefinitionPtr> GetEventDefinitions() const override { return {}; }
    // Null for whatever id is asked, matching the empty definition list above.
    DefinitionPtr GetEventDefinitionById(int) const override { return nullptr; }
    std::vector<Events::KVTEventsRewardCollectionData> GetEventsRewardCollectionData()
        const override {
        return {};
    }
    void HandleEventSelected(const InstancePtr&) override {}
    bool IsPlayingEventDeal() const override { return false; }
    bool IsEventDeal(const Common::KVTDealBase*) const override { return false; }
    InstancePtr GetEventForCurrentDeal() const override { return nullptr; }
    bool IsEventInProgress() const override { return false; }
    void ShowEventViewOrHub(const std::string&) override {}
    bool IsEventViewDisplayed() const override { return false; }
    bool ShouldHidePlayfieldButton() const override { return false; }
    bool AttemptToShowStartupPrompt() override { return false; }
    bool IsEventSuppressed() const override { return false; }
};

}  // namespace KVT::Testing
