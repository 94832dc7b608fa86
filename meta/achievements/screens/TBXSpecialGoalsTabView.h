#pragma once
// The special tab of the goals screen: a column of cards, one for the
// leagues' current special opponent and one for each timed event that is
// active, finished, upcoming or locked, sorted by the cards' fixed
// priorities and then by expiry. Event cards are copies of the tab's card
// templates, one template per card class.
//
// Data fields: "specialOpponentCard" (a TBXSpecialGoalsUICard id),
// "availableEventCardObjects" (TBXSpecialGoalsEventUICard ids).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competition/dynamicevents/TBXSpecialGoalsEventUICard.h"
#include "meta/achievements/TBXSpecialGoalsUICard.h"

namespace TBX::DynamicEvent {
class TBXIDynamicEventManager;
}

namespace TBX::Goals {

class TBXSpecialGoalsTabView : public Engine::Component {
public:
    // Upcoming events starting at most this long after the server time.
    static constexpr double UPCOMING_EVENTS_WINDOW_DAYS = 2.0;

    struct DynamicEventCardContent {
        std::string state;
        DynamicEvent::TBXDynamicEventDefinitionBase* eventDefinition = nullptr;
        std::shared_ptr<DynamicEvent::TBXIDynamicEventInstance> optionalEventInstance;
    };

    static void DescribeFields(Engine::FieldTable<TBXSpecialGoalsTabView>& t);

    void Init(bool refreshEventList, bool specialOpponentsImplemented,
              bool dynamicEventsImplemented);
    void DoUpdate(KVT::Common::KVTTimeVals timeVals);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);

    const std::vector<DynamicEventCardContent>& GetDisplayableDynamicEvents(bool refresh);
    // The definitions of every manager's occurrences up to the first that
    // starts more than two days after the server time, each with its manager.
    // In the order of the managers and their occurrences.
    using UpcomingEvents = std::vector<std::pair<const DynamicEvent::TBXDynamicEventDefinitionBase*,
                                                 DynamicEvent::TBXIDynamicEventManager*>>;
    static UpcomingEvents GetUpcomingEventsData();
    bool SupportsEvent(const DynamicEvent::TBXDynamicEventDefinitionBase& definition) const;
    DynamicEvent::TBXSpecialGoalsEventUICard* GetSupportingCard(
        const DynamicEvent::TBXDynamicEventDefinitionBase& definition) const;
    void SortUICards();

    Engine::Handle<TBXSpecialGoalsUICard> specialOpponentCard;
    std::vector<Engine::Handle<DynamicEvent::TBXSpecialGoalsEventUICard>> availableEventCardObjects;
    std::vector<Engine::Handle<TBXSpecialGoalsUICard>> displayedCards;
    std::optional<std::vector<DynamicEventCardContent>> displayableDynamicEventUICards;

protected:
    void OnCreated() override;

private:
    // The copies made by earlier Inits, destroyed at the next.
    std::vector<Engine::Handle<Engine::Object>> madeCards_;
};

}  // namespace TBX::Goals
