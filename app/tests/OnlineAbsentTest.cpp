// Online play is dormant in this game: the app makes no online manager, so
// every static online query answers false, no online key is saved, and no
// online event reaches analytics, whatever menus the player opens.
#include <gtest/gtest.h>

#include <string_view>

#include "app/tests/GameManagerFixture.h"
#include "online/TBXIOnlineGameManager.h"

namespace {

class OnlineAbsentTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-online-absent"); }
};

TEST_F(OnlineAbsentTest, AStartedAndSavedGameHasNoOnlineManagerNoOnlineKeyAndNoOnlineEvent) {
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    using TBX::Online::TBXIOnlineGameManager;
    EXPECT_EQ(TBXIOnlineGameManager::instance(), nullptr);
    EXPECT_FALSE(TBXIOnlineGameManager::IsOnlineEnabled());
    EXPECT_FALSE(TBXIOnlineGameManager::IsPlayingAnOnlineGame());
    EXPECT_FALSE(TBXIOnlineGameManager::IsPlayingAnOnlineGameInAnActiveGameRoom());
    EXPECT_FALSE(TBXIOnlineGameManager::IsWaitingForAnOnlineGame());
    EXPECT_FALSE(TBXIOnlineGameManager::IsWaitingForOrPlayingAnOnlineGame());

    const auto* saved = SaveAndReadBack();
    ASSERT_NE(saved, nullptr);
    constexpr std::string_view kOnlineKeys[] = {"OnlineGame_", "ActiveOnlineGameRoomTicket",
                                                "ShowedFTUEPrompt", "ONLINE_LAST_MATCH"};
    for (const auto& entry : saved->GetDictionary())
        for (std::string_view key : kOnlineKeys)
            EXPECT_NE(entry.key.rfind(key, 0), 0u) << entry.key;
    for (const auto& event : analytics.events) {
        EXPECT_NE(event.name.rfind("Multiplayer", 0), 0u) << event.name;
        EXPECT_NE(event.name, "MatchmakingFailedPopup");
    }
}

}  // namespace
