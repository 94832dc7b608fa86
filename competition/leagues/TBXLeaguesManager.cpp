#include "competition/leagues/TBXLeaguesManager.h"

namespace TBX::Leagues {

void TBXLeaguesManager::ResumeGame() {
    if (gameLogic_ == nullptr) return;
    const bool leaguesGameOnTable = IsLeaguesGameActive() && gameLogic_->IsGameInProgress();
    if (leaguesGameOnTable && gameLogic_->IsRoundInProgress()) return;
    if (HasSuspendedLeaguesGameSaved() && suspendLogic_) {
        suspendLogic_->ResumeSuspendedLeaguesGame();
    } else if (leaguesGameOnTable) {
        gameLogic_->DealNewLeaguesRound();
    } else {
        // Another kind of game (or none) is on the table: a leagues round
        // would carry its scores on, so a leagues game of its own starts.
        gameLogic_->DealNewLeaguesGame();
    }
}

}  // namespace TBX::Leagues
