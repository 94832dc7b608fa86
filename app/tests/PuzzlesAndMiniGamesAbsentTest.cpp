// The daily puzzle, the mini games and the winning deals are dormant in this
// game: the app places none of their managers (so no puzzle view is reached
// either), and every presence test the game's code asks answers "absent".
#include <gtest/gtest.h>

#include "app/tests/GameManagerFixture.h"
#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "game/base/services/KVTIPlayableWinningDealsManager.h"
#include "game/base/services/KVTIPuzzleManager.h"

namespace {

class PuzzlesAndMiniGamesAbsentTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-puzzles-absent"); }
};

TEST_F(PuzzlesAndMiniGamesAbsentTest, TheAppMakesNoPuzzleMiniGameOrWinningDealManager) {
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    EXPECT_FALSE(manager->PuzzleFeaturesEnabled());
    EXPECT_EQ(KVT::Common::KVTIPuzzleManager::instance(), nullptr);
    EXPECT_EQ(KVT::Common::KVTIMiniGameManager::instance(), nullptr);
    EXPECT_EQ(KVT::Common::KVTIPlayableWinningDealsManager::instance(), nullptr);
}

}  // namespace
