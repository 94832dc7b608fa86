// Two clients matchmade into one room of the loopback room service play a
// whole game with the host's bot: the host makes the setup, seeds and bot
// data, verifies the other client's moves and plays the bot; one client's
// socket is dropped mid-round without a close frame, it reconnects, asks
// for the state and is rebuilt from "sendState"; both end with the
// service's scores.
#include <gtest/gtest.h>

#include "online/transport/tests/OnlineRealtimeTestKit.h"

namespace {

using namespace OnlineTransportTest;

TEST(OnlineRealtimeGame, TwoClientsPlayAWholeGameAndTheDroppedOneIsResynced) {
    MainLoop loop;
    OnlineTestRoomService::Settings settings;
    settings.dropSeat = 1;
    settings.dropAfterMoves = 5;
    OnlineTestRoomService service(settings, &TestClock::Read);

    RealtimeClient host(loop.events, 3, "player-a");
    RealtimeClient guest(loop.events, 3, "player-b");
    loop.clients = {&host, &guest};

    host.lobby->OnRoomAssigned(host.Ticket(service));
    ASSERT_TRUE(loop.RunUntil([&] { return host.room->IsConnectedToGame(); }));
    guest.lobby->OnRoomAssigned(guest.Ticket(service));

    ASSERT_TRUE(loop.RunUntil([&] {
        return service.GameOver() && !host.attachment.finalTotals.empty() &&
               !guest.attachment.finalTotals.empty();
    })) << "host errors: "
        << host.handler.errors.size() << ", guest errors: " << guest.handler.errors.size();

    // The drop and the resync.
    EXPECT_EQ(service.Drops(), 1);
    EXPECT_EQ(service.ReconnectRequests().size(), 1u);
    EXPECT_TRUE(guest.handler.Logged("GAME-SERVER: Left Room (1006)(Abnormal)"));
    EXPECT_TRUE(guest.handler.Logged("GAME-SERVER: successful reconnection"));
    EXPECT_TRUE(guest.handler.Logged("GAME-SERVER: message received: sendState"));
    bool askedForState = false;
    for (const auto& m : service.ReceivedMessages()) {
        if (m.seat == 1 && m.type == "requestStatus" && m.body.value("code", 0) == 7009) {
            askedForState = m.body.value("alwaysSendState", false);
        }
    }
    EXPECT_TRUE(askedForState);

    // Both end with the service's scores, and nobody forfeited.
    std::vector<std::int32_t> serviceTotals;
    const TBXOnlineJson finalScore = service.FinalScore();
    for (const auto& t : finalScore["totals"]) serviceTotals.push_back(t.get<std::int32_t>());
    EXPECT_EQ(host.attachment.finalTotals, serviceTotals);
    EXPECT_EQ(guest.attachment.finalTotals, serviceTotals);
    EXPECT_TRUE(host.attachment.forfeits.empty());
    EXPECT_TRUE(guest.attachment.forfeits.empty());
    EXPECT_TRUE(loop.RunUntil(
        [&] { return !host.room->IsConnectedToGame() && !guest.room->IsConnectedToGame(); }));

    // The joins carried only the join options, the rejoin its session.
    for (const auto& join : service.JoinRequests()) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : join["options"].items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"entityId", "matchId"}));
    }
    EXPECT_EQ(service.ReconnectRequests()[0]["sessionId"], "session-2");
}

}  // namespace
