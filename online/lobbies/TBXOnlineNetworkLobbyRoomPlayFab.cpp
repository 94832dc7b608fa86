/*
 * Finds a match through PlayFab's REST interface: log in with a custom id, create a matchmaking
 * ticket, then poll it until it is matched, canceled or no longer wanted. Each step reports
 * through its done callback and leaves what the next one needs in members: the entity token and
 * id, then the ticket id, then the match id. If polling fails, a single-player match under a
 * made-up id can take its place. Requests run asynchronously and their callbacks hold this
 * object's pointer, so it must outlive them.
 */
#include "online/lobbies/TBXOnlineNetworkLobbyRoomPlayFab.h"

#include <algorithm>
#include <numeric>

#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIAdManager.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"
#include "platform/crypto/KVTRandomId.h"

namespace TBX::Online::Network::PlayFab {

std::string TBXOnlineNetworkLobbyRoomPlayFab::GetPlayFabAPIEndpoint() const {
    return "https://" + UpperCase(GetTitleID()) + ".playfabapi.com/";
}

std::string TBXOnlineNetworkLobbyRoomPlayFab::GetLobbyLogString() const {
    if (!IsLookingForGame()) return {};
    std::string text = "\n\nIn Lobby (CustomID:" + ticket.playerId;
    if (!entityKeyID_.empty()) text += "-EntityID:" + entityKeyID_;
    return text + ")";
}

int TBXOnlineNetworkLobbyRoomPlayFab::GetMatchMakingTimeoutSeconds() const {
    const KVT::Common::KVTIAdManager* ads = KVT::Common::KVTIAdManager::instance();
    const int value = ads ? ads->GetAdParamInt(ONLINE_MATCHMAKING_TIMEOUT_ADPARAMS_KEY, -1) : -1;
    // A missing, zero or negative setting gives 15 seconds, without the clamp; any other value is
    // brought into the allowed range.
    if (value < 1) return 15;
    return std::clamp(value, MIN_MATCHMAKING_TIMEOUT, MAX_MATCHMAKING_TIMEOUT);
}

void TBXOnlineNetworkLobbyRoomPlayFab::SendPlayFabRESTRequest(
    std::shared_ptr<Exchange> exchange, const std::string& requestPath,
    std::function<void(std::optional<RESTResponse>)> done) {
    exchange->url = GetPlayFabAPIEndpoint() + requestPath;
    // PlayFab wraps its result in a "data" member, so the callbacks see only what is inside it.
    exchange->responseDictKey = "data";
    SendWithRetries(std::move(exchange), std::move(done));
}

void TBXOnlineNetworkLobbyRoomPlayFab::Login(StepDone done) {
    Log("PLAYFAB: Joining with TitleID: " + GetTitleID() + ", CustomID: " + ticket.playerId +
        ", QueueName: " + GetQueueName());
    // The token header is appended after a successful login, so without this a second login would
    // leave the old token in the list beside the new one.
    RESTRequestHeaders.clear();
    auto exchange = std::make_shared<Exchange>();
    exchange->payload = {
        {"TitleId", GetTitleID()}, {"CustomId", ticket.playerId}, {"CreateAccount", true}};
    exchange->timeoutSeconds = TIMEOUT_SECONDS_LOGIN;
    exchange->redactTokens = true;
    // Asked while the exchange runs, so that retries can end once nobody waits for a ticket any
    // more.
    exchange->stillWanted = [this] { return awaitingTicketId; };
    SendPlayFabRESTRequest(
        exchange, "Client/LoginWithCustomID", [this, done](std::optional<RESTResponse> response) {
            if (!response) return done(false);
            // Dereferenced without a check, here and in the later steps: a response handed over
            // must have a readable payload, and failure must arrive as an empty optional.
            const nlohmann::json& data = *response->dictionary();
            auto token = TextAt(data, {"EntityToken", "EntityToken"});
            auto id = TextAt(data, {"EntityToken", "Entity", "Id"});
            auto type = TextAt(data, {"EntityToken", "Entity", "Type"});
            // All three values are checked before any is stored, so a partial reply leaves no
            // half-filled session behind.
            if (!token || !id || !type) {
                ReportParseFailure("LoginToPlayfab", "EntityToken lacks its token or entity", "");
                return done(false);
            }
            entityToken = *token;
            entityKeyID_ = *id;
            entityType = *type;
            RESTRequestHeaders.emplace_back("X-EntityToken", entityToken);
            OnLobbyJoined();
            done(true);
        });
}

void TBXOnlineNetworkLobbyRoomPlayFab::GetMatchmakingTicket(StepDone done) {
    Log("PLAYFAB: sending matchmaking ticket request");
    // One value serves two limits. With 15, the service gives up on the ticket after 15 seconds,
    // while the HTTP request is allowed that long plus an extra margin.
    const int timeout = GetMatchMakingTimeoutSeconds();
    Body latencies = Body::array();
    for (const char* region : GetRegions())
        latencies.push_back(Body{{"region", region}, {"latency", GetLatency()}});
    auto exchange = std::make_shared<Exchange>();
    exchange->payload = {
        {"Creator",
         {{"Entity", {{"Id", entityKeyID_}, {"Type", entityType}}},
          {"Attributes", {{"DataObject", {{"PlayerCount", 1}, {"Latencies", latencies}}}}}}},
        {"GiveUpAfterSeconds", timeout},
        {"QueueName", GetQueueName()}};
    exchange->headers = RESTRequestHeaders;
    exchange->timeoutSeconds = timeout + TIMEOUT_SECONDS_ADDITIONAL_MATCHMAKING;
    exchange->stillWanted = [this] { return awaitingTicketId; };
    SendPlayFabRESTRequest(exchange, "Match/CreateMatchmakingTicket",
                           [this, done](std::optional<RESTResponse> response) {
                               if (!response) return done(false);
                               auto id = TextAt(*response->dictionary(), {"TicketId"});
                               if (!id) {
                                   ReportParseFailure("GetMatchmakingTicket", "no \"TicketId\"",
                                                      response->responseText.value_or(""));
                                   return done(false);
                               }
                               ticketId = *id;
                               done(true);
                           });
}

void TBXOnlineNetworkLobbyRoomPlayFab::PollMatchmakingStatus(StepDone done) {
    const auto& presets = POLLING_MS_PRESET_INTERVALS;
    // The average guards the message rate: presets that poll faster on average than
    // POLLING_MS_MEAN are dropped as a whole. An empty list counts as 0, which also avoids a
    // division by zero.
    const int mean = presets.empty() ? 0
                                     : std::accumulate(presets.begin(), presets.end(), 0) /
                                           static_cast<int>(presets.size());
    const bool ignorePresets = mean < POLLING_MS_MEAN;
    if (ignorePresets) {
        LogError(
            "PLAYFAB: Preset poll intervals are too fast and could cause too many messages to "
            "be sent. Ignoring presets.");
    }
    // Held by a shared pointer because polling goes on after this method returns, and because
    // copies of the interval function must all advance the same position. Once the presets are
    // used up, the fixed interval applies.
    auto position = std::make_shared<std::size_t>(0);
    auto nextInterval =
        std::make_shared<std::function<int()>>([this, position, ignorePresets]() -> int {
            if (ignorePresets || *position >= POLLING_MS_PRESET_INTERVALS.size())
                return POLLING_MS_MEAN;
            return POLLING_MS_PRESET_INTERVALS[(*position)++];
        });
    Wait(DELAY_BEFORE_POLLING, [this, nextInterval, done] { PollTicket(nextInterval, done); });
}

void TBXOnlineNetworkLobbyRoomPlayFab::PollTicket(
    std::shared_ptr<std::function<int()>> nextInterval, StepDone done) {
    // Polling ends here when the flag is cleared, whether by a match or from elsewhere; whether a
    // match id is present then decides between success and failure.
    if (!pollingMatchStatus) {
        if (!matchId.empty()) return done(true);
        LogError("PLAYFAB: Matchmaking failed, match ID is null or empty");
        return done(false);
    }
    Log("PLAYFAB: checking matchmaking status " + ticketId);
    auto exchange = std::make_shared<Exchange>();
    exchange->payload = {
        {"TicketId", ticketId}, {"QueueName", GetQueueName()}, {"EscapeObject", false}};
    exchange->headers = RESTRequestHeaders;
    exchange->timeoutSeconds = TIMEOUT_SECONDS_POLL;
    exchange->stillWanted = [this] { return pollingMatchStatus; };
    // The exchange's own waits draw from the same sequence as the polls, so retries use up presets
    // too.
    exchange->nextWaitMs = *nextInterval;
    SendPlayFabRESTRequest(
        exchange, "Match/GetMatchmakingTicket",
        [this, nextInterval, done](std::optional<RESTResponse> response) {
            if (!response) {
                // A request dropped because polling stopped also arrives without a response; it
                // counts as success if a match id is already known.
                if (!pollingMatchStatus && !matchId.empty()) return done(true);
                LogError("PLAYFAB: Matchmaking failed, match ID is null or empty");
                return done(false);
            }
            const nlohmann::json& data = *response->dictionary();
            auto status = TextAt(data, {"Status"});
            if (!status) {
                ReportParseFailure("PollMatchmakingStatus", "no \"Status\"",
                                   response->responseText.value_or(""));
                return done(false);
            }
            if (*status == "Matched") {
                StopPollingMatchOrServerStatus();
                Log("PLAYFAB: match made, fetching match");
                auto id = TextAt(data, {"MatchId"});
                if (!id) {
                    ReportParseFailure("PollMatchmakingStatus", "no \"MatchId\"",
                                       response->responseText.value_or(""));
                    return done(false);
                }
                matchId = *id;
                // With polling stopped and the match id stored, this call sends nothing: it takes
                // the branch at the top and reports success. The id must therefore be set before
                // it.
                return PollTicket(nextInterval, done);
            }
            if (*status == "Canceled") {
                StopPollingMatchOrServerStatus();
                Log("PLAYFAB: Matchmaking canceled\n" +
                    TextAt(data, {"CancellationReasonString"}).value_or(""));
                return done(false);
            }
            // Any other status means the ticket is still open, so it is asked for again after the
            // next interval.
            Wait((*nextInterval)(), [this, nextInterval, done] { PollTicket(nextInterval, done); });
        });
}

bool TBXOnlineNetworkLobbyRoomPlayFab::ContinueAfterFailedTicketPoll() {
    const KVT::Common::KVTIAdManager* ads = KVT::Common::KVTIAdManager::instance();
    const bool fallback =
        ads ? ads->GetAdParamBool(ONLINE_SINGLE_PLAYER_FALLBACK_ENABLED_ADPARAMS_KEY, true) : true;
    // Without an entity id the login never finished, and the single-player request is built from
    // that id, so there is nothing to fall back on. The fallback is on unless the setting turns it
    // off.
    if (entityKeyID_.empty() || !fallback) return false;
    shouldRequestSingleplayerMatch = true;
    return true;
}

TBXOnlineNetworkLobbyRoomREST::Body TBXOnlineNetworkLobbyRoomPlayFab::MatchConnectionBody() {
    if (shouldRequestSingleplayerMatch) {
        // Replaces any earlier match id, and does so on each call: in single-player mode, building
        // the body twice gives two different matches.
        matchId = KVT::Platform::RandomUuid();
        Log("PLAYFAB: bypassing playfab matchmaking -- requesting single-player match with ID " +
            matchId);
    }
    Body body = {{"matchId", matchId},
                 {"queueName", GetQueueName()},
                 {"playerEntityId", entityKeyID_},
                 {"titleId", UpperCase(GetTitleID())}};
    if (shouldRequestSingleplayerMatch)
        body["spm"] = std::string(SINGLE_PLAYER_MODE_ENTITYID_PREFIX) + entityKeyID_;
    return body;
}

void TBXOnlineNetworkLobbyRoomPlayFab::SendTicketCancel() {
    // Reads the ticket id and token as it is called, so it has to come before ClearSession. The
    // reply is ignored, as nothing waits for the cancellation.
    SendRESTRequest(GetPlayFabAPIEndpoint() + "Match/CancelMatchmakingTicket",
                    Body{{"TicketId", ticketId}, {"QueueName", GetQueueName()}},
                    Headers{{"X-EntityToken", entityToken}}, TIMEOUT_SECONDS_CANCEL, "data",
                    [](RESTResponse) {});
}

// Forgets the player, the ticket and the match, and turns off the single-player fallback so that
// the next search starts with real matchmaking. The request headers are left alone; Login clears
// them.
void TBXOnlineNetworkLobbyRoomPlayFab::ClearSession() {
    entityKeyID_.clear();
    entityToken.clear();
    entityType.clear();
    ticketId.clear();
    matchId.clear();
    shouldRequestSingleplayerMatch = false;
}

}  // namespace TBX::Online::Network::PlayFab
