// The crown race, the timed-event library with its community events and the
// ghost matches are dormant in this game: a started and saved app creates
// none of them, its game logic holds no replayer, and nothing is stored
// under their keys.
#include <gtest/gtest.h>

#include "app/tests/GameManagerFixture.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"

namespace {

class TimedCompetitionsAbsentTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-timed-competitions-absent"); }
};

TEST_F(TimedCompetitionsAbsentTest, AStartedAndSavedGameHasNoneOfThemAndStoresNoneOfTheirKeys) {
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    EXPECT_EQ(KVT::Common::KVTITimedEventLibraryManager::instance(), nullptr);
    EXPECT_EQ(KVT::Common::KVTIMultiplayerManager::instance(), nullptr);
    // The fixture's manager runs without a table scene; where a game logic
    // exists it holds no replayer.
    if (const auto* logic = manager->gameLogicBase()) {
        EXPECT_FALSE(logic->IsPlayingMultiplayerMatch());
    }
    const auto* saved = SaveAndReadBack();
    ASSERT_NE(saved, nullptr);
    for (const auto& entry : saved->GetDictionary()) {
        EXPECT_NE(entry.key.rfind("TBXEVENT_CTC_", 0), 0u) << entry.key;
        EXPECT_NE(entry.key.rfind("CommunityEvent_", 0), 0u) << entry.key;
        EXPECT_NE(entry.key, "MPGameInProgressLastSession");
    }
}

}  // namespace
