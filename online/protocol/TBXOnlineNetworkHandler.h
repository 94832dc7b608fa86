#pragma once
// The network layer of one online game: the matchmaking lobby, the game
// room, the game runner and the app attachment, tied together. The handler
// carries the join sequence (lobby, game assigned, game room), the close-code
// catalogue of the room connection and the log operations every online part
// writes through. A concrete game supplies the seat count, the timers and
// where the log lines go.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "foundations/events/KVTEvent.h"
#include "online/protocol/TBXOnlineNetworkFields.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkLobbyRoom;
class TBXOnlineNetworkGameRoom;
class TBXOnlineNetworkGameRunner;
class TBXIOnlineNetworkAppAttachment;
class TBXOnlineNetworkMessage;
struct TBXOnlineNetworkGameRoomTicket;

class TBXOnlineNetworkHandler {
public:
    // The codes a room connection can close with: the WebSocket close codes,
    // and the game server's own refusal of the join parameters.
    enum class WSCloseCode : std::int32_t {
        NotSet = 0,
        Normal = 1000,
        Away = 1001,
        ProtocolError = 1002,
        UnsupportedData = 1003,
        Undefined = 1004,
        NoStatus = 1005,
        Abnormal = 1006,
        InvalidData = 1007,
        PolicyViolation = 1008,
        TooBig = 1009,
        MandatoryExtension = 1010,
        ServerError = 1011,
        TlsHandshakeFailure = 1015,
        InvalidJoinGameParameters = 4000,
    };

    static constexpr int NUM_ROOM_JOIN_ATTEMPTS = 3;
    static constexpr const char* LOADING_TAG_LOOKING_FOR_MATCH = "looking_for_match";
    static constexpr const char* LOADING_TAG_ROOM_ASSIGNED = "room_assigned";
    static constexpr const char* LOADING_TAG_FIRST_ROUND_START = "first_round_start";
    static constexpr std::int64_t DEFAULT_MAXIMUM_RECONNECTION_TIME_MS = 600000;
    static constexpr std::int64_t MAXIMUM_RECONNECTION_TIME_ADDED_BUFFER_MS = 10000;

    TBXOnlineNetworkHandler();
    virtual ~TBXOnlineNetworkHandler();
    TBXOnlineNetworkHandler(const TBXOnlineNetworkHandler&) = delete;
    TBXOnlineNetworkHandler& operator=(const TBXOnlineNetworkHandler&) = delete;

    TBXOnlineNetworkLobbyRoom* lobbyRoom() const { return lobbyRoom_.get(); }
    TBXOnlineNetworkGameRoom* gameRoom() const { return gameRoom_.get(); }
    TBXOnlineNetworkGameRunner* gameRunner() const { return gameRunner_.get(); }
    TBXIOnlineNetworkAppAttachment* appAttachment() const { return appAttachment_; }

    KVT::Common::KVTEvent<> OnLeaveAllRooms;

    // Takes the lobby, room and runner (the attachment belongs to its maker)
    // and points each of the three at this handler.
    void Setup(std::unique_ptr<TBXOnlineNetworkGameRunner> runner,
               std::unique_ptr<TBXOnlineNetworkLobbyRoom> lobby,
               std::unique_ptr<TBXOnlineNetworkGameRoom> room,
               TBXIOnlineNetworkAppAttachment* attachment);

    void JoinLobby(const std::string& playerId);
    // {"clientVersion": the app version, "protocolVersion": 1}.
    TBXOnlineJson GetLobbyConnectionParameters() const;
    // The app's version text; "0.0.0" when the app reports none.
    virtual std::string GetVersionString() const;
    TBXOnlineJson GetGameRoomConnectionParameters() const { return nullptr; }
    void LeaveLobby(bool isUserCancel);
    void LeaveGameRoom(bool consented);
    void LeaveAllRooms(bool consented);
    bool IsInGameRoom() const;
    bool IsOnlineGameInAnActiveGameRoom() const;
    // None without a game room.
    TBXOnlineNetworkGameRoomTicket* GetGameRoomTicket() const;
    // The full address of the server-allocation service: the production
    // value in the online manager's configuration; empty without a manager.
    virtual std::string GetMultiroomServiceEndpoint() const;

    // The message's fields as JSON with braces turned into square brackets;
    // "_null_" for no message.
    static std::string PrintMessage(const TBXOnlineNetworkMessage* message);

    virtual int GetRequiredNumberOfPlayers() const = 0;
    virtual void StartCountdownTimer(float seconds, std::function<void()> callback) = 0;
    // Composite formats ("{0}") with their arguments, or a finished text with
    // no arguments.
    virtual void Log(const std::string& message, std::span<const std::string> args) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& errorMessage, std::span<const std::string> args) = 0;
    virtual void LogException(const std::string& name, const std::string& reason,
                              const std::exception& exception);

    // Shorthands that fill the placeholders from the arguments.
    template <typename... Args>
    void LogFormat(const std::string& format, const Args&... args) {
        const std::string texts[] = {std::string(), ToText(args)...};
        Log(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
    }
    template <typename... Args>
    void LogErrorFormat(const std::string& format, const Args&... args) {
        const std::string texts[] = {std::string(), ToText(args)...};
        LogError(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
    }

private:
    // Points the runner, the lobby and the room at this handler.
    void AttachHandler();

    static std::string ToText(const std::string& v) { return v; }
    static std::string ToText(const char* v) { return v; }
    static std::string ToText(bool v) { return v ? "True" : "False"; }
    template <typename T>
    static std::string ToText(T v) {
        return std::to_string(v);
    }

    std::unique_ptr<TBXOnlineNetworkGameRunner> gameRunner_;
    std::unique_ptr<TBXOnlineNetworkLobbyRoom> lobbyRoom_;
    std::unique_ptr<TBXOnlineNetworkGameRoom> gameRoom_;
    TBXIOnlineNetworkAppAttachment* appAttachment_ = nullptr;
};

}  // namespace TBX::Online::Network
