/*
 * Fills a column of cards from the timed events the player may see and keeps it sorted. Init is
 * the entry point: it drops the copies of the previous call, adds the opponent card, then walks
 * the list from GetDisplayableDynamicEvents, cloning for each entry the template that
 * GetSupportingCard finds. That list is cached until a refresh is asked for, while the cards are
 * rebuilt on each Init. SupportsEvent filters the list with the same template lookup, so an event
 * without a template does not enter it. DoUpdate and HandleScreenSizeChanged reach the cards
 * through displayedCards, which the last Init left behind.
 */
#include "meta/achievements/screens/TBXSpecialGoalsTabView.h"

#include <algorithm>
#include <set>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionBase.h"
#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "engine/core/World.h"

namespace TBX::Goals {

using DynamicEvent::TBXDynamicEventCollectionManager;
using DynamicEvent::TBXDynamicEventDefinitionBase;
using DynamicEvent::TBXIDynamicEventManager;
using EventCard = DynamicEvent::TBXSpecialGoalsEventUICard;

void TBXSpecialGoalsTabView::DescribeFields(Engine::FieldTable<TBXSpecialGoalsTabView>& t) {
    t.Field("specialOpponentCard", &TBXSpecialGoalsTabView::specialOpponentCard)
        .Field("availableEventCardObjects", &TBXSpecialGoalsTabView::availableEventCardObjects);
}

// The templates serve only as sources for clones, so they are switched off and their active copies
// are what the player sees.
void TBXSpecialGoalsTabView::OnCreated() {
    for (auto& card : availableEventCardObjects)
        if (auto* c = card.Get()) c->GetObject().SetActive(false);
}

// Without dynamicEventsImplemented this returns before the sort, leaving at most the opponent card
// in displayedCards.
void TBXSpecialGoalsTabView::Init(bool refreshEventList, bool specialOpponentsImplemented,
                                  bool dynamicEventsImplemented) {
    OnCreated();  // the templates stay hidden even before the tab first shows
    displayedCards.clear();
    // The exchange leaves madeCards_ empty for the copies made below, while the loop destroys the
    // old ones. A copy that is already gone gives null and is skipped.
    for (auto& made : std::exchange(madeCards_, {}))
        if (auto* o = made.Get()) GetWorld().DestroyNow(*o);
    // The opponent card is used in place, not cloned, so it is hidden rather than destroyed when
    // the feature is off.
    if (auto* opponent = specialOpponentCard.Get()) {
        if (specialOpponentsImplemented) {
            opponent->GetObject().SetActive(true);
            opponent->Init();
            opponent->Populate();
            displayedCards.emplace_back(opponent);
        } else {
            opponent->GetObject().SetActive(false);
        }
    }
    if (!dynamicEventsImplemented) return;
    for (const auto& content : GetDisplayableDynamicEvents(refreshEventList)) {
        // The list may come from the cache, so the template is looked up again and an entry whose
        // template is gone is skipped.
        EventCard* source =
            content.eventDefinition ? GetSupportingCard(*content.eventDefinition) : nullptr;
        if (!source) continue;
        Engine::Object& copy = GetWorld().Clone(source->GetObject(), source->GetObject().Parent());
        // Recorded before the card lookup, so even a copy without an EventCard is destroyed at the
        // next Init.
        madeCards_.emplace_back(&copy);
        copy.SetActive(true);
        auto* card = copy.Find<EventCard>();
        if (!card) continue;
        card->Init(content.eventDefinition,
                   content.state == EventCard::CARD_STATE_UPCOMING ? nullptr
                                                                   : content.optionalEventInstance,
                   content.state);
        card->Populate();
        displayedCards.emplace_back(card);
    }
    SortUICards();
}

// An empty result is cached too, since the optional tells "not computed" from "nothing to show".
// The returned reference is to the member, so a later refresh replaces what it refers to.
const std::vector<TBXSpecialGoalsTabView::DynamicEventCardContent>&
TBXSpecialGoalsTabView::GetDisplayableDynamicEvents(bool refresh) {
    if (!refresh && displayableDynamicEventUICards) return *displayableDynamicEventUICards;
    std::vector<DynamicEventCardContent> list;
    auto* collection = TBXDynamicEventCollectionManager::instance();
    if (collection) {
        // One card per definition across active and finished events. Active ones are added first,
        // so an event that is both active and finished shows only as active.
        std::set<const TBXDynamicEventDefinitionBase*> seen;
        auto add = [&](const std::shared_ptr<DynamicEvent::TBXIDynamicEventInstance>& instance,
                       const char* state) {
            auto* definition = instance ? instance->GetEventDefinition() : nullptr;
            if (!definition || seen.count(definition) || !SupportsEvent(*definition)) return;
            list.push_back({state, definition, instance});
            seen.insert(definition);
        };
        for (const auto& active : collection->GetAllActiveEvents())
            add(active, EventCard::CARD_STATE_ACTIVE);
        for (const auto& finished : collection->GetAllFinishedEvents())
            add(finished, EventCard::CARD_STATE_FINISHED);
        // Eligibility gates only the locked and upcoming cards; active and finished events are
        // listed regardless.
        if (TBXDynamicEventCollectionManager::isUserEligibleToExperienceAnyEventSystem()) {
            for (const auto& manager : collection->GetAllEventManagers()) {
                if (!manager || !manager->IsUserEligibleToActivateANewEventOfType()) continue;
                for (auto* definition : manager->GetAllEventDefinitions())
                    if (definition && !seen.count(definition) &&
                        definition->IsEventLockedForAppUser() && SupportsEvent(*definition))
                        list.push_back({EventCard::CARD_STATE_LOCKED, definition, nullptr});
            }
            // Locked definitions are not put in seen; the IsEventLockedForAppUser test below is
            // what keeps them from being listed again as upcoming.
            for (const auto& [definition, manager] : GetUpcomingEventsData()) {
                if (seen.count(definition) || !manager ||
                    !manager->IsUserEligibleToActivateANewEventOfType() ||
                    definition->IsEventLockedForAppUser() || !SupportsEvent(*definition))
                    continue;
                list.push_back({EventCard::CARD_STATE_UPCOMING,
                                const_cast<TBXDynamicEventDefinitionBase*>(definition), nullptr});
            }
        }
    }
    displayableDynamicEventUICards = std::move(list);
    return *displayableDynamicEventUICards;
}

TBXSpecialGoalsTabView::UpcomingEvents TBXSpecialGoalsTabView::GetUpcomingEventsData() {
    UpcomingEvents upcoming;
    auto* collection = TBXDynamicEventCollectionManager::instance();
    if (!collection) return upcoming;
    const auto now = DynamicEvent::TBXDynamicEventCollectionConfiguration::CurrentServerTime();
    // The limit is inclusive: at a server time of noon on the 1st, a start at noon on the 3rd
    // still counts and one a second later does not.
    const auto last = now.AddDays(UPCOMING_EVENTS_WINDOW_DAYS);
    for (const auto& manager : collection->GetAllEventManagers()) {
        if (!manager) continue;
        for (const auto& occurrence : manager->GetUpcomingEvents(now)) {
            // Leaving at the first late start relies on the manager giving its occurrences in
            // order of start.
            if (occurrence.eventStartDate > last) break;
            const auto* definition = occurrence.eventDefinition;
            // A definition with several occurrences in the window is kept once, with the manager
            // that named it first. The linear search keeps the order of discovery.
            const bool known =
                std::any_of(upcoming.begin(), upcoming.end(),
                            [definition](const auto& u) { return u.first == definition; });
            if (definition && !known) upcoming.emplace_back(definition, manager.get());
        }
    }
    return upcoming;
}

bool TBXSpecialGoalsTabView::SupportsEvent(const TBXDynamicEventDefinitionBase& definition) const {
    const auto* manager = definition.GetAssociatedManager();
    return manager && manager->AreEventsViewable() && GetSupportingCard(definition);
}

// The first matching template wins, so the order of availableEventCardObjects decides when several
// fit. An empty card type matches none.
EventCard* TBXSpecialGoalsTabView::GetSupportingCard(
    const TBXDynamicEventDefinitionBase& definition) const {
    const auto type = definition.GetSupportedEventCardType();
    if (type.IsEmpty()) return nullptr;
    for (const auto& handle : availableEventCardObjects)
        if (auto* card = handle.Get(); card && type.Includes(*card)) return card;
    return nullptr;
}

void TBXSpecialGoalsTabView::SortUICards() {
    // Dead handles go first, because the comparison and the loop below dereference without a
    // check.
    std::erase_if(displayedCards, [](const auto& card) { return !card.Get(); });
    // Stable, so cards that rank equal keep the order Init added them in: opponent, active,
    // finished, locked, upcoming.
    std::stable_sort(displayedCards.begin(), displayedCards.end(),
                     [](const auto& a, const auto& b) {
                         return TBXSpecialGoalsUICard::SortsBefore(*a.Get(), *b.Get());
                     });
    for (std::size_t i = 0; i < displayedCards.size(); ++i) {
        auto* card = displayedCards[i].Get();
        card->GetObject().SetSiblingIndex(i);
        // A divider under each card but the last: of three cards, 0 and 1 get one and 2 does not.
        card->SetBelowCardDividerActive(i + 1 < displayedCards.size());
    }
}

void TBXSpecialGoalsTabView::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    for (auto& card : displayedCards)
        if (auto* c = card.Get()) c->DoUpdate(timeVals);
}

void TBXSpecialGoalsTabView::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    for (auto& card : displayedCards)
        if (auto* c = card.Get()) c->HandleScreenSizeChanged(layout);
}

}  // namespace TBX::Goals
