// The network handler and the lobby base: the lobby ticket, the join
// sequence into the game room, leaving with or without a popup, and leaving
// everything.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "online/protocol/tests/OnlineRoomTestKit.h"

namespace {

using namespace OnlineRoomTest;

TEST(OnlineNetworkHandler, JoiningTheLobbyHandsItTheVersionParameters) {
    ClientFixture client;
    client.handler.JoinLobby("abc");
    EXPECT_TRUE(client.lobby->didStartLobbyRoom);
    EXPECT_EQ(client.lobby->ticket.playerId, "abc");
    const auto& parameters = client.lobby->ticket.parameters;
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters["clientVersion"], client.handler.GetVersionString());
    EXPECT_FALSE(client.handler.GetVersionString().empty());
    // The type is checked apart from the value, because a JSON number of 1.0 would also compare
    // equal to 1.
    EXPECT_TRUE(parameters["protocolVersion"].is_number_integer());
    EXPECT_EQ(parameters["protocolVersion"], 1);
}

TEST(OnlineNetworkHandler, AnAssignedRoomIsJoinedWithThreeRetriesAndTheIndicatorsSwitch) {
    ClientFixture client;
    client.room->connected = false;
    // Drops whatever was recorded during the setup, so that the comparison further down sees only
    // the calls caused by this test.
    client.attachment.calls.clear();
    int assigned = 0;
    client.lobby->OnGameAssignedEvent += [&] { ++assigned; };
    client.lobby->OnMatchMakeStarted();
    EXPECT_TRUE(client.screenSleep.keptAwake());
    TBXOnlineNetworkGameRoomTicket ticket;
    ticket.roomID = "r2";
    client.lobby->OnRoomAssigned(ticket);
    EXPECT_FALSE(client.screenSleep.keptAwake());
    EXPECT_TRUE(client.lobby->didAssignGameRoom);
    EXPECT_EQ(client.room->ticket.roomID, "r2");
    EXPECT_EQ(client.room->lastRetriesAllowed, 3);
    EXPECT_EQ(assigned, 1);
    // The order counts: a new indicator starts before the previous one stops, and
    // looking_for_match is stopped a second time at the end. A change that reorders these calls
    // breaks the comparison even if the same indicators end up shown.
    const std::vector<std::string> expected = {"start:room_assigned", "stop:looking_for_match",
                                               "start:first_round_start", "stop:room_assigned",
                                               "stop:looking_for_match"};
    EXPECT_EQ(client.attachment.calls, expected);

    // Leaving after the assignment shows no popup.
    client.attachment.calls.clear();
    client.lobby->LeaveLobby(false);
    // Neither a stop of room_assigned nor a tryAgain entry may appear here, unlike for the lobby
    // in the next test, which is left without an assigned room.
    EXPECT_EQ(client.attachment.calls, std::vector<std::string>{"stop:looking_for_match"});
}

TEST(OnlineNetworkHandler, ALobbyLeftBeforeAMatchOffersTheTryAgainPopupOnce) {
    ClientFixture client;
    client.attachment.calls.clear();
    client.lobby->mostRecentLobbyErrorCode = 503;
    client.lobby->mostRecentLobbyErrorText = "busy";
    client.lobby->OnMatchMakeFailed();
    client.lobby->LeaveLobby(true);
    // The popup entry carries the code 503 and the text "busy" that were set on the lobby above,
    // so both must be in place before matchmaking fails.
    const std::vector<std::string> expected = {"stop:looking_for_match", "stop:room_assigned",
                                               "tryAgain:0:503:busy"};
    EXPECT_EQ(client.attachment.calls, expected);
    // Two leaves are counted for the two calls, while the list above holds a single tryAgain: the
    // second leave must not repeat the popup.
    EXPECT_EQ(client.lobby->leaves, 2);

    ClientFixture bare(false);
    bare.lobby->LeaveLobby(true);
    EXPECT_TRUE(bare.lobby->didCallOnLobbyLeft);
}

TEST(OnlineNetworkHandler, TheScreenStaysAwakeWhileAMatchIsSoughtAndALobbyGoneGivesItBack) {
    const struct {
        const char* end;
        std::function<void(TestLobby&)> step;
    } cases[] = {
        {"room assigned", [](TestLobby& l) { l.OnRoomAssigned({}); }},
        {"matchmaking failed", [](TestLobby& l) { l.OnMatchMakeFailed(); }},
        {"lobby gone while seeking", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        // A fresh screen for each case keeps one ending from hiding what another failed to give
        // back.
        RecordingScreenSleep screen;
        auto lobby = std::make_unique<TestLobby>(screen);
        lobby->OnMatchMakeStarted();
        EXPECT_TRUE(screen.keptAwake());
        // An empty function marks the ending without a step of its own. There the lobby is
        // destroyed while still seeking, so its destruction has to release the screen.
        if (c.step) {
            c.step(*lobby);
            EXPECT_FALSE(screen.keptAwake());
        }
        lobby.reset();
        EXPECT_FALSE(screen.keptAwake());
    }
    // A lobby that never kept it awake leaves another's setting alone.
    RecordingScreenSleep screen;
    screen.timeout = Engine::ScreenSleepTimeout::NeverSleep;
    std::make_unique<TestLobby>(screen).reset();
    EXPECT_TRUE(screen.keptAwake());
    // The timeout alone would look the same if the lobby had written the old value back; the count
    // of zero shows that it wrote nothing.
    EXPECT_EQ(screen.sets, 0);
}

TEST(OnlineNetworkHandler, LeavingEverythingLeavesRoomStateAndLobbyAndTellsTheListeners) {
    ClientFixture client;
    StartGameAndRound(client, 0, 0, {1});
    // Both answers must be true before the leave, otherwise the two false answers after it would
    // prove nothing.
    EXPECT_TRUE(client.handler.IsOnlineGameInAnActiveGameRoom());
    EXPECT_TRUE(client.handler.IsInGameRoom());
    int left = 0;
    client.handler.OnLeaveAllRooms += [&] { ++left; };
    client.handler.LeaveAllRooms(true);
    EXPECT_EQ(left, 1);
    // The true passed to LeaveAllRooms is expected to end up on the room's ticket as consent.
    EXPECT_TRUE(client.room->ticket.consentedLeaveOfGameRoom);
    EXPECT_FALSE(client.handler.IsOnlineGameInAnActiveGameRoom());
    EXPECT_FALSE(client.handler.IsInGameRoom());
    EXPECT_EQ(client.lobby->leaves, 1);

    // A handler with nothing set up still raises the event.
    RecordingHandler empty;
    int emptyLeft = 0;
    empty.OnLeaveAllRooms += [&] { ++emptyLeft; };
    empty.LeaveAllRooms(false);
    EXPECT_EQ(emptyLeft, 1);
    EXPECT_FALSE(empty.IsOnlineGameInAnActiveGameRoom());
    EXPECT_EQ(empty.GetGameRoomTicket(), nullptr);
    EXPECT_EQ(TBXOnlineNetworkHandler::PrintMessage(nullptr), "_null_");
}

}  // namespace
