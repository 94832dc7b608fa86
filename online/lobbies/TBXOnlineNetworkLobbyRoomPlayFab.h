#pragma once
// The lobby that matchmakes through PlayFab's REST interface: a login with a
// custom id, a matchmaking ticket polled at a paced interval, and, when the
// ticket fails and the remote switch allows it, a single-player match. A
// concrete game supplies the title id and the queue.
#include <array>
#include <string>

#include "online/lobbies/TBXOnlineNetworkLobbyRoomREST.h"

namespace TBX::Online::Network::PlayFab {

class TBXOnlineNetworkLobbyRoomPlayFab : public TBXOnlineNetworkLobbyRoomREST {
public:
    static constexpr int POLLING_MS_MEAN = 6000;
    static constexpr int DELAY_BEFORE_POLLING = 3000;
    static constexpr int TIMEOUT_SECONDS_ADDITIONAL_MATCHMAKING = 2;
    static constexpr const char* ONLINE_MATCHMAKING_TIMEOUT_ADPARAMS_KEY =
        "OnlineMatchmakingTimeout";
    static constexpr int MIN_MATCHMAKING_TIMEOUT = 5;
    static constexpr int MAX_MATCHMAKING_TIMEOUT = 300;
    static constexpr const char* ONLINE_SINGLE_PLAYER_FALLBACK_ENABLED_ADPARAMS_KEY =
        "OnlineSinglePlayerFallbackEnabled";
    static constexpr const char* SINGLE_PLAYER_MODE_ENTITYID_PREFIX = "SP__";

    using TBXOnlineNetworkLobbyRoomREST::TBXOnlineNetworkLobbyRoomREST;

    std::vector<int> POLLING_MS_PRESET_INTERVALS{3000, 3000, 3000,  3000,  6000,
                                                 6000, 6000, 10000, 10000, 10000};
    std::string entityToken;
    std::string entityType;
    bool shouldRequestSingleplayerMatch = false;

    const std::string& entityKeyID() const { return entityKeyID_; }
    std::string GetPlayerEntityId() const override { return entityKeyID_; }
    std::string GetLobbyLogString() const override;

    // The remote time-out: 15 s when unset or below 1, else within 5..300.
    int GetMatchMakingTimeoutSeconds() const;
    static std::array<const char*, 3> GetRegions() { return {"EastUs", "WestUs2", "WestUs"}; }
    static int GetLatency() { return 99; }

    // The title's API address over HTTPS, its host named by the title id in
    // upper case; requests append their path.
    virtual std::string GetPlayFabAPIEndpoint() const;
    // A request to the title's API; the payload is the reply's "data".
    void SendPlayFabRESTRequest(std::shared_ptr<Exchange> exchange, const std::string& requestPath,
                                std::function<void(std::optional<RESTResponse>)> done);

protected:
    const char* LogPrefix() const override { return "PLAYFAB:"; }
    void Login(StepDone done) override;
    void GetMatchmakingTicket(StepDone done) override;
    void PollMatchmakingStatus(StepDone done) override;
    bool ContinueAfterFailedTicketPoll() override;
    Body MatchConnectionBody() override;
    bool HoldsSessionToken() const override { return !entityToken.empty(); }
    void SendTicketCancel() override;
    void ClearSession() override;

private:
    void PollTicket(std::shared_ptr<std::function<int()>> nextInterval, StepDone done);

    std::string entityKeyID_;
};

}  // namespace TBX::Online::Network::PlayFab
