// The game room over the real-time room client against the loopback room
// service: joins and rejoins, retries, leaving, sends, close codes, a socket
// dropped without a close frame, and the reconnection failures the log
// reads (room gone, session expired, the network texts).
#include <gtest/gtest.h>

#include "online/transport/TBXOnlineRealtimeEndpoint.h"
#include "online/transport/TBXOnlineRealtimeFrame.h"
#include "online/transport/tests/OnlineRealtimeTestKit.h"

namespace {

using namespace OnlineTransportTest;
using TBX::Online::Network::Realtime::TBXOnlineRealtimeEndpoint;
using TBX::Online::Network::Realtime::TBXOnlineRealtimeFrame;

TEST(OnlineRealtimeRoom, CloseCodesAreNamedFromTheWebSocketCatalogueOnly) {
    MainLoop loop;
    RealtimeClient client(loop.events, 2, "p");
    struct Case {
        int code;
        const char* name;
    };
    // 1004 and 1012 lie between codes that have names, yet are expected as "Undefined", so the
    // lookup must go code by code and not by range. 0 is no WebSocket code at all but still has a
    // name of its own.
    for (const Case c : {Case{1006, "Abnormal"}, Case{0, "NotSet"}, Case{1000, "Normal"},
                         Case{1015, "TlsHandshakeFailure"}, Case{4000, "Undefined"},
                         Case{1012, "Undefined"}, Case{1004, "Undefined"}}) {
        EXPECT_EQ(client.room->ParseCloseCodeEnum(c.code), c.name) << c.code;
    }
}

TEST(OnlineRealtimeRoom, FramesAndAddressesFollowTheirLayouts) {
    // One length byte, four letters and one body byte make the 6 bytes expected below. The body
    // 0x80 is an empty MessagePack map, though the frame code carries it as plain bytes.
    const std::string bytes = TBXOnlineRealtimeFrame::Encode("ping", "\x80");
    EXPECT_EQ(bytes, std::string("\x04ping\x80", 6));
    const auto frame = TBXOnlineRealtimeFrame::Decode(bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->type, "ping");
    EXPECT_EQ(frame->body, "\x80");
    // Strings, not pointers: a frame may hold a zero byte, and a pointer into
    // a temporary would dangle.
    for (const std::string& bad :
         {std::string(), std::string("\x05pin"), std::string("\x00x", 2)}) {
        // The three inputs fail for different reasons: no length byte at all, a length of 5 with
        // only 3 bytes behind it, and a length of zero.
        EXPECT_FALSE(TBXOnlineRealtimeFrame::Decode(bad)) << bad;
    }
    struct Case {
        const char* text;
        bool valid, secure;
        const char* host;
        const char* port;
    };
    // An address without a port gets its scheme's default, 443 for wss and 80 for ws. The refused
    // ones have another scheme, an empty host, a port above 65535 or a space in the host.
    for (const Case c :
         {Case{"ws://127.0.0.1:8080", true, false, "127.0.0.1", "8080"},
          Case{"wss://rooms.example.com", true, true, "rooms.example.com", "443"},
          Case{"ws://host", true, false, "host", "80"}, Case{"http://host:1", false, false, "", ""},
          Case{"ws://:80", false, false, "", ""}, Case{"ws://host:99999", false, false, "", ""},
          Case{"ws://ho st:1", false, false, "", ""}}) {
        const auto endpoint = TBXOnlineRealtimeEndpoint::Parse(c.text);
        ASSERT_EQ(endpoint.has_value(), c.valid) << c.text;
        // A refused address has no endpoint to read, so the empty host and port in those rows are
        // never compared.
        if (!endpoint) continue;
        EXPECT_EQ(endpoint->secure, c.secure) << c.text;
        EXPECT_EQ(endpoint->host, c.host) << c.text;
        EXPECT_EQ(endpoint->port, c.port) << c.text;
    }
}

TEST(OnlineRealtimeRoom, AFirstJoinKeepsTheSessionAndALaterJoinRejoinsWithIt) {
    MainLoop loop;
    OnlineTestRoomService service({}, &TestClock::Read);
    RealtimeClient client(loop.events, 3, "p");
    loop.clients = {&client};
    auto ticket = client.Ticket(service);
    client.room->JoinRoom(ticket, 3);
    ASSERT_TRUE(loop.RunUntil([&] { return client.room->IsConnectedToGame(); }));
    EXPECT_EQ(client.room->ticket.sessionID, "session-1");
    EXPECT_TRUE(client.handler.Logged("REALTIME: successful connection"));
    // The client can count as connected before its first message has reached the service, so wait
    // for the message before indexing the list.
    ASSERT_TRUE(loop.RunUntil([&] { return !service.ReceivedMessages().empty(); }));
    EXPECT_EQ(service.ReceivedMessages()[0].type, "joinGame");
    EXPECT_EQ(service.ReceivedMessages()[0].body["playerAppData"]["level"], 7);

    // Joining again while connected changes nothing, not even the ticket.
    auto other = ticket;
    // The changed room id makes a wrongly accepted join visible: the room's kept ticket would then
    // read "elsewhere" instead of "room-1".
    other.roomID = "elsewhere";
    client.room->JoinRoom(other, 3);
    EXPECT_TRUE(client.handler.Logged(
        "REALTIME: Trying to join a room while already connected to one. Leave it first."));
    EXPECT_EQ(client.room->ticket.roomID, "room-1");

    // Left, then joined again with the kept ticket: a rejoin of the seat.
    client.room->LeaveRoom(true);
    EXPECT_TRUE(client.room->ticket.consentedLeaveOfGameRoom);
    // The leave only completes when the service's close comes back through the loop, so the log
    // line with code 1000 cannot be checked before this wait.
    ASSERT_TRUE(loop.RunUntil([&] { return !client.room->IsConnectedToGame(); }));
    EXPECT_TRUE(client.handler.Logged("GAME-SERVER: Left Room (1000)(Normal)"))
        << ::testing::PrintToString(client.handler.logs);
    EXPECT_TRUE(client.attachment.forfeits.empty()) << "a leave this client sent ends nothing";
    // Leaving set this flag, and the room object is used again, so the test clears it by hand
    // before the next join.
    client.room->didSendLeaveToGameRoom = false;
    // The room's own ticket has to be passed here: the local copy was taken before the first join
    // and holds no session, so joining with it would ask for a new seat instead of the old one.
    client.room->JoinRoom(client.room->ticket, 3);
    ASSERT_TRUE(loop.RunUntil([&] { return client.room->IsConnectedToGame(); }));
    const auto joins = service.JoinRequests();
    // Exactly two requests also shows that the join to "elsewhere" never reached the service.
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_FALSE(joins[0]["options"].contains("sessionId"));
    EXPECT_EQ(joins[1]["options"]["sessionId"], "session-1");
}

TEST(OnlineRealtimeRoom, AJoinThatCannotStartIsTriedFourTimesThenReportedAsLeftWithZero) {
    MainLoop loop;
    OnlineTestRoomService service({}, &TestClock::Read);
    struct Case {
        const char* what;
        std::function<void(TBXOnlineNetworkGameRoomTicket&)> spoil;
        const char* logged;
    };
    // The first two tickets are unusable as they stand. The third is well formed, and its failure
    // comes from the service not knowing the room.
    const Case cases[] = {
        {"no room id", [](auto& t) { t.roomID.clear(); },
         "Trying to join a gameroom without a room ID."},
        {"not a room address", [](auto& t) { t.serverEndpoint = "http://127.0.0.1:1"; },
         "The room address is neither ws:// nor wss://."},
        {"an unknown room", [](auto& t) { t.roomID = "gone"; }, "room \"gone\" not found"},
    };
    for (const auto& c : cases) {
        // A new client for each case starts with empty logs and forfeits, so the counts below
        // belong to this case alone; the service is shared.
        RealtimeClient client(loop.events, 3, "p");
        loop.clients = {&client};
        auto ticket = client.Ticket(service);
        c.spoil(ticket);
        client.room->JoinRoom(ticket, 3);
        ASSERT_TRUE(loop.RunUntil([&] { return !client.attachment.forfeits.empty(); })) << c.what;
        // Comparing the whole list checks that four failed tries still end the game only once,
        // after the last of them.
        EXPECT_EQ(client.attachment.forfeits, std::vector<std::string>{"Left-0"}) << c.what;
        const auto failures = std::count(client.handler.logs.begin(), client.handler.logs.end(),
                                         "REALTIME: failed to join game room");
        EXPECT_EQ(failures, 4) << c.what;
        EXPECT_TRUE(client.handler.Logged(c.logged)) << c.what;
    }
}

TEST(OnlineRealtimeRoom, LeavingBeforeAJoinDoesNothingAndASendWithoutARoomFailsOnce) {
    MainLoop loop;
    RealtimeClient client(loop.events, 3, "p");
    client.room->LeaveRoom(true);
    EXPECT_FALSE(client.room->didSendLeaveToGameRoom);
    // The leave above was ignored because no game room had been started. Setting the flag by hand
    // gets the second leave past that check while there is still no connection, so it is recorded
    // as sent but the ticket is not marked as a consented leave.
    client.room->didStartGameRoom = true;
    client.room->LeaveRoom(true);
    EXPECT_TRUE(client.room->didSendLeaveToGameRoom);
    EXPECT_FALSE(client.room->ticket.consentedLeaveOfGameRoom);
    EXPECT_TRUE(client.handler.Logged("REALTIME: Trying to leave room while not connected"));

    int results = 0;
    // Starts as true so that only a callback reporting failure can make the check below pass.
    bool success = true;
    client.room->ProviderSendMessageToRoom(
        std::make_shared<TBXOnlineNetworkMessageReadyForNextTurnOut>(), [&](bool ok) {
            ++results;
            success = ok;
        });
    // Runs whatever the failed send may have queued. A callback called at once and then queued
    // again would show up here as a second result.
    loop.events->Drain();
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(success);
    EXPECT_EQ(client.handler.errors.size(), 1u);
    EXPECT_EQ(client.handler.errors[0], "REALTIME: The room is not connected.");
}

TEST(OnlineRealtimeRoom, ACloseCodeFromTheServiceOtherThanAbnormalForfeits) {
    MainLoop loop;
    OnlineTestRoomService service({}, &TestClock::Read);
    RealtimeClient client(loop.events, 3, "p");
    loop.clients = {&client};
    client.room->JoinRoom(client.Ticket(service), 3);
    ASSERT_TRUE(loop.RunUntil([&] { return client.room->IsConnectedToGame(); }));
    // The service closes the seat itself with a code other than 1006, so the client gives the game
    // up with that code in the reason, where a lost connection would lead to a reconnection.
    service.CloseSeat(0, 4000);
    ASSERT_TRUE(loop.RunUntil([&] { return !client.attachment.forfeits.empty(); }));
    EXPECT_EQ(client.attachment.forfeits, std::vector<std::string>{"Left-4000"});
    EXPECT_TRUE(client.handler.Logged("GAME-SERVER: Left Room (4000)(Undefined)"));
}

TEST(OnlineRealtimeRoom, ReconnectionFailuresAreLoggedByKindAndEndOrOfferAnotherTry) {
    struct Case {
        int code;
        std::string text;
        // True when the failure ends the game with a forfeit, false when the popup offers another
        // try.
        bool cancelled;
        std::string logged;  // a plain line, or empty for an exception report
    };
    // The first row is decided by its code, whatever the text says. The others share code 4002, so
    // there the text alone decides: a missing room or an expired session ends the game, while a
    // timeout or an unknown text leads to the popup. The expected lines also show the room id and
    // session replaced by REDACTED.
    const Case cases[] = {
        {4212, "whatever happened", true, ""},
        {4002, "room \"room-1\" not found", true, "REALTIME: room \"REDACTED\" not found"},
        {4002, "session expired: session-1 at noon", true, "REALTIME: session expired: REDACTED"},
        {4002, "Request timeout", false, "REALTIME: Request timeout"},
        {4002, "something else", false, ""},
    };
    for (const auto& c : cases) {
        MainLoop loop;
        OnlineTestRoomService service({}, &TestClock::Read);
        RealtimeClient client(loop.events, 3, "p");
        loop.clients = {&client};
        client.room->JoinRoom(client.Ticket(service), 3);
        ASSERT_TRUE(loop.RunUntil([&] { return client.room->IsConnectedToGame(); }));
        // The refusal must be in place before the drop, because the client starts to reconnect on
        // its own once it notices the lost connection.
        service.RefuseReconnections(std::make_pair(c.code, c.text));
        service.DropSeat(0);
        // Waits for either outcome, so that a wrong one fails at the checks below instead of
        // running into the loop's limit.
        ASSERT_TRUE(loop.RunUntil([&] {
            return !client.attachment.forfeits.empty() || client.attachment.reconnectPopupShown;
        })) << c.text;
        EXPECT_TRUE(client.handler.Logged("GAME-SERVER: Left Room (1006)(Abnormal)")) << c.text;
        EXPECT_TRUE(client.handler.Logged("REALTIME: failed to reconnect")) << c.text;
        if (c.cancelled) {
            EXPECT_EQ(client.attachment.forfeits,
                      std::vector<std::string>{"Server is no longer available."})
                << c.text;
        } else {
            EXPECT_TRUE(client.attachment.reconnectPopupShown) << c.text;
        }
        // Looks for the prefix only, since the rest of an exception report varies. A failure is
        // logged either as a plain line or as such a report, never both.
        const bool exceptionReported = std::any_of(
            client.handler.errors.begin(), client.handler.errors.end(),
            [](const std::string& e) { return e.rfind("REALTIMEMatchMakeError", 0) == 0; });
        if (!c.logged.empty()) {
            EXPECT_TRUE(client.handler.Logged(c.logged)) << c.text;
            EXPECT_FALSE(exceptionReported) << c.text;
        }
        EXPECT_EQ(exceptionReported, c.logged.empty()) << c.text;
        // Checked for every row, but only the expired session row has this text in its refusal.
        EXPECT_FALSE(client.handler.Logged("session-1 at noon"))
            << "the session never reaches the log";
    }
}

TEST(OnlineRealtimeRoom, AServiceThatIsGoneFailsTheReconnectionWithTheNetworkText) {
    MainLoop loop;
    RealtimeClient client(loop.events, 3, "p");
    loop.clients = {&client};
    {
        // The service lives only in this block. Its end takes the connection down and leaves
        // nothing listening at the ticket's address, so the reconnection fails at the network and
        // not by a refusal.
        OnlineTestRoomService service({}, &TestClock::Read);
        client.room->JoinRoom(client.Ticket(service), 3);
        ASSERT_TRUE(loop.RunUntil([&] { return client.room->IsConnectedToGame(); }));
    }
    ASSERT_TRUE(loop.RunUntil([&] { return client.attachment.reconnectPopupShown; }));
    EXPECT_TRUE(client.handler.Logged("REALTIME: Cannot connect to destination host"));
    // An unreachable service does not end the game: the popup leaves the choice to the person,
    // unlike a room reported as gone.
    EXPECT_TRUE(client.attachment.forfeits.empty());
}

}  // namespace
