#pragma once
// What the card game's goals screen asks of the layers above it: the badge
// counts of its tabs, the leagues' special opponent as the special tab shows
// it, and the tutorials and popups its info button opens. The card-game goals
// manager keeps them for the screen; the card-game UI manager fills them
// before it builds the screen. An unset hook answers 0, false or does nothing.
#include <functional>

namespace TBX::Goals {

struct TBXGoalsScreenServices {
    // The daily tab's badge: the UI manager's count without the special
    // opponent's share.
    std::function<int()> dailyTabBadgeCount;
    // The special opponent's badge count (asked while leagues and the
    // special-opponent capability are on).
    std::function<int()> specialOpponentBadgeCount;
    // The special-opponent manager has an opponent to show in the goals screen.
    std::function<bool()> hasSpecialOpponentToShow;
    // Marks the shown opponent's archive seen in the goals tab; true when it
    // had not been seen (the goals button's badge is then refreshed).
    std::function<bool()> markSpecialOpponentSeenInGoalsTab;
    std::function<void()> updateGoalsButtonBadge;
    // The achievements tutorial popup; onDone when it closes.
    std::function<void(std::function<void()> onDone)> showAchievementsTutorialPopup;
    // The special goals tutorial of the screen directory, shown; false when
    // the directory holds none.
    std::function<bool()> showSpecialGoalsTutorial;
    // The special opponent's reveal popup for the opponent of the goals
    // screen ("SpecialOpponentReveal").
    std::function<void()> showSpecialOpponentReveal;
};

}  // namespace TBX::Goals
