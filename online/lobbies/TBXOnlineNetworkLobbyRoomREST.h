#pragma once
// What the two matchmaking lobbies share: the join sequence (log in, create
// a ticket, poll it, poll the server-allocation service for a game server),
// the REST exchange over the engine's HTTP client with its shared retry
// count, the flags that stop each loop at its next check, leaving with the
// ticket's cancellation, and the room ticket built from the server's reply.
// Every step runs on the main thread: replies arrive in the HTTP client's
// Update, waits end in the handler's countdown timers.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/lobbies/TBXOnlineNetworkLobbyRESTResponse.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoom.h"

namespace Engine::Net {
class HttpClient;
}

namespace TBX::Online::Network {

class TBXOnlineNetworkLobbyRoomREST : public TBXOnlineNetworkLobbyRoom {
public:
    using RESTResponse = TBXOnlineNetworkLobbyRESTResponse;
    using Body = nlohmann::ordered_json;
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using StepDone = std::function<void(bool success)>;
    using TicketDone = std::function<void(std::optional<TBXOnlineNetworkGameRoomTicket>)>;

    static constexpr int TIMEOUT_SECONDS_LOGIN = 10;
    static constexpr int TIMEOUT_SECONDS_POLL = 10;
    static constexpr int TIMEOUT_SECONDS_GET_MATCH = 10;
    static constexpr int TIMEOUT_SECONDS_CANCEL = 10;
    static constexpr int SERVER_POLL_MS = 2000;
    static constexpr int SERVER_REGISTER_WAIT_MS = 6000;

    // The client and the screen sleep must outlive the lobby; the client's
    // Update delivers the replies.
    TBXOnlineNetworkLobbyRoomREST(Engine::Net::HttpClient& http, Engine::ScreenSleep& screenSleep);
    ~TBXOnlineNetworkLobbyRoomREST() override;

    bool hasLoggedIn = false;
    bool pollingMatchStatus = false;
    bool pollingServerStatus = false;
    bool awaitingTicketId = false;
    std::string ticketId;
    std::string matchId;
    int numRequestRetriesRemaining = 0;
    Headers RESTRequestHeaders;

    bool IsLookingForGame() const override;
    // Starts the join sequence and returns at once.
    void JoinLobby(const TBXOnlineNetworkLobbyRoomTicket& argTicket) override;
    void LeaveLobby(bool isUserCancel) override;
    void OnLobbyJoined() override;
    void OnLobbyJoinFailed() override;
    void OnLobbyLeft(bool isUserCancel) override;
    void OnRoomAssigned(const TBXOnlineNetworkGameRoomTicket& roomTicket) override;

    int GetNumRequestRetriesAllowed() const { return 4; }
    int GetFailedRequestRetryIntervalMs() const { return 2000; }
    std::string GetQueueName() const { return GetDefaultClientQueueName(); }
    void StopPollingMatchOrServerStatus();

    // Good: a text, no error and a payload. Logs either way; a bad one
    // leaves its status and error for the try-again popup.
    bool VerifyRESTResponse(RESTResponse& response, bool redactTokens = false);
    // POSTs the JSON body with the given headers; the handler gets the reply.
    void SendRESTRequest(const std::string& url, const Body& payload, const Headers& headers,
                         int timeoutSeconds, std::optional<std::string> responseDictKey,
                         std::function<void(RESTResponse)> onResponse);

    // Polls the server-allocation service until a game server is ready.
    void GetMatchConnection(TicketDone done);

    virtual std::string GetTitleID() const = 0;
    virtual std::string GetDefaultClientQueueName() const = 0;

protected:
    // "PLAYFAB:" or "QV-MM:".
    virtual const char* LogPrefix() const = 0;
    // The join may go ahead (the matchmaker needs its base address).
    virtual bool PrepareJoin() { return true; }
    virtual void Login(StepDone done) = 0;
    virtual void GetMatchmakingTicket(StepDone done) = 0;
    virtual void PollMatchmakingStatus(StepDone done) = 0;
    // The ticket poll failed: true to go on to the server poll anyway.
    virtual bool ContinueAfterFailedTicketPoll() { return false; }
    // The server-allocation request body before its signature.
    virtual Body MatchConnectionBody() = 0;
    // A session token is held, so a ticket can be cancelled.
    virtual bool HoldsSessionToken() const = 0;
    virtual void SendTicketCancel() = 0;
    // Forgets the login and the match after a leave.
    virtual void ClearSession() = 0;

    // One request under the retry rule. `stillWanted` is checked before each
    // send and when the reply comes (a reply no longer wanted ends the step
    // as a failure); `nextWaitMs` gives the wait before a retry.
    struct Exchange {
        std::string url;
        Body payload;
        Headers headers;
        int timeoutSeconds = 10;
        std::optional<std::string> responseDictKey;
        bool stopOnClientError = false;
        bool redactTokens = false;
        std::function<bool()> stillWanted;
        std::function<int()> nextWaitMs;
    };
    // The verified reply, or none when the step fails.
    void SendWithRetries(std::shared_ptr<Exchange> exchange,
                         std::function<void(std::optional<RESTResponse>)> done);
    // Runs the action after the wait unless the lobby is gone by then.
    void Wait(int milliseconds, std::function<void()> action);
    // Adds "signature": the signature of the other members (values URL-encoded,
    // no salt) in lower-case MD5 hex. It only tells the service the body came
    // whole; it is no secret.
    static void Sign(Body& body);
    // A good reply lacked a member the step reads: the warning, the error
    // text for the popup, its log.
    void ReportParseFailure(const std::string& step, const std::string& what,
                            const std::string& replyText);

    // The text at a path of members of a reply, or none.
    static std::optional<std::string> TextAt(const nlohmann::json& object,
                                             std::initializer_list<const char*> path);
    static std::string UpperCase(std::string text);

    void Log(const std::string& text);
    void LogError(const std::string& text);
    std::string Prefixed(const std::string& text) const { return LogPrefix() + (" " + text); }
    // Runs the action only while this lobby lives.
    template <typename... Args>
    std::function<void(Args...)> Guarded(std::function<void(Args...)> action) {
        std::weak_ptr<bool> alive = alive_;
        return [alive, action = std::move(action)](Args... args) {
            if (alive.lock()) action(std::forward<Args>(args)...);
        };
    }

private:
    void PollServer(std::shared_ptr<Body> body, TicketDone done);
    void OnServerStatus(RESTResponse response, std::shared_ptr<Body> body, TicketDone done);

    Engine::Net::HttpClient& http_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::set<std::uint64_t> inFlight_;
};

}  // namespace TBX::Online::Network
