#pragma once
// A daily goal of a card game: reset rules for new games and rounds, the
// leagues game's suspend and resume, and a count of rounds played on it.
#include "meta/goals/KVTGoal.h"

namespace TBX::Goals {

class TBXGoal : public KVT::Goals::KVTGoal {
public:
    static constexpr std::string_view NUM_ROUNDS_COMPLETED_WHILE_IN_PROGRESS_KEY =
        "NumRoundsWhileInProgress";

    bool IsGoalValidForSettings() const override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    virtual void OnLeaguesGameSuspended();
    virtual void OnLeaguesGameResumed(const KVT::Goals::KVTIGoalGameLogic* logic);
    void OnNewGameStart();
    void OnRoundStart();
    void ResetIncompleteGoal();

    bool resetProgressOnNewGame = false;
    bool resetProgressOnNewRound = false;
    bool excludeDuringLeaguesGame = false;
    std::int32_t numRoundsCompletedWhileInProgress = 0;

protected:
    TBXGoal() = default;
    TBXGoal(const TBXGoal&) = default;

private:
    bool IsOpen() const { return currentGoalState() == KVT::Goals::GoalState::InProgress; }
    // Progress that runs across games and survives a set-aside leagues game.
    bool KeepsProgressAcrossGames() const {
        return isProgressive() && !resetProgressOnNewGame && !resetProgressOnNewRound;
    }
};

}  // namespace TBX::Goals
