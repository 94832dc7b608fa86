#pragma once
// Clients of the room service tests: the real-time game room with the Rummy
// room state and codec, one event queue for every client (the test is the
// main thread that drains it), a shared timer manager and a settable clock
// that the service reads too.
#include <atomic>
#include <memory>

#include "online/protocol/tests/OnlineRoomTestKit.h"
#include "online/transport/TBXOnlineNetworkGameRoomRealtime.h"
#include "online/transport/tests/OnlineTestRoomService.h"

namespace OnlineTransportTest {

using namespace OnlineRoomTest;
using TBX::Online::Network::Realtime::TBXOnlineNetworkGameRoomRealtime;
using TBX::Online::Network::Realtime::TBXOnlineRealtimeEventQueue;

struct TestClock {
    static inline std::atomic<std::int64_t> now{1'700'000'000'000};
    static std::int64_t Read() { return now.load(); }
};

// Plays what the runner queues at once: the user's moves by the random
// legal player, the shown moves and the ready-ups.
class PlayingAttachment : public RecordingAttachment {
public:
    TBXOnlineNetworkGameRunner* runner = nullptr;
    std::vector<std::int32_t> finalTotals;
    int played = 0;

    bool AnnounceGameOverWithState(std::shared_ptr<TBX::Model::TBXIModelRoundInput> round,
                                   std::shared_ptr<TBX::Model::TBXIModelGameInput> game,
                                   const TBX::Model::TBXIModelInputList* inputs) override {
        if (const auto* rummy = dynamic_cast<const RummyModelGameInput*>(game.get())) {
            finalTotals.clear();
            for (const auto& s : rummy->playerScores) finalTotals.push_back(s ? s->totalScore : 0);
        }
        return RecordingAttachment::AnnounceGameOverWithState(round, game, inputs);
    }

    void Play() {
        while (!queue.empty()) {
            const auto request = queue.front();
            queue.erase(queue.begin());
            ++played;
            if (auto* input =
                    dynamic_cast<TBX::Online::TBXOnlineAppRequestNewInput*>(request.get())) {
                if (auto move = runner->PickNextMove()) {
                    input->callback(move, input->serverPlayerIndex, input->moveIndex);
                }
            } else if (auto* shown = dynamic_cast<TBX::Online::TBXOnlineAppRequestReceivedInput*>(
                           request.get())) {
                runner->SendNextTurnReadyToServer(shown->moveIndex);
            } else if (dynamic_cast<TBX::Online::TBXOnlineAppRequestRoundComplete*>(
                           request.get())) {
                runner->SendRoundReadyUpToServer("manual");
            }
        }
    }
};

struct RealtimeClient {
    RecordingScreenSleep screenSleep;
    RecordingHandler handler;
    PlayingAttachment attachment;
    RummyCodec codec;
    TBXOnlineNetworkGameRoomRealtime* room = nullptr;
    RandomBotRunner* runner = nullptr;
    RummyRoomState* state = nullptr;
    TestLobby* lobby = nullptr;

    // Makes another attachment for the client's handler (none: the playing
    // attachment above).
    using AttachmentMaker = std::function<TBXIOnlineNetworkAppAttachment*(RecordingHandler&)>;

    RealtimeClient(const std::shared_ptr<TBXOnlineRealtimeEventQueue>& events, int seats,
                   const std::string& playerId, bool withAttachment = true,
                   const AttachmentMaker& makeAttachment = {}) {
        handler.seats = seats;
        auto roomState = std::make_unique<RummyRoomState>();
        roomState->seats = seats;
        state = roomState.get();
        auto gameRunner = std::make_unique<RandomBotRunner>(std::move(roomState));
        runner = gameRunner.get();
        auto gameRoom = std::make_unique<TBXOnlineNetworkGameRoomRealtime>(events);
        room = gameRoom.get();
        room->messageContext.codec = &codec;
        auto gameLobby = std::make_unique<TestLobby>(screenSleep);
        lobby = gameLobby.get();
        lobby->ticket.playerId = playerId;
        attachment.runner = runner;
        TBXIOnlineNetworkAppAttachment* chosen = withAttachment ? &attachment : nullptr;
        if (makeAttachment) chosen = makeAttachment(handler);
        handler.Setup(std::move(gameRunner), std::move(gameLobby), std::move(gameRoom), chosen);
    }

    TBXOnlineNetworkGameRoomTicket Ticket(const OnlineTestRoomService& service) const {
        TBXOnlineNetworkGameRoomTicket ticket;
        ticket.serverEndpoint = service.Endpoint();
        ticket.roomID = "room-1";
        ticket.entityId = "entity-" + lobby->ticket.playerId;
        ticket.matchId = "match-1";
        return ticket;
    }
};

// The main thread's loop: drains the clients' events, lets the attachments
// play, and, when the network is idle, moves the app clock and the timers
// on by half a second. Stops when done or after the bound of idle frames.
struct MainLoop {
    KVT::Timer::KVTTimerManager timers;
    std::shared_ptr<TBXOnlineRealtimeEventQueue> events =
        std::make_shared<TBXOnlineRealtimeEventQueue>();
    std::vector<RealtimeClient*> clients;
    // What else plays on the main thread each frame (a table's part).
    std::vector<std::function<void()>> tables;
    int idleFramesRun = 0;

    MainLoop() { TBXOnlineNetworkComponentTimer::SetAppClock(&TestClock::Read); }
    ~MainLoop() { TBXOnlineNetworkComponentTimer::SetAppClock(nullptr); }

    bool RunUntil(const std::function<bool()>& done, int idleFrames = 400) {
        for (int idle = 0; idle < idleFrames;) {
            const int ran = events->Drain();
            for (auto* client : clients) client->attachment.Play();
            for (const auto& table : tables) table();
            if (done()) return true;
            if (ran > 0) {
                idle = 0;
                continue;
            }
            if (events->WaitForWork(std::chrono::milliseconds(2))) {
                idle = 0;
                continue;
            }
            ++idle;
            ++idleFramesRun;
            TestClock::now += 500;
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.5f, 0.5f));
        }
        return done();
    }
};

}  // namespace OnlineTransportTest
