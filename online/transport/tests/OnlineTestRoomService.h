#pragma once
// A room service for the tests, on 127.0.0.1 over Beast: it seats the
// clients that join (the first is the host, the seats left over are bots),
// keeps the clocks, relays the moves, asks the host for the next turn after
// every verified move, pings, answers "requestStatus" with "sendState" when
// the whole state is asked for, and records what it receives. The test can
// drop a client's socket without a close frame, refuse reconnections with a
// code and text, and close a client with a code. It runs on its own thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "online/protocol/TBXOnlineNetworkFields.h"

namespace OnlineTransportTest {

using TBX::Online::Network::TBXOnlineJson;

class OnlineTestRoomService {
public:
    struct Received {
        int seat;
        std::string type;
        TBXOnlineJson body;
    };
    struct Settings {
        std::string roomId = "room-1";
        int humans = 2;
        int seats = 3;
        int moveDurationMs = 30000;
        int moveBufferMs = 2000;
        int roundOverMs = 15000;
        // A ping to every client after this many verified moves (0: never).
        int pingEveryMoves = 7;
        // Drop the given seat's socket, without a close frame, once this many
        // moves of the first round are verified (-1: never).
        int dropSeat = -1;
        int dropAfterMoves = -1;
        // Answers joins and then no room message at all.
        bool silent = false;
        // Answers every join and reconnection with a text frame that is not
        // UTF-8, a protocol violation that closes the connection.
        bool badUtf8AfterJoin = false;
        // Sends the seat's whole state ("sendState") after every join and
        // reconnection, before the frame above.
        bool stateAfterJoin = false;
        // Keeps what it receives for ReceivedMessages (off for a long load).
        bool record = true;
    };

    explicit OnlineTestRoomService(Settings settings, std::function<std::int64_t()> clock);
    ~OnlineTestRoomService();

    std::string Endpoint() const;  // "ws://127.0.0.1:{port}"
    unsigned short port() const;

    // Reconnections are refused with this error while it is set.
    void RefuseReconnections(std::optional<std::pair<int, std::string>> error);
    // Closes the seat's connection with the close code.
    void CloseSeat(int seat, int code);
    void DropSeat(int seat);
    // Sends the seat a frame of the type with the body bytes as they are.
    void SendFrame(int seat, const std::string& type, std::string body);

    // Thread-safe copies of what the service saw.
    std::vector<Received> ReceivedMessages() const;
    std::vector<TBXOnlineJson> JoinRequests() const;
    std::vector<TBXOnlineJson> ReconnectRequests() const;
    bool GameOver() const;
    TBXOnlineJson FinalScore() const;
    int Drops() const;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace OnlineTransportTest
