/*
 * Answers which phase the room state is in, each check starting from whether a server model exists
 * so that later questions are not asked without one.
 */
#include "online/protocol/TBXIOnlineNetworkRoomStateView.h"

namespace TBX::Online::Network {

bool StateHasNoModel(const TBXIOnlineNetworkRoomStateView& state) {
    return !state.HasServerModel();
}

bool StateIsBetweenRounds(const TBXIOnlineNetworkRoomStateView& state) {
    return state.HasServerModel() && state.HasActiveGame() && state.IsBetweenRounds() &&
           state.HasPlayerMap();
}

bool StateIsInRound(const TBXIOnlineNetworkRoomStateView& state) {
    return state.HasServerModel() && state.HasActiveGame() && state.HasCurrentRound() &&
           state.HasPlayerMap();
}

// Seat and move index must both match: if seat 1 is awaited for move 12, then (1, 13) and (0, 12)
// both give false.
bool StateIsWaitingForMove(const TBXIOnlineNetworkRoomStateView& state, int seat, int moveIndex) {
    return state.HasServerModel() && state.HasActiveGame() && !state.IsBetweenRounds() &&
           state.HasPlayerMap() && state.IsModelWaitingForInput() &&
           state.IsRoundWaitingForInputFrom(seat) && state.GetRoundNextMoveIndex() == moveIndex;
}

}  // namespace TBX::Online::Network
