#pragma once
// What the daily challenges' screens ask of the layers above them: the view
// stack that builds their presentation tweens, the UI manager's play entry
// point, the game manager's month-expiry popup and frame-rate limiter, the
// notification settings page and the deal of the screen's default game. The
// UI manager that creates a screen hands them to its init operation.
#include <functional>

namespace Engine::UI {
class ScrollRect;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::Common {

struct KVTDailyChallengesScreenServices {
    // The view stack that builds presentation tweens (and shows the screens).
    UI::KVTUIManagerBaseCore* viewStack = nullptr;
    // The UI manager's OnDailyChallengesMenuPlayPressed.
    std::function<void()> onDailyChallengesMenuPlayPressed;
    // The game manager's AttemptDisplayDailyChallengeMonthExpirationPopup.
    std::function<void()> attemptDisplayMonthExpirationPopup;
    // Registers the owner's blocker with the frame-rate limiter (replacing
    // one it registered before) and takes it back; the limiter stays at full
    // rate while a blocker answers true.
    std::function<void(const void* owner, std::function<bool()> blocker)> addFrameRateBlocker;
    std::function<void(const void* owner)> removeFrameRateBlocker;
    // Has the frame-rate limiter keep the frame rate up while the scroll
    // view moves.
    std::function<void(Engine::UI::ScrollRect& scroll)> watchScrollView;
    std::function<void()> openNotificationSettings;
    // Deals a daily challenge from a description of type Daily with empty
    // information, not replaying the latest when all are complete.
    std::function<void()> dealDailyChallenge;
};

}  // namespace KVT::Common
