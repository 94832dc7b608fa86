#pragma once
// What a weekly event kind asks of the app around it beyond the events
// framework's own hooks, where every weekly kind asks the same: the game
// logic, the UI manager's play menu, HUD and toasts, the player's standing,
// the events hub's prompt and button, sounds and the remote-configuration
// activations. A kind extends this with its own screens. The composition
// root that places the kind fills these; an absent hook answers "nothing".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events {

class KVTEventPlayfieldButtonToastConfig;
class KVTIEventInstance;

// The generic events prompt of the hub, as a kind fills it.
struct KVTWeeklyEventPromptRequest {
    std::string titleText, mainText, button1Text, button2Text, checkBoxText;
    std::string image;
    bool showTimer = false, setYearText = false;
    // The event the prompt announces (its timer counts down to its end).
    std::shared_ptr<KVTIEventInstance> eventInstance;
    std::string popupName, optionOneAnalytics, optionTwoAnalytics;
    std::string optionOneCheckBoxAnalytics, optionTwoCheckBoxAnalytics;
    bool showPlayButtonDecoration = false, playDefaultSound = true, checkBoxEnabled = false;
    std::function<void()> playAction, closeAction;
    std::function<void(bool)> checkBoxCallback;
};

struct KVTWeeklyEventServices {
    // The game logic.
    std::function<bool()> isGameInProgress;
    std::function<bool()> isWinningSequencePlaying;
    std::function<void()> dealNextGame;
    std::function<void()> dealNewWinnableDeal;
    // The UI manager.
    std::function<bool()> isPlayMenuDisplayed;
    std::function<void()> showPlayMenu;
    std::function<void()> setUIForAfterGame;
    std::function<void()> showHud;
    std::function<void()> hideHud;
    std::function<void(const KVTEventPlayfieldButtonToastConfig&)> queueToast;
    std::function<void()> sendBackgroundCameraToBack;
    std::function<void()> bringBackgroundCameraToFront;
    // The player and the settings.
    std::function<bool()> isExistingUser;
    std::function<bool()> eventsEnabled;
    // The events hub's screens beyond its interface.
    std::function<void(KVTWeeklyEventPromptRequest)> showEventsPrompt;
    std::function<bool()> hubShouldShowPlayfieldButton;
    std::function<System::DateTime()> hubSuppressFeaturesDate;
    std::function<void()> hubLogRewardEarnedAnalytics;
    std::function<void()> hubHandlePlayfieldButtonPressed;
    // The reward collection holds a reward not yet seen.
    std::function<bool()> hubShouldBadgeRewardCollection;
    // The UI configuration: the template path of a named entry; empty when
    // not configured.
    std::function<std::string(std::string_view entry)> uiConfigurationPath;
    // Runs the action on the next frame.
    std::function<void(std::function<void()>)> nextFrame;
    // A core audio hook by name.
    std::function<void(std::string_view)> playAudioHook;
    // A core audio hook by name played a number of times (-1: until
    // stopped), answering the handle that fades and stops it; none when
    // nothing plays.
    std::function<std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>(std::string_view, int)>
        playAudioHookRequest;
    // Runs the handler at every activation of fetched remote values.
    std::function<void(std::function<void()>)> subscribeRemoteConfigActivated;

    static bool Ask(const std::function<bool()>& f) { return f && f(); }
    static void Run(const std::function<void()>& f) {
        if (f) f();
    }
    void PlaySound(std::string_view hook) const {
        if (playAudioHook) playAudioHook(hook);
    }
    // The sound with its handle; without the handle hook it plays once
    // through the plain one and none is answered.
    std::shared_ptr<KVT::UI::KVTISequenceAudioRequest> PlaySoundRequest(std::string_view hook,
                                                                        int timesToPlay = 1) const {
        if (playAudioHookRequest) return playAudioHookRequest(hook, timesToPlay);
        PlaySound(hook);
        return nullptr;
    }
    // The configured path of an entry, else the fallback.
    std::string PathOf(std::string_view entry, const std::string& fallback) const {
        std::string path = uiConfigurationPath ? uiConfigurationPath(entry) : std::string();
        return path.empty() ? fallback : path;
    }
};

}  // namespace KVT::Events
