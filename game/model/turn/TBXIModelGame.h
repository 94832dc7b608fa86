/*
 * Lets callers load a game, start or resume rounds and settle results without knowing the concrete
 * game class. One game input describes the whole game and one round input describes each round.
 * The moves go to the current round, not through this interface, and a round's result comes back
 * to the game through ApplyRoundResult.
 */
#pragma once
// A game of the turn model as the controller and the round see it.
#include <memory>

#include "game/model/turn/TBXIModelGameInput.h"
#include "game/model/turn/TBXIModelInputList.h"
#include "game/model/turn/TBXIModelParticipantList.h"
#include "game/model/turn/TBXIModelRound.h"
#include "game/model/turn/TBXIModelRoundInput.h"
#include "game/model/turn/TBXIModelRoundResult.h"

namespace TBX::Model {

class TBXIModelGame {
public:
    virtual ~TBXIModelGame() = default;

    virtual void ToggleLogs(bool log) = 0;
    virtual bool DoesTraceLogs() const = 0;
    virtual TBXIModelParticipantList& GetParticipants() = 0;
    virtual const TBXIModelParticipantList& GetParticipants() const = 0;
    virtual std::shared_ptr<TBXIModelGameInput> GetGameInput() const = 0;
    virtual std::shared_ptr<TBXIModelRoundInput> GetRoundInput() const = 0;
    // A plain pointer, unlike the shared inputs above, so the caller gains no ownership of the
    // round.
    virtual TBXIModelRound* GetCurrentRound() const = 0;
    virtual void LoadGame(std::shared_ptr<TBXIModelGameInput> gameInput) = 0;
    // Differs from StartNewRound by taking moves along with the round's description. The list is
    // const, yet the inputs it hands out are shared and mutable.
    virtual void LoadRoundWithInput(std::shared_ptr<TBXIModelRoundInput> roundInput,
                                    const TBXIModelInputList& moveInputs) = 0;
    virtual void StartNewRound(std::shared_ptr<TBXIModelRoundInput> rawRoundInput) = 0;
    virtual bool HasActiveGame() const = 0;
    virtual bool IsWaitingForInput() const = 0;
    virtual bool IsRoundOver() const = 0;
    virtual bool IsBetweenRounds() const = 0;
    virtual void OnRoundCompleted() = 0;
    virtual bool HasGameBeenWon() const = 0;
    // Whether a seat of this game and a seat of another game have the same
    // total score.
    virtual bool AreCurrentScoresForPlayerEqual(int playerIndex, int otherGamePlayerIndex,
                                                const TBXIModelGame& otherGame) const = 0;
    virtual bool NeedsToApplyRoundResult() const = 0;
    virtual void ApplyRoundResult(TBXIModelRoundResult& iResult) = 0;
};

}  // namespace TBX::Model
