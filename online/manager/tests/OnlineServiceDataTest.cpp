// The support data of online play: the player id chosen for matchmaking,
// the current and last games' support lines, what is saved and the crash
// keys.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/manager/TBXOnlineGameServiceDataManager.h"
#include "online/protocol/tests/OnlineRoomTestKit.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"

namespace {

using TBX::Online::CurrentOnlineGameCSInfo;
using TBX::Online::TBXOnlineGameServiceDataManager;

struct PlayingAttachment : TBX::Online::TBXIOnlineAppAttachment {
    bool IsPlayingGame() const override { return true; }
    void SendEmoteRequest(int, std::int32_t) override {}
};

// An online manager that answers whether online play is on and whether a
// game is played in an active room.
class EnabledManager : public TBX::Online::TBXIOnlineGameManager {
public:
    bool available = true;
    bool playing = false;
    PlayingAttachment attachment;
    bool IsOnlinePlayAvailable() const override { return available; }
    bool IsGameRoomActive() const override { return playing; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override {
        return playing ? const_cast<PlayingAttachment*>(&attachment) : nullptr;
    }
};

// The ad manager's answer is scripted (none: no ad manager); GUIDs count up.
class ScriptedDataManager : public TBXOnlineGameServiceDataManager {
public:
    using TBXOnlineGameServiceDataManager::TBXOnlineGameServiceDataManager;
    std::optional<std::string> adManagerId;
    mutable int asked = 0;
    mutable int guids = 0;

protected:
    std::optional<std::string> AskAdManagerForQVXID() const override {
        ++asked;
        return adManagerId;
    }
    std::string NewGuid() const override { return "guid-" + std::to_string(++guids); }
};

struct DataFixture : ::testing::Test {
    EnabledManager manager;
    OnlineRoomTest::ClientFixture client;
    OnlineRoomTest::TBXOnlineNetworkHandler* handler = &client.handler;
    ScriptedDataManager data{[this] { return handler; }};
    std::shared_ptr<KVT::Platform::RecordingCrashReportClient> crash =
        std::make_shared<KVT::Platform::RecordingCrashReportClient>();

    DataFixture() { KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash); }
    ~DataFixture() override { KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr); }

    std::string CrashKey(const std::string& key) const {
        std::string last;
        for (const auto& [k, v] : crash->customKeys)
            if (k == key) last = v;
        return last;
    }
};

TEST(OnlineGameInfoText, ReadsAsSupportExpects) {
    struct Case {
        CurrentOnlineGameCSInfo info;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{"4f2a", 1, false, std::nullopt}, "match-4f2a, not started"},
        {{"4f2a", 1, false, std::vector<int>{2, 3}},
         "match-4f2a, player-1, host-False, bots-[2,3,]"},
        {{"m", 0, true, std::vector<int>{}}, "match-m, player-0, host-True, bots-[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info.ToString(), c.text);
}

TEST_F(DataFixture, PlaceholderCrossAppIdsGiveWayToOneBackupIdKeptAcrossRuns) {
    for (const char* placeholder :
         {"", "00000000-0000-0000-0000-000000000000", "11111111-1111-1111-1111-111111111111"}) {
        ScriptedDataManager fresh{[] { return nullptr; }};
        fresh.adManagerId = placeholder;
        EXPECT_EQ(fresh.LoadCustomIDForJoinOnline(), "guid-1") << placeholder;
        EXPECT_EQ(fresh.LoadCustomIDForJoinOnline(), "guid-1") << placeholder;
        EXPECT_EQ(fresh.previousBackupCustomId(), "guid-1");
        EXPECT_EQ(fresh.guids, 1);

        KVT::Common::KVTDictionaryStorage store;
        fresh.SaveMyData(store);
        ScriptedDataManager nextRun{[] { return nullptr; }};
        nextRun.LoadMyData(store);
        EXPECT_EQ(nextRun.LoadCustomIDForJoinOnline(), "guid-1");
        EXPECT_EQ(nextRun.guids, 0);
    }
}

TEST_F(DataFixture, ARealCrossAppIdIsAskedOnceAndWrittenToTheCrashKeys) {
    data.adManagerId = "qvx-7";
    EXPECT_EQ(data.LoadCustomIDForJoinOnline(), "qvx-7");
    EXPECT_EQ(data.LoadCustomIDForJoinOnline(), "qvx-7");
    EXPECT_EQ(data.asked, 1);
    EXPECT_EQ(data.previousQVXCustomId(), "qvx-7");
    EXPECT_EQ(data.previousBackupCustomId(), "");
    EXPECT_EQ(CrashKey("OnlineGame_PlayerQVXCustomID"), "qvx-7");
    EXPECT_EQ(CrashKey("OnlineGame_PlayerBackupCustomID"), "None");
    EXPECT_EQ(CrashKey("OnlineGame_LAST_GAME_INFO_"), "None");
}

TEST_F(DataFixture, WithoutAnAdManagerTheBackupIdIsMadeWithAGuid) {
    TBXOnlineGameServiceDataManager real{[] { return nullptr; }};
    const std::string id = real.LoadCustomIDForJoinOnline();
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(real.LoadCustomIDForJoinOnline(), id);
}

TEST_F(DataFixture, TheLastGamesKeepSixLinesAndAMatchSeenAgainReplacesItsOwn) {
    EXPECT_EQ(data.RetrieveLastGameInfoForCS(), "None");
    for (int match = 1; match <= 7; ++match) {
        client.room->ticket.matchId = "m" + std::to_string(match);
        data.UpdateGameInfoForCS();
        data.UpdateGameInfoForCS();
    }
    ASSERT_EQ(data.lastGameInfo.size(), 6u);
    EXPECT_EQ(data.lastGameInfo.front(), "match-m2, not started");
    EXPECT_EQ(data.lastGameInfo.back(), "match-m7, not started");

    // The players arrive while the game is played: the same match's line is
    // rewritten, not added.
    OnlineRoomTest::StartGameAndRound(client, 1, 0, {});
    manager.playing = true;
    data.UpdateGameInfoForCS();
    ASSERT_EQ(data.lastGameInfo.size(), 6u);
    EXPECT_EQ(data.lastGameInfo.back(), "match-m7, player-1, host-False, bots-[]");
    EXPECT_EQ(data.RetrieveCurrentGameInfoForCS(), "match-m7, player-1, host-False, bots-[]");
    EXPECT_EQ(data.RetrieveLastGameInfoForCS().rfind("Most Recent First\nmatch-m7, player-1", 0),
              0u);
    EXPECT_EQ(CrashKey("OnlineGame_CURRENT_GAME_INFO"), "match-m7, player-1, host-False, bots-[]");
    EXPECT_EQ(CrashKey("OnlineGame_LAST_GAME_INFO_"), data.RetrieveLastGameInfoForCS());
}

TEST_F(DataFixture, TheSavedLinesCarryTheirIndexAndEmptyOnesAreSkippedOnLoad) {
    for (const char* match : {"a", "b"}) {
        client.room->ticket.matchId = match;
        data.UpdateGameInfoForCS();
    }
    handler = nullptr;  // between games: the current game empties
    KVT::Common::KVTDictionaryStorage store;
    data.SaveMyData(store);
    EXPECT_EQ(data.RetrieveCurrentGameInfoForCS(), "");
    EXPECT_EQ(store.GetString("OnlineGame_LAST_GAME_INFO_0", "").value_or(""),
              "match-a, not started");
    EXPECT_EQ(store.GetString("OnlineGame_LAST_GAME_INFO_1", "").value_or(""),
              "match-b, not started");
    EXPECT_FALSE(store.HasKey("OnlineGame_LAST_GAME_INFO_2"));
    EXPECT_FALSE(store.HasKey("OnlineGame_LAST_GAME_INFO_"));

    store.SetString("OnlineGame_LAST_GAME_INFO_0", "");
    store.SetString("OnlineGame_LAST_GAME_INFO_4", "match-z, not started");
    ScriptedDataManager loaded{[] { return nullptr; }};
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.lastGameInfo,
              (std::vector<std::string>{"match-b, not started", "match-z, not started"}));
}

TEST_F(DataFixture, NothingIsRecordedWhileOnlinePlayIsOff) {
    manager.available = false;
    client.room->ticket.matchId = "x";
    data.UpdateGameInfoForCS();
    EXPECT_TRUE(data.lastGameInfo.empty());
    EXPECT_TRUE(crash->customKeys.empty());
}

TEST_F(DataFixture, AnAssignedGameAndLeavingAllRoomsRefreshTheLines) {
    data.AttachHandlerListeners();
    client.lobby->OnLobbyJoinedEvent.Trigger();
    EXPECT_EQ(data.previousEntityId(), "") << "the test lobby has no entity id";
    client.room->ticket.matchId = "assigned";
    client.lobby->OnGameAssignedEvent.Trigger();
    EXPECT_EQ(data.lastGameInfo, (std::vector<std::string>{"match-assigned, not started"}));
    client.room->ticket.matchId = "next";
    client.handler.OnLeaveAllRooms.Trigger();
    EXPECT_EQ(data.lastGameInfo.back(), "match-next, not started");
}

}  // namespace

namespace {

TEST(OnlineConfiguration, TheServerAllocationAddressComesFromTheManagersConfiguration) {
    OnlineRoomTest::ClientFixture client;
    EXPECT_EQ(client.handler.GetMultiroomServiceEndpoint(), "") << "no manager";
    EnabledManager manager;
    manager.configuration.multiroomService_GetConnectionEndpoint = "https://alloc.test/connect";
    EXPECT_EQ(client.handler.GetMultiroomServiceEndpoint(), "https://alloc.test/connect");
}

}  // namespace
