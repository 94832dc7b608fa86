#pragma once
// The game room over the real-time room client: joins the room the lobby
// assigned (a ticket with a session rejoins its seat), sends and receives
// the room messages as MessagePack bodies, passes the room's leave and error
// events to the base, leaves, and reconnects by room and session id. The
// base decides when to reconnect; this class only carries the attempt and
// reads its failure (room gone, session expired, network) for the log.
//
// The room client never sees a lobby or REST token: a join carries only the
// join options ("entityId", "matchId" and, on a rejoin, "sessionId").
#include <memory>
#include <string>

#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/transport/TBXOnlineRealtimeClient.h"

namespace TBX::Online::Network::Realtime {

class TBXOnlineNetworkGameRoomRealtime : public TBXOnlineNetworkGameRoom {
public:
    static constexpr const char* REDACTED_LOG_REPLACEMENT = "REDACTED";
    static constexpr const char* LOG_REGEX_QUOTES = "\"([^\"]*)\"";
    static constexpr const char* LOG_SUPPRESSION_ROOM_CLOSED = "room \"REDACTED\" not found";
    static constexpr const char* LOG_SUPPRESSION_SESSION_EXPIRED = "session expired: REDACTED";
    // The room service's matchmaking error for a room id no longer valid.
    static constexpr int ROOM_GONE_ERROR_CODE = 4212;

    explicit TBXOnlineNetworkGameRoomRealtime(std::shared_ptr<TBXOnlineRealtimeEventQueue> events,
                                              TBXOnlineRealtimeLimits limits = {});
    ~TBXOnlineNetworkGameRoomRealtime() override;

    // Limits on the bodies read off the wire.
    TBXOnlineNetworkWireLimits wireLimits;

    void JoinRoom(const TBXOnlineNetworkGameRoomTicket& argTicket, int retriesAllowed) override;
    void LeaveRoom(bool consented) override;
    void ProviderRegisterOnMessageToRoom(const std::string& messageName,
                                         ProviderCallback callback) override;
    void ProviderSendMessageToRoom(std::shared_ptr<TBXOnlineNetworkMessageOut> message,
                                   std::function<void(bool success)> completion) override;
    bool IsConnectedToGame() const override;
    void RegisterOnLeave() override;
    void RegisterOnError() override;
    std::string ParseCloseCodeEnum(int closeCode) const override;
    void ProviderAttemptReconnection(
        std::function<void(bool error, bool canceled)> completion) override;

    const std::shared_ptr<TBXOnlineRealtimeEventQueue>& events() const { return events_; }
    TBXOnlineRealtimeRoom* room() const { return room_.get(); }

    // The failure text with the first quoted part replaced by "REDACTED".
    static std::string RedactFirstQuoted(const std::string& text);

private:
    void FailJoinAttempt(const TBXOnlineNetworkGameRoomTicket& argTicket, int retriesAllowed,
                         const std::string& reason);
    void ReportReconnectionFailure(const TBXOnlineRealtimeError& error, bool& cancelled);

    std::shared_ptr<TBXOnlineRealtimeEventQueue> events_;
    TBXOnlineRealtimeLimits limits_;
    std::unique_ptr<TBXOnlineRealtimeClient> client_;
    std::shared_ptr<TBXOnlineRealtimeRoom> room_;
    // Callbacks that arrive after this room is gone test it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TBX::Online::Network::Realtime
