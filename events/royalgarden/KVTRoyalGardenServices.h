#pragma once
// What the royal garden kind asks of the app around it beyond every weekly
// kind's hooks: the game logic's hints, the UI manager's message box, the
// cans-earned screen, the win animation's popup and the game camera. The
// composition root that places the kind fills these; an absent hook answers
// "nothing".
#include <functional>
#include <string>
#include <string_view>

#include "events/framework/KVTWeeklyEventServices.h"
#include "game/base/services/KVTMessageBoxConfig.h"

namespace Engine {
class Component;
}

namespace KVT::Events::RoyalGarden {

// The generic events prompt of the hub, as the kind fills it.
using KVTRoyalGardenPromptRequest = KVTWeeklyEventPromptRequest;

struct KVTRoyalGardenServices : KVTWeeklyEventServices {
    // The game logic.
    std::function<void()> clearHints;
    // The UI manager.
    std::function<void(const Common::KVTMessageBoxConfig&)> showMessageBox;
    std::function<void()> showSettingsMenu;
    // The results block the screen counts its cans into, or none.
    std::function<void(std::function<void()> onCollect, Engine::Component* resultsScreenBlock)>
        showCansEarnedScreen;
    std::function<void()> dismissCansEarnedScreen;
    // The cans-earned screen exists and is not in its show animation.
    std::function<bool()> isCansEarnedScreenShownSteady;
    // The win animation's collection popup, dismissed when the cans fly.
    std::function<void()> dismissWinAnimationCollectionPopup;
    std::function<void(bool)> setGameCameraActive;
};

}  // namespace KVT::Events::RoyalGarden
