/*
 * Joins, leaves and reconnects a game room through a real-time client, and moves messages between
 * that room and the base class. JoinRoom creates client_ from the ticket's endpoint and, once a
 * room arrives, stores it in room_, registers the listeners and calls OnRoomJoined. Failures go
 * through FailJoinAttempt, which calls JoinRoom again until the retries run out. Reconnection
 * replaces room_ and reports the outcome through a completion.
 */
#include "online/transport/TBXOnlineNetworkGameRoomRealtime.h"

#include <regex>
#include <stdexcept>

#include "online/protocol/TBXOnlineNetworkHandler.h"

namespace TBX::Online::Network::Realtime {

TBXOnlineNetworkGameRoomRealtime::TBXOnlineNetworkGameRoomRealtime(
    std::shared_ptr<TBXOnlineRealtimeEventQueue> events, TBXOnlineRealtimeLimits limits)
    : events_(std::move(events)), limits_(limits) {}

TBXOnlineNetworkGameRoomRealtime::~TBXOnlineNetworkGameRoomRealtime() {
    *alive_ = false;
}

// A room can still be held after it has closed, so IsOpen has the last word.
bool TBXOnlineNetworkGameRoomRealtime::IsConnectedToGame() const {
    return room_ && client_ && room_->IsOpen();
}

// --- Joining ------------------------------------------------------------

void TBXOnlineNetworkGameRoomRealtime::JoinRoom(const TBXOnlineNetworkGameRoomTicket& argTicket,
                                                int retriesAllowed) {
    if (IsConnectedToGame()) {
        LogError("REALTIME: Trying to join a room while already connected to one. Leave it first.");
        return;
    }
    TBXOnlineNetworkGameRoom::JoinRoom(argTicket, retriesAllowed);
    // Later steps write to this copy: the session id after a first join, the consent flag on
    // leaving. Retries pass argTicket on instead, so they start from the caller's values.
    ticket = argTicket;
    std::string endpointError;
    client_ =
        TBXOnlineRealtimeClient::Create(ticket.serverEndpoint, events_, &endpointError, limits_);
    if (!client_) return FailJoinAttempt(argTicket, retriesAllowed, endpointError);
    if (ticket.roomID.empty()) {
        return FailJoinAttempt(argTicket, retriesAllowed,
                               "Trying to join a gameroom without a room ID.");
    }
    TBXOnlineJson options = TBXOnlineJson::object();
    options["entityId"] = ticket.entityId;
    options["matchId"] = ticket.matchId;
    // Decided before the join, since a first join fills in ticket.sessionID afterwards.
    const bool rejoin = !ticket.sessionID.empty();
    if (rejoin) options["sessionId"] = ticket.sessionID;
    client_->JoinById(ticket.roomID, options,
                      [this, alive = std::weak_ptr<bool>(alive_), argTicket, retriesAllowed,
                       rejoin](std::shared_ptr<TBXOnlineRealtimeRoom> joined,
                               std::optional<TBXOnlineRealtimeError> error) {
                          // The flag expires when this object, its only owner, is destroyed, so no
                          // member may be touched before this test.
                          if (alive.expired()) return;
                          if (!joined) {
                              return FailJoinAttempt(argTicket, retriesAllowed,
                                                     error ? error->message : std::string());
                          }
                          room_ = std::move(joined);
                          if (!rejoin) ticket.sessionID = room_->sessionId();
                          Log("REALTIME: successful connection");
                          // The listeners attach to room_, and RegisterOnLeave and RegisterOnError
                          // do nothing without it, so it has to be stored first.
                          RegisterGameRoomListeners();
                          OnRoomJoined();
                      });
}

void TBXOnlineNetworkGameRoomRealtime::FailJoinAttempt(
    const TBXOnlineNetworkGameRoomTicket& argTicket, int retriesAllowed,
    const std::string& reason) {
    Log("REALTIME: failed to join game room");
    Log(reason);
    // Each failure uses up one retry: retriesAllowed 2 gives attempts with 2, 1 and 0, three in
    // all, and the last failure ends in OnRoomLeft with NotSet. A negative count acts like 0.
    if (retriesAllowed < 1) {
        OnRoomLeft(static_cast<int>(TBXOnlineNetworkHandler::WSCloseCode::NotSet));
        return;
    }
    JoinRoom(argTicket, retriesAllowed - 1);
}

// --- Leaving, sending and the room's events --------------------------------

void TBXOnlineNetworkGameRoomRealtime::LeaveRoom(bool consented) {
    if (!didStartGameRoom) return;
    Log("REALTIME: Leaving room...");
    // Set, and the timers stopped, before the connection test, so a leave without an open room
    // still has both effects.
    didSendLeaveToGameRoom = true;
    StopTimers();
    if (!IsConnectedToGame()) {
        Log("REALTIME: Trying to leave room while not connected");
        return;
    }
    ticket.consentedLeaveOfGameRoom = consented;
    room_->Leave(consented);
}

void TBXOnlineNetworkGameRoomRealtime::ProviderRegisterOnMessageToRoom(
    const std::string& messageName, ProviderCallback callback) {
    if (!room_) return;
    room_->OnMessage(messageName, [this, messageName, callback](std::string_view body) {
        auto decoded = DecodeIncomingMessage(messageName, body, messageContext, wireLimits);
        // Without a message object the callback is not called at all.
        if (!decoded.message) return;
        // A body past a cap is refused here, and the room answers it as a
        // message without a body.
        if (!body.empty() && !decoded.refusal.empty()) {
            LogWarning("REALTIME: refused the body of \"" + messageName + "\" (" +
                       std::to_string(body.size()) + " bytes): " + decoded.refusal);
        }
        // The callback also receives messages whose body was not decoded, and hasBody lets it tell
        // them apart.
        const bool hasBody = decoded.status == TBXOnlineNetworkDecodedMessage::Status::Decoded;
        callback(std::shared_ptr<TBXOnlineNetworkMessageIn>(std::move(decoded.message)), hasBody);
    });
}

void TBXOnlineNetworkGameRoomRealtime::ProviderSendMessageToRoom(
    std::shared_ptr<TBXOnlineNetworkMessageOut> message, std::function<void(bool)> completion) {
    // No error means success, so completion gets !error. The alive test comes before
    // networkHandler is read, as the answer may arrive after this object is gone. completion is
    // called even then, so it must not rely on this object.
    auto report = [this, alive = std::weak_ptr<bool>(alive_),
                   completion](std::optional<TBXOnlineRealtimeError> error) {
        if (!alive.expired() && error && networkHandler) {
            networkHandler->LogErrorFormat("REALTIME: {0}", error->message);
        }
        if (completion) completion(!error);
    };
    // Without a room, completion runs with false before this function returns.
    if (!room_) {
        TBXOnlineRealtimeError error;
        error.message = "The room is not connected.";
        report(error);
        return;
    }
    room_->Send(message->GetMessageName(), EncodeMessage(*message, messageContext), report);
}

void TBXOnlineNetworkGameRoomRealtime::RegisterOnLeave() {
    // Assigns a single handler, so registering again replaces the earlier one.
    if (room_) room_->onLeave = [this](int code) { OnRoomLeft(code); };
}

void TBXOnlineNetworkGameRoomRealtime::RegisterOnError() {
    if (room_) {
        room_->onError = [this](int code, const std::string& text) { OnRoomError(code, text); };
    }
}

std::string TBXOnlineNetworkGameRoomRealtime::ParseCloseCodeEnum(int closeCode) const {
    // Names WebSocket close codes; numbers not listed, such as 1004 or 4000, give "Undefined".
    switch (closeCode) {
        case 0:
            return "NotSet";
        case 1000:
            return "Normal";
        case 1001:
            return "Away";
        case 1002:
            return "ProtocolError";
        case 1003:
            return "UnsupportedData";
        case 1005:
            return "NoStatus";
        case 1006:
            return "Abnormal";
        case 1007:
            return "InvalidData";
        case 1008:
            return "PolicyViolation";
        case 1009:
            return "TooBig";
        case 1010:
            return "MandatoryExtension";
        case 1011:
            return "ServerError";
        case 1015:
            return "TlsHandshakeFailure";
        default:
            return "Undefined";
    }
}

// --- Reconnecting -----------------------------------------------------------

std::string TBXOnlineNetworkGameRoomRealtime::RedactFirstQuoted(const std::string& text) {
    static const std::regex quotes(LOG_REGEX_QUOTES);
    std::smatch match;
    if (!std::regex_search(text, match, quotes)) return text;
    // Group 1 is the text between the quotes, so the quotes themselves stay. In room "abc" not
    // found it starts at 6 and is 3 long, which gives room "REDACTED" not found.
    return text.substr(0, static_cast<std::size_t>(match.position(1))) + REDACTED_LOG_REPLACEMENT +
           text.substr(static_cast<std::size_t>(match.position(1) + match.length(1)));
}

// cancelled arrives with the caller's verdict; this method can raise it to true but does not clear
// it.
void TBXOnlineNetworkGameRoomRealtime::ReportReconnectionFailure(
    const TBXOnlineRealtimeError& error, bool& cancelled) {
    Log("REALTIME: failed to reconnect");
    const std::string& text = error.message;
    const auto reportException = [&] {
        if (networkHandler) {
            networkHandler->LogException("REALTIME", error.typeName, std::runtime_error(text));
        }
    };
    // rfind at position 0 tests for a prefix. Redacting before the comparison lets one constant
    // match whatever the room id is.
    if (text.rfind("room", 0) == 0) {
        const std::string redacted = RedactFirstQuoted(text);
        if (redacted.find(LOG_SUPPRESSION_ROOM_CLOSED) != std::string::npos) {
            cancelled = true;
            Log("REALTIME: " + redacted);
        } else {
            reportException();
        }
    } else if (text.rfind("session expired", 0) == 0) {
        cancelled = true;
        // The fixed text is logged in place of the received message, so its details stay out of
        // this log line.
        Log(std::string("REALTIME: ") + LOG_SUPPRESSION_SESSION_EXPIRED);
    } else if (text.find("Cannot connect to destination host") != std::string::npos ||
               text.find("Request timeout") != std::string::npos ||
               text.find("No Internet Connection") != std::string::npos) {
        // Network trouble is logged as plain text, not as an exception, and leaves cancelled as it
        // came in.
        Log("REALTIME: " + text);
    } else {
        reportException();
    }
}

void TBXOnlineNetworkGameRoomRealtime::ProviderAttemptReconnection(
    std::function<void(bool error, bool canceled)> completion) {
    // A held room supplies its own ids; the ticket serves only while no join or reconnect has
    // succeeded yet.
    const std::string roomId = room_ ? room_->id() : ticket.roomID;
    const std::string sessionId = room_ ? room_->sessionId() : ticket.sessionID;
    if (!client_) {
        client_ = TBXOnlineRealtimeClient::Create(ticket.serverEndpoint, events_, nullptr, limits_);
    }
    if (!client_) {
        TBXOnlineRealtimeError error;
        error.message = "The room address is neither ws:// nor wss://.";
        // Starts as true because no client could be made for this address. The text begins with
        // "The room", not "room", so it is reported as an exception.
        bool cancelled = true;
        ReportReconnectionFailure(error, cancelled);
        if (completion) completion(true, cancelled);
        return;
    }
    client_->Reconnect(
        roomId, sessionId,
        [this, alive = std::weak_ptr<bool>(alive_), completion](
            std::shared_ptr<TBXOnlineRealtimeRoom> joined,
            std::optional<TBXOnlineRealtimeError> error) {
            if (alive.expired()) return;
            if (joined) {
                room_ = std::move(joined);
                if (completion) completion(false, false);
                return;
            }
            // If neither a room nor an error arrives, a default error stands in, so the completion
            // still runs.
            TBXOnlineRealtimeError failure = error.value_or(TBXOnlineRealtimeError{});
            // From the error itself, only a matchmaking error with this code counts as cancelled;
            // the call below can still raise it from the text.
            bool cancelled = failure.isMatchMakeError && failure.code == ROOM_GONE_ERROR_CODE;
            ReportReconnectionFailure(failure, cancelled);
            if (completion) completion(true, cancelled);
        });
}

}  // namespace TBX::Online::Network::Realtime
