#pragma once
// The matchmaking lobby of one online game: it logs in, finds a match and a
// game server, and hands the game room its ticket. A lobby serves one game;
// its flags are never cleared. A concrete lobby runs the matchmaking.
#include <optional>
#include <string>

#include "engine/core/ScreenSleep.h"
#include "foundations/events/KVTEvent.h"
#include "online/protocol/TBXOnlineNetworkGameRoomTicket.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoomTicket.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkHandler;

class TBXOnlineNetworkLobbyRoom {
public:
    // The engine's screen sleep, kept off while a match is sought; it must
    // outlive the lobby.
    explicit TBXOnlineNetworkLobbyRoom(Engine::ScreenSleep& screenSleep)
        : screenSleep_(screenSleep) {}
    // A lobby that goes while it keeps the screen awake (its pending request
    // cancelled, so no failure comes) gives the screen back.
    virtual ~TBXOnlineNetworkLobbyRoom();
    TBXOnlineNetworkLobbyRoom(const TBXOnlineNetworkLobbyRoom&) = delete;
    TBXOnlineNetworkLobbyRoom& operator=(const TBXOnlineNetworkLobbyRoom&) = delete;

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

    // The screen stays awake while a match is sought: from here until the
    // room is assigned or matchmaking fails.
    void OnMatchMakeStarted();
    void OnMatchMakeFailed();

private:
    void SetKeepsScreenAwake(bool awake);

    Engine::ScreenSleep& screenSleep_;
    bool keepsScreenAwake_ = false;
};

}  // namespace TBX::Online::Network
