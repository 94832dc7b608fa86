/*
 * Owns the lobby, the game room and the game runner of one online game and passes calls on to
 * them. Setup has to come first: until then those pointers are empty, and the calls that need them
 * do nothing or answer false or null. A join goes from JoinLobby to the lobby, which on an
 * assignment comes back through its networkHandler pointer to reach the game room. Leaving
 * everything runs through the room, the runner's state and the lobby before listeners are told.
 */
#include "online/protocol/TBXOnlineNetworkHandler.h"

#include "foundations/engine_bound/KVTUtilDevice.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkGameRunner.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoom.h"

namespace TBX::Online::Network {

TBXOnlineNetworkHandler::TBXOnlineNetworkHandler() = default;

// The room goes first: it may still report its close to the runner.
TBXOnlineNetworkHandler::~TBXOnlineNetworkHandler() {
    gameRoom_.reset();
    lobbyRoom_.reset();
    gameRunner_.reset();
}

void TBXOnlineNetworkHandler::Setup(std::unique_ptr<TBXOnlineNetworkGameRunner> runner,
                                    std::unique_ptr<TBXOnlineNetworkLobbyRoom> lobby,
                                    std::unique_ptr<TBXOnlineNetworkGameRoom> room,
                                    TBXIOnlineNetworkAppAttachment* attachment) {
    gameRunner_ = std::move(runner);
    lobbyRoom_ = std::move(lobby);
    gameRoom_ = std::move(room);
    appAttachment_ = attachment;
    AttachHandler();
}

// A null part is skipped, so a handler can be set up without a lobby, for example.
void TBXOnlineNetworkHandler::AttachHandler() {
    if (gameRunner_) gameRunner_->networkHandler = this;
    if (lobbyRoom_) lobbyRoom_->networkHandler = this;
    if (gameRoom_) gameRoom_->networkHandler = this;
}

// The ticket lives only for this call, so a lobby that needs it later must copy it. Without a
// lobby the call is dropped.
void TBXOnlineNetworkHandler::JoinLobby(const std::string& playerId) {
    if (!lobbyRoom_) return;
    TBXOnlineNetworkLobbyRoomTicket ticket;
    ticket.playerId = playerId;
    ticket.parameters = GetLobbyConnectionParameters();
    lobbyRoom_->JoinLobby(ticket);
}

std::string TBXOnlineNetworkHandler::GetMultiroomServiceEndpoint() const {
    const TBXIOnlineGameManager* manager = TBXIOnlineGameManager::instance();
    return manager ? manager->configuration.multiroomService_GetConnectionEndpoint : std::string();
}

TBXOnlineJson TBXOnlineNetworkHandler::GetLobbyConnectionParameters() const {
    TBXOnlineJson parameters = TBXOnlineJson::object();
    parameters["clientVersion"] = GetVersionString();
    parameters["protocolVersion"] = 1;
    return parameters;
}

std::string TBXOnlineNetworkHandler::GetVersionString() const {
    std::string version = KVT::Common::KVTUtil::versionFull();
    // A version of "0" counts as none, just like an empty text; "1.4.2" passes unchanged.
    return version.empty() || version == "0" ? "0.0.0" : version;
}

void TBXOnlineNetworkHandler::LeaveLobby(bool isUserCancel) {
    if (lobbyRoom_) lobbyRoom_->LeaveLobby(isUserCancel);
}

void TBXOnlineNetworkHandler::LeaveGameRoom(bool consented) {
    if (gameRoom_) gameRoom_->LeaveRoom(consented);
}

void TBXOnlineNetworkHandler::LeaveAllRooms(bool consented) {
    if (gameRoom_) gameRoom_->LeaveRoom(consented);
    if (gameRunner_) gameRunner_->serverState().DeleteAll();
    // The lobby is told false whatever `consented` says: leaving all rooms does not count as the
    // user cancelling the search.
    if (lobbyRoom_) lobbyRoom_->LeaveLobby(false);
    OnLeaveAllRooms.Trigger();
}

bool TBXOnlineNetworkHandler::IsInGameRoom() const {
    return gameRoom_ && gameRoom_->IsConnectedToGame();
}

// Asks whether the runner's state holds a server model, not whether there is a connection, so the
// answer can differ from IsInGameRoom.
bool TBXOnlineNetworkHandler::IsOnlineGameInAnActiveGameRoom() const {
    return gameRunner_ && gameRunner_->serverState().HasServerModel();
}

TBXOnlineNetworkGameRoomTicket* TBXOnlineNetworkHandler::GetGameRoomTicket() const {
    // Points into the room itself, so the pointer must not be kept beyond the room's life.
    return gameRoom_ ? &gameRoom_->ticket : nullptr;
}

std::string TBXOnlineNetworkHandler::PrintMessage(const TBXOnlineNetworkMessage* message) {
    return Network::PrintMessage(message);
}

void TBXOnlineNetworkHandler::LogException(const std::string& name, const std::string& reason,
                                           const std::exception& exception) {
    // The three texts are joined without separators, so the caller supplies the spacing: "Join", "
    // failed: " and "timeout" give "Join failed: timeout".
    LogError(name + reason + exception.what(), {});
}

}  // namespace TBX::Online::Network
