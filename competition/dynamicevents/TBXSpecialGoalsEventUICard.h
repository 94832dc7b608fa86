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

#include "foundations/time/DateTime.h"
#include "meta/achievements/TBXSpecialGoalsUICard.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventDefinitionBase;
class TBXIDynamicEventInstance;

class TBXSpecialGoalsEventUICard : public TBX::Goals::TBXSpecialGoalsUICard {
public:
    static constexpr const char* CARD_STATE_ACTIVE = "Active";
    static constexpr const char* CARD_STATE_FINISHED = "Finished";
    static constexpr const char* CARD_STATE_UPCOMING = "Upcoming";
    static constexpr const char* CARD_STATE_LOCKED = "Locked";

    // An unknown state is logged and takes the lowest priority.
    int GetFixedPriority() const override;
    // The event's expiration date; the smallest date without an event.
    KVT::System::DateTime GetExpirationDate() const override;
    void Init() override {}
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
