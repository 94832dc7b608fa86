#pragma once
// What the daily challenges' screens ask of the layers above them: the UI
// manager's play and tutorial entry points, the game manager's month-expiry
// popup and frame-rate limiter, the notification settings page and the deal
// of the screen's default game. The UI manager that creates a screen fills
// them; an unset hook does nothing.
#include <cstdint>
#include <functional>

namespace Engine::UI {
class ScrollRect;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::DailyChallenges {

struct KVTDailyChallengesScreenServices {
    // The view stack that builds presentation tweens (and shows the screens).
    UI::KVTUIManagerBaseCore* viewStack = nullptr;
    // The UI manager's OnDailyChallengesMenuPlayPressed.
    std::function<void()> onDailyChallengesMenuPlayPressed;
    // The game manager's AttemptDisplayDailyChallengeMonthExpirationPopup.
    std::function<void()> attemptDisplayMonthExpirationPopup;
    // Registers a blocker with the frame-rate limiter (answers its id) and
    // removes it; the limiter stays at full rate while a blocker answers true.
    std::function<std::int32_t(std::function<bool()>)> addFrameRateBlocker;
    std::function<void(std::int32_t)> removeFrameRateBlocker;
    // Keeps the frame rate up while the scroll view moves.
    std::function<void(Engine::UI::ScrollRect*)> watchScrollView;
    std::function<void()> openNotificationSettings;
    // Deals a daily challenge from a description of type Daily with empty
    // information, not replaying the latest when all are complete.
    std::function<void()> dealDailyChallenge;
};

}  // namespace KVT::DailyChallenges
