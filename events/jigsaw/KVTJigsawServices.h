#pragma once
// What the jigsaw kind asks of the app around it beyond the events
// framework's own hooks: the game logic, the UI manager's screens, popups and
// toasts, sounds, the player's standing and settings, the events hub's
// screens, the remote-configuration activations and the frame timers. The
// composition root that places the kind fills these; an absent hook answers
// "nothing".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {
class KVTEventPlayfieldButtonToastConfig;
}

namespace KVT::Events::Jigsaw {

// The generic events prompt of the hub, as the kind fills it.
struct KVTJigsawPromptRequest {
    std::string titleText, mainText, button1Text, button2Text, checkBoxText;
    std::string image;
    bool showTimer = false, setYearText = false;
    std::string popupName, optionOneAnalytics, optionTwoAnalytics;
    std::string optionOneCheckBoxAnalytics, optionTwoCheckBoxAnalytics;
    bool showPlayButtonDecoration = false, playDefaultSound = true, checkBoxEnabled = false;
    std::function<void()> playAction, closeAction;
    std::function<void(bool)> checkBoxCallback;
};

struct KVTJigsawServices {
    // The game logic.
    std::function<bool()> isGameInProgress;
    std::function<bool()> isWinningSequencePlaying;
    std::function<void(std::string_view)> setLastEntryPoint;
    std::function<bool()> isCurrentDealAnEventDeal;
    std::function<void()> dealNextGame;
    std::function<void()> dealNewWinnableDeal;
    // The UI manager.
    std::function<bool()> isPlayMenuDisplayed;
    std::function<void()> showPlayMenu;
    std::function<void()> setUIForAfterGame;
    std::function<void()> showHud;
    std::function<void()> hideHud;
    std::function<void(bool)> setUIInputEnabled;
    std::function<void(std::function<void()> onCollect)> showPieceEarnedPopup;
    std::function<void()> dismissPieceEarnedPopup;
    // The piece-earned popup exists and is not transitioning.
    std::function<bool()> isPieceEarnedPopupShownSteady;
    std::function<void(const KVTEventPlayfieldButtonToastConfig&)> queueToast;
    std::function<void()> sendBackgroundCameraToBack;
    std::function<void()> bringBackgroundCameraToFront;
    std::function<void()> dismissWinAnimationPopup;
    std::function<void()> showPlayfieldButton;
    // The in-game events button's container: its world centre and size;
    // false when the button has none.
    std::function<bool(Engine::Vector3& centre, Engine::Vector3& size)> playfieldButtonTarget;
    std::function<void()> showCloudSaveReminder;
    // The board screen: made from its template and shown; dismissed.
    std::function<void(const std::string& entryPoint)> showBoardScreen;
    std::function<void()> dismissBoardScreen;
    std::function<bool()> isBoardScreenShowing;
    // The player and the settings.
    std::function<bool()> isExistingUser;
    std::function<bool()> eventsEnabled;
    std::function<bool()> hasUserSettings;
    // The events hub's screens beyond its interface.
    std::function<void(KVTJigsawPromptRequest)> showEventsPrompt;
    std::function<bool()> hubShouldShowPlayfieldButton;
    std::function<bool()> hubHasPlayfieldButton;
    std::function<System::DateTime()> hubSuppressFeaturesDate;
    std::function<void()> hubLogRewardEarnedAnalytics;
    std::function<void()> hubHandlePlayfieldButtonPressed;
    std::function<std::string(bool withLabel)> hubTimeLeftText;
    // A core audio hook by name ("jigsawBoardAppears").
    std::function<void(std::string_view)> playAudioHook;
    // Runs the handler at every activation of fetched remote values.
    std::function<void(std::function<void()>)> subscribeRemoteConfigActivated;
    // Runs the action on the next frame.
    std::function<void(std::function<void()>)> nextFrame;
    // The English name of a text key, for analytics.
    std::function<std::string(std::string_view)> englishText;

    static bool Ask(const std::function<bool()>& f) { return f && f(); }
    static void Run(const std::function<void()>& f) {
        if (f) f();
    }
    void PlaySound(std::string_view hook) const {
        if (playAudioHook) playAudioHook(hook);
    }
};

}  // namespace KVT::Events::Jigsaw
