#pragma once
// What an online-capable game logic offers the online session: the turn
// timers, forfeiting, dealing from the room's seeds, showing the room's
// actions and moves, rebuilding a round, and its players. No game logic of
// this game implements it.
#include <cstdint>
#include <memory>
#include <vector>

namespace TBX::Model {
class TBXIModelGame;
class TBXIModelAction;
class TBXIModelInput;
class TBXIModelGameInput;
class TBXIModelRoundInput;
class TBXIModelInputList;
}  // namespace TBX::Model
namespace TBX::Bots {
class TBXIBotDefinition;
}
namespace TBX::Online::Network {
struct TBXOnlineNetworkTimer;
}

namespace TBX::Online {

class TBXIOnlineGameLogic {
public:
    virtual ~TBXIOnlineGameLogic() = default;
    virtual void StartTurnTimer(int appSeat, const Network::TBXOnlineNetworkTimer& timer) = 0;
    virtual void StopAllTurnTimers() = 0;
    // Ends the current game as forfeited.
    virtual void CallOnGameForfeited() = 0;
    virtual bool DealNewOnlineGame(std::int32_t seed) = 0;
    virtual bool DealNewOnlineRound(std::int32_t seed) = 0;
    virtual TBX::Model::TBXIModelGame* GetAppModelForOnline() = 0;
    // True while the action is being shown.
    virtual bool HandleActionFromOnline(const TBX::Model::TBXIModelAction& action) = 0;
    virtual bool HandleReceivedInputFromOnline(const TBX::Model::TBXIModelInput& input) = 0;
    // The seat (app numbering) must move now.
    virtual void HandlePlayerWaitingForInputFromOnline(int appSeat) = 0;
    virtual void HandleReadyForRoundFromOnline(bool animate) = 0;
    // Rebuilds the current round from the game, the round and every move.
    virtual bool ReloadRoundWithNewInputForOnline(const TBX::Model::TBXIModelRoundInput& round,
                                                  const TBX::Model::TBXIModelGameInput& game,
                                                  const TBX::Model::TBXIModelInputList& inputs) = 0;
    virtual std::uint32_t GetLevelNumberForOnline() const = 0;
    virtual void UpdateLevelNumbersForOnline() = 0;
    virtual void RefreshReadyStatusVisualsForOnline(const std::vector<int>& readyAppSeats) = 0;
    // The players are known by their seat: whether the seat is played, and
    // the user's seat.
    virtual bool HasPlayerForOnline(int appSeat) const = 0;
    virtual int GetHumanPlayerIndexForOnline() const = 0;
    virtual const TBX::Bots::TBXIBotDefinition* GetBotDefinitionForOnline(bool isTheUser) = 0;
};

}  // namespace TBX::Online
