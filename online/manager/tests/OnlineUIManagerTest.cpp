// The online loading indicators' bookkeeping (matchmaking tags and their
// callbacks, on the table or on a missing loading screen) and the seat
// mapping between the server's and the app's numbering.
#include <gtest/gtest.h>

#include <vector>

#include "online/manager/TBXOnlineGameUIManager.h"
#include "online/manager/TBXOnlineSeatMapping.h"

namespace {

using TBX::Online::TBXOnlineGameUIManager;

TEST(OnlineUIManager, OnTheTableAMatchmakingLoadingEndsOnceWithoutAUserCancel) {
    TBXOnlineGameUIManager ui(nullptr, nullptr);
    ASSERT_TRUE(ui.usesPlayfieldMatchmaking()) << "the remote switch is off until read";
    std::vector<bool> first, second;
    ui.StartMatchmakingLoading("looking_for_match", [&](bool c) { first.push_back(c); }, true, {});
    EXPECT_TRUE(ui.IsAnyMatchmakingUIActive());
    ui.StartMatchmakingLoading("looking_for_match", [&](bool c) { second.push_back(c); }, true, {});
    ui.StopMatchmakingLoading("looking_for_match");
    ui.StopMatchmakingLoading("looking_for_match");
    EXPECT_TRUE(first.empty()) << "a restarted tag replaces its callback on the table";
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(ui.IsAnyMatchmakingUIActive());
}

TEST(OnlineUIManager, WithoutALoadingScreenTheCancellationRunsAtOnce) {
    TBXOnlineGameUIManager ui(nullptr, nullptr);
    ui.LoadFirebaseRemoteCallback(true);
    ASSERT_TRUE(ui.usesMatchmakingLoadingScreen()) << "the default without remote values";
    std::vector<bool> calls;
    ui.StartMatchmakingUI([&](bool c) { calls.push_back(c); });
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(ui.matchmakingLoadingTags.at("looking_for_match"), 0u);
    ui.StopMatchmakingLoading("looking_for_match");
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(ui.IsAnyMatchmakingUIActive());

    int reconnectEnds = 0;
    ui.StartReconnectingLoading([&] { ++reconnectEnds; });
    EXPECT_EQ(reconnectEnds, 1);
    ASSERT_TRUE(ui.reconnectingLoadingId);
    EXPECT_EQ(*ui.reconnectingLoadingId, 0u) << "no operation: a later start stops nothing";
    ui.StartReconnectingLoading(nullptr);
    EXPECT_EQ(reconnectEnds, 1);
}

TEST(OnlineSeatMapping, EverySeatLandsWithinTheTable) {
    struct Case {
        int server, userServer, userApp, players, app;
    } cases[] = {
        {0, 2, 0, 4, 2},
        {1, 2, 0, 4, 3},
        {2, 2, 0, 4, 0},
        {3, 2, 0, 4, 1},
        {0, 0, 0, 2, 0},
        {1, 0, 0, 2, 1},
        {0, 1, 0, 2, 1},
        {1, 1, 0, 2, 0},
        {0, 3, 1, 4, 2},
        {3, 0, 3, 4, 2},
        // The user's server seat outside the table: unchanged.
        {2, 5, 0, 4, 2},
        {1, -1, 0, 3, 1},
    };
    for (const Case& c : cases) {
        const int app = TBX::Online::ConvertServerPlayerIndexToAppPlayerIndex(
            c.server, c.userServer, c.userApp, c.players);
        EXPECT_EQ(app, c.app) << c.server << " " << c.userServer << " " << c.userApp;
        if (c.userServer >= 0 && c.userServer < c.players) {
            EXPECT_GE(app, 0);
            EXPECT_LT(app, c.players);
        }
    }
}

}  // namespace
