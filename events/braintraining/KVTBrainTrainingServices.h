#pragma once
// What the brain-training kind asks of the app around it beyond every
// weekly kind's hooks: the game manager's state and entry point, the user's
// settings, the UI manager's views, popups and point positions, the events
// hub's reward collection, cards and time text, and the app title. The
// composition root that places the kind fills these; an absent hook answers
// "nothing".
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "events/framework/KVTWeeklyEventServices.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::Events::BrainTraining {

// The generic events prompt of the hub, as the kind fills it.
using KVTBrainTrainingPromptRequest = KVTWeeklyEventPromptRequest;

struct KVTBrainTrainingServices : KVTWeeklyEventServices {
    // The game logic and the game manager.
    std::function<bool()> isGoalsDealInProgress;
    std::function<bool()> hasFinishedFirstUpdate;
    std::function<void(std::string_view)> setLastEntryPoint;
    std::function<std::string()> appTitle;
    // The user's settings.
    std::function<bool()> reducedAnimationsOn;
    std::function<bool()> audioOn;
    // The UI manager: it makes, shows and dismisses the page, the first-time
    // overlay and the toast (none of them without it).
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
    // Dismisses every displayed view at once (nothing when none is).
    std::function<void()> dismissAllViewsImmediately;
    std::function<void()> showSettingsMenu;
    std::function<void()> showDealForfeitPopup;
    std::function<Engine::Vector2(Engine::Vector3)> worldToUISpace;
    // Has the UI manager look again at which views are covered.
    std::function<void()> checkForUIVisibility;
    // The events hub's screens beyond its interface.
    std::function<void()> showEventsRewardCollection;
    std::function<void()> hubClearAllEventCards;
    std::function<std::string()> hubTimeLeftText;
};

}  // namespace KVT::Events::BrainTraining
