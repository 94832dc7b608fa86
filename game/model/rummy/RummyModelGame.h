#pragma once
// One game of Rummy as pure data: the rules, the seats with their running
// scores, the round in progress and the rounds before it. Each finished
// round's score reaches the seats' totals once; the game is won by the seat
// that leads alone at or above the target score.
#include <memory>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelPhase.h"
#include "game/model/rummy/RummyModelPlayer.h"
#include "game/model/rummy/RummyModelPlayerScore.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyModelRoundResult.h"
#include "game/model/rummy/RummyModelRules.h"
#include "game/model/turn/TBXCardModelGame.h"

namespace Rummy::Model {

using RummyModelGameBase =
    TBX::Model::TBXCardModelGame<RummyModelGameInput, RummyModelRoundInput, RummyModelRules,
                                 RummyModelPlayer, RummyModelRound, RummyModelPhase,
                                 RummyModelInput, RummyModelRoundResult, RummyCardList>;

class RummyModelGame : public RummyModelGameBase {
public:
    RummyModelGame();
    ~RummyModelGame() override;

    // The turn model's load, then one seat per player of the rules whose
    // score is found in the game input at the time of asking; when the input
    // holds a score record per seat, the scored round index follows the
    // length of the recorded histories.
    void LoadGame(std::shared_ptr<TBX::Model::TBXIModelGameInput> gameInput) override;
    // Starts the round from its input and replays the inputs, then restores
    // the app user's arranged hand. A refused input fails with the turn
    // model's replay error and leaves the game as it was before the call:
    // the partly replayed round is dropped and the current round, the round
    // input, the scores and the seats are those of before.
    void LoadRoundWithInput(std::shared_ptr<TBX::Model::TBXIModelRoundInput> roundInput,
                            const TBX::Model::TBXIModelInputList& moveInputs) override;
    // A round input whose card order cannot deal the hands and the up-card
    // under the rules is refused (std::invalid_argument) before anything
    // changes; otherwise the turn model's start.
    void StartNewRound(std::shared_ptr<TBX::Model::TBXIModelRoundInput> rawRoundInput) override;
    void OnRoundCompleted() override;
    // Adds each seat's round score to its record.
    void ApplyRoundResult(TBX::Model::TBXIModelRoundResult& iResult) override;
    bool HasGameBeenWon() const override;
    bool AreCurrentScoresForPlayerEqual(int playerIndex, int otherGamePlayerIndex,
                                        const TBX::Model::TBXIModelGame& otherGame) const override;

    // The sole score leader at or above the target.
    bool HasGameBeenWonBySpecificPlayer(int playerIndex) const;
    // The seat with the highest total (ignoring one seat); on a shared lead
    // the app user is preferred, and outTie tells that the lead is shared.
    // -1 without rules.
    int GetCurrentScoreLeaderPlayerIndex(bool& outTie, int ignoredPlayerIndex) const;
    int GetScoreOfPlayerAheadOfSpecificOpponent(int playerIndex, int opponentIndex) const;
    // The game input's record of the seat, or the empty record.
    RummyModelPlayerScore& GetPlayerScore(int playerIndex) const;

    RummyModelGameInput* GetRummyGameInput() const { return currentGameInput.get(); }
    RummyModelRoundInput* GetRummyRoundInput() const { return currentRoundInput.get(); }

    template <typename T>
    static std::shared_ptr<T> MakeAction() {
        return std::make_shared<T>();
    }

    // Rounds are reported to a bot-analysis recorder only by the bot game
    // runner, which this game does not build; model copies clear it.
    bool doesGenerateAnalysis = false;

private:
    // LoadRoundWithInput on a game that holds no round yet.
    void LoadFirstRoundWithInput(std::shared_ptr<TBX::Model::TBXIModelRoundInput> roundInput,
                                 const TBX::Model::TBXIModelInputList& moveInputs);

    std::unique_ptr<RummyModelPlayerScore> emptyPlayerScore;
};

}  // namespace Rummy::Model
