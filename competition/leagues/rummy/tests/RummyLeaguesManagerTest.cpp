// Rummy's leagues: placements mapped onto the four-entry table so that the
// last seat takes the last entry, the next game's opponents never repeating
// the last game's while others remain, and the stored seat count.
#include <gtest/gtest.h>

#include <algorithm>

#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using Rummy::Leagues::RummyLeaguesManager;

// The seat count reaches the manager through a store holding only that key, so the tests go
// through LoadMyData rather than a setter. The seed is fixed before the load so that anything the
// load draws at random repeats from run to run.
std::unique_ptr<RummyLeaguesManager> Make(int seats) {
    auto m = std::make_unique<RummyLeaguesManager>();
    m->leaguesConfiguration = LeaguesTest::Ladder("AAB");
    m->Create();
    m->SetRandomSeed(9);
    KVT::Common::KVTDictionaryStorage store;
    store.SetInt(RummyLeaguesManager::LEAGUES_PARTICIPANT_COUNT_KEY, seats);
    m->LoadMyData(store);
    return m;
}

// First place keeps the first entry and the others count back from the end: past first, placement
// p of n seats takes entry p + 4 - n. With 3 seats, placement 1 takes entry 2 (30) and placement 2
// takes entry 3 (10), so 60 is skipped.
TEST(RummyLeaguesManager, TheLastSeatAlwaysTakesTheTablesLastEntry) {
    struct Case {
        int seats;
        std::vector<int> points;
    };
    for (const Case& c : {Case{2, {100, 10}}, Case{3, {100, 30, 10}}, Case{4, {100, 60, 30, 10}}}) {
        SCOPED_TRACE(c.seats);
        auto m = Make(c.seats);
        EXPECT_EQ(m->leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME(), c.seats);
        // The active players include the person, so their number is the seat count itself, not one
        // less.
        EXPECT_EQ(m->GetActiveLeaguesPlayersInCurrentGame().size(),
                  static_cast<std::size_t>(c.seats));
        for (int p = 0; p < c.seats; ++p)
            EXPECT_EQ(m->GetPointsForGameResultPlacement(p), c.points[p]) << p;
    }
}

// Only neighbouring games are compared: an opponent may return after sitting out one game. Three
// fresh opponents each time need at least six others in the tier.
TEST(RummyLeaguesManager, TheNextGamesOpponentsDifferFromTheLastGames) {
    auto m = Make(4);
    for (int game = 0; game < 20; ++game) {
        // The ids are copied before the new draw, because afterwards the same getter answers with
        // the new line-up.
        std::vector<std::int32_t> last;
        for (const auto& p : m->GetLeaguesOpponentsInCurrentGame()) last.push_back(p->UniqueId());
        m->GenerateNewNextMatchParticipants();
        const auto next = m->GetLeaguesOpponentsInCurrentGame();
        // Without this check an empty line-up would pass, since the loop below would compare
        // nothing.
        ASSERT_EQ(next.size(), 3u);
        for (const auto& p : next)
            EXPECT_EQ(std::count(last.begin(), last.end(), p->UniqueId()), 0) << game;
    }
}

TEST(RummyLeaguesManager, StoresItsSeatCountWithTheLeagues) {
    auto m = Make(3);
    KVT::Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    // The key is spelled out here instead of using the constant, so a changed constant fails the
    // test. The fallback 0 differs from 3, so a missing key fails too.
    EXPECT_EQ(store.GetInt("LeaguesParticipantCount", 0), 3);
    EXPECT_TRUE(store.HasKey("CurrentTierIndex"));
    EXPECT_TRUE(store.HasKey("HasSuspendedGame"));
    EXPECT_EQ(m->GetAppUserIndex(), 0);
    EXPECT_TRUE(m->IsDynamicDifficultyEnabled());
    EXPECT_TRUE(m->CanForfeitLeaguesGame());
    EXPECT_EQ(RummyLeaguesManager::gameInstance(), m.get());
    EXPECT_EQ(Rummy::Controller::RummyILeaguesManager::Get(), m.get());
}

}  // namespace

namespace {

// The person's row is named by the app's current name whenever it is read:
// a name given before the load, a name changed later, and "YOU" while the
// app has none.
TEST(RummyLeaguesManager, ThePersonsRowCarriesTheAppsCurrentName) {
    // Captured by reference below, so each later assignment is what the service answers next.
    std::string current = "Alex";
    RummyLeaguesManager::Services services;
    services.usersCurrentName = [&current] { return current; };
    RummyLeaguesManager m(std::move(services));
    m.leaguesConfiguration = LeaguesTest::Ladder("AAB");
    m.Create();
    KVT::Common::KVTDictionaryStorage empty;
    m.LoadMyData(empty);
    const auto* person = m.GetHumanPlayerParticipantData();
    ASSERT_NE(person, nullptr);
    ASSERT_NE(person->participantDefinition, nullptr);
    EXPECT_EQ(person->participantDefinition->GetName(), "Alex");
    // Nothing is reloaded between the change and the check: the row asks for the name on each
    // read.
    current = "Sam";
    EXPECT_EQ(person->participantDefinition->GetName(), "Sam");
    const auto& roster = m.GetSortedLeaguesParticipantsInTier();
    // Exactly one row may match, so the person is in the sorted roster once and no other
    // participant carries the name.
    EXPECT_EQ(std::count_if(roster.begin(), roster.end(),
                            [](const auto& row) {
                                return row && row->participantDefinition &&
                                       row->participantDefinition->GetName() == "Sam";
                            }),
              1);
    // With no current name the row answers "Alex", the name in use at the load, and not the later
    // "Sam"; the manager's own getter answers "YOU".
    current.clear();
    EXPECT_EQ(person->participantDefinition->GetName(), "Alex");
    EXPECT_EQ(m.GetUsersCurrentName(), "YOU");
}

}  // namespace
