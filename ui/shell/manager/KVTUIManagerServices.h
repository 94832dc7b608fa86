#pragma once
// What the UI manager needs of the app above it, given explicitly when the
// app creates the manager: the game manager's hooks, the game logic's state
// as the shell reads it, analytics and remote configuration. Every member is
// optional; a missing one makes its step do nothing (a query answers false
// or none).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundations/time/DateTime.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Engine {
class Camera;
}

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::UI {

class KVTICustomizePicker;

struct KVTUIManagerServices {
    using Params = std::map<std::string, std::string>;
    // The analytics services an event goes to, and parameters that keep their type.
    using Routing = Platform::AnalyticsServices;
    using TypedParams = Platform::TypedAnalyticsParameters;

    // Game manager.
    std::function<void()> pauseGameplayTimer;
    // The last view left the stack: play resumes.
    std::function<void()> onBlockingViewDismissed;
    std::function<bool(std::string_view key, bool fallback)> remoteBool;
    // The "ad params" switch of playfield banners.
    std::function<bool()> playfieldBannerAdEnabledByAdParams;
    std::function<bool()> isLoadingScreenVisible;
    std::function<void()> showMoreGamesPopup;
    // Sends the app to the background (the quit prompt); the app is not ended.
    std::function<void()> moveTaskToBack;
    // The app's title (the game manager's GetAppTitle).
    std::function<std::string()> appTitle;
    // The system's developer-options screen, and the app's own settings page.
    std::function<void()> openDeveloperOptions;
    std::function<void()> openAppSettings;
    // A customize picker was made and is about to be configured, so a
    // listener can follow its pages from the first one shown.
    std::function<void(KVTICustomizePicker& picker)> customizePickerCreated;

    // The user's handedness setting; the toolbar and header mirror for the left hand.
    std::function<KVTHandedness()> userHandedness;
    // Watches the handedness setting: the given handler runs on every change.
    std::function<void(std::function<void(KVTHandedness)> onChanged)> watchHandedness;
    // The ad manager's moment the ad parameters are ready: the given action
    // runs then (at once when they are ready already).
    std::function<void(std::function<void()> onReady)> whenAdParamsReady;
    // The user's reduced-animations setting: the plain victory banner.
    std::function<bool()> isReducedAnimationsEnabled;

    // The camera that draws the table (the game manager's game camera).
    std::function<const Engine::Camera*()> gameCamera;

    // Game logic, as the shell reads it.
    std::function<const Common::KVTDealBase*()> currentDeal;
    std::function<bool()> isGameInProgress;
    std::function<bool()> isDealing;
    std::function<bool()> isReplayRunning;
    std::function<void()> stopReplay;
    std::function<bool()> isWinningSequenceRunning;
    std::function<bool()> isAutoCompleteRunning;
    std::function<bool()> declinedAutoComplete;
    std::function<bool()> shouldGlowPlayButton;
    std::function<bool()> hasHintManager;
    std::function<void()> clearCardHighlights;
    std::function<void(bool visible)> setCardHighlightVisibility;
    // The playfield re-lays itself out for the space the UI leaves.
    std::function<void()> updateLayout;
    std::function<bool()> isPlayfieldBannerAdFeatureSupported;
    std::function<bool()> isMultiplayerMatchPlaying;
    // The playfield's scene object shows only while no full-screen view covers it.
    std::function<void(bool active)> setPlayfieldActive;
    std::function<void(std::string_view entryPoint)> setLastKnownEntryPoint;
    // Takes back the person's last move; whether the person has no move left.
    std::function<void()> performUndo;
    std::function<bool()> isOutOfMoves;
    std::function<void()> dealWelcomeBackGame;
    // The game logic skips its next interstitial ad.
    std::function<void()> setDontShowNextInterstitial;
    // The current game has been won (the daily streak's winning sequence).
    std::function<bool()> isCurrentGameWon;
    // A mini-game manager exists and one of its games is active.
    std::function<bool()> isMiniGameActive;
    // Where the playfield wants the header's floating button: a screen point
    // and a pivot preset; none without a game logic or a playfield.
    struct PlayfieldButtonPlacement {
        Engine::Vector2 screenPoint;
        int pivotPreset = 0;
    };
    std::function<std::optional<PlayfieldButtonPlacement>()> playfieldUIButtonPlacement;
    // Tells the mini-game manager, when there is one, that the screen changed.
    std::function<void()> miniGameScreenSizeChanged;
    // Badges every entry of the settings menu with this ID.
    std::function<void(std::string_view entryId)> badgeSettingsEntry;
    // Deals the next game (the streak's first-time prompt's play button).
    std::function<void()> dealNextGame;

    // Saves everything now under the account-switch cloud rule (before a sign-out).
    std::function<void()> saveAllForAccountSwitch;
    // The progression's chosen title gender (0 unknown, 1 female, 2 male).
    std::function<void(int gender)> setTitleGender;

    // Goals.
    std::function<bool()> isGoalsEnabled;
    std::function<bool()> goalsVisibleToUser;

    // Daily challenges, leaderboards and solution replay (game logic).
    std::function<void(System::DateTime day)> dealDailyChallenge;
    std::function<void(System::DateTime day, std::string_view entryPoint)>
        dealDailyChallengeAfterRV;
    // Resumes the current deal by dealing it again as it stands.
    std::function<void()> dealReplay;
    std::function<void()> dealNewRandomGame;
    // The current deal was dealt under other settings than the player's now.
    std::function<bool()> isCurrentDealOutOfSyncWithSettings;
    std::function<bool()> hasInternetReachability;
    std::function<void(std::shared_ptr<Common::KVTDealBase> deal)> replaySolutionForDeal;
    // The deal as a shared deal the leaderboard can keep (the current one).
    std::function<std::shared_ptr<Common::KVTDealBase>()> currentDealShared;
    // The game manager's player aliases (the nickname, then the anonymous
    // alias unless they are the same) and its anonymous alias.
    std::function<std::vector<std::string>()> playerAliases;
    std::function<std::string()> anonymousAlias;

    // Analytics: an event with text parameters, or with typed ones, to the
    // services of its routing, and the popup-shown event.
    std::function<void(Routing routing, std::string_view event, const Params& params)> logEvent;
    std::function<void(Routing routing, std::string_view event, const TypedParams& params)>
        logEventWithTypedParameters;
    std::function<void(std::string_view popupName, const Params& params)> firePopupShown;

    // Helpers that test presence.
    static bool Ask(const std::function<bool()>& query) { return query && query(); }
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
};

}  // namespace KVT::UI
