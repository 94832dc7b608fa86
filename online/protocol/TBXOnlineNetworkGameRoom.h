#pragma once
// The game room of one online game: the connection to the real-time room
// service between matchmaking and the end of the game. It sends room
// messages (arming a response watch for those that expect an answer),
// validates incoming ones against the room state and hands them to the
// callbacks registered per message class, answers pings, notices a quiet
// service and asks it for the whole state, reconnects after an abnormal
// close, and offers the user a try-again popup or ends the session. A
// transport subclass binds it to a concrete room client.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "online/protocol/TBXOnlineNetworkGameRoomTicket.h"
#include "online/protocol/TBXOnlineNetworkMessagesIn.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace TBX::Online::Network {

class TBXOnlineNetworkHandler;
class TBXOnlineNetworkGameRoomState;
class TBXOnlineNetworkGameRunner;
class TBXIOnlineNetworkAppAttachment;

class TBXOnlineNetworkGameRoom {
public:
    // What the transport hands the room for each message of a registered
    // name: the message of its class, and whether its body decoded.
    using ProviderCallback =
        std::function<void(std::shared_ptr<TBXOnlineNetworkMessageIn> message, bool hasBody)>;

    static constexpr int DEFAULT_RESPONSE_BUFFER_TIMER_MS = 2000;
    static constexpr int DEFAULT_MINIMUM_INACTIVITY_TIMER_MS = 3000;
    static constexpr int DEFAULT_TIMEOUT_INACTIVITY_RESTORE_TIMER_MS = 5000;
    static constexpr int MAX_PINGS_WITHOUT_ACTIVITY = 3;
    static constexpr int MAXIMUM_STATE_REJECTIONS_BEFORE_SYNC = 2;
    // Drops in a row of connections that never became healthy: the first
    // reconnects at once, each further one waits twice as long as the one
    // before (from the first delay up to the longest), and the one past the
    // last try offers the reconnect popup instead. A connection is healthy
    // once it has stayed open HEALTHY_CONNECTION_MS of app time; what the
    // service sends on it does not count, since a service that answers each
    // rejoin and then breaks it would otherwise be reconnected to at once,
    // again and again.
    static constexpr int MAX_RECONNECTIONS_IN_A_ROW = 5;
    static constexpr float FIRST_RECONNECTION_DELAY_SECONDS = 1.0f;
    static constexpr float LONGEST_RECONNECTION_DELAY_SECONDS = 16.0f;
    static constexpr std::int64_t HEALTHY_CONNECTION_MS = 30000;
    // What one connection's invalid messages may cost the host: answers to
    // at most this many a second of app time (the rest are dropped
    // unanswered and uncounted), and a restore started by invalid-state
    // rejections at most once in this time.
    static constexpr int MAX_REJECTIONS_ANSWERED_PER_SECOND = 10;
    static constexpr std::int64_t MIN_MS_BETWEEN_REJECTION_RESTORES = 30000;
    // The rejected messages of one connection remembered to tell a repeat.
    static constexpr std::size_t MAX_REMEMBERED_REJECTIONS = 16;

    TBXOnlineNetworkGameRoom();
    virtual ~TBXOnlineNetworkGameRoom();
    TBXOnlineNetworkGameRoom(const TBXOnlineNetworkGameRoom&) = delete;
    TBXOnlineNetworkGameRoom& operator=(const TBXOnlineNetworkGameRoom&) = delete;

    TBXOnlineNetworkHandler* networkHandler = nullptr;
    TBXOnlineNetworkGameRoomTicket ticket;
    // How the game's own components travel (its codec).
    TBXOnlineNetworkContext messageContext;
    bool didStartGameRoom = false;
    bool didSendLeaveToGameRoom = false;
    bool tryReconnectionOnceRegardlessOfCloseCodeType = false;

    bool isReconnecting() const { return isReconnecting_; }
    bool isInactive() const { return isInactive_; }

    // The service's timings from the room state's setup, else the defaults.
    int responseBufferTimeoutMs() const;
    int minimumInactivityTimeoutMs() const;
    int restoreInactivityTimeoutMs() const;

    // --- What a transport supplies --------------------------------------
    // The base only marks the room started; the subclass calls it first.
    virtual void JoinRoom(const TBXOnlineNetworkGameRoomTicket& argTicket, int retriesAllowed);
    virtual void LeaveRoom(bool consented) = 0;
    virtual void ProviderRegisterOnMessageToRoom(const std::string& messageName,
                                                 ProviderCallback callback) = 0;
    virtual void ProviderSendMessageToRoom(std::shared_ptr<TBXOnlineNetworkMessageOut> message,
                                           std::function<void(bool success)> completion) = 0;
    virtual bool IsConnectedToGame() const = 0;
    virtual void RegisterOnLeave() = 0;
    virtual void RegisterOnError() = 0;
    virtual std::string ParseCloseCodeEnum(int closeCode) const = 0;
    virtual void ProviderAttemptReconnection(
        std::function<void(bool error, bool canceled)> completion) = 0;

    // --- Called by the runner, the attachment and the manager ------------
    template <class T>
    void RegisterMessage(std::function<void(const std::shared_ptr<T>&)> callback);
    void SendMessageToRoom(std::shared_ptr<TBXOnlineNetworkMessageOut> message);
    void SendRejectionOfMessage(int errorCode, const std::string& messageName,
                                const TBXOnlineNetworkMessageIn* message,
                                bool suppressErrorLogging);
    void StartInactivityTimer(float milliseconds);
    // Started after every join, so that a join the service never answers
    // ends in the quiet-service path.
    void StartDefaultInactivityTimer() {
        StartInactivityTimer(static_cast<float>(minimumInactivityTimeoutMs()));
    }
    void StopInactivityScreen();
    void TryToRestoreActivityToGameRoom();
    void ForceInactivityAndPromptForAction();
    void TryReconnectToGameRoom();
    void ForfeitOnlineGameAndShowSessionEndedPopup(const std::string& errorText);
    bool ShouldAttemptReconnection(int closeCode) const { return closeCode == 1006; }
    std::string GetGameRoomLogString() const;
    void StopTimers();

    // The watches, for whoever shows or tests them.
    const std::shared_ptr<KVT::Timer::KVTCountdownTimer>& identifyInactivityTimer() const {
        return identifyInactivityTimer_;
    }
    const std::shared_ptr<KVT::Timer::KVTCountdownTimer>& restoreInactivityTimer() const {
        return restoreInactivityTimer_;
    }
    // The wait before a repeated reconnection.
    const std::shared_ptr<KVT::Timer::KVTCountdownTimer>& reconnectionDelayTimer() const {
        return reconnectionDelayTimer_;
    }

protected:
    // --- Called by the transport ----------------------------------------
    void RegisterGameRoomListeners();
    void OnRoomJoined();
    void OnRoomLeft(int closeCode);
    void OnRoomError(int code, const std::string& text);

    bool blockRegisteringCallbacks = false;
    // Invalid-state rejections on this connection since its last accepted
    // message or the restore they started; a repeat of a rejected message is
    // not counted again.
    int consecutiveStateRejections() const { return rejections_.count; }

    TBXOnlineNetworkGameRunner* runner() const;
    TBXOnlineNetworkGameRoomState* roomState() const;
    TBXIOnlineNetworkAppAttachment* attachment() const;
    void Log(const std::string& text);
    void LogWarning(const std::string& text);
    void LogError(const std::string& text);

private:
    using MessageCallback = std::function<void(const std::shared_ptr<TBXOnlineNetworkMessageIn>&)>;
    struct CallbackEntry {
        std::type_index type;
        std::function<bool(const TBXOnlineNetworkMessageIn&)> isOfClass;
        std::vector<MessageCallback> callbacks;
    };

    void RegisterReceive(const std::string& messageName, std::type_index type,
                         std::function<bool(const TBXOnlineNetworkMessageIn&)> isOfClass,
                         MessageCallback callback);
    void Receive(const std::string& messageName, std::shared_ptr<TBXOnlineNetworkMessageIn> message,
                 bool hasBody);
    void OnPing(TBXOnlineNetworkMessagePingIn& ping);
    void HandleTryAgainPopupCompletion(bool success, bool cancelled,
                                       std::function<void()> onTryAgain);
    void SendRequestStatus(bool alwaysSendState, int code);
    void ReconnectAfterDrop();
    void CountStateRejection(const std::string& messageName,
                             const TBXOnlineNetworkMessageIn* message);

    // A new connection starts with nothing counted or remembered.
    void OnConnectionOpened();
    bool WithinRejectionBudget();
    bool IsRepeatedRejection(const std::string& messageName,
                             const TBXOnlineNetworkMessageIn* message);

    // What the current connection's invalid messages have cost.
    struct ConnectionRejections {
        int count = 0;
        // The rejected moves, by what they are (their index and content as
        // decoded, whatever else their messages carry), and the hashes of the
        // name and printed form of the other rejected messages; the oldest go
        // first.
        std::deque<std::shared_ptr<const TBXOnlineNetworkComponentMove>> moves;
        std::deque<std::size_t> messages;
        std::int64_t secondStartMs = 0;
        int answeredThisSecond = 0;
        bool overBudgetLogged = false;
        bool restoredBefore = false;
        std::int64_t lastRestoreMs = 0;
        bool restoreHeldLogged = false;
    };

    bool isReconnecting_ = false;
    bool isInactive_ = false;
    int currentPingsWithoutActivity_ = 0;
    int dropsInARow_ = 0;
    // App time at which the current connection opened.
    std::int64_t connectionOpenedMs_ = 0;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> reconnectionDelayTimer_;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> identifyInactivityTimer_;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> restoreInactivityTimer_;
    std::vector<CallbackEntry> messageInCallbackMap_;
    ConnectionRejections rejections_;
};

template <class T>
void TBXOnlineNetworkGameRoom::RegisterMessage(
    std::function<void(const std::shared_ptr<T>&)> callback) {
    MessageCallback typed;
    if (callback) {
        typed = [callback](const std::shared_ptr<TBXOnlineNetworkMessageIn>& message) {
            callback(std::static_pointer_cast<T>(message));
        };
    }
    RegisterReceive(
        T::MESSAGE_NAME, std::type_index(typeid(T)),
        [](const TBXOnlineNetworkMessageIn& message) {
            return dynamic_cast<const T*>(&message) != nullptr;
        },
        std::move(typed));
}

}  // namespace TBX::Online::Network
