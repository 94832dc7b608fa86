/*
 * Carries out the matchmaker's part of a join: it checks the base address, logs in, creates a
 * ticket and polls it until a match is named. The base class calls these steps in that order, and
 * each reports through its done callback. Results pass along in members: Login keeps the session
 * token and adds it to the headers that later requests copy, the ticket step stores ticketId, and
 * the poll ends with a matchId, which MatchConnectionBody hands to the base class for the server
 * step. Request bodies are signed before they are sent.
 */
#include "online/lobbies/TBXOnlineNetworkLobbyRoomQV.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpUrlPolicy.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"

namespace TBX::Online::Network::QVMatchmaker {

namespace {

// NormalisePlayerId takes its padding from the front of this text, up to all 36 characters for an
// empty id, so it must not be shorter than PLAYER_ID_LENGTH.
constexpr const char* ZERO_ID = "00000000-0000-0000-0000-000000000000";

}  // namespace

// Without a game manager the address is empty, which PrepareJoin turns into a refused join.
std::string TBXOnlineNetworkLobbyRoomQV::GetMatchmakerBaseURL() const {
    const TBXIOnlineGameManager* manager = TBXIOnlineGameManager::instance();
    return manager ? manager->configuration.matchmakingService_BaseURL : std::string();
}

std::string TBXOnlineNetworkLobbyRoomQV::GetLobbyLogString() const {
    if (!IsLookingForGame()) return {};
    return "\n\nIn Lobby (PlayerID:" + playerId_ + ")";
}

// Runs before JoinLobby changes any join state, so returning false leaves the lobby as it was. The
// address is read again for each join and kept in matchmakerBaseURL, which the requests build on.
bool TBXOnlineNetworkLobbyRoomQV::PrepareJoin() {
    matchmakerBaseURL = GetMatchmakerBaseURL();
    // all_of is true for an empty range, so this one test covers a missing address and one of
    // spaces only. It also guarantees that back() below has a character to read.
    const bool blank = std::all_of(matchmakerBaseURL.begin(), matchmakerBaseURL.end(),
                                   [](unsigned char c) { return std::isspace(c); });
    if (blank) {
        LogError("QV-MM: Empty/missing matchmaker endpoint.");
        return false;
    }
    // Request names are appended without a slash of their own: a base ending in "/api" becomes
    // "/api/", and the login then goes to "/api/Login".
    if (matchmakerBaseURL.back() != '/') matchmakerBaseURL += '/';
    // The signature protects nothing on the wire: the matchmaker is reached
    // over HTTPS only (plain HTTP to this machine for local tools).
    const std::string refusal = Engine::Net::CheckUrlAllowed(matchmakerBaseURL);
    if (!refusal.empty()) {
        LogError("QV-MM: Refusing matchmaker endpoint: " + refusal);
        return false;
    }
    return true;
}

// An id of 40 characters loses its last 4, one of 4 characters gets the first 32 of the zero id in
// front, and an empty id becomes the whole zero id.
std::string TBXOnlineNetworkLobbyRoomQV::NormalisePlayerId(const std::string& id) {
    if (id.size() > PLAYER_ID_LENGTH) {
        Log("QV-MM: provided playerID too long, trimming to first 36 characters...");
        return id.substr(0, PLAYER_ID_LENGTH);
    }
    if (id.size() < PLAYER_ID_LENGTH) {
        Log("QV-MM: provided playerID too short, prepending to boost to 36 characters...");
        return std::string(ZERO_ID, PLAYER_ID_LENGTH - id.size()) + id;
    }
    return id;
}

// The body must be complete when it comes in, since a member added after signing would not be
// covered by the signature. A 4xx reply ends the exchange without a retry.
std::shared_ptr<TBXOnlineNetworkLobbyRoomREST::Exchange>
TBXOnlineNetworkLobbyRoomQV::SignedExchange(const std::string& path, Body body,
                                            int timeoutSeconds) {
    Sign(body);
    auto exchange = std::make_shared<Exchange>();
    exchange->url = matchmakerBaseURL + path;
    exchange->payload = std::move(body);
    exchange->timeoutSeconds = timeoutSeconds;
    exchange->stopOnClientError = true;
    return exchange;
}

void TBXOnlineNetworkLobbyRoomQV::Login(StepDone done) {
    playerId_ = NormalisePlayerId(ticket.playerId);
    Log("QV-MM: Joining with TitleID: " + GetTitleID() + ", QueueName: " + GetQueueName() +
        ", PlayerId: " + playerId_);
    // A token header left from an earlier join would otherwise stay in the list beside the one
    // added below.
    RESTRequestHeaders.clear();
    auto exchange = SignedExchange(
        "Login", Body{{"titleId", GetTitleID()}, {"playerId", playerId_}}, TIMEOUT_SECONDS_LOGIN);
    exchange->redactTokens = true;
    // LeaveLobby lowers this flag, so a login reply or retry that comes after leaving is dropped.
    exchange->stillWanted = [this] { return awaitingTicketId; };
    SendWithRetries(exchange, [this, done](std::optional<RESTResponse> response) {
        if (!response) return done(false);
        auto token = TextAt(*response->dictionary(), {"sessionToken"});
        if (!token) {
            // The reply text is left out here, unlike in the later steps, so a login reply is not
            // written to the log.
            ReportParseFailure("LoginToMatchmaker", "no \"sessionToken\"", "");
            return done(false);
        }
        sessionToken = *token;
        RESTRequestHeaders.emplace_back("qv_sessiontoken", sessionToken);
        // Sets hasLoggedIn before done lets the join go on to the ticket request.
        OnLobbyJoined();
        done(true);
    });
}

void TBXOnlineNetworkLobbyRoomQV::GetMatchmakingTicket(StepDone done) {
    Log("QV-MM: sending matchmaking ticket request");
    auto exchange = SignedExchange("CreateMatchmakingTicket", Body{{"queueName", GetQueueName()}},
                                   TIMEOUT_SECONDS_CREATE_TICKET);
    exchange->headers = RESTRequestHeaders;
    exchange->stillWanted = [this] { return awaitingTicketId; };
    SendWithRetries(exchange, [this, done](std::optional<RESTResponse> response) {
        if (!response) return done(false);
        auto id = TextAt(*response->dictionary(), {"ticketId"});
        if (!id) {
            ReportParseFailure("GetMatchmakingTicket", "no \"ticketId\"",
                               response->responseText.value_or(""));
            return done(false);
        }
        ticketId = *id;
        done(true);
    });
}

// The exchange is built and signed once, then reused for each poll of the same ticket.
void TBXOnlineNetworkLobbyRoomQV::PollMatchmakingStatus(StepDone done) {
    auto exchange =
        SignedExchange("GetMatchmakingTicket", Body{{"ticketId", ticketId}}, TIMEOUT_SECONDS_POLL);
    exchange->headers = RESTRequestHeaders;
    exchange->stillWanted = [this] { return pollingMatchStatus; };
    PollTicket(std::move(exchange), std::move(done));
}

// One round of the poll: it sends the request, then ends through done or schedules the next round
// with the same exchange.
void TBXOnlineNetworkLobbyRoomQV::PollTicket(std::shared_ptr<Exchange> exchange, StepDone done) {
    // Used where the poll stops without a verdict of its own; matchId alone decides the result.
    // After LeaveLobby it is empty, so the step reports failure.
    const auto finish = [this, done] {
        if (!matchId.empty()) return done(true);
        LogError("QV-MM: Matchmaking failed, match ID is null or empty");
        done(false);
    };
    if (!pollingMatchStatus) return finish();
    Log("QV-MM: checking matchmaking status " + ticketId);
    SendWithRetries(exchange, [this, exchange, done, finish](std::optional<RESTResponse> response) {
        if (!response) return finish();
        const nlohmann::json& reply = *response->dictionary();
        auto status = TextAt(reply, {"status"});
        if (!status) {
            ReportParseFailure("PollMatchmakingStatus", "no \"status\"",
                               response->responseText.value_or(""));
            return done(false);
        }
        if (*status == "MATCHED") {
            // This must come before done(true): it lowers pollingServerStatus too, which JoinLobby
            // raises inside that callback for the server step.
            StopPollingMatchOrServerStatus();
            Log("QV-MM: match made, fetching match");
            auto id = TextAt(reply, {"matchInfo", "matchId"});
            if (!id) {
                ReportParseFailure("PollMatchmakingStatus", "no \"matchInfo\".\"matchId\"",
                                   response->responseText.value_or(""));
                return done(false);
            }
            matchId = *id;
            return finish();
        }
        if (*status == "CANCELLED" || *status == "TIMED_OUT") {
            StopPollingMatchOrServerStatus();
            Log(*status == "CANCELLED" ? "QV-MM: Matchmaking canceled (requested)"
                                       : "QV-MM: Matchmaking ticket timed out");
            return done(false);
        }
        // Any other status means the ticket is still open, so the next round follows after 2000
        // ms.
        Wait(POLLING_MS, [this, exchange, done] { PollTicket(exchange, done); });
    });
}

// The base class signs this body and sends it to the multiroom service. The title id goes in upper
// case here, while Login sends it as configured.
TBXOnlineNetworkLobbyRoomREST::Body TBXOnlineNetworkLobbyRoomQV::MatchConnectionBody() {
    return Body{{"matchId", matchId},
                {"queueName", GetQueueName()},
                {"playerEntityId", playerId_},
                {"titleId", UpperCase(GetTitleID())},
                {"matchmaker", "QV"}};
}

// Sent once, with no retry and its reply ignored, because the lobby is already being left. It
// needs ticketId, so LeaveLobby calls it before ClearSession.
void TBXOnlineNetworkLobbyRoomQV::SendTicketCancel() {
    Body body{{"ticketId", ticketId}};
    Sign(body);
    SendRESTRequest(matchmakerBaseURL + "CancelMatchmakingTicket", body,
                    Headers{{"qv_sessiontoken", sessionToken}}, TIMEOUT_SECONDS_CANCEL,
                    std::nullopt, [](RESTResponse) {});
}

void TBXOnlineNetworkLobbyRoomQV::ClearSession() {
    ticketId.clear();
    matchId.clear();
}

}  // namespace TBX::Online::Network::QVMatchmaker
