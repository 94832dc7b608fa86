#pragma once
// The real-time room client: joins a room of the room service over a
// WebSocket (TLS for wss://, certificate and host name verified), rejoins a
// seat by its session, reconnects by room and session id, and carries the
// room's typed messages. The sockets run on a worker thread of the client;
// every result and event reaches the caller on the main thread, through the
// event queue the main thread drains once a frame. The frame layout is in
// TBXOnlineRealtimeFrame.h.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/protocol/TBXOnlineNetworkFields.h"
#include "online/transport/TBXOnlineRealtimeEndpoint.h"
#include "online/transport/TBXOnlineRealtimeEventQueue.h"

namespace TBX::Online::Network::Realtime {

class TBXOnlineRealtimeWorker;
class TBXOnlineRealtimeConnection;

// Why a join, reconnection or send failed. A refusal by the service is a
// matchmaking error with the service's code; the connection's own failures
// carry their text ("Cannot connect to destination host", "Request
// timeout", "No Internet Connection" for the network failures).
struct TBXOnlineRealtimeError {
    bool isMatchMakeError = false;
    int code = 0;
    std::string message;
    std::string typeName = "TBXOnlineRealtimeError";
};

struct TBXOnlineRealtimeLimits {
    // The largest WebSocket message read; a larger one closes with 1009.
    std::size_t maxMessageBytes = 1 << 20;
    // How long connecting, the TLS and WebSocket handshakes and the service's
    // answer to a join may take.
    int connectTimeoutMs = 10000;
    // A certificate authority (PEM) trusted besides the system's, for a room
    // service with its own; empty for the system's alone. The host name is
    // verified either way.
    std::string trustedCertificatePem;
};

// A joined room; main thread only.
class TBXOnlineRealtimeRoom {
public:
    using MessageHandler = std::function<void(std::string_view body)>;
    using SendCallback = std::function<void(std::optional<TBXOnlineRealtimeError> error)>;

    ~TBXOnlineRealtimeRoom();

    const std::string& id() const { return id_; }
    const std::string& sessionId() const { return sessionId_; }
    bool IsOpen() const { return open_; }

    // One handler per message type; a later one replaces it.
    void OnMessage(const std::string& type, MessageHandler handler);
    void Send(const std::string& type, std::string body, SendCallback done);
    // Sends the leave and closes; the leave event follows.
    void Leave(bool consented);

    std::function<void(int closeCode)> onLeave;
    std::function<void(int code, const std::string& message)> onError;

private:
    friend class TBXOnlineRealtimeClient;
    friend class TBXOnlineRealtimeConnection;
    TBXOnlineRealtimeRoom() = default;
    void Dispatch(const std::string& type, const std::string& body);
    void Closed(int code);

    std::shared_ptr<TBXOnlineRealtimeWorker> worker_;
    std::shared_ptr<TBXOnlineRealtimeConnection> connection_;
    std::map<std::string, MessageHandler> handlers_;
    std::string id_;
    std::string sessionId_;
    bool open_ = false;
    bool leaveReported_ = false;
};

class TBXOnlineRealtimeClient {
public:
    using RoomCallback = std::function<void(std::shared_ptr<TBXOnlineRealtimeRoom> room,
                                            std::optional<TBXOnlineRealtimeError> error)>;

    // None, with the reason, for an endpoint that is neither ws:// nor wss://
    // or a trusted certificate that does not read.
    static std::unique_ptr<TBXOnlineRealtimeClient> Create(
        const std::string& endpoint, std::shared_ptr<TBXOnlineRealtimeEventQueue> events,
        std::string* error = nullptr, TBXOnlineRealtimeLimits limits = {});
    ~TBXOnlineRealtimeClient();
    TBXOnlineRealtimeClient(const TBXOnlineRealtimeClient&) = delete;
    TBXOnlineRealtimeClient& operator=(const TBXOnlineRealtimeClient&) = delete;

    const TBXOnlineRealtimeEndpoint& endpoint() const { return endpoint_; }

    // Joins the room with the join options; with "sessionId" among them the
    // seat of that session is rejoined.
    void JoinById(const std::string& roomId, const TBXOnlineJson& options, RoomCallback done);
    void Reconnect(const std::string& roomId, const std::string& sessionId, RoomCallback done);

private:
    TBXOnlineRealtimeClient() = default;
    void Open(const std::string& firstType, const TBXOnlineJson& firstBody, RoomCallback done);

    TBXOnlineRealtimeEndpoint endpoint_;
    TBXOnlineRealtimeLimits limits_;
    std::shared_ptr<TBXOnlineRealtimeEventQueue> events_;
    std::shared_ptr<TBXOnlineRealtimeWorker> worker_;
};

}  // namespace TBX::Online::Network::Realtime
