#pragma once
// What the goal toasts need of the goals feature and the toolbar above them,
// reached without naming them: the active goal of a slot, the toolbar's
// width, the bottom bar's height, the goals button's check marks and its
// badges. The app fills in what it has; a missing answer leaves that part
// out (no goal: a pending toast is dropped; no button: no fly-in).
#include <functional>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "ui/controls/toasts/KVTIToastGoal.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTGoalToastHost : public Common::KVTSingletonBehaviour<KVTGoalToastHost> {
public:
    // The goal in slot `index` (from 0), or none: the same object the goals
    // feature handed the slot's toast.
    std::function<const KVTIToastGoal*(int index)> getActiveGoalAtIndex;
    std::function<float()> toolbarWidth;
    std::function<float()> bottomBarHeight;
    // The header's settings button (its child 1 is the check) and the
    // toolbar's goals button (its child 0 is the check).
    std::function<Engine::Object*()> headerSettingsButton;
    std::function<Engine::Object*()> toolbarGoalsButton;
    // The toolbar's play button (its child 0 is what a toast flies into).
    std::function<Engine::Object*()> toolbarPlayButton;
    std::function<void()> showHeaderSettingsBadge;
    // Attaches the goals badge with the amount the UI manager would show.
    std::function<void()> attachToolbarGoalsBadge;
};

}  // namespace KVT::UI
