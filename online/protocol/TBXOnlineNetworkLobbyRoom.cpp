/*
 * Handles what a lobby does around its matchmaking: the screen sleep setting, the progress flags
 * and the loading displays. A concrete lobby reports its progress here; an assignment sends the
 * ticket on to the game room, while a failure ends in the concrete lobby's LeaveLobby. The flags
 * decide what a later OnLobbyLeft still shows the user.
 */
#include "online/protocol/TBXOnlineNetworkLobbyRoom.h"

#include "online/protocol/TBXIOnlineNetworkAppAttachment.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"

namespace TBX::Online::Network {

namespace {
TBXIOnlineNetworkAppAttachment* AttachmentOf(const TBXOnlineNetworkHandler* handler) {
    return handler ? handler->appAttachment() : nullptr;
}
}  // namespace

TBXOnlineNetworkLobbyRoom::~TBXOnlineNetworkLobbyRoom() {
    // A lobby that never kept the screen awake leaves the setting alone.
    if (keepsScreenAwake_) SetKeepsScreenAwake(false);
}

void TBXOnlineNetworkLobbyRoom::SetKeepsScreenAwake(bool awake) {
    keepsScreenAwake_ = awake;
    screenSleep_.SetSleepTimeout(awake ? Engine::ScreenSleepTimeout::NeverSleep
                                       : Engine::ScreenSleepTimeout::SystemSetting);
}

void TBXOnlineNetworkLobbyRoom::JoinLobby(const TBXOnlineNetworkLobbyRoomTicket&) {
    // The ticket is not stored here; only the start is recorded.
    didStartLobbyRoom = true;
}

void TBXOnlineNetworkLobbyRoom::OnLobbyJoined() {
    OnLobbyJoinedEvent.Trigger();
}

void TBXOnlineNetworkLobbyRoom::OnLobbyJoinFailed() {
    LeaveLobby(false);
}

void TBXOnlineNetworkLobbyRoom::OnMatchMakeStarted() {
    SetKeepsScreenAwake(true);
}

void TBXOnlineNetworkLobbyRoom::OnMatchMakeFailed() {
    SetKeepsScreenAwake(false);
    LeaveLobby(false);
}

void TBXOnlineNetworkLobbyRoom::OnLobbyLeft(bool isUserCancel) {
    if (didCallOnLobbyLeft) return;
    // Set before anything is shown, so a second call, even one made from within the attachment's
    // calls below, does nothing.
    didCallOnLobbyLeft = true;
    auto* attachment = AttachmentOf(networkHandler);
    if (!attachment) return;
    attachment->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_LOOKING_FOR_MATCH);
    // Once a room is assigned the game goes on there, so leaving the lobby must neither stop that
    // loading display nor offer another try.
    if (didAssignGameRoom) return;
    attachment->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_ROOM_ASSIGNED);
    // The callback holds the attachment and not this lobby, so the lobby may be gone when the user
    // tries again, but the attachment must still exist.
    attachment->ShowMatchmakingTryAgainPopup(isUserCancel, mostRecentLobbyErrorCode,
                                             mostRecentLobbyErrorText.value_or(std::string()),
                                             [attachment] { attachment->StartNewOnlineGame(); });
}

void TBXOnlineNetworkLobbyRoom::OnRoomAssigned(const TBXOnlineNetworkGameRoomTicket& roomTicket) {
    // Set before the room is joined, so that a lobby left during the join already counts as a
    // success in OnLobbyLeft.
    didAssignGameRoom = true;
    SetKeepsScreenAwake(false);
    auto* attachment = AttachmentOf(networkHandler);
    if (attachment) {
        // The new loading display starts before the old one stops, which leaves no gap between
        // them.
        attachment->StartMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_ROOM_ASSIGNED,
                                            nullptr, false);
        attachment->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_LOOKING_FOR_MATCH);
    }
    if (networkHandler && networkHandler->gameRoom()) {
        networkHandler->gameRoom()->JoinRoom(roomTicket,
                                             TBXOnlineNetworkHandler::NUM_ROOM_JOIN_ATTEMPTS);
    }
    if (attachment) {
        attachment->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_LOOKING_FOR_MATCH);
    }
    OnGameAssignedEvent.Trigger();
}

}  // namespace TBX::Online::Network
