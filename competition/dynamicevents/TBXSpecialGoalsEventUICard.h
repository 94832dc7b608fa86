#pragma once
// The goals-screen card of one dynamic event in one of four states with
// fixed sorting priorities: "Active" 400, "Finished" 200, "Upcoming" 100,
// "Locked" 50 (the leagues' special-opponent card, 300, sorts between active
// and finished events). Cards sort by priority, higher first, then by
// expiration date, earlier first; an upcoming card has no event and sorts
// first among its priority. The event kind fills the card.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventDefinitionBase;
class TBXIDynamicEventInstance;

class TBXSpecialGoalsEventUICard : public Engine::Component {
public:
    static constexpr const char* CARD_STATE_ACTIVE = "Active";
    static constexpr const char* CARD_STATE_FINISHED = "Finished";
    static constexpr const char* CARD_STATE_UPCOMING = "Upcoming";
    static constexpr const char* CARD_STATE_LOCKED = "Locked";
    static constexpr int ACTIVE_EVENTS_BASE_PRIORITY = 400;
    static constexpr int SPECIAL_OPPONENTS_PRIORITY = 300;
    static constexpr int FINISHED_EVENTS_BASE_PRIORITY = 200;
    static constexpr int UPCOMING_EVENTS_BASE_PRIORITY = 100;
    static constexpr int LOCKED_EVENTS_BASE_PRIORITY = 50;

    // An unknown state is logged and takes the lowest priority.
    virtual int GetFixedPriority() const;
    // The event's expiration date; the smallest date without an event.
    virtual KVT::System::DateTime GetExpirationDate() const;
    virtual void Init() {}
    virtual void Populate() = 0;
    virtual void Init(TBXDynamicEventDefinitionBase* argEventDefinition,
                      std::shared_ptr<TBXIDynamicEventInstance> argEventInstance,
                      std::string argState);

    // Sorts the cards of a goals tab: priority, then expiration date; cards
    // equal in both keep their order.
    static void SortCards(std::vector<TBXSpecialGoalsEventUICard*>& cards);

    const std::string& cardState() const { return cardState_; }
    const std::shared_ptr<TBXIDynamicEventInstance>& optionalEventInstance() const {
        return optionalEventInstance_;
    }
    TBXDynamicEventDefinitionBase* eventDefinition() const { return eventDefinition_; }

protected:
    void SetCardState(std::string state) { cardState_ = std::move(state); }

private:
    std::string cardState_;
    std::shared_ptr<TBXIDynamicEventInstance> optionalEventInstance_;
    TBXDynamicEventDefinitionBase* eventDefinition_ = nullptr;
};

}  // namespace TBX::DynamicEvent
