#pragma once
// The matchmaking lobby of one online game: it logs in, finds a match and a
// game server, and hands the game room its ticket. A lobby serves one game;
// its flags are never cleared. A concrete lobby runs the matchmaking.
#include <optional>
#include <string>

#include "foundations/events/KVTEvent.h"
#include "online/protocol/TBXOnlineNetworkGameRoomTicket.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoomTicket.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkHandler;

class TBXOnlineNetworkLobbyRoom {
public:
    virtual ~TBXOnlineNetworkLobbyRoom() = default;

    TBXOnlineNetworkHandler* networkHandler = nullptr;
    TBXOnlineNetworkLobbyRoomTicket ticket;
    bool didStartLobbyRoom = false;
    bool didAssignGameRoom = false;
    bool didCallOnLobbyLeft = false;
    KVT::Common::KVTEvent<> OnLobbyJoinedEvent;
    KVT::Common::KVTEvent<> OnGameAssignedEvent;
    int mostRecentLobbyErrorCode = -1;
    std::optional<std::string> mostRecentLobbyErrorText;

    virtual bool IsLookingForGame() const = 0;
    // A concrete lobby calls this first, then runs its matchmaking.
    virtual void JoinLobby(const TBXOnlineNetworkLobbyRoomTicket& argTicket);
    virtual void LeaveLobby(bool isUserCancel) = 0;
    virtual void OnLobbyJoined();
    virtual void OnLobbyJoinFailed();
    virtual void OnLobbyLeft(bool isUserCancel);
    virtual void OnRoomAssigned(const TBXOnlineNetworkGameRoomTicket& roomTicket);
    virtual std::string GetLobbyLogString() const { return {}; }
    // The player's id at the matchmaking service once logged in; empty
    // before, and for a lobby that has none.
    virtual std::string GetPlayerEntityId() const { return {}; }

    // The screen stays awake while a match is sought: the flag is what the
    // app's screen-sleep setting follows.
    void OnMatchMakeStarted();
    void OnMatchMakeFailed();
    bool keepsScreenAwake() const { return keepsScreenAwake_; }

private:
    bool keepsScreenAwake_ = false;
};

}  // namespace TBX::Online::Network
