#pragma once
// What the incoming messages ask of the client's room state to decide
// whether they fit the moment: the server model's phase, the player map and
// the move the round waits for.
namespace TBX::Online::Network {

class TBXIOnlineNetworkRoomStateView {
public:
    virtual ~TBXIOnlineNetworkRoomStateView() = default;

    virtual bool HasServerModel() const = 0;
    virtual bool HasActiveGame() const = 0;
    virtual bool IsBetweenRounds() const = 0;
    virtual bool HasCurrentRound() const = 0;
    virtual bool HasPlayerMap() const = 0;
    virtual bool IsModelWaitingForInput() const = 0;
    virtual bool IsRoundWaitingForInputFrom(int seat) const = 0;
    virtual int GetRoundNextMoveIndex() const = 0;
};

// The four moments the messages name.
bool StateHasNoModel(const TBXIOnlineNetworkRoomStateView& state);
bool StateIsBetweenRounds(const TBXIOnlineNetworkRoomStateView& state);
bool StateIsInRound(const TBXIOnlineNetworkRoomStateView& state);
bool StateIsWaitingForMove(const TBXIOnlineNetworkRoomStateView& state, int seat, int moveIndex);

}  // namespace TBX::Online::Network
