// The stand-in hub's text: the roster in rank order with the user's row
// marked, each row's gain in the end-of-game mode, and the points left to
// the next tier.
#include <gtest/gtest.h>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "game/results/TBXLeaguesUIManager.h"

namespace {

TEST(LeaguesHubText, ListsTheRosterMarksTheUserAndCountsThePointsLeft) {
    EXPECT_EQ(Rummy::Results::TBXLeaguesUIManager::HubText(false), "");  // no leagues
    LeaguesTest::FakeLeaguesManager<> leagues;
    leagues.SetLadder(3);
    leagues.requiredPoints = 200;
    for (int seat = 0; seat < 3; ++seat) {
        auto& row = leagues.Row(static_cast<std::size_t>(seat));
        row.currentRankInTier = seat + 1;
        row.previousPoints = 100 - 10 * seat;
        row.currentPoints = 150 - 20 * seat;
    }
    EXPECT_EQ(Rummy::Results::TBXLeaguesUIManager::HubText(false),
              "> 1. YOU  150\n2. Rival 1  130\n3. Rival 2  110\n50 points to the next tier");
    EXPECT_EQ(Rummy::Results::TBXLeaguesUIManager::HubText(true),
              "> 1. YOU  150 (+50)\n2. Rival 1  130 (+40)\n3. Rival 2  110 (+30)\n"
              "50 points to the next tier");
}

}  // namespace
