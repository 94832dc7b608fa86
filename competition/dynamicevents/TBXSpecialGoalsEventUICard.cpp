/*
 * Orders the event cards of the goals screen by a priority looked up from the state text and a
 * date taken from the card's event. Init sets definition, event and state together and belongs
 * before any sorting: until then the state is empty, and GetFixedPriority logs it as unknown.
 */
#include "competition/dynamicevents/TBXSpecialGoalsEventUICard.h"

#include <algorithm>

#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::DynamicEvent {

using Card = TBXSpecialGoalsEventUICard;

int Card::GetFixedPriority() const {
    if (cardState_ == CARD_STATE_ACTIVE) return ACTIVE_EVENTS_BASE_PRIORITY;
    if (cardState_ == CARD_STATE_FINISHED) return FINISHED_EVENTS_BASE_PRIORITY;
    if (cardState_ == CARD_STATE_UPCOMING) return UPCOMING_EVENTS_BASE_PRIORITY;
    if (cardState_ == CARD_STATE_LOCKED) return LOCKED_EVENTS_BASE_PRIORITY;
    KVT::Common::KVTLogger::LogError("TBXSpecialGoalsEventUICard: unknown card state \"" +
                                     cardState_ + "\"");
    return LOCKED_EVENTS_BASE_PRIORITY;
}

KVT::System::DateTime Card::GetExpirationDate() const {
    return optionalEventInstance_ ? optionalEventInstance_->GetExpirationDate()
                                  : KVT::System::DateTime::MinValue();
}

void Card::Init(TBXDynamicEventDefinitionBase* argEventDefinition,
                std::shared_ptr<TBXIDynamicEventInstance> argEventInstance, std::string argState) {
    eventDefinition_ = argEventDefinition;
    optionalEventInstance_ = std::move(argEventInstance);
    cardState_ = std::move(argState);
}

void Card::SortCards(std::vector<Card*>& cards) {
    // The comparison dereferences both cards, so null entries are removed beforehand. The caller's
    // own vector shrinks: A, null, B becomes two cards.
    std::erase(cards, nullptr);
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card* a, const Card* b) { return SortsBefore(*a, *b); });
}

}  // namespace TBX::DynamicEvent
