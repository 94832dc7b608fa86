#pragma once
// The objective deals' header and no-more-moves box of the travel pattern:
// the header shows the goal with its progress and the theme's decorations;
// the box's texts say the objective, why it failed, and whether the next try
// is a retry of the same deal or a different (eased) deal.
#include <functional>
#include <string>
#include <string_view>

#include "events/travel/KVTTravelEventsServices.h"

namespace KVT::Objectives {
class KVTObjectiveHeaderTheme;
}

namespace KVT::Events::Travel {

// Shows the goal in the header; without a theme the decorations stay and
// the missing theme is logged.
void ShowPatternHeaderObjective(const KVTTravelEventsServices& services,
                                const Objectives::KVTObjectiveGoal& goal,
                                Objectives::KVTObjectiveHeaderTheme* theme);

// Out of moves, or the objective can no longer be met.
std::string PatternSoftFailDescription(const KVTTravelEventsServices& services);
// The goal's display text; "" (logged) without a goal.
std::string PatternObjectiveText(const Objectives::KVTObjectiveGoal* goal);
std::string PatternSoftFailBody(const KVTTravelEventsServices& services,
                                const Objectives::KVTObjectiveGoal* goal, bool retry);
// Fills the box (go back undoes the last move; the green button retries or
// deals anew through `onRetry`, its entry point the prefix followed by the
// button's name), reports and shows it, and returns it.
KVTTravelMessageBox ShowPatternNoMoreMovesBox(
    const KVTTravelEventsServices& services, const std::string& popupName, std::string body,
    bool retry, std::function<void()> onRetry,
    std::string_view entryPointPrefix = "ObjectiveNoMoreMovePrompt");

}  // namespace KVT::Events::Travel
