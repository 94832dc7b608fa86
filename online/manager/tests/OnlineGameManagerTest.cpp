// The online manager through a test subclass: the static queries, the
// ticket schedule, matchmaking and its one end, the forfeit that does not
// re-enter, resuming after the background and after a forced close, the
// saved keys and the analytics player data.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/manager/tests/OnlineManagerTestKit.h"

namespace {

using namespace OnlineManagerTest;
using KVT::System::DateTime;
using TBX::Online::TBXIOnlineGameManager;

// The services are declared before manager, so they are there when it is constructed and are
// destroyed after it.
struct ManagerFixture : ::testing::Test {
    KVT::Timer::KVTTimerManager timers;
    KVT::Testing::RecordingAdManager ads;
    FixedServerTime serverTime;
    RecordingAnalytics analytics;
    TestManager manager;
    // Static, so the clock lambda can read it without capturing the fixture. The tests move the
    // tickets' timestamps around this value and leave the clock itself still.
    inline static std::int64_t nowMs = 1'000'000;

    ManagerFixture() {
        TBXOnlineNetworkComponentTimer::SetAppClock([] { return nowMs; });
        // Makes the first pair of handlers, games[0]. The counts of games in the tests below
        // include it.
        manager.InitializeHandlersForNewGame();
    }
    // Puts the clock back, so later tests do not run on this fixed time.
    ~ManagerFixture() override { TBXOnlineNetworkComponentTimer::SetAppClock(nullptr); }
};

// Uses no fixture on purpose: a manager being registered would change the answers. The queries are
// static and have to cope with there being no instance.
TEST(OnlineGameManagerAbsent, EveryStaticQueryIsFalseWithoutAManager) {
    ASSERT_EQ(TBXIOnlineGameManager::instance(), nullptr);
    const std::pair<const char*, std::function<bool()>> queries[] = {
        {"IsOnlineEnabled", &TBXIOnlineGameManager::IsOnlineEnabled},
        {"IsPlayingAnOnlineGame", &TBXIOnlineGameManager::IsPlayingAnOnlineGame},
        {"IsPlayingAnOnlineGameInAnActiveGameRoom",
         &TBXIOnlineGameManager::IsPlayingAnOnlineGameInAnActiveGameRoom},
        {"IsWaitingForAnOnlineGame", &TBXIOnlineGameManager::IsWaitingForAnOnlineGame},
        {"IsWaitingForOrPlayingAnOnlineGame",
         &TBXIOnlineGameManager::IsWaitingForOrPlayingAnOnlineGame},
    };
    for (const auto& [name, query] : queries) EXPECT_FALSE(query()) << name;
}

// A concrete manager as a game would make it: its own UI manager from the
// factory, and online play switched off for the platform on request.
class CreatedManager : public TBX::Online::TBXOnlineGameManager {
public:
    explicit CreatedManager(bool platformEnabled)
        : TBXOnlineGameManager(nullptr, nullptr), platformEnabled(platformEnabled) {}
    // Read by IsOnlineEnabledForPlatform, so one class can play both a supported and an
    // unsupported platform.
    bool platformEnabled;
    int factoryCalls = 0;
    // A plain pointer kept for comparison; the manager owns the object.
    TBX::Online::TBXOnlineGameUIManager* made = nullptr;
    bool IsOnlineEnabledForPlatform() const override { return platformEnabled; }

protected:
    std::unique_ptr<TBX::Online::TBXOnlineGameUIManager> MakeUIManager(
        KVT::UI::KVTLoadingIndicator* mm, KVT::UI::KVTLoadingIndicator* rc) override {
        ++factoryCalls;
        auto ui = std::make_unique<TBX::Online::TBXOnlineGameUIManager>(mm, rc);
        made = ui.get();
        return ui;
    }
    // Leaves both pointers empty, since the creation test starts no game.
    void MakeNewInstances(std::unique_ptr<TBX::Online::TBXIOnlineAppAttachment>&,
                          std::unique_ptr<TBXOnlineNetworkHandler>&) override {}
    TBX::Online::TBXIOnlineGameLogic* GetOnlineGameLogic() const override { return nullptr; }
    void OnCancelOnlineMatchmakingAttempts() override {}
    void LaunchAppStorePage() override {}
};

TEST(OnlineGameManagerCreation, TheGamesFactoryMakesTheUIManagerAndAnOffPlatformRegistersNothing) {
    ASSERT_EQ(TBXIOnlineGameManager::instance(), nullptr);
    auto created = TBX::Online::TBXOnlineGameManager::Create<CreatedManager>(true);
    // The factory is a virtual method, and a call from the base class's constructor would not
    // reach this override. Create therefore has to call it once the object is complete, which the
    // count of 1 and the matching pointer confirm.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->factoryCalls, 1);
    EXPECT_EQ(created->uiManager.get(), created->made) << "the subclass's factory serves";
    EXPECT_NE(created->serviceDataManager(), nullptr);
    EXPECT_EQ(TBXIOnlineGameManager::instance(), created.get());
    EXPECT_TRUE(TBXIOnlineGameManager::IsOnlineEnabled());
    // Destroying the manager also removes it as the registered instance, so the static queries do
    // not reach a dead object.
    created.reset();
    EXPECT_EQ(TBXIOnlineGameManager::instance(), nullptr);

    // For a platform without online play Create returns null, and the static queries behave as if
    // no manager had been made.
    EXPECT_EQ(TBX::Online::TBXOnlineGameManager::Create<CreatedManager>(false), nullptr);
    EXPECT_EQ(TBXIOnlineGameManager::instance(), nullptr);
    EXPECT_FALSE(TBXIOnlineGameManager::IsOnlineEnabled());
}

// Before the dispensing hour the next ticket falls today, from the hour onwards tomorrow, and 8:00
// itself already counts as past. An interval of n days adds n - 1 to that: with 3, 7:59 on the
// 10th gives the 12th and 9:00 gives the 13th. Intervals of 0 and -2 act as 1, so the date lies in
// the future whatever is configured.
TEST_F(ManagerFixture, TheNextDailyTicketFollowsTheHourAndTheInterval) {
    struct Case {
        int hour, minute;
        const char* interval;  // ad param; none: the configuration's 1 day
        DateTime expected;
    } cases[] = {
        {7, 59, nullptr, DateTime(2026, 3, 10, 8, 0, 0)},
        {8, 0, nullptr, DateTime(2026, 3, 11, 8, 0, 0)},
        {7, 59, "3", DateTime(2026, 3, 12, 8, 0, 0)},
        {9, 0, "3", DateTime(2026, 3, 13, 8, 0, 0)},
        {9, 0, "0", DateTime(2026, 3, 11, 8, 0, 0)},
        {9, 0, "-2", DateTime(2026, 3, 11, 8, 0, 0)},
    };
    manager.configuration.freeTicketDispenseHour = 8;
    for (const Case& c : cases) {
        serverTime.now = DateTime(2026, 3, 10, c.hour, c.minute, 0);
        // Removes the value left by the previous case, so a case without an interval really falls
        // back to the configuration.
        ads.adParams.erase("OnlineTicket_DispenseIntervalDays");
        if (c.interval) ads.adParams["OnlineTicket_DispenseIntervalDays"] = c.interval;
        EXPECT_EQ(manager.GetNextTicketDispenseDate().Ticks(), c.expected.Ticks())
            << c.hour << ":" << c.minute << " every " << (c.interval ? c.interval : "1");
    }
}

TEST_F(ManagerFixture, ATicketIsDispensedWhenDueAndOnlyWithTrustedTime) {
    manager.configuration.freeTicketDispenseHour = 8;
    manager.configuration.freeTicketDispenseAllowed = true;
    // A value that dispensing would overwrite with "daily", so the source tells whether a ticket
    // was given out.
    manager.lastTicketSource = "ad";
    // Without a trusted time a changed device clock could bring tickets early, so the call must
    // leave the source alone.
    serverTime.trusted = false;
    manager.DispenseTicketIfNeeded(false);
    EXPECT_EQ(manager.lastTicketSource, "ad");
    serverTime.trusted = true;
    manager.DispenseTicketIfNeeded(false);
    EXPECT_EQ(manager.lastTicketSource, "daily");
    EXPECT_EQ(manager.nextTicketDispenseTime.Ticks(), DateTime(2026, 3, 10, 8, 0, 0).Ticks());

    // The first update with a trusted time computes the countdown; a resume
    // brings the next recount about five seconds nearer.
    manager.DoUpdate(0.1f);
    // The next ticket is due at 08:00:00 and 60 seconds remain, so the fixed server time stands at
    // 07:59:00.
    EXPECT_NEAR(manager.approxSecondsToTicketDispenseTime, 60.0f, 0.01f);
    EXPECT_EQ(manager.secondsSinceLastTimeSync, 0.0f);
    manager.OnAppResume();
    // The resume moves the counter from 0 to 55 and does not recount at once; the recount is left
    // to a later update.
    EXPECT_EQ(manager.secondsSinceLastTimeSync, 55.0f);
}

TEST_F(ManagerFixture, TheFirstStartShowsTheFirstTimePopupAndAnUnsetAvatarIsReplaced) {
    // The first press asks for "MPPlayMenu", but the game starts under "MPFTUE" together with the
    // first-time popup. The second press keeps its own "MPGoal" and shows no popup, so the count
    // stays at 1.
    manager.OnPlayerInitiatesOnlineGameThroughUI("MPPlayMenu");
    // Ends the first game, so the second press starts from an idle manager.
    manager.ForfeitOnlineGame();
    manager.OnPlayerInitiatesOnlineGameThroughUI("MPGoal");
    EXPECT_EQ(manager.startLocations, (std::vector<std::string>{"MPFTUE", "MPGoal"}));
    EXPECT_EQ(manager.ftuePopups, 1);
    EXPECT_EQ(manager.games[0].record->avatar, R"({"random":true})");
    const auto presses = analytics.Named("MultiplayerPlayButton");
    // Two presses times two sinks make four events. The event keeps the place that was pressed,
    // "MPPlayMenu", even though the game started as "MPFTUE".
    ASSERT_EQ(presses.size(), 4u) << "each press goes to two sinks";
    EXPECT_EQ(presses[0].parameters.at("popup_option"), "MPPlayMenu");
    EXPECT_EQ(presses[1].services, KVT::Platform::AnalyticsServices::Firebase);
}

TEST_F(ManagerFixture, AForfeitDuringMatchmakingEndsItOnceAndStartsOnFreshHandlers) {
    manager.StartOnlineGame();
    ASSERT_TRUE(TBXIOnlineGameManager::IsWaitingForAnOnlineGame());
    // One pair comes from the fixture and one from the start. The forfeit below adds a third,
    // because a manager that has given up a game is left ready for the next.
    ASSERT_EQ(manager.games.size(), 2u) << "a start forfeits what was left and makes a new pair";
    GameObjects& matchmaking = manager.current();
    EXPECT_TRUE(matchmaking.lobby->didStartLobbyRoom);
    EXPECT_FALSE(matchmaking.lobby->ticket.playerId.empty());

    manager.ForfeitOnlineGame();
    EXPECT_FALSE(TBXIOnlineGameManager::IsWaitingForAnOnlineGame());
    // One forfeit belongs to the start, which clears what was left, and one to the call above. A
    // forfeit that re-entered itself would make it more.
    EXPECT_EQ(manager.logic.forfeits, 2);
    int tryAgains = 0;
    for (const auto& call : matchmaking.network->calls)
        tryAgains += call.rfind("tryAgain:", 0) == 0;
    EXPECT_EQ(tryAgains, 1);
    EXPECT_TRUE(std::find(matchmaking.network->calls.begin(), matchmaking.network->calls.end(),
                          "tryAgain:1:-1:") != matchmaking.network->calls.end())
        << "a deliberate leave asks the attachment as a user cancel";
    const auto ends = analytics.Named("MultiplayerMatchmakingEnded");
    ASSERT_EQ(ends.size(), 1u) << "one end, however many parts report it";
    EXPECT_EQ(ends[0].parameters.at("parameter_online_cancel"), "1");
    EXPECT_EQ(ends[0].parameters.at("parameter_online_players_found"), "-1");
    EXPECT_EQ(manager.games.size(), 3u);
    EXPECT_NE(manager.networkHandler(), matchmaking.handler);
}

TEST_F(ManagerFixture, TheMatchmakingTimeIsWrittenInTheInvariantCulture) {
    manager.StartOnlineGame();
    // The one connected player is the user, who is not counted as found, so the event below says
    // 0.
    manager.current().room->ticket.numPlayersConnected = 1;
    // Sets the start 1234.5 seconds back, long enough for the text to need both the thousands
    // comma and the decimal point.
    manager.lastMatchmakingStartTime = KVT::Common::KVTDateTime::Now().AddSeconds(-1234.5);
    manager.CancelMatchmaking(false);
    const auto ends = analytics.Named("MultiplayerMatchmakingEnded");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].parameters.at("parameter_online_time"), "1,234.50");
    EXPECT_EQ(ends[0].parameters.at("parameter_online_cancel"), "0");
    EXPECT_EQ(ends[0].parameters.at("parameter_online_players_found"), "0");
    EXPECT_EQ(manager.current().lobby->leaves, 0) << "only a user cancel leaves the lobby";
}

// A forfeit needs the game logic to tell it that the game is over. Without one it stops before
// anything is replaced, so the handler stays the same object.
TEST_F(ManagerFixture, WithoutAnOnlineGameLogicAForfeitChangesNothing) {
    manager.withLogic = false;
    auto* handler = manager.networkHandler();
    manager.ForfeitOnlineGame();
    EXPECT_EQ(manager.networkHandler(), handler);
    EXPECT_EQ(manager.logic.forfeits, 0);
}

// The limit is the ticket's 600000 ms plus a buffer of 10000 ms, both ends included: 610000 ms of
// idling can be resumed and 610001 cannot. A deliberate leave or a last active time of 0 rules a
// ticket out, even with no idling at all.
TEST(OnlineGameManagerResume, ATicketIsResumedWithinTheReconnectionTimeAndItsBuffer) {
    struct Case {
        std::int64_t idleMs;
        bool consented;
        std::int64_t lastActive;
        bool resumable;
    } cases[] = {
        {600000 + 10000, false, 1, true},
        {600000 + 10001, false, 1, false},
        {0, true, 1, false},
        {0, false, 0, false},
    };
    for (const Case& c : cases) {
        TBXOnlineNetworkGameRoomTicket ticket;
        ticket.maximumReconnectionMs = 600000;
        ticket.lastActiveTimestamp = c.lastActive;
        ticket.consentedLeaveOfGameRoom = c.consented;
        const std::int64_t now = c.lastActive + c.idleMs;
        // Captures now by value, as the clock function is kept beyond this statement and has to
        // hold the time of this case.
        TBXOnlineNetworkComponentTimer::SetAppClock([now] { return now; });
        EXPECT_EQ(TBXOnlineGameManager::CanResumeTicket(&ticket), c.resumable) << c.idleMs;
    }
    TBXOnlineNetworkComponentTimer::SetAppClock(nullptr);
    EXPECT_FALSE(TBXOnlineGameManager::CanResumeTicket(nullptr));
}

// With nowMs at 1000000, idling for 1000 ms is well inside the limit and the room is rejoined.
// 700000 ms is beyond 610000, so the game is forfeited, except when it was already won: then there
// is neither a forfeit nor a rejoin.
TEST_F(ManagerFixture, ComingBackFromTheBackgroundRejoinsOrForfeitsUnlessWon) {
    struct Case {
        std::int64_t idleMs;
        bool won;
        int forfeits;
        bool reconnected;
    } cases[] = {{1000, false, 0, true}, {700000, false, 1, false}, {700000, true, 0, false}};
    for (const Case& c : cases) {
        // Gives each case its own pair, so the room, ticket and table of the previous one cannot
        // affect it.
        manager.InitializeHandlersForNewGame();
        GameObjects& game = manager.current();
        game.table->playing = true;
        game.network->won = c.won;
        game.room->ticket.maximumReconnectionMs = 600000;
        game.room->ticket.lastActiveTimestamp = nowMs - c.idleMs;
        // Set beforehand, so that finding it cleared shows the rejoin did it. Left set, it would
        // mark the user as having left the room.
        game.room->didSendLeaveToGameRoom = true;
        game.room->connected = true;
        // The game logic counts over all three cases, so the difference is compared and not the
        // total.
        const int before = manager.logic.forfeits;
        // Both are fetched before the resume, because a forfeit makes a new pair and current()
        // would then return that one.
        TableRecord& record = *game.record;
        ScriptedRoom* room = game.room;
        manager.OnAppResume();
        EXPECT_EQ(manager.logic.forfeits - before, c.forfeits) << c.idleMs << " " << c.won;
        EXPECT_EQ(record.refreshes, c.reconnected ? 1 : 0);
        if (c.reconnected) {
            EXPECT_FALSE(room->didSendLeaveToGameRoom);
            EXPECT_TRUE(room->tryReconnectionOnceRegardlessOfCloseCodeType) << "still in the room";
        }
    }
}

TEST_F(ManagerFixture, TheSavedKeysCarryTheBookkeepingAndThePlayedRoomTicket) {
    manager.lastTicketSource = "ad";
    // A started game counts towards the total and towards the source of the ticket it used. One
    // "ad" and two "daily" starts give the keys 3, 2 and 1 checked below.
    manager.TrackOnlineGameStarted();
    manager.lastTicketSource = "daily";
    manager.TrackOnlineGameStarted();
    manager.TrackOnlineGameStarted();
    manager.showedFTUEPrompt = true;
    manager.nextTicketDispenseTime = DateTime(2026, 3, 10, 8, 0, 0);
    GameObjects& game = manager.current();
    game.room->ticket.serverEndpoint = "ws://10.0.0.1:2567";
    game.room->ticket.roomID = game.room->ticket.matchId = "M9";
    game.room->ticket.entityId = "E9";
    game.room->ticket.sessionID = "S9";
    game.room->ticket.maximumReconnectionMs = 600000;
    game.room->ticket.lastActiveTimestamp = nowMs;

    KVT::Common::KVTDictionaryStorage idle;
    manager.SaveMyData(idle);
    EXPECT_FALSE(idle.HasKey("ActiveOnlineGameRoomTicket")) << "written only while playing";
    // The same manager is saved again with just this changed, so the ticket key depends on a game
    // being played.
    game.table->playing = true;
    KVT::Common::KVTDictionaryStorage store;
    manager.SaveMyData(store);
    EXPECT_TRUE(store.GetBool("OnlineGame_HasTicket", false));
    EXPECT_EQ(store.GetLong("OnlineGame_TicketDispenseTime", 0),
              DateTime(2026, 3, 10, 8, 0, 0).Ticks());
    EXPECT_EQ(store.GetInt("OnlineGame_GamesPlayed", 0), 3);
    EXPECT_EQ(store.GetInt("OnlineGame_GamesPlayed_daily", 0), 2);
    EXPECT_EQ(store.GetInt("OnlineGame_GamesPlayed_ad", 0), 1);
    EXPECT_TRUE(store.GetBool("ShowedFTUEPrompt", false));
    EXPECT_TRUE(store.HasKey("OnlineGame_PlayerBackupCustomID")) << "the support data follows";

    // Takes the fixture's manager out of registration before a second one, which plays the app
    // after a restart, is registered.
    TestManager::Register(nullptr);
    {
        TestManager restarted;
        TestManager::Register(&restarted);
        // Loading just keeps the ticket in serializedGameRoomTicket. The room is rejoined when the
        // resume is asked for, and the ticket is cleared then.
        restarted.LoadMyData(store);
        EXPECT_EQ(restarted.onlineGamesStarted(), 3);
        EXPECT_EQ(restarted.lastTicketSource, "daily");
        ASSERT_TRUE(restarted.AttemptToResumeGameFromForceClose());
        EXPECT_FALSE(restarted.serializedGameRoomTicket);
        // No handlers were made for this manager before, so the resume creates the single pair and
        // puts the stored ticket into its room.
        ASSERT_EQ(restarted.games.size(), 1u);
        EXPECT_EQ(restarted.current().room->ticket.roomID, "M9");
        EXPECT_EQ(restarted.current().room->ticket.serverEndpoint, "ws://10.0.0.1:2567");
        EXPECT_FALSE(restarted.AttemptToResumeGameFromForceClose()) << "the ticket is used once";
        // Unregisters the second manager before the block ends and destroys it; the fixture's own
        // is then put back for the teardown.
        TestManager::Register(nullptr);
    }
    TestManager::Register(&manager);
}

TEST_F(ManagerFixture, AStoredTicketThatDoesNotReadOrIsNotValidIsDiscarded) {
    // The texts fail at different stages: the first is no JSON, the second lacks fields, the third
    // is complete but has an empty server address, and the fourth has an address of the wrong
    // kind.
    const char* texts[] = {
        "not json", R"({"roomID":"r"})",
        R"({"serverEndpoint":"","roomID":"r","sessionID":"","entityId":"e","matchId":"m",
                               "playerIdx":0,"numPlayersConnected":0,"maximumReconnectionMs":1,
                               "lastActiveTimestamp":1,"timersExpiredSinceLastRoundStart":0,
                               "appReadyForRoundTimestamp":0,"serverRoundStartedTimestamp":0,
                               "hasEntryForNextRound":false,"hasReceivedOnGameWonAfterGameCompleted":false,
                               "consentedLeaveOfGameRoom":false})",
        // Whole, but not a WebSocket address.
        R"({"serverEndpoint":"file:///etc/x","roomID":"r","sessionID":"","entityId":"e",
                               "matchId":"m","playerIdx":0,"numPlayersConnected":0,"maximumReconnectionMs":1,
                               "lastActiveTimestamp":1,"timersExpiredSinceLastRoundStart":0,
                               "appReadyForRoundTimestamp":0,"serverRoundStartedTimestamp":0,
                               "hasEntryForNextRound":false,"hasReceivedOnGameWonAfterGameCompleted":false,
                               "consentedLeaveOfGameRoom":false})"};
    for (const char* text : texts) {
        KVT::Common::KVTDictionaryStorage store;
        store.SetString("ActiveOnlineGameRoomTicket", text);
        // The same manager loads each text in turn, so a ticket kept from one would also be
        // noticed in the next.
        manager.LoadMyData(store);
        EXPECT_FALSE(manager.serializedGameRoomTicket) << text;
        EXPECT_FALSE(manager.AttemptToResumeGameFromForceClose());
    }
}

// The map already holds "stale" under one of the online keys. Inserting would leave an existing
// entry as it is, so the values have to be assigned, while keys that are not about online play
// stay untouched.
TEST_F(ManagerFixture, ThePlayerDataOverwritesExistingOnlineKeys) {
    std::map<std::string, std::string, std::less<>> data{{"stat_num_mp_games", "stale"},
                                                         {"other", "kept"}};
    manager.TrackOnlineGameStarted();
    manager.current().room->ticket.matchId = "M3";
    // The match id and the expired turns describe a running game, so the table is set to playing
    // before the data is collected.
    manager.current().table->playing = true;
    manager.current().table->expiredTurns = 2;
    manager.PopulatePlayerData(data);
    EXPECT_EQ(data.at("stat_num_mp_games"), "1");
    EXPECT_EQ(data.at("stat_free_MP"), "1");
    EXPECT_EQ(data.at("parameter_MP_ticket"), "True");
    EXPECT_EQ(data.at("parameter_match_id"), "M3");
    EXPECT_EQ(data.at("parameter_move_timeout"), "2");
    EXPECT_EQ(data.at("other"), "kept");
}

}  // namespace
