/*
 * Adds the card game's reset rules to a goal and keeps its count of rounds. New games, new rounds
 * and a leagues game's suspend and resume either clear the goal's stats or carry them over, and
 * these hooks act only while the goal is in progress. Suspend and resume work as a pair.
 */
#include "meta/achievements/TBXGoal.h"

#include <algorithm>

#include "competition/services/TBXILeaguesManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace TBX::Goals {

bool TBXGoal::IsGoalValidForSettings() const {
    // The order matters: instance() is used only once leagues are known to be enabled.
    if (excludeDuringLeaguesGame && TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled() &&
        TBX::Leagues::TBXILeaguesManager::instance()->IsCurrentDealLeaguesGame()) {
        return false;
    }
    return KVTGoal::IsGoalValidForSettings();
}

void TBXGoal::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTGoal::LoadMyData(reader);
    // Library templates carry no count. For a runtime goal a missing count reads as 1, a negative
    // one as 0.
    if (!runtimeInstance) return;
    numRoundsCompletedWhileInProgress =
        std::max(0, reader.GetInt(NUM_ROUNDS_COMPLETED_WHILE_IN_PROGRESS_KEY, 1));
}

void TBXGoal::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTGoal::SaveMyData(writer);
    if (runtimeInstance)
        writer.SetInt(NUM_ROUNDS_COMPLETED_WHILE_IN_PROGRESS_KEY,
                      numRoundsCompletedWhileInProgress);
}

void TBXGoal::OnNewGameStart() {
    // A progressive goal is cleared only if it asks for it, any other at each new game.
    if (IsOpen() && (!isProgressive() || resetProgressOnNewGame)) ResetGoalStats();
}

void TBXGoal::OnRoundStart() {
    if (IsOpen() && !isProgressive() && resetProgressOnNewRound) ResetGoalStats();
}

void TBXGoal::ResetIncompleteGoal() {
    if (IsOpen()) ResetGoalStats();
}

void TBXGoal::OnLeaguesGameSuspended() {
    if (!IsOpen()) return;
    if (!KeepsProgressAcrossGames()) {
        ResetGoalStats();
        return;
    }
    for (auto& stat : stats) {
        if (stat) stat->SuspendGoalProgressIfNeeded();
    }
}

void TBXGoal::OnLeaguesGameResumed(const KVT::Goals::KVTIGoalGameLogic* logic) {
    if (!IsOpen()) return;
    if (!KeepsProgressAcrossGames()) {
        ResetGoalStats();
        return;
    }
    for (auto& stat : stats) {
        if (stat) stat->ResumeSuspendedGoalProgressIfNeeded(logic);
    }
}

}  // namespace TBX::Goals
