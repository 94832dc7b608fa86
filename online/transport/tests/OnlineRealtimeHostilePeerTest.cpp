// The room client against hostile room services on loopback: nothing one
// peer sends may freeze the client's frames, exhaust its memory or trap it
// in a loop.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <utility>
#include <vector>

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

TEST(OnlineRealtimeHostilePeer, AFloodWhileTheMainThreadStallsWaitsOnTheSocketAndDrainsInSteps) {
    // Small bounds, so that a small flood passes them many times over.
    Queue::Limits limits;
    limits.maxItems = 16;
    limits.maxBytes = 64 << 10;
    limits.maxItemsPerDrain = 4;
    limits.drainBudget = std::chrono::seconds(10);
    auto events = std::make_shared<Queue>(limits);
    OnlineTestRoomService service({}, &TestClock::Read);
    auto client = TBXOnlineRealtimeClient::Create(service.Endpoint(), events);
    ASSERT_TRUE(client);
    std::shared_ptr<TBXOnlineRealtimeRoom> room;
    client->JoinById("room-1", TBXOnlineJson{{"entityId", "e"}, {"matchId", "m"}},
                     [&](std::shared_ptr<TBXOnlineRealtimeRoom> joined, auto) { room = joined; });
    for (int i = 0; i < 2000 && !room; ++i) {
        events->WaitForWork(std::chrono::milliseconds(5));
        events->Drain();
    }
    ASSERT_TRUE(room);
    std::vector<std::int64_t> seen;
    room->OnMessage("emote", [&](std::string_view body) {
        seen.push_back(
            TBX::Online::Network::DecodeBody(body).value()["emoteId"].get<std::int64_t>());
    });

    // 200 frames of 8 KB, 1.6 MB in all, while nothing drains.
    constexpr int kFrames = 200;
    const std::string pad(8 << 10, 'p');
    for (int i = 0; i < kFrames; ++i) {
        service.SendFrame(0, "emote", EncodeBody({{"emoteId", i}, {"pad", pad}}));
    }
    const auto full = [&] {
        return events->items() >= limits.maxItems || events->bytes() >= limits.maxBytes;
    };
    for (int i = 0; i < 2000 && !full(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(full());
    // Time for a reader that does not wait to pass the bound.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(events->bytes(), limits.maxBytes + pad.size() + 64);
    EXPECT_LE(events->items(), limits.maxItems + 1);

    // Each drain runs its share and the rest waits; nothing is lost.
    EXPECT_EQ(events->Drain(), limits.maxItemsPerDrain);
    EXPECT_EQ(seen.size(), 4u);
    for (int i = 0; i < 20000 && static_cast<int>(seen.size()) < kFrames; ++i) {
        if (events->Drain() == 0) events->WaitForWork(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(static_cast<int>(seen.size()), kFrames);
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(room->IsOpen());
}

TEST(OnlineRealtimeHostilePeer, ADrainStopsStartingItemsOnceItsTimeIsSpent) {
    Queue::Limits limits;
    limits.drainBudget = std::chrono::milliseconds(2);
    Queue events(limits);
    int ran = 0;
    for (int i = 0; i < 10; ++i) {
        events.Post([&ran] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            ++ran;
        });
    }
    EXPECT_EQ(events.Drain(), 1) << "one item always runs, and then the time is spent";
    EXPECT_EQ(events.items(), 9u);
    while (events.Drain() > 0) {
    }
    EXPECT_EQ(ran, 10);
}

TEST(OnlineRealtimeHostilePeer, AJoinTheServiceNeverAnswersEndsInTheReconnectPopup) {
    MainLoop loop;
    OnlineTestRoomService::Settings settings;
    settings.silent = true;
    OnlineTestRoomService service(settings, &TestClock::Read);
    RealtimeClient client(loop.events, 3, "p");
    loop.clients = {&client};
    client.room->JoinRoom(client.Ticket(service), 3);
    ASSERT_TRUE(loop.RunUntil([&] { return client.attachment.reconnectPopupShown; }));
    const auto askedToRestore = [&] {
        for (const auto& m : service.ReceivedMessages()) {
            if (m.type == "requestStatus" && m.body.value("code", 0) == 7007 &&
                m.body.value("alwaysSendState", false))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(loop.RunUntil(askedToRestore, 20)) << [&] {
        std::string seen;
        for (const auto& m : service.ReceivedMessages())
            seen += m.type + " " + m.body.dump() + "\n";
        return seen + ::testing::PrintToString(client.handler.logs);
    }();
    EXPECT_TRUE(client.room->isInactive());
    EXPECT_TRUE(client.attachment.forfeits.empty());
}

// A host and a guest matchmade into one room; the game has not started.
struct TwoClientRoom {
    MainLoop loop;
    OnlineTestRoomService service;
    RealtimeClient host{loop.events, 3, "player-a"};
    RealtimeClient guest{loop.events, 3, "player-b"};

    explicit TwoClientRoom(OnlineTestRoomService::Settings settings = {})
        : service(settings, &TestClock::Read) {
        loop.clients = {&host, &guest};
    }
    bool Join() {
        host.lobby->OnRoomAssigned(host.Ticket(service));
        if (!loop.RunUntil([&] { return host.room->IsConnectedToGame(); })) return false;
        guest.lobby->OnRoomAssigned(guest.Ticket(service));
        return true;
    }
    // The first move the service received of the kind from the seat.
    std::optional<TBXOnlineJson> FirstMove(int seat, const std::string& type) const {
        for (const auto& m : service.ReceivedMessages())
            if (m.seat == seat && m.type == type) return m.body;
        return std::nullopt;
    }
    int VerifiedMoves() const {
        int n = 0;
        for (const auto& m : service.ReceivedMessages()) n += m.type == "verifiedMove";
        return n;
    }
    // Every frame the clock moves, the frames made for it are sent to the
    // host; runs until the game is over or the game time is spent.
    using FrameMaker = std::function<std::vector<std::pair<std::string, TBXOnlineJson>>()>;
    bool PlayWhileSendingHost(const FrameMaker& frames, std::int64_t gameTimeMs) {
        const std::int64_t until = TestClock::now + gameTimeMs;
        int sentAtFrame = -1;
        loop.tables.push_back([&] {
            if (loop.idleFramesRun == sentAtFrame) return;
            sentAtFrame = loop.idleFramesRun;
            for (const auto& [type, body] : frames()) service.SendFrame(0, type, EncodeBody(body));
        });
        loop.RunUntil([&] { return service.GameOver() || TestClock::now > until; });
        loop.tables.pop_back();
        return service.GameOver();
    }
    bool PlayWhileSendingHost(const std::vector<std::pair<std::string, TBXOnlineJson>>& frames,
                              std::int64_t gameTimeMs) {
        return PlayWhileSendingHost([&] { return frames; }, gameTimeMs);
    }
    // Runs until the guest's first relayed move is verified and the game has
    // gone on past it; that move.
    std::optional<TBXOnlineJson> PlayPastTheGuestsFirstMove() {
        const bool past = loop.RunUntil([&] {
            const auto move = FirstMove(1, "sendMove");
            return move && VerifiedMoves() > move->at("move").value("moveIndex", 0) + 1;
        });
        return past ? FirstMove(1, "sendMove") : std::nullopt;
    }
    // What the host sent the service: its rejections of state and its
    // restore requests.
    std::pair<int, int> HostRejectsAndRestores() const {
        int rejects = 0, restores = 0;
        for (const auto& m : service.ReceivedMessages()) {
            if (m.seat != 0) continue;
            rejects += m.type == "reject" && m.body.value("errorCode", 0) == 4003;
            restores += m.type == "requestStatus" && m.body.value("code", 0) == 7007;
        }
        return {rejects, restores};
    }
};

// Twice the game time an honest game of the test service takes here.
constexpr std::int64_t GAME_TIME_BOUND_MS = 8'000'000;

TEST(OnlineRealtimeHostilePeer, AGuestReplayingAnOldMoveCannotFreezeTheGame) {
    TwoClientRoom room;
    ASSERT_TRUE(room.Join());
    const auto stale = room.PlayPastTheGuestsFirstMove();
    ASSERT_TRUE(stale);
    const std::pair<std::string, TBXOnlineJson> replay{"sendMove", *stale};
    EXPECT_TRUE(room.PlayWhileSendingHost({replay, replay, replay, replay}, GAME_TIME_BOUND_MS))
        << "host inactive: " << room.host.room->isInactive()
        << ", verified moves: " << room.VerifiedMoves();

    // Each replay was answered, and the host never had to restore for them.
    const auto [rejects, restores] = room.HostRejectsAndRestores();
    EXPECT_GT(rejects, 4);
    EXPECT_EQ(restores, 0);
    EXPECT_TRUE(room.host.attachment.forfeits.empty());
}

// Four copies a frame of the guest's first move, each copy varied anew: in
// what the room does not read (then it stays the same move and never costs
// a restore), or in what makes it another stale move, naming other seats
// among them (then the restores it costs are spaced). Either way the game
// goes on under it.
TEST(OnlineRealtimeHostilePeer, AGuestVaryingAReplayedMoveCannotHoldTheGame) {
    struct Case {
        const char* what;
        std::function<void(TBXOnlineJson& move, int copy)> vary;
        bool sameMove;
    };
    const Case cases[] = {
        {"what the room does not read",
         [](TBXOnlineJson& m, int n) {
             m["sourceType"] = "s" + std::to_string(n);
             m["k" + std::to_string(n % 50)] = n;
         },
         true},
        {"its next turn, its index or its seat",
         [](TBXOnlineJson& m, int n) {
             switch (n % 3) {
                 case 0:
                     m["nextTurnIndex"] = n;
                     break;
                 case 1:
                     m["moveIndex"] = m.value("moveIndex", 0) + 1000 + n;
                     break;
                 default:
                     m["playerIndex"] = n / 3 % 12 - 2;
                     break;
             }
         },
         false},
    };
    constexpr std::int64_t WINDOW_MS = 600'000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoClientRoom room;
        ASSERT_TRUE(room.Join());
        const auto stale = room.PlayPastTheGuestsFirstMove();
        ASSERT_TRUE(stale);
        const int movesBefore = room.VerifiedMoves();
        int copies = 0;
        const auto frame = [&] {
            std::vector<std::pair<std::string, TBXOnlineJson>> frames;
            for (int i = 0; i < 4; ++i) {
                TBXOnlineJson body = *stale;
                c.vary(body["move"], copies++);
                frames.emplace_back("sendMove", std::move(body));
            }
            return frames;
        };
        room.PlayWhileSendingHost(frame, WINDOW_MS);
        const auto [rejects, restores] = room.HostRejectsAndRestores();
        EXPECT_GT(rejects, 4);
        if (c.sameMove) {
            EXPECT_EQ(restores, 0);
        } else {
            EXPECT_LE(restores,
                      1 + WINDOW_MS / TBXOnlineNetworkGameRoom::MIN_MS_BETWEEN_REJECTION_RESTORES);
        }
        // The game goes on between the bounded restores; how far depends on
        // how the restores fall against the turns (5 to 14 moves seen), so
        // the restores' bound above is what holds the flood back.
        EXPECT_GT(room.VerifiedMoves(), movesBefore + 3) << "the game goes on";
        EXPECT_TRUE(room.host.attachment.forfeits.empty());
    }
}

// A service that breaks every connection it takes, at once or after one
// valid status of the seat: the tries wait longer each time, then the
// popup waits for the person.
TEST(OnlineRealtimeHostilePeer, AServiceDroppingEveryJoinIsRetriedWithGrowingWaitsThenThePopup) {
    for (const bool stateFirst : {false, true}) {
        SCOPED_TRACE(stateFirst ? "a status, then the drop" : "the drop at once");
        MainLoop loop;
        OnlineTestRoomService::Settings settings;
        settings.badUtf8AfterJoin = true;
        settings.stateAfterJoin = stateFirst;
        OnlineTestRoomService service(settings, &TestClock::Read);
        RealtimeClient client(loop.events, 3, "p");
        loop.clients = {&client};
        const std::int64_t start = TestClock::now;
        client.room->JoinRoom(client.Ticket(service), 3);
        constexpr std::size_t tries = TBXOnlineNetworkGameRoom::MAX_RECONNECTIONS_IN_A_ROW;
        ASSERT_TRUE(loop.RunUntil([&] {
            return client.attachment.reconnectPopupShown ||
                   service.ReconnectRequests().size() > 10 * tries;
        })) << "reconnections: "
            << service.ReconnectRequests().size();
        EXPECT_TRUE(client.attachment.reconnectPopupShown);
        EXPECT_EQ(service.ReconnectRequests().size(), tries);
        // The waits between the tries: 1, 2, 4 and 8 seconds of game time.
        EXPECT_GE(TestClock::now - start, 15'000);
        EXPECT_TRUE(client.attachment.forfeits.empty());
        if (stateFirst) {
            EXPECT_TRUE(client.handler.Logged("GAME-SERVER: message received: "));
        }

        // While the popup waits for the person, nothing more is tried.
        loop.RunUntil([] { return false; }, 100);
        EXPECT_EQ(service.ReconnectRequests().size(), tries);
    }
}

}  // namespace
