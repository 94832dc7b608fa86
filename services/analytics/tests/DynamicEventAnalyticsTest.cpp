// What the analytics read of the dynamic events: the daily tournament's
// stage in the deal-kind name and each event manager's common player
// parameters, both only while a collection exists.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "services/analytics/tests/AnalyticsTestFixture.h"

namespace AnalyticsTest {
namespace {

using DealType = KVT::Common::KVTDealBase::Type;
using TBX::DynamicEvent::TimedTourney::Testing::TourneyWorld;

// A game whose current deal the test chooses.
struct DealtGame {
    // Members are built in the order they are declared, so the game is complete before the manager
    // is pointed at it. On the way out the manager goes first, while its game still stands.
    explicit DealtGame(DealType type) : manager(::testing::TempDir()) {
        manager.logic = &game;
        game.player.deal = game.MakeDeal(5, type);
        game.player.deal->gameId = 17;
    }
    KVT::Timer::KVTTimerManager timers;
    KVT::Testing::RecordingUIManager ui;
    GameLogicTest::TestGame game;
    GameLogicTest::TestGameManager manager;
};

// The day's tournament opened, with that many stages completed.
void OpenTournament(TourneyWorld& world, int stagesCompleted) {
    world.At(KVT::System::DateTime(2026, 6, 10, 13, 0, 0));
    // A failed ASSERT returns from this helper only, not from the calling test. It keeps the next
    // line from writing through a null tournament.
    ASSERT_TRUE(world.active());
    world.active()->progressArchive().numberOfStagesCompleted = stagesCompleted;
}

TEST_F(AnalyticsFixture, ADailyTournamentDealIsNamedByTheStageBeingPlayed) {
    struct Case {
        const char* name;
        DealType type;
        bool collection;
        // Zero is not the same as none: it opens a tournament in which no stage is completed yet.
        std::optional<int> stagesCompleted;   // none: no tournament opened
        std::optional<std::string> expected;  // none: the deal's description
    };
    // The number in the name is the completed stages plus one, so 0 gives Daily Tournament1 and 2
    // gives Daily Tournament3. A row with stages must also have a collection, since the tournament
    // is opened inside it.
    const Case cases[] = {
        {"first stage", DealType::TimedTourneyGame, true, 0, "Daily Tournament1"},
        {"two stages completed", DealType::TimedTourneyGame, true, 2, "Daily Tournament3"},
        {"no focused tournament", DealType::TimedTourneyGame, true, std::nullopt, std::nullopt},
        {"no collection", DealType::TimedTourneyGame, false, std::nullopt, std::nullopt},
        {"the tutorial during a tournament", DealType::Tutorial, true, 1, "Tutorial"},
        {"an online game during a tournament", DealType::OnlineGame, true, 1, "Online"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DealtGame dealt(c.type);
        std::optional<TourneyWorld> world;
        if (c.collection) world.emplace();
        if (c.stagesCompleted) OpenTournament(*world, *c.stagesCompleted);
        // The fallback is compared with the game's own text rather than a copied one. Requiring it
        // to be non-empty keeps two empty strings from counting as a match.
        const std::string description = dealt.game.currDealDescription();
        ASSERT_FALSE(description.empty());
        EXPECT_EQ(analytics->GetCurrentDealTypeAnalyticsName(), c.expected.value_or(description));
    }
}

TEST_F(AnalyticsFixture, EachDynamicEventManagerAddsItsPlayerDataWhileTheCollectionExists) {
    Start();
    {
        // The world lives only in this block. Its end is what takes the collection away before the
        // second event below.
        TourneyWorld world;
        OpenTournament(world, 1);
        world.manager->collectedRewardsPerPlacement = {2, 1, 0};
        analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
        // Starting may already have queued an event, so the last one is read, which is the one
        // just logged.
        ASSERT_FALSE(qves.events.empty());
        const auto event = nlohmann::json::parse(qves.events.back());
        ASSERT_TRUE(event.contains("stat_total_tournament_won")) << event.dump();
        EXPECT_EQ(event["stat_total_tournament_won"], world.manager->GetNumberOfTournamentWins());
        EXPECT_EQ(event["stat_total_tournament_loss"],
                  world.manager->GetNumberOfTournamentLosses());
        EXPECT_TRUE(event.contains("parameter_tournament_difficulty")) << "the leagues exist";
    }
    qves.events.clear();
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    ASSERT_EQ(qves.events.size(), 1u);
    // One search for the shared word covers the win, loss and difficulty keys at once.
    EXPECT_EQ(qves.events[0].find("tournament"), std::string::npos) << qves.events[0];
}

}  // namespace
}  // namespace AnalyticsTest
