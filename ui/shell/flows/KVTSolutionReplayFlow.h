#pragma once
// "Show me how to win" from a leaderboard: refused while a deal is being
// dealt; otherwise the leaderboard closes, then the daily-challenge calendar
// when it is showing, and only then does play resume and the solution replay
// start, so the replay never runs under a closing screen.
#include <functional>

namespace KVT::UI {

struct KVTSolutionReplaySteps {
    std::function<bool()> isDealing;
    // Each dismissal runs its completion once the screen is gone.
    std::function<void(std::function<void()> done)> dismissLeaderboard;
    std::function<bool()> isCalendarShowing;
    std::function<void(std::function<void()> done)> dismissCalendar;
    std::function<void()> onBlockingViewDismissed;
    std::function<void()> replaySolution;
    std::function<void(const char* error)> logError;
};

// False when refused (a deal is being dealt).
bool RunSolutionReplay(const KVTSolutionReplaySteps& steps);

}  // namespace KVT::UI
