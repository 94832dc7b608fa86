/*
 * Chains two screen dismissals and the start of the replay through completion callbacks. Each step
 * may be unset: a missing dismissal is passed over and the chain runs straight on.
 */
#include "ui/shell/flows/KVTSolutionReplayFlow.h"

#include <memory>

namespace KVT::UI {

bool RunSolutionReplay(const KVTSolutionReplaySteps& steps) {
    if (steps.isDealing && steps.isDealing()) {
        if (steps.logError)
            steps.logError(
                "Attempting to press Show Me How to Win button while a game is being dealt.");
        return false;
    }
    // Shared: the steps outlive this call inside the dismissal completions.
    auto shared = std::make_shared<KVTSolutionReplaySteps>(steps);
    auto proceed = [shared] {
        if (shared->onBlockingViewDismissed) shared->onBlockingViewDismissed();
        if (shared->replaySolution) shared->replaySolution();
    };
    // The calendar is queried when this completion runs, not when the button is pressed, so the
    // answer is current once the leaderboard has gone.
    auto afterLeaderboard = [shared, proceed] {
        if (shared->isCalendarShowing && shared->isCalendarShowing() && shared->dismissCalendar)
            shared->dismissCalendar(proceed);
        else
            proceed();
    };
    if (shared->dismissLeaderboard)
        shared->dismissLeaderboard(afterLeaderboard);
    else
        afterLeaderboard();
    return true;
}

}  // namespace KVT::UI
