#pragma once
// The lobby that matchmakes through the maker's own matchmaker: signed JSON
// requests to log in, create a ticket and poll it, under the base address of
// the online configuration. A concrete game supplies the title id and the
// queue.
#include <string>

#include "online/lobbies/TBXOnlineNetworkLobbyRoomREST.h"

namespace TBX::Online::Network::QVMatchmaker {

class TBXOnlineNetworkLobbyRoomQV : public TBXOnlineNetworkLobbyRoomREST {
public:
    static constexpr int POLLING_MS = 2000;
    static constexpr int TIMEOUT_SECONDS_CREATE_TICKET = 10;
    static constexpr std::size_t PLAYER_ID_LENGTH = 36;

    using TBXOnlineNetworkLobbyRoomREST::TBXOnlineNetworkLobbyRoomREST;

    std::string matchmakerBaseURL;
    std::string sessionToken;

    const std::string& playerId() const { return playerId_; }
    std::string GetPlayerEntityId() const override { return playerId_; }
    std::string GetLobbyLogString() const override;
    // The matchmaker's base address; by default the online configuration's.
    virtual std::string GetMatchmakerBaseURL() const;
    // Cut to, or padded with the zero id's first characters to, 36 characters.
    std::string NormalisePlayerId(const std::string& id);

protected:
    const char* LogPrefix() const override { return "QV-MM:"; }
    bool PrepareJoin() override;
    void Login(StepDone done) override;
    void GetMatchmakingTicket(StepDone done) override;
    void PollMatchmakingStatus(StepDone done) override;
    Body MatchConnectionBody() override;
    bool HoldsSessionToken() const override { return !sessionToken.empty(); }
    void SendTicketCancel() override;
    void ClearSession() override;

private:
    std::shared_ptr<Exchange> SignedExchange(const std::string& path, Body body,
                                             int timeoutSeconds);
    void PollTicket(std::shared_ptr<Exchange> exchange, StepDone done);

    std::string playerId_;
};

}  // namespace TBX::Online::Network::QVMatchmaker
