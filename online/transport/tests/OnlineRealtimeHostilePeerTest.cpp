// The room client against hostile room services on loopback: nothing one
// peer sends may freeze the client's frames, exhaust its memory or trap it
// in a loop.
#include <gtest/gtest.h>

#include <thread>

#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/transport/TBXOnlineRealtimeClient.h"
#include "online/transport/tests/OnlineRealtimeTestKit.h"

namespace {

using namespace OnlineTransportTest;
using TBX::Online::Network::EncodeBody;
using TBX::Online::Network::Realtime::TBXOnlineRealtimeClient;
using TBX::Online::Network::Realtime::TBXOnlineRealtimeRoom;
using Queue = TBX::Online::Network::Realtime::TBXOnlineRealtimeEventQueue;

// One client joined to a service of its own.
struct JoinedClient {
    MainLoop loop;
    OnlineTestRoomService service{{}, &TestClock::Read};
    RealtimeClient client{loop.events, 3, "p"};

    JoinedClient() {
        loop.clients = {&client};
        client.room->JoinRoom(client.Ticket(service), 3);
    }
    bool ServiceReceived(const std::string& type,
                         const std::function<bool(const TBXOnlineJson&)>& matches = {}) const {
        for (const auto& m : service.ReceivedMessages()) {
            if (m.type == type && (!matches || matches(m.body))) return true;
        }
        return false;
    }
};

// The body that once took seconds to decode: {"messageTitle": "t",
// "messageBody": 65,535 keys}, written byte by byte (a JSON object of that
// many keys is slow to build).
std::string MapOf65535Keys() {
    std::string bytes = "\x82\xacmessageTitle\xa1t\xabmessageBody\xde\xff\xff";
    for (int k = 0; k < 65535; ++k) {
        const std::string key = "k" + std::to_string(k);
        bytes += static_cast<char>(0xa0 | key.size());
        bytes += key;
        bytes += '\x01';
    }
    return bytes;
}

TEST(OnlineRealtimeHostilePeer, ABodyPastACapIsRefusedWithALogLineAndTheRoomCarriesOn) {
    JoinedClient joined;
    auto& client = joined.client;
    ASSERT_TRUE(joined.loop.RunUntil([&] { return joined.ServiceReceived("joinGame"); }));

    // Not the join's watch: this test is about the body.
    client.room->StopTimers();
    joined.service.SendFrame(0, "generic", MapOf65535Keys());
    joined.service.SendFrame(0, "ping",
                             EncodeBody({{"pingInterval", 5000}, {"pingTimestamp", 42}}));
    ASSERT_TRUE(joined.loop.RunUntil([&] {
        return joined.ServiceReceived(
            "pong", [](const TBXOnlineJson& b) { return b.value("pingTimestamp", 0) == 42; });
    }));
    EXPECT_TRUE(client.handler.Logged("REALTIME: refused the body of \"generic\" ("))
        << ::testing::PrintToString(client.handler.warnings);
    EXPECT_TRUE(client.handler.Logged(": a map or array of more than 4096 entries"));
    EXPECT_TRUE(joined.ServiceReceived(
        "reject", [](const TBXOnlineJson& b) { return b.value("errorCode", 0) == 4001; }));
    EXPECT_TRUE(client.room->IsConnectedToGame());
    EXPECT_TRUE(client.attachment.forfeits.empty());
}

TEST(OnlineRealtimeHostilePeer, AFramePastTheMessageCapEndsTheRoomOnceWithLeft1009) {
    JoinedClient joined;
    auto& client = joined.client;
    ASSERT_TRUE(joined.loop.RunUntil([&] { return joined.ServiceReceived("joinGame"); }));
    joined.service.SendFrame(0, "generic", std::string(2 << 20, '\0'));
    ASSERT_TRUE(joined.loop.RunUntil([&] { return !client.attachment.forfeits.empty(); }));
    // A few more frames in which a reconnection would show.
    joined.loop.RunUntil([] { return false; }, 10);
    EXPECT_EQ(client.attachment.forfeits, std::vector<std::string>{"Left-1009"});
    EXPECT_TRUE(client.handler.Logged("GAME-SERVER: Left Room (1009)(TooBig)"));
    EXPECT_TRUE(joined.service.ReconnectRequests().empty());
    EXPECT_EQ(joined.service.JoinRequests().size(), 1u);
}

}  // namespace
