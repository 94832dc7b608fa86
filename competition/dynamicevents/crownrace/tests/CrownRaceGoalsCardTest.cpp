// The crown race's goals card on its shipped template: which objects each
// state shows, what the countdown aims at, the player's placement, and the
// button's answer while online events are out of reach.
#include <gtest/gtest.h>

#include <string>

#include "competition/dynamicevents/crownrace/TBXDynamicEventPodiumEventUICard.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

using Card = TBXDynamicEventPodiumEventUICard;

// Builds the goals card for one state and reads what it shows. Make follows the order the card
// needs: Init with the definition, the race and the state, then Populate, then one update, so
// labels are read after a full first pass. Without a race the card is given a null instance, as
// for an event that has not started. Standings have to be set before Make, because the placement
// text is filled in there.
struct GoalsCard : CrownRaceViews {
    Card& Make(const std::string& state, bool withRace = true) {
        auto& made = Instantiate("crownrace/TBXDynamicEventPodiumEventUICard");
        auto* card = made.FindInChildren<Card>(true);
        card->Init(race.manager->GetPodiumEventDefinition(),
                   withRace ? std::shared_ptr<TBXIDynamicEventInstance>(RacePtr()) : nullptr,
                   state);
        card->Populate();
        card->DoUpdate(KVT::Common::KVTTimeVals::ONE);
        return *card;
    }
};

TEST(CrownRaceGoalsCard, EachStateShowsItsOwnObjectsOnly) {
    const char* states[] = {Card::CARD_STATE_ACTIVE, Card::CARD_STATE_FINISHED,
                            Card::CARD_STATE_UPCOMING, Card::CARD_STATE_LOCKED};
    for (const char* state : states) {
        // Each state gets its own world, so no card of an earlier state can be in the picture.
        GoalsCard views;
        auto& card = views.Make(state);
        const std::pair<const char*, Engine::Object*> shown[] = {
            {Card::CARD_STATE_ACTIVE, card.activeStateObjects.at(0).Get()},
            {Card::CARD_STATE_FINISHED, card.finishedStateObjects.at(0).Get()},
            {Card::CARD_STATE_UPCOMING, card.upcomingStateObjects.at(0).Get()},
            {Card::CARD_STATE_LOCKED, card.lockedStateObjects.at(0).Get()}};
        // The first object of each list is checked for each state, so a card must show its own
        // object and hide the other three.
        for (const auto& [name, object] : shown)
            EXPECT_EQ(object->IsActiveInHierarchy(), std::string(name) == state)
                << state << " shows " << name;
        views.Render(std::string("crownrace_card_") + state);
    }
}

TEST(CrownRaceGoalsCard, TheLockedCardCarriesTheLeaguesTierBadge) {
    GoalsCard views;
    auto& card = views.Make(Card::CARD_STATE_LOCKED);
    auto* badge = card.lockedLeagueBadge.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(badge->leagueTierBadgeBases.size(), 6u);
    EXPECT_EQ(badge->leagueTierBadgeLaurels.size(), 6u);
}

TEST(CrownRaceGoalsCard, CountdownsAimAtTheRaceEndOrTheNextStart) {
    GoalsCard views;
    views.SetStandings(5);
    auto& active = views.Make(Card::CARD_STATE_ACTIVE);
    // Wednesday noon of a race ending on Sunday: days and hours left.
    EXPECT_EQ(active.timerLabel->GetText(), "3d 12h");
    EXPECT_EQ(active.placementLabel->GetText(), "You finished 5th");
    auto& upcoming = views.Make(Card::CARD_STATE_UPCOMING, false);
    // From noon on day 2 to the start of day 7 is 4 days and 12 hours. The running race ends one
    // day before that, which gives the 3d 12h above.
    EXPECT_EQ(upcoming.upcomingStartDate, Day(7));
    EXPECT_EQ(upcoming.upcomingTimerLabel->GetText(), "4d 12h");
}

TEST(CrownRaceGoalsCard, OfflineTheButtonShowsTheNoNetworkBoxAndWithoutARaceNothing) {
    GoalsCard views;
    // The system info is shared by the whole process. It is set back to reachable before the
    // second half, which would otherwise run offline too, as would later tests.
    auto info = KVT::Common::KVTEngineContext::SystemInfo();
    info.internetReachable = false;
    KVT::Common::KVTEngineContext::SetSystemInfo(info);
    auto& card = views.Make(Card::CARD_STATE_ACTIVE);
    card.button->onClick.Invoke();
    views.Steps(5);
    EXPECT_NE(views.world.FindComponent<KVT::UI::KVTMessageBoxController>(true), nullptr);
    info.internetReachable = true;
    KVT::Common::KVTEngineContext::SetSystemInfo(info);
    // A second world is needed because the box opened above still exists in the first one and the
    // search would find it.
    GoalsCard other;
    auto& empty = other.Make(Card::CARD_STATE_UPCOMING, false);
    // With the network back but no race to open, the button must do nothing, so no box may appear.
    empty.button->onClick.Invoke();
    other.Steps(5);
    EXPECT_EQ(other.world.FindComponent<KVT::UI::KVTMessageBoxController>(true), nullptr);
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
