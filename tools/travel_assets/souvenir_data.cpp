#include "souvenir_data.h"

#include <fstream>

// The refresh hour, the levels the blocker holds in every event, the goal
// that finds the tokens, how the event music starts (faded in, from where it
// stopped), and the token animation (seconds, scale factors and
// easing numbers of the tween engine's list).
void WriteSouvenirConfiguration(const std::filesystem::path& file) {
    std::ofstream(file) << R"({
  "eventRefreshHour": 0,
  "blockedLevels": [7, 17, 27],
  "blockerLevelsDistance": 10,
  "tokenGoalId": 500,
  "tokenGoalText": "TRAVEL_SOUVENIR_FIND_TOKENS",
  "musicStartValues": {"fadeIn": true, "fromTheBeginning": false},
  "tokenAnimationParameters": {
    "flareTapDelay": 0.0, "flareDragDelay": 0.0, "flareDuration": 0.3, "flareOpacityEasing": 14,
    "coinGrowTapDelay": 0.05, "coinGrowDragDelay": 0.0, "coinGrowDuration": 0.2,
    "coinGrowEndScale": 1.35, "coinGrowEasing": 20,
    "finalCoinGrowDuration": 0.45, "finalCoinGrowEndScale": 2.4, "finalCoinGrowEasing": 20,
    "finalCoinGrowPositionEasing": 21,
    "finalCoinShrinkDelay": 0.25, "finalCoinShrinkDuration": 0.2, "finalCoinShrinkEndScale": 1.2,
    "finalCoinShrinkEasing": 19,
    "coinFlyDelay": 0.05, "coinFlyDuration": 0.55, "coinFlyEndScale": 0.45,
    "coinFlyScaleEasing": 0, "coinFlyPositionEasing": 21, "finalCoinFlyDelay": 0.1,
    "gameWonDelay": 0.3
  }
}
)";
}
