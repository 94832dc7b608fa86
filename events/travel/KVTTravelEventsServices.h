#pragma once
// What the travel events manager asks of the app around it beyond the events
// framework's own hooks: the game logic, the map and its screens, the in-game
// header, prompts and message boxes, sounds, analytics, rewarded videos and
// the player's settings. The composition root that places the kind fills
// these; an absent hook answers "nothing" (false, none, no call).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "events/framework/KVTEventManagerServices.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenServices.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace KVT::Goals {
class KVTIGoalGameLogic;
}
namespace KVT::Objectives {
class KVTObjectiveGoal;
}

namespace KVT::Events::Travel {

// One button of a message box.
struct KVTTravelPopupButton {
    std::string label;
    std::string buttonName;
    // "Grey", "Green" or "Blue".
    std::string colour;
    std::function<void()> onPressed;
};

// A message box as the kind fills it; the UI manager shows it.
struct KVTTravelMessageBox {
    std::string title, body, image;
    std::string popupName;
    bool cancelable = true;
    KVTTravelPopupButton button1, button2;
    bool button2Shown = true;
};

// The events hub's prompt as the kind fills it.
struct KVTTravelPromptRequest {
    std::string titleText, mainText, button1Text, button2Text, checkBoxText;
    std::string image;
    // A picture loaded for this prompt alone (the blocker's), shown instead
    // of `image`.
    std::shared_ptr<Engine::Sprite> imageSprite;
    bool showTimer = false, setYearText = false;
    std::string popupName, optionOneAnalytics, optionTwoAnalytics;
    // The check box's analytics names when the box is shown with either option.
    std::string optionOneCheckBoxAnalytics, optionTwoCheckBoxAnalytics;
    bool showPlayButtonDecoration = false, playDefaultSound = true, checkBoxEnabled = false;
    std::function<void()> playAction, closeAction;
    std::function<void(bool)> checkBoxCallback;
};

struct KVTTravelEventsServices {
    using Params = std::map<std::string, std::string>;

    // The game logic.
    std::function<bool()> isGameInProgress;
    std::function<bool()> isReplaying;
    std::function<bool()> isWinningSequencePlaying;
    std::function<bool()> isOutOfMoves;
    std::function<const Goals::KVTIGoalGameLogic*()> goalGameLogic;
    std::function<void()> clearCurrentDeal;
    // Deals the current objective's deal as a travel game.
    std::function<void()> dealTravelEventGame;
    // Deals the current deal again as a replay.
    std::function<void()> replaySameDeal;
    // Turns the current deal into a random one and deals it again.
    std::function<void()> replayAsRandomDeal;
    std::function<void()> loseGame;
    std::function<void()> undoLastMove;
    std::function<void(std::string_view)> setLastKnownEntryPoint;
    std::function<void()> setDontShowNextInterstitial;
    std::function<bool()> hasFinishedFirstUpdate;
    // A goals deal is in progress (playing on would forfeit it).
    std::function<bool()> isGoalsDealInProgress;
    // The UI manager; its input switch is what the manager's input lock
    // turns.
    std::function<void(bool)> setUIInputEnabled;
    std::function<void(bool)> setHUDButtonInteraction;
    std::function<bool()> isAnyViewDisplayed;
    std::function<void()> dismissAllViewsImmediately;
    std::function<bool()> isPlayMenuDisplayed;
    std::function<void()> showPlayMenu;
    std::function<void()> setUIForAfterGame;
    std::function<void(KVTTravelMessageBox)> showMessageBox;
    std::function<void(std::function<void()> onConfirm)> showDealForfeitPopup;
    std::function<void()> showCloudSaveReminder;
    std::function<void()> showPlayfieldButton;
    std::function<void()> hidePlayfieldButton;
    // The view stack the map screen and its popups are shown on; none: the
    // map is never shown.
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
    // What the map screen and the world-space map ask of the app; the
    // manager adds its own answers (music, input, the blocker's questions).
    UI::KVTEventsHubSagaMapScreenServices mapScreenServices;
    KVTEventsHubSagaMapServices mapServices;
    // The events hub's screens beyond its interface.
    std::function<void(KVTTravelPromptRequest)> showEventsPrompt;
    // The hub's reward collection at the current year's page.
    std::function<void()> showEventsRewardCollection;
    std::function<std::string()> hubTimeLeftText;
    std::function<void()> hubLogRewardEarnedAnalytics;
    // The in-game header's objective.
    std::function<void(const Objectives::KVTObjectiveGoal&, bool achieved)> showHeaderObjective;
    std::function<void(const Objectives::KVTObjectiveGoal&)> updateHeaderProgress;
    std::function<void(std::shared_ptr<Engine::Sprite>, std::shared_ptr<Engine::Sprite>)>
        setHeaderDecorations;
    // A core audio hook by name ("sagaMapOpen", "victorySound").
    std::function<void(std::string_view)> playAudioHook;
    // Analytics, rewarded videos and the internal links.
    std::function<void(std::string_view event, const Params& params)> logAnalyticsEvent;
    std::function<void(std::string_view popupName)> logPopupShown;
    std::function<std::int32_t()> rewardedVideosWatchedThisSession;
    std::function<bool()> areRewardedVideosEnabled;
    std::function<bool()> isAdBusy;
    std::function<void()> activateRewardedAds;
    std::function<void(const std::string& location, const std::string& rewardType,
                       std::int32_t amount, std::function<void()> onRewarded)>
        offerRewardedVideo;
    // A framework text key's English text (analytics names events in
    // English); the key itself without it.
    std::function<std::string(std::string_view key)> englishText;
    // The player's settings.
    std::function<bool()> isAudioOff;
    std::function<bool()> hasUserSettings;
    std::function<bool()> eventsEnabled;

    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
    static bool Ask(const std::function<bool()>& f) { return f && f(); }
};

}  // namespace KVT::Events::Travel
