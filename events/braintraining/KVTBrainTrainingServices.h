#pragma once
// What the brain-training kind asks of the app around it beyond the events
// framework's own hooks: the game logic, the UI manager's screens, prompts
// and toasts, the user's settings, sounds, the events hub's screens, the
// notification settings, the app title and the remote-configuration
// activations. The composition root that places the kind fills these; an
// absent hook answers "nothing".
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace KVT::Events {
class KVTEventPlayfieldButtonToastConfig;
}

namespace KVT::Events::BrainTraining {

// The generic events prompt of the hub, as the kind fills it.
struct KVTBrainTrainingPromptRequest {
    std::string titleText, mainText, button1Text, button2Text;
    std::string image;
    bool showTimer = false, setYearText = false;
    std::string popupName, optionOneAnalytics, optionTwoAnalytics;
    bool showPlayButtonDecoration = false, playDefaultSound = true, checkBoxEnabled = false;
    std::function<void()> playAction, closeAction;
};

struct KVTBrainTrainingServices {
    // The game logic and the game manager.
    std::function<bool()> isGameInProgress;
    std::function<bool()> isWinningSequencePlaying;
    std::function<bool()> isGoalsDealInProgress;
    std::function<bool()> hasFinishedFirstUpdate;
    std::function<void(std::string_view)> setLastEntryPoint;
    std::function<std::string()> appTitle;
    // The user's settings.
    std::function<bool()> reducedAnimationsOn;
    std::function<bool()> audioOn;
    // The UI manager.
    // Dismisses every displayed view at once (nothing when none is).
    std::function<void()> dismissAllViewsImmediately;
    std::function<void()> setUIForAfterGame;
    std::function<void()> showPlayMenu;
    std::function<void()> showSettingsMenu;
    std::function<void()> showDealForfeitPopup;
    std::function<void(const KVTEventPlayfieldButtonToastConfig&)> queueToast;
    std::function<Engine::Vector2(Engine::Vector3)> worldToUISpace;
    // The events hub's screens beyond its interface.
    std::function<void(KVTBrainTrainingPromptRequest)> showEventsPrompt;
    std::function<void()> showEventsRewardCollection;
    std::function<void()> hubLogRewardEarnedAnalytics;
    std::function<void()> hubClearAllEventCards;
    std::function<std::string()> hubTimeLeftText;
    // A core audio hook by name ("brainEventPageMiniGameButton").
    std::function<void(std::string_view)> playAudioHook;
    // Runs the handler at every activation of fetched remote values (and
    // at once when they are already active).
    std::function<void(std::function<void()>)> subscribeRemoteConfigActivated;

    static bool Ask(const std::function<bool()>& f) { return f && f(); }
    static void Run(const std::function<void()>& f) {
        if (f) f();
    }
    void PlaySound(std::string_view hook) const {
        if (playAudioHook) playAudioHook(hook);
    }
};

}  // namespace KVT::Events::BrainTraining
