/*
 * Drives a join from login to an assigned game room over HTTP POST requests, leaving the
 * matchmaker's own steps to subclasses. JoinLobby chains login, ticket, match poll and server
 * poll, each step starting in the callback of the one before. The flags awaitingTicketId,
 * pollingMatchStatus and pollingServerStatus say which step is still wanted; LeaveLobby lowers
 * them, and replies or timers that arrive later check them and stop. SendWithRetries wraps
 * SendRESTRequest and draws on one retry budget for the whole join. The last step polls the
 * multiroom service until it names a server, which becomes the room ticket.
 */
#include "online/lobbies/TBXOnlineNetworkLobbyRoomREST.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/net/HttpClient.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "online/protocol/TBXOnlineNetworkComponents.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"

namespace TBX::Online::Network {

namespace {

// A member's text as the signature reads it.
std::string SignatureText(const nlohmann::ordered_json& value) {
    // Text goes in bare, since dump() would put JSON quotes around it. Booleans are spelled "True"
    // and "False", not as JSON writes them, while a number such as 42 stays "42".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

// The reply with the values of the login tokens blanked, for the log.
std::string WithoutTokens(const std::string& text) {
    // The false argument turns exceptions off: text that is not JSON gives a discarded value,
    // which fails the object test and logs as an empty string.
    nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) return {};
    const auto blank = [](nlohmann::json& object, const char* key) {
        if (object.is_object() && object.contains(key)) object[key] = "<redacted>";
    };
    blank(reply, "sessionToken");
    // The entity token sits in an object of the same name, either at the top level or under
    // "data", so both places are tried. The null entry stands for a reply without "data"; testing
    // first keeps operator[] from adding the member.
    for (nlohmann::json* holder : {&reply, reply.contains("data") ? &reply["data"] : nullptr}) {
        if (holder && holder->is_object() && holder->contains("EntityToken"))
            blank((*holder)["EntityToken"], "EntityToken");
    }
    return reply.dump();
}

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int extra = 0;
        // The allowed range of the first continuation byte; some lead bytes narrow it below, while
        // later bytes always use 0x80 to 0xBF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            ++p;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // 0xC0 and 0xC1 are not accepted as lead bytes, because they could only start overlong
            // forms of ASCII.
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            // After 0xE0 a byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
            // would be a surrogate.
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            // After 0xF0 a byte below 0x90 would be overlong; after 0xF4 one above 0x8F would pass
            // U+10FFFF.
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // The sequence must fit in what is left: a lone 0xC3 at the end has end - p = 1 and extra
        // = 1, so it is refused before p[1] is read.
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            const unsigned char b = p[i];
            if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return false;
        }
        p += extra + 1;
    }
    return true;
}

}  // namespace

TBXOnlineNetworkLobbyRoomREST::TBXOnlineNetworkLobbyRoomREST(Engine::Net::HttpClient& http,
                                                             Engine::ScreenSleep& screenSleep)
    : TBXOnlineNetworkLobbyRoom(screenSleep), http_(http) {}

// The reply callbacks hold a plain this pointer, so requests still under way are cancelled before
// the lobby is gone.
TBXOnlineNetworkLobbyRoomREST::~TBXOnlineNetworkLobbyRoomREST() {
    for (std::uint64_t id : inFlight_) http_.Cancel(id);
}

// Walks the path one key at a time and gives nothing when a key is absent, a step is not an object
// or the final value is not text. With {"matchInfo", "matchId"} it reads the inner member; a
// numeric matchId yields nothing.
std::optional<std::string> TBXOnlineNetworkLobbyRoomREST::TextAt(
    const nlohmann::json& object, std::initializer_list<const char*> path) {
    const nlohmann::json* at = &object;
    for (const char* key : path) {
        if (!at->is_object()) return std::nullopt;
        auto it = at->find(key);
        if (it == at->end()) return std::nullopt;
        at = &*it;
    }
    if (!at->is_string()) return std::nullopt;
    return at->get<std::string>();
}

// The cast to unsigned char matters, since toupper is undefined for negative char values.
std::string TBXOnlineNetworkLobbyRoomREST::UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The flags take turns: awaitingTicketId holds until the ticket exists, then pollingMatchStatus,
// then pollingServerStatus. Until the login succeeds the answer is false, whatever the flags say.
bool TBXOnlineNetworkLobbyRoomREST::IsLookingForGame() const {
    return hasLoggedIn && (pollingMatchStatus || pollingServerStatus || awaitingTicketId);
}

void TBXOnlineNetworkLobbyRoomREST::StopPollingMatchOrServerStatus() {
    pollingMatchStatus = false;
    pollingServerStatus = false;
}

void TBXOnlineNetworkLobbyRoomREST::Log(const std::string& text) {
    if (networkHandler) networkHandler->Log(text, {});
}

void TBXOnlineNetworkLobbyRoomREST::LogError(const std::string& text) {
    if (networkHandler) networkHandler->LogError(text, {});
}

// Each callback checks both its own result and, up to the ticket, that awaitingTicketId still
// stands, because the lobby may be left while a request is under way. A failed login ends in
// OnLobbyJoinFailed, a failure in any later step in OnMatchMakeFailed.
void TBXOnlineNetworkLobbyRoomREST::JoinLobby(const TBXOnlineNetworkLobbyRoomTicket& argTicket) {
    if (IsLookingForGame()) {
        LogError(
            Prefixed("Trying to connect to lobby while already connected. Leave current "
                     "lobby first."));
        return;
    }
    if (!PrepareJoin()) return;
    TBXOnlineNetworkLobbyRoom::JoinLobby(argTicket);
    // One budget for the whole join, not one per request: with 3 retries, a login that uses 2
    // leaves 1 for the ticket and both polls together.
    numRequestRetriesRemaining = GetNumRequestRetriesAllowed();
    awaitingTicketId = true;
    ticket = argTicket;
    Login([this](bool loggedIn) {
        if (!loggedIn || !awaitingTicketId) {
            OnLobbyJoinFailed();
            return;
        }
        OnMatchMakeStarted();
        GetMatchmakingTicket([this](bool created) {
            if (!created || !awaitingTicketId) {
                OnMatchMakeFailed();
                return;
            }
            // The new flag must be up before the poll starts, as the poll gives up at once when it
            // finds it lowered.
            awaitingTicketId = false;
            pollingMatchStatus = true;
            PollMatchmakingStatus([this](bool matched) {
                // A subclass may choose to go on to the server step although no match was made.
                if (!matched && !ContinueAfterFailedTicketPoll()) {
                    OnMatchMakeFailed();
                    return;
                }
                pollingServerStatus = true;
                GetMatchConnection([this](std::optional<TBXOnlineNetworkGameRoomTicket> room) {
                    if (room)
                        OnRoomAssigned(*room);
                    else
                        OnMatchMakeFailed();
                });
            });
        });
    });
}

// Does nothing unless a join was started. The flags go down first, so waiting retries and polls
// end themselves when they next check.
void TBXOnlineNetworkLobbyRoomREST::LeaveLobby(bool isUserCancel) {
    if (!didStartLobbyRoom) return;
    Log(Prefixed("Leaving lobby..."));
    // Must be read before the flags are lowered, or the answer would always be false and no ticket
    // would be cancelled.
    const bool wasLooking = IsLookingForGame();
    pollingMatchStatus = false;
    pollingServerStatus = false;
    awaitingTicketId = false;
    // Only an open ticket is cancelled: there must be a token to send, a ticket id and no match
    // yet. This comes before ClearSession, which drops the ids the request needs.
    if (wasLooking && HoldsSessionToken() && !ticketId.empty() && matchId.empty())
        SendTicketCancel();
    RESTRequestHeaders.clear();
    hasLoggedIn = false;
    ClearSession();
    OnLobbyLeft(isUserCancel);
}

void TBXOnlineNetworkLobbyRoomREST::OnLobbyJoined() {
    // Set before the base class is told, so IsLookingForGame already answers true during that
    // call.
    hasLoggedIn = true;
    Log(Prefixed("joined lobby successfully"));
    TBXOnlineNetworkLobbyRoom::OnLobbyJoined();
}

void TBXOnlineNetworkLobbyRoomREST::OnLobbyJoinFailed() {
    Log(Prefixed("Failed to join lobby!"));
    TBXOnlineNetworkLobbyRoom::OnLobbyJoinFailed();
}

void TBXOnlineNetworkLobbyRoomREST::OnLobbyLeft(bool isUserCancel) {
    if (didCallOnLobbyLeft) {
        Log(Prefixed("Already Left lobby!"));
        return;
    }
    Log(Prefixed("Left lobby!"));
    TBXOnlineNetworkLobbyRoom::OnLobbyLeft(isUserCancel);
}

void TBXOnlineNetworkLobbyRoomREST::OnRoomAssigned(
    const TBXOnlineNetworkGameRoomTicket& roomTicket) {
    Log(Prefixed("Assigned room (") + roomTicket.serverEndpoint + ")(" + roomTicket.roomID + ")");
    TBXOnlineNetworkLobbyRoom::OnRoomAssigned(roomTicket);
}

// Makes one attempt and reports it in a RESTResponse, with either an error or usable text. A
// non-2xx reply carries both, for example "HTTP/1.1 404" and its body, and still counts as failed
// because error is set.
void TBXOnlineNetworkLobbyRoomREST::SendRESTRequest(const std::string& url, const Body& payload,
                                                    const Headers& headers, int timeoutSeconds,
                                                    std::optional<std::string> responseDictKey,
                                                    std::function<void(RESTResponse)> onResponse) {
    Log(url);
    Log(payload.dump());
    Engine::Net::HttpRequest request;
    request.method = Engine::Net::HttpMethod::Post;
    request.url = url;
    request.headers = headers;
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = payload.dump();
    request.timeout = std::chrono::seconds(timeoutSeconds);
    // The callback must know the request's id to take it out of inFlight_, but Send returns the id
    // only after the callback is built, so they share this cell.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = http_.Send(std::move(request),
                     [this, id, url, responseDictKey,
                      onResponse = std::move(onResponse)](const Engine::Net::HttpResponse& reply) {
                         inFlight_.erase(*id);
                         RESTResponse response;
                         response.responseTo = url;
                         response.responseCode = reply.status;
                         response.responseDictKey = responseDictKey;
                         if (reply.result != Engine::Net::HttpResult::Completed) {
                             response.error = reply.error.empty() ? "Request failed" : reply.error;
                         } else if (reply.status < 200 || reply.status > 299) {
                             // A reply outside 2xx is a failed request, whatever its body says.
                             response.error = "HTTP/1.1 " + std::to_string(reply.status);
                             response.responseText = reply.body;
                         } else if (IsUtf8(reply.body)) {
                             response.responseText = reply.body;
                         } else {
                             response.error = "Unhandled error deserializing response text";
                         }
                         onResponse(std::move(response));
                     });
    inFlight_.insert(*id);
}

// A reply is good only if it has text, no error and a body that reads as a dictionary; a 200 reply
// that does not parse fails too, with the error text "null". A failure also updates the most
// recent error code and text.
bool TBXOnlineNetworkLobbyRoomREST::VerifyRESTResponse(RESTResponse& response, bool redactTokens) {
    const bool good = response.responseText && !response.error && response.dictionary();
    if (good) {
        const std::string text =
            redactTokens ? WithoutTokens(*response.responseText) : *response.responseText;
        Log(KVT::Common::FormatLenient(Prefixed("successful REST Request {0}:\n{1}"),
                                       response.responseTo, text));
        return true;
    }
    mostRecentLobbyErrorCode = static_cast<int>(response.responseCode);
    mostRecentLobbyErrorText = response.error.value_or("null");
    LogError(KVT::Common::FormatLenient(
        Prefixed("failed REST request. Here are the error details:\n {0} REST Request error: {1} "
                 "(ResponseCode: {2})"),
        response.responseTo, response.error.value_or("null"), response.responseCode));
    return false;
}

// Calls done with the reply once one passes VerifyRESTResponse, or with nothing when the step is
// no longer wanted, the retries are used up or a client error forbids another try.
void TBXOnlineNetworkLobbyRoomREST::SendWithRetries(
    std::shared_ptr<Exchange> exchange, std::function<void(std::optional<RESTResponse>)> done) {
    // Asked before sending as well as after the reply, because a retry gets here only after a wait
    // in which the lobby may have been left.
    if (exchange->stillWanted && !exchange->stillWanted()) {
        done(std::nullopt);
        return;
    }
    SendRESTRequest(
        exchange->url, exchange->payload, exchange->headers, exchange->timeoutSeconds,
        exchange->responseDictKey, [this, exchange, done](RESTResponse response) {
            if (exchange->stillWanted && !exchange->stillWanted()) {
                done(std::nullopt);
                return;
            }
            if (VerifyRESTResponse(response, exchange->redactTokens)) {
                done(std::move(response));
                return;
            }
            const bool clientError = response.responseCode >= 400 && response.responseCode <= 499;
            // With stopOnClientError a 404 ends the exchange at once, while a 503 or a lost
            // connection is still retried as long as the budget lasts.
            if ((exchange->stopOnClientError && clientError) || numRequestRetriesRemaining <= 0) {
                done(std::nullopt);
                return;
            }
            --numRequestRetriesRemaining;
            const int wait =
                exchange->nextWaitMs ? exchange->nextWaitMs() : GetFailedRequestRetryIntervalMs();
            Log(KVT::Common::FormatLenient("Retrying request in {0} ms. ({1} retries remaining)",
                                           wait, numRequestRetriesRemaining));
            // The timer keeps the shared exchange alive, and the retry sends the same payload with
            // its existing signature.
            Wait(wait, [this, exchange, done] { SendWithRetries(exchange, done); });
        });
}

// Converts to the seconds the timer takes, so 2000 ms becomes 2.0. Without a network handler no
// timer starts and the action does not run.
void TBXOnlineNetworkLobbyRoomREST::Wait(int milliseconds, std::function<void()> action) {
    if (!networkHandler) return;
    networkHandler->StartCountdownTimer(static_cast<float>(milliseconds) / 1000.0f,
                                        Guarded<>(std::move(action)));
}

// Signs the members present at this moment and adds the result as "signature". Call it once per
// body, after the last member is set: a second call would take the old signature in as a member.
void TBXOnlineNetworkLobbyRoomREST::Sign(Body& body) {
    std::vector<std::pair<std::string, std::optional<std::string>>> members;
    for (const auto& [key, value] : body.items()) members.emplace_back(key, SignatureText(value));
    body["signature"] =
        KVT::Common::KVTUtil::CalcServerSignatureFromDictionary(members, true, std::nullopt);
}

// The reply text goes only into the warning; the stored error and the error log name just the
// step.
void TBXOnlineNetworkLobbyRoomREST::ReportParseFailure(const std::string& step,
                                                       const std::string& what,
                                                       const std::string& replyText) {
    if (networkHandler) {
        networkHandler->LogWarning(KVT::Common::FormatLenient(
            Prefixed("Couldn't parse values from response dictionary for {0} \n Error: {1} \n\n "
                     "Dictionary String: {2}"),
            step, what, replyText));
    }
    mostRecentLobbyErrorText = "Failed parse values for " + step;
    LogError(*mostRecentLobbyErrorText);
}

// Builds and signs the body once and shares it among the polls. The matchmaker's headers are
// dropped here, and the exchanges of the server step set none.
void TBXOnlineNetworkLobbyRoomREST::GetMatchConnection(TicketDone done) {
    RESTRequestHeaders.clear();
    auto body = std::make_shared<Body>(MatchConnectionBody());
    Sign(*body);
    PollServer(std::move(body), std::move(done));
}

// One round of the server poll. It makes a fresh exchange each time but copies the same signed
// body, and a round started after LeaveLobby ends at once with no room.
void TBXOnlineNetworkLobbyRoomREST::PollServer(std::shared_ptr<Body> body, TicketDone done) {
    if (!pollingServerStatus) {
        done(std::nullopt);
        return;
    }
    Log(Prefixed("checking server status for ") + matchId);
    auto exchange = std::make_shared<Exchange>();
    exchange->url = networkHandler ? networkHandler->GetMultiroomServiceEndpoint() : std::string();
    exchange->payload = *body;
    exchange->timeoutSeconds = TIMEOUT_SECONDS_GET_MATCH;
    exchange->stopOnClientError = true;
    exchange->stillWanted = [this] { return pollingServerStatus; };
    SendWithRetries(exchange, [this, body, done](std::optional<RESTResponse> response) {
        if (!response) {
            done(std::nullopt);
            return;
        }
        OnServerStatus(std::move(*response), body, done);
    });
}

// Turns one multiroom reply into a room, a failure or another round. The response is taken by
// value because reply refers into it for the rest of the call.
void TBXOnlineNetworkLobbyRoomREST::OnServerStatus(RESTResponse response,
                                                   std::shared_ptr<Body> body, TicketDone done) {
    const nlohmann::json& reply = *response.dictionary();
    // Records the error and ends the step with no room. The callers return straight after it, so
    // done runs once.
    const auto parseFailure = [&](const std::string& what) {
        LogError(KVT::Common::FormatLenient(
            Prefixed("Couldn't parse values from response dictionary for GetMatchConnection "
                     "(multiroom) \n Error: {0} \n\n Dictionary String: {1}"),
            what, response.responseText.value_or("")));
        mostRecentLobbyErrorText = "Failed parse values for GetMatchConnection";
        done(std::nullopt);
    };
    auto status = reply.find("status");
    if (status == reply.end() || !status->is_string()) return parseFailure("no text \"status\"");
    const std::string text = status->get<std::string>();
    if (text == "SERVER_READY") {
        auto details = reply.find("ServerDetails");
        if (details == reply.end() || !details->is_object())
            return parseFailure("no \"ServerDetails\"");
        auto address = details->find("address");
        auto port = details->find("port");
        auto seat = details->find("playerIndex");
        // All three details are checked before any is read, since get would throw on a value of
        // the wrong type.
        if (address == details->end() || !address->is_string() || port == details->end() ||
            !port->is_number_integer() || seat == details->end() || !seat->is_number_integer())
            return parseFailure("\"ServerDetails\" lacks its address, port or player index");
        // The search is over, so the flags go down before done hands the room on and
        // IsLookingForGame turns false.
        StopPollingMatchOrServerStatus();
        Log(Prefixed("recieved server"));
        TBXOnlineNetworkGameRoomTicket room;
        room.serverEndpoint = KVT::Common::FormatLenient(
            "ws://{0}:{1}", address->get<std::string>(), port->get<std::int64_t>());
        room.playerIdx = seat->get<std::int32_t>();
        room.entityId = GetPlayerEntityId();
        // The match id serves as the room id as well.
        room.roomID = matchId;
        room.matchId = matchId;
        room.maximumReconnectionMs = TBXOnlineNetworkHandler::DEFAULT_MAXIMUM_RECONNECTION_TIME_MS;
        room.lastActiveTimestamp = TBXOnlineNetworkComponentTimer::CurrentAppTime();
        done(std::move(room));
        return;
    }
    // These statuses are final, so no further round is scheduled.
    if (text == "DROPPED" || text == "ERROR") {
        mostRecentLobbyErrorText = "Multiroom returned " + text + " status";
        LogError(*mostRecentLobbyErrorText);
        done(std::nullopt);
        return;
    }
    // Every status left keeps the poll going. A match that is still being registered waits for a
    // longer time, and an unknown status is logged but otherwise treated like the known waiting
    // ones.
    int wait = SERVER_POLL_MS;
    if (text == "NEW_MATCH_REGISTER_WAIT") {
        Log("Multiroom returned NEW_MATCH_REGISTER_WAIT. Retrying after longer delay.");
        wait = SERVER_REGISTER_WAIT_MS;
    } else if (text != "VERIFIED_MATCH" && text != "NEW_MATCH" &&
               text != "WAITING_FOR_SERVER_ALLOCATION" && text != "GOTO_FALLTHROUGH" &&
               text != "WAITING_FOR_VERIFICATION" && text != "REGISTERING_GAMEROOM") {
        Log("Unknown multiroom status " + text + ". Continuing as normal...");
    }
    Wait(wait, [this, body, done] { PollServer(body, done); });
}

}  // namespace TBX::Online::Network
