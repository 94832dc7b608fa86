#pragma once
// The card-game game manager: the frame loop that drives every manager, its
// first update (a list of named steps, retried after a failure), the per-frame
// fan-out, the load and save chains, and pause, focus and quit.
//
// The first update is retried from the step that threw: the steps that already
// ran (listeners, timers, start events, data loads) are not run a second time,
// so a retry cannot subscribe a listener twice or log a start event twice.
//
// Every manager callback is guarded: an exception is logged and the frame (or
// chain) goes on with the next manager.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/KVTAppManagers.h"
#include "app/KVTScreenOrientation.h"
#include "app/TBXSubManagers.h"
#include "app/prompts/KVTDarkModePrompt.h"
#include "app/prompts/KVTDisableDarkModePrompt.h"
#include "app/prompts/KVTPrivacyPolicy.h"
#include "app/prompts/KVTPromptServices.h"
#include "app/prompts/KVTTapMovePrompt.h"
#include "app/prompts/KVTTermsOfServiceUpdatePrompt.h"
#include "app/prompts/KVTThemeEvents.h"
#include "app/prompts/KVTUpdateAppPrompt.h"
#include "app/prompts/KVTUserTrackingPopup.h"
#include "app/services/KVTAndroidInstallReferrer.h"
#include "app/services/KVTPerformanceReporter.h"
#include "app/services/KVTPlatformSchemeStrings.h"
#include "engine/backend/DeepLinks.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIDailyChallengesIntroPrompter.h"
#include "game/base/services/KVTILinkHandler.h"
#include "game/base/services/KVTISurveyPrompter.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "platform/system/KVTScreenOrientationService.h"
#include "services/remoteconfig/KVTFirebaseRemoteConfig.h"
#include "services/support/KVTAdParamsSurveyDataProvider.h"
#include "services/support/KVTSurveyPrompter.h"
#include "ui/framework/popups/KVTDailyChallengeMonthExpirationNotification.h"

namespace Engine {
class Object;
class Texture;
}  // namespace Engine
namespace Engine::Net {
class HttpClient;
}
namespace KVT::Common::Nickname {
class KVTNickname;
}
namespace Engine::UI {
class ScrollRect;
}
namespace TBX::Common {
class TBXGameLogic;
}
namespace TBX::Leagues {
struct TBXLeaguesParticipantDefinition;
}
namespace TBX::Content {
struct TBXLocStringConfiguration;
}
namespace TBX::Stats {
class TBXStatistics;
}
namespace KVT::Platform {
class KVTIEmailSupport;
class KVTIHelpdeskProvider;
class KVTILaunchIntent;
}  // namespace KVT::Platform

namespace KVT::Common {

struct TBXUserSettings;

class TBXGameManager : public KVTGameManagerBase, public KVTISaveable, public KVTILinkHandler {
public:
    // The build environment: this build is the production one, so the debug
    // aids (the time scale, the environment in the version label) are off.
    enum class KVTEnvType : std::int32_t { Local = 0, Dev = 1, Test = 2, Stage = 3, Prod = 4 };
    static constexpr KVTEnvType ENV = KVTEnvType::Prod;
    static constexpr bool DEBUG = ENV == KVTEnvType::Local;
    static std::string_view EnvName(KVTEnvType env);
    // Scales both time steps of a frame, only in a debug build.
    float debugTimeScale = 1.0f;
    // The scene's debug label, hidden at the first update.
    Engine::Object* debugLabel = nullptr;

    // Game time never advances by more than this in one frame.
    static constexpr float MAX_DELTA_GAME_TIME = 0.2f;
    static constexpr float LOADING_SCREEN_AD_PARAMS_TIMEOUT = 2.0f;
    // The project's version, from the build.
    static constexpr std::string_view APP_VERSION = RUMMY_APP_VERSION;
    // The name of the scene object that carries the game manager.
    static constexpr std::string_view OBJECT_NAME = "GameManager";

    struct Step {
        std::string name;
        std::function<void()> run;
    };

    explicit TBXGameManager(std::string storageFolder);
    ~TBXGameManager() override;

    // The per-frame loop, with the engine's raw frame time.
    void Frame(float rawDeltaTime);

    // The remote "ad params" (none until an ad manager provides them).
    KVTAdParamLookup adParams;
    KVTTermsOfServiceUpdatePrompt termsOfServicePrompt{
        [this](std::string_view key) { return adParams ? adParams(key) : std::nullopt; }};
    KVTUpdateAppPrompt updateAppPrompt{
        [this](std::string_view key) { return adParams ? adParams(key) : std::nullopt; }};

    // What the prompts need of the UI; the app fills it once its UI manager
    // exists (until then no prompt can show).
    KVTPromptServices promptServices;
    // The survey invitation's message box is the prompts' one.
    KVTSurveyPrompter::Services surveyPromptServices{
        [this] { return promptServices.CanShow(); },
        [this](KVTMessageBoxConfig box) { promptServices.Show(std::move(box)); }};
    KVTPrivacyPolicy privacyPolicyPrompt{promptServices};
    KVTDarkModePrompt darkModePrompt{promptServices};
    KVTDisableDarkModePrompt disableDarkModePrompt{promptServices};
    KVTUserTrackingPopup userTrackingPopup{promptServices, [this](std::string_view key) {
                                               return adParams ? adParams(key) : std::nullopt;
                                           }};
    // Seasonal theme prompts, active only when the scene gives seasons.
    KVTThemeEvents themeEventPrompts{promptServices};
    std::optional<KVTThemeEventSpecifications> themeEventSpecifications;
    bool seasonalPromptNotificationsEnabled() const {
        return themeEventPrompts.inGameNotificationsEnabled;
    }
    // No code of this game creates one; every call site skips it.
    std::unique_ptr<KVTTapMovePrompt> tapMovePrompt;
    // The install-referrer reader: none unless a game manager's factory makes
    // one (this game's does not).
    std::unique_ptr<KVTAndroidInstallReferrer> installReferrer;
    virtual std::unique_ptr<KVTAndroidInstallReferrer> CreateAndroidInstallReferrer() {
        return nullptr;
    }
    // A non-empty referrer goes to the link manager as an install-referrer link.
    virtual void OnInstallReferrerDataReceived(const std::string& referrer);
    // The user's tap-to-move choice, for the tap-move prompt.
    virtual KVTTapToMoveOption tapToMoveOption() const { return KVTTapToMoveOption::Auto; }

    // Start-up prompts: at most one a pass, in a fixed order. A feature's own
    // prompt is reached through an attempt registered under its name (true
    // when it showed); a name with no attempt is a feature this game lacks.
    void SetPromptAttempt(std::string_view name, std::function<bool()> attempt);
    // The daily-streak hub at start-up (the UI manager's): true when it
    // opened; it calls the given callback when the hub is dismissed.
    std::function<bool(std::function<void()> onDismissed)> attemptShowDailyStreakHubStartup;
    void ShowBeforeStartupPrompts(std::function<void()> onPromptsDismissed);
    virtual bool ShouldShowOSNotificationPromptStartup();
    void ShowOSNotificationPromptStartup(std::function<void()> onPromptDismissed);
    void AttemptToShowStartupPrompts();
    virtual bool ShowStartupPrompts();
    bool TryShowPlayMenuOnStartUp();
    bool ShouldShowPrivacyPolicyPrompt() const { return !privacyPolicyPrompt.hasShown; }
    bool AttemptToShowUserTrackingPopup(std::function<void()> onPopupDismissed,
                                        bool shouldShowPrePopup);
    // The maker's other app promoted, once a day has passed since the install
    // and a burst campaign is configured.
    bool AttemptToShowGetXPopup() override;
    virtual bool AttemptToShowNewFeaturesPopups();
    bool AttemptToShowOrientationLockSettingRemovedPopup();
    bool AttemptToShowRevertedCustomizationPopup();
    bool AttemptToShowDarkModePopup();
    bool AttemptToShowDisableDarkModePopup();
    virtual bool AttemptToShowCardBackRewardPopup();
    // False without a daily challenges manager; otherwise the month-expiration
    // warning (made on first use) decides whether it shows.
    bool AttemptDisplayDailyChallengeMonthExpirationPopup() override;
    void DailyStreakHubStartupWasDismissed();
    bool AttemptShowDailyStreakHubStartup();
    // Resume prompts (on every return from the background).
    virtual bool CanShowResumePrompts();
    bool ShowResumePrompts() { return AttemptToShowCardBackRewardPopup(); }
    // True while a screen covers the table (resume prompts wait).
    std::function<bool()> isViewDisplayed;
    // The loading screen's background still covers the app.
    std::function<bool()> isLoadingBackgroundVisible;
    std::function<bool()> isGameInProgress;
    // Another of the maker's apps is installed (none can be on this platform).
    std::function<bool(std::string_view appId)> isAppInstalled;
    // Unlocks a card-back reward with its popup; true when it did.
    std::function<bool(std::string_view rewardKey)> unlockCardBackReward;
    bool canShowPlayMenuOnStartUpWhenNoDealInProgress = false;
    bool cardBackPrompted = false;
    bool orientationLockSettingWasReset = false;

    // The framework's game manager when it is a card-game one, and its game
    // logic seen as a card-game logic; none otherwise.
    static TBXGameManager* tbxInstance() {
        return dynamic_cast<TBXGameManager*>(KVTGameManagerBase::instance());
    }
    static TBX::Common::TBXGameLogic* tbxGameLogic();
    // The game manager's user settings as the card-game layer's, none
    // without a card-game game manager.
    static TBXUserSettings* baseUserTBXSettings();
    virtual TBXUserSettings* tbxUserSettings() { return nullptr; }

    // --- Sub-managers ---
    // Attached by the game at the first update (before the data is loaded),
    // then driven by their contracts after the framework's own managers.
    template <typename Item>
    void AddSubManager(Item& item) {
        subManagers.Add(item);
    }
    template <typename T>
    T* GetSubManager() {
        return subManagers.Get<T>();
    }
    bool hasAttachedSubManagers() const { return subManagers.attached; }
    TBXSubManagers subManagers;
    // The store of permanent visual rewards, saved, loaded and merged with
    // this manager's data (its save contracts); the app makes it.
    std::unique_ptr<KVTIVisualCustomizationUnlockableRewards> visualCustomizationUnlockableRewards;
    // The card-game statistics: the records the app keeps when it gives
    // them, else the game logic's when they are card-game statistics, else
    // none.
    TBX::Stats::TBXStatistics* GetStatistics() const;
    // The app's card-game records, when the game logic's statistics are a
    // front that forwards to them.
    TBX::Stats::TBXStatistics* statisticsRecords = nullptr;
    // The game's card-game text keys (from the scene's data asset).
    const TBX::Content::TBXLocStringConfiguration* locStringConfiguration = nullptr;
    const TBX::Content::TBXLocStringConfiguration* GetLocStrings() const {
        return locStringConfiguration;
    }
    // The game's emoji name, translated; empty without a configuration or key.
    std::string GetGameEmojiRepresentation() const;

    // The avatar and emote art of the other style: the choice is stored, the
    // loaded bundle art released, the avatars composed again and the emote
    // art reloaded.
    void ReloadAvatarAssetsFromStyleSwap(bool switchingToModernStyle);
    // Every shown avatar composed again, and the emotes' art reloaded in the
    // new style (set by the screens that show them).
    std::function<void()> updateAllAvatars;
    // Told once the first update is done, before a held launch link acts
    // (a link may deal a game at once); set by the app.
    std::function<void()> onFirstUpdateDone;
    std::function<void()> reloadEmoteAssets;

    // --- App-wide services ---
    static constexpr float FRAME_RATE_LIMITER_RESET_AMOUNT_ON_SCROLL = 0.1f;
    // Every movement of the list gives the full frame rate back for 0.1 s;
    // the list's earlier value-changed listeners are removed.
    void FrameRateLimiterObserveScrollRect(Engine::UI::ScrollRect& scrollRect) override;
    // The frame-rate limiter's update (the limiter among the managers, when
    // attached); the game runs it last in every frame.
    void UpdateFrameRateLimiter(KVTTimeVals timeVals);
    // The limiter's rate dropped or came back: deferred analytics go out
    // only while the rate is lowered, and only while the app plays.
    void HandleFrameRateLimiterStarted();
    void HandleFrameRateLimiterStopped();

    // Customer support: the helpdesk service when the scene has one, else
    // e-mail support on old devices or the inactive-support notice.
    Platform::KVTIHelpdeskProvider* helpshiftProvider = nullptr;
    Platform::KVTIEmailSupport* emailCustomerServiceManager = nullptr;
    void IsCustomerServiceResponseWaiting(std::function<void(bool waiting)> callback);
    void ShowHelpshiftFromSettings();
    // The settings' FAQ links: one section or one FAQ of the helpdesk; the
    // inactive-support notice while there is no helpdesk service.
    void ShowFAQSection(std::string_view section);
    void ShowFAQPage(std::string_view publishId);
    void ShowHelpshiftInactiveWarning();
    // The Android developer option that ends activities in the background.
    std::function<bool()> isDontKeepActivitiesEnabled;
    std::function<void()> showDontKeepActivitiesPrompt;
    // Badges of the settings menu's entries and of the settings button.
    std::function<void(std::string_view entryId)> removeSettingsEntryBadge;
    std::function<void()> hideSettingsButtonBadge;

    // The store and the maker's pages, opened outside the app.
    virtual std::string GetAppStoreID() const = 0;
    void LaunchAppStorePage();
    void ShowMoreGamesStorePage();
    void ShowMoreGamesPopup();
    void ShowQuorvantWebpage();
    void ShowPrivacyPolicy();
    void ShowQuorvantTermsOfService();
    std::string GetVersionDescriptionLabel() const;

    // The plug-in's answers: the picked image's source and preview paths
    // joined by ",-,", and the nickname dialog's Base64 name.
    void OnImagePickerSucceeded(std::string_view sourcePathAndPreviewPath);
    void OnImagePickerFailed(std::string_view message);
    std::function<void(const std::string& source, const std::string& preview)> onImagePicked;
    std::function<void(const std::string& message)> onImagePickerFailed;
    // The dialog's answers go to the nickname dialog flow.
    void OnNicknameDialogConfirmed(std::string_view encodedNickname);
    void OnNicknameDialogCancelled(std::string_view error);
    // The player's public nickname, made at the start over the Android
    // record; its text is the `nickname` record the game logic reads, and
    // it is saved with the game manager's own data.
    std::unique_ptr<KVT::Common::Nickname::KVTNickname> nicknameManager;

    // Downloads an image; the callback gets the texture named after the
    // address's file name, or none and the error.
    using ImageDownloaded =
        std::function<void(std::shared_ptr<Engine::Texture> texture, const std::string& error)>;
    void DownloadImage(const std::string& imageUrl, ImageDownloaded callback,
                       bool nonReadable = false);
    Engine::Net::HttpClient* http = nullptr;

    // The player's aliases.
    std::string GetPlayerAlias() const { return nickname.nickname; }
    static std::string GetAnonymousAlias() { return "."; }
    std::vector<std::string> GetPlayerAliases() const;
    bool PlayerHasValidAlias() const { return nickname.HasValidNickname(); }
    std::string GetAppTitleForNotifications() const { return GetAppTitle(); }
    System::DateTime GetFreshInstallDateTime() const override { return freshInstallDateTime; }

    // Daily analytics (install to now, last run to now, install to last run).
    void CheckForDailyEvents();
    virtual void DoDailyEvents(System::TimeSpan sinceInstall, System::TimeSpan sinceLastRun,
                               System::TimeSpan installToLastRun);
    virtual void FireAnalyticsEvents(System::TimeSpan sinceInstall, System::TimeSpan sinceLastRun,
                                     System::TimeSpan installToLastRun);
    // Crash-report keys once analytics are ready.
    void OnAllAnalyticsInitialized();
    // The crash-report keys, then online play's support keys where online
    // play is enabled.
    virtual void UpdateFabricKeyValues();
    virtual void UpdateCrashReporterKeyValues();
    // The event service's user id (empty until it has one).
    std::function<std::string()> eventServiceUserId;

    // The settings menu is about to show: its list is refreshed (the game
    // adds its own entries' rules).
    void UpdateSettingsMenu() override;
    std::function<void()> refreshSettingsListView;
    // A view that kept the table waiting was dismissed (nothing here; the
    // game resumes its table).
    virtual void OnBlockingViewDismissed() {}

    // Fixed answers of the framework.
    bool ShouldShowPremiumGemIcons() const { return true; }
    virtual int GetAvatarOffsetIndex() const { return 0; }
    virtual bool ShouldAttemptToShowCPXLoadingViewNextSession() const { return false; }
    // The current leagues tier's participants, for the avatar the next
    // loading screen shows (set with the leagues; unset, none is chosen).
    struct LeaguesTierParticipant {
        const TBX::Leagues::TBXLeaguesParticipantDefinition* definition = nullptr;
        bool isHumanPlayer = false;
    };
    std::function<std::vector<LeaguesTierParticipant>()> currentLeaguesTierParticipants;
    bool iosNicknameUsesGameCenter() const { return false; }
    bool iOSNicknameRequiresMigration() const { return false; }
    bool DoesAppSupportAndroidFullscreenSetting() const { return false; }
    bool ShouldShowStatusBarByDefault() const { return false; }
    virtual void OnInternalBannerAdClicked(std::string_view bannerAdClicked);

    // --- Screen orientation ---
    // The lock follows the user's orientation setting; an ad, a scoring or a
    // preview may lock the orientation it has and restore it afterwards.
    virtual KVTScreenOrientation GetSupportedScreenOrientation() const {
        return KVTScreenOrientation::Auto;
    }
    virtual void StoreSupportedScreenOrientation(KVTScreenOrientation) {}
    // The user settings' full-screen choice.
    virtual bool StoredAndroidFullscreenSetting() const { return true; }
    virtual void StoreAndroidFullscreenSetting(bool) {}
    void SetSupportedScreenOrientation(KVTScreenOrientation orientation);
    void LockScreenOrientation(KVTScreenOrientation orientation, bool restore);
    void RestoreScreenToSupportedOrientation(bool restore);
    void RememberRestoreOrientation();
    Platform::KVTScreenOrientationService* orientationService = nullptr;
    // The view stack's layout is portrait now; the screen's orientation now
    // (the last one asked for when unset).
    std::function<bool()> isUIPortrait;
    std::function<Platform::KVTScreenOrientationRequest()> currentScreenOrientation;
    Platform::KVTScreenOrientationRequest restoreOrientation =
        Platform::KVTScreenOrientationRequest::Portrait;

    // The platform's API level (none on the desktop: no focus-loss save).
    std::function<int()> androidApiLevel;
    // Set on the scene object: going to the background or quitting clears
    // every scheduled local notification and schedules them again.
    bool OptInRefreshNotificationsOnPause = false;

    // The survey invitation (over the remote ad params) and the daily-challenge
    // introduction, made when the game manager starts.
    std::unique_ptr<KVTISurveyPrompter> surveyPrompter;
    std::unique_ptr<KVTIDailyChallengesIntroPrompter> dailyChallengesIntroPrompter;
    // The month-expiration warning over its services, made while loading or at
    // the first attempt when a daily challenges manager exists; none without.
    std::unique_ptr<UI::Popups::KVTIDailyChallengeExpirationServices>
        dailyChallengeExpirationServices;
    std::unique_ptr<UI::Popups::KVTDailyChallengeMonthExpirationNotification>
        dailyChallengeMonthExpirationNotification;
    // The player's facts the survey data reads from this manager.
    KVTAdParamsSurveyDataProvider::PlayerFacts SurveyPlayerFacts() const;

    // --- The back key ---
    // Pressed: hold-to-undo starts when the back key undoes, else the app goes
    // to the background. Released: one undo unless a hold-undo already ran.
    virtual void OnAndroidBackButtonPressed();
    virtual void OnAndroidBackButtonReleased();
    // The key's state this frame, from the engine's input (unset: no key).
    std::function<bool()> backKeyWentDown;
    std::function<bool()> backKeyHeld;
    bool wasBackButtonPressed = false;
    virtual bool BackButtonUndoSetting() const { return false; }

    // --- Full screen, window insets and the engine's splash screen ---
    // The Android full-screen choice is offered only where the game supports
    // it (this one does not), above API level 18 with a soft navigation bar.
    bool ShouldShowAndroidFullscreenSetting() const;
    bool GetAndroidFullscreenSetting() const { return StoredAndroidFullscreenSetting(); }
    void SetAndroidFullscreenSetting(bool fullscreen);
    void RestoreAndroidFullscreenSetting();
    std::string GetAndroidFullscreenSettingAnalyticDescription() const;
    std::function<bool()> isAndroidSoftNavigationBar;
    std::function<void(bool fullscreen)> setEngineFullscreen;
    // The plug-in's new window insets: the UI lays out again for a changed
    // text, except while an ad shows (that notice is not kept).
    void AndroidWindowInsetsChanged(std::string_view insets);
    // The UI lays out again after `delay` seconds (nothing calls it here).
    void ResizeAfterTimeDelay(float delay);
    // The engine's start-up splash has finished: the orientation lock and
    // the full-screen choice are applied.
    virtual void OnEngineSplashScreenDismissed();
    std::function<bool()> isEngineSplashScreenFinished;
    bool engineSplashScreenDismissed = false;

    // --- Launch from a notification ---
    // The launch intent's "data" extra, taken once: JSON object data goes to
    // the link manager and the smart scheduler, and a notification's id is
    // reported as clicked. Runs two frames after the first update and on
    // every resume; empty, non-JSON or non-object data is ignored.
    static constexpr int NOTIFICATION_LAUNCH_FRAME_DELAY = 2;
    void HandleLaunchFromNotification();
    virtual void FireLocalNotificationClicked(
        const std::map<std::string, std::string, std::less<>>& userInfo);
    Platform::KVTILaunchIntent* launchIntent = nullptr;

    // --- Low memory and frame performance ---
    // The system warned of low memory: the performance reporter counts it
    // (when recording) and the UI manager may show its warning.
    void HandleLowMemory();
    // Switched on by the remote params, fed every frame of the loop.
    KVTPerformanceReporter* performanceReporter = &KVTPerformanceReporter::instance();

    // --- Loading-screen dismissal ---
    // The loading screen has faded out: the resources nothing holds are
    // released three frames later, the scheduled sign-in runs half a second
    // later, then OnLoadingScreenDismissed.
    void HandleLoadingScreenGone();
    static constexpr int LOADING_SCREEN_MEMORY_CLEANUP_FRAMES = 3;
    static constexpr float LAUNCH_AUTHENTICATION_DELAY = 0.5f;
    // Asks the UI manager to offer the playfield banner ad.
    virtual void OnLoadingScreenDismissed();
    // Signs in to the game service after `delay` seconds when a sign-in is
    // scheduled and the service is switched on; otherwise tells the
    // data-rights manager that nobody signed in.
    void AuthenticateUserIfScheduled(bool authenticateFromLaunch, float delay);
    void OnSilentLaunchAuthentication(bool success);
    // A retried sign-in's answer: a failure is counted in the stored
    // "NumberTimesUserAuthenticationFailedAtLaunch" (nothing retries here).
    void OnAuthenticationRetry(bool success);
    bool userAuthenticationScheduled = false;

    // The scene has been built: the link the app was opened with is handled
    // at once, links that arrive while it runs are handled as they come, and
    // the survey and daily-challenge introduction prompters are made; the
    // game then checks that its required managers are there.
    virtual void OnStart();
    Engine::DeepLinkSubscription deepLinkSubscription;
    // Set on the scene object: the app's name for the maker's event service
    // (the Android store's production value is used).
    KVTPlatformSchemeStrings qvesApplicationName;
    // Engine lifecycle. The pause notice runs OnPause then the background
    // save, or OnResume on coming back; repeated notices are ignored.
    void OnPause(bool paused);
    // The managers' pause handling: notifications, analytics, the view
    // being dismissed, the game logic.
    virtual void OnPause();
    // The managers' resume handling: the server time, sign-in, analytics, the
    // game logic, the daily challenges and goals, a launch from a
    // notification, notifications, the resume prompts, cloud save.
    virtual void OnResume();
    void OnFocus(bool focused);
    void OnQuit();

    // The texture packing check's report: the check is done whatever its
    // outcome; a check that needed two tries or more is reported.
    void OnTexturePackerFunctionalityChecked(bool available, int numTries, float secondsPassed);
    static constexpr int SYSTEM_CHECK_FRAMES = 20;
    Engine::Object* systemCheckHost = nullptr;
    bool doSystemsNeedToBeChecked = true;
    bool hasTexturePackerCheckBeenCompleted = false;
    // Only a first start waits for the ad params before the loading screen goes.
    bool ShouldWaitForAdParamsToDismissLoadingScreen() const {
        return !hasEverPerformedATTPromptStartupDelay;
    }
    // Reads the store from disk and runs the load chain (or the migration of
    // older data when the game needs one); a missing or unreadable store is
    // a fresh install.
    void LoadUserData();
    void LoadPreferences(KVTIStorageReader& reader);
    // Loads the privacy-policy flag alone (nothing calls it in this game).
    void InitializePrivacyPolicyPrompt(KVTIStorageReader& reader);
    // The migration hooks: this game never migrates.
    virtual bool NeedsDataMigration() { return false; }
    virtual bool NeedsDataRemigration(KVTIStorageReader&) { return false; }
    virtual void MigrateUserData() {}
    virtual void OnRemigrationComplete() {}
    // Writes the markers of a user migrated from the native app.
    void SetOnNativeMigrationFlags(KVTIStorageWriter& storage);
    // The player asked for their data to go: every save, preference and
    // cached copy is deleted, account and notifications are reset, the
    // third-party SDKs stop; with allowSaving false nothing is saved again.
    void SetSavingIsAllowed(bool allow) { savingIsAllowed = allow; }
    void DeleteGameData(bool allowSaving);
    void DeleteThirdPartyData();
    // The remote ad params have arrived: on a first start this dismisses the
    // loading screen if the time-out has not already done it.
    void OnAdParamsReady();
    // The ad params' share of the game manager (the loading-screen tips, the
    // dark-mode, playfield-banner and event-service switches), then rewarded
    // ads for the leagues' rematch when leagues and ads are on.
    virtual void HandleAdParamsReady();
    // First-update steps over the ad manager (none: nothing to wait for):
    // the remote-configuration switches read from the ad params once they
    // arrive, then the remote-configuration wrapper started once the
    // app-services client has (at once when it already has); and the
    // ad-params handling and the loading screen's dismissal registered.
    void SetupRemoteConfig();
    void AddAdParamsReadyCallbacks();
    // The managers read their remote-configuration values at the first
    // update: the weekly and travel-souvenir events (when the app has them),
    // the UI manager, the ad manager and the game logic, then the
    // card-game readers as a first run and again after every later
    // activation of fetched values.
    virtual void LoadFirebaseRemoteConfigValue();
    // The card-game readers of newly activated remote values (isFirstRun:
    // the values at start): the game logic, the card-game UI manager, the
    // dynamic events and the player-profile manager, in that order.
    void OnRemoteConfigValuesActivated(bool isFirstRun);
    // The remote switch reader the player-profile manager is given (unset:
    // the profile keeps what it was given).
    std::function<bool(std::string_view key, bool defaultValue)> remoteConfigBool;

    // The managers, and the named actions the steps call (start events,
    // ad initialisation...) that their systems register.
    KVTAppManagers managers;
    // A name that no step runs is refused with std::invalid_argument (a
    // misspelt action would never run); so is a prompt attempt's.
    void SetAction(std::string_view name, std::function<void()> action);
    // The names of the actions the steps run and of the prompt attempts the
    // prompts ask for; a step that asks for another throws std::logic_error.
    // A game manager that adds steps adds their names.
    virtual bool IsActionName(std::string_view name) const;
    virtual bool IsPromptAttemptName(std::string_view name) const;

    // Names of the steps, in order, of the first update and of one frame's
    // fan-out; the order is part of the contract.
    std::vector<std::string> FirstUpdateStepNames();
    std::vector<std::string> UpdateStepNames();

    // Read-only state of the loop.
    bool initialized() const { return isInitialized; }
    bool isPaused = false;
    bool dismissLoadingScreen = false;
    std::uint32_t numFailedInitializations = 0;
    KVTTimeVals lastDoUpdateTimeVals;
    float fps = 0.0f;
    System::DateTime gameBootDateTime;

    // Loaded and saved bookkeeping.
    bool isFreshInstall = false;
    bool isExistingUser = false;
    // Expires with the manager: callbacks handed to longer-lived services check it.
    std::shared_ptr<int> aliveToken = std::make_shared<int>(0);
    bool isMigratedNativeUser = false;
    bool hasEverPerformedATTPromptStartupDelay = false;
    bool enabledQVESAnalyticsForSession = true;
    bool playfieldBannerAdEnabledByAdParams = true;
    bool showDarkModePromptToNewUsers = false;
    bool firebaseRemoteConfigEnabled = true;
    bool firebaseRemoteConfigUseLocalDefaults = false;
    // The second remote configuration's client, created with the manager;
    // its fallback cache is saved with the manager's own keys.
    std::unique_ptr<KVTFirebaseRemoteConfig> firebaseRemoteConfig =
        std::make_unique<KVTFirebaseRemoteConfig>();
    bool statusBarShown = false;
    std::int32_t realDaysPlayedSinceLastUpdate = 0;
    std::int32_t numberTimesUserAuthenticationFailedAtLaunch = 0;
    System::DateTime freshInstallDateTime, currVersionInstallDateTime, gameLastRanDateTime,
        lastRealDayPlayed, migratedDate;
    std::string lastAppVersionRan, oldestAppVersionRan, migratedVersion;

    // --- Launch links and support restores ---
    // A link the app was opened with or received while running: valid launch
    // links are handled; a restore that comes before the first update has
    // finished waits in its pending pair and is applied once after it.
    void HandleDeepLink(std::string_view link);
    virtual void LaunchUrl(std::string_view url);
    virtual void AttemptPendingRestore();
    // Checks a multi restore against the configured salt and offers its pairs.
    void AttemptMultiRestoreFromUrl(std::string data, std::string_view hash);
    // Offers verified pairs to the events hub and the leagues; true when any used them.
    virtual bool AttemptMultiRestore(
        const std::map<std::string, std::string, std::less<>>& parameters);
    // Logs where the app was launched from ("LaunchSource"); nothing calls it here.
    void LaunchSource(std::string_view source);
    // The link manager's deep links named "c": on a fresh install the
    // campaign that brought the player is logged; otherwise the link waits.
    KVTLinkManager::LinkStatus AttemptHandleLink(KVTLinkManager::PendingLink& pendingLink,
                                                 KVTLinkManager::HandlingContext context) override;
    void LogCampaignInstallEvent(
        const std::map<std::string, std::string, std::less<>>& queryParameters);
    static constexpr std::string_view CAMPAIGN_LINK_KEY = "c";
    // The restores that came before the first update, value and check.
    std::string pendingProgressionRestoreCode, pendingProgressionRestoreHash;
    std::string pendingPuzzleRestoreCode, pendingPuzzleRestoreHash;
    std::string pendingWinningAnimPackRestoreCode, pendingWinningAnimPackRestoreHash;
    std::string pendingMultiRestoreCode, pendingMultiRestoreHash;
    std::string pendingWeeklyEventsBadgeCollectionRestoreCode,
        pendingWeeklyEventsBadgeCollectionRestoreHash;
    std::string pendingDailyStreakRestoreCode, pendingDailyStreakRestoreHash;
    std::string pendingUnlockableRewardsRestoreCode, pendingUnlockableRewardsRestoreHash;

    // Saves asked for by the loop's own events (background, quit).
    std::int32_t quitSaves = 0;

    // The cloud chain: a newer cloud copy merged into every manager, the
    // export for the other edition, the account switch's reset, and the
    // current deal cleared.
    void MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData) override;
    void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) override;
    void ResetPlayerAccountData();
    virtual void ClearCurrDeal();
    // The unlockable rewards that cross-promotion grants: none here.
    virtual std::set<std::string> GetCrossPromoUnlockableRewardNames() const { return {}; }

    // Cloud save is there when its manager is attached and switched on.
    bool IsCloudSaveAvailable() const { return managers.FindEnabled("KVTCloudSaveManager"); }
    // The cloud-save manager's load of the latest cloud copy and save to the
    // cloud under a rule (set with the manager).
    std::function<void(CloudSaveType cloudRules)> cloudSaveLoadLatestAndSaveToCloud;
    void LoadLatestAndSaveToCloud(CloudSaveType cloudRules) override;

    // KVTISaveable: the whole chain, as the save store sees it.
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

protected:
    // The framework's steps of the first update (load, remote configuration,
    // timers, the app rater schedule, the frame-rate limiter).
    void AppendFrameworkFirstUpdate(std::vector<Step>& steps);
    // The framework's steps of one frame.
    void AppendFrameworkUpdate(std::vector<Step>& steps);

    // The user settings' share of the cloud chain, and whether this game
    // has emotes.
    virtual void MergeUserSettingsFromCloud(KVTIStorageReader&, KVTIStorageReader&) {}
    virtual void ResetUserSettingsAccountData() {}
    virtual bool EmotesSupported() const { return false; }
    // The style choice of the user settings, and the avatar manager's
    // composed avatars dropped.
    virtual void StoreUsingModernStyleAssets(bool) {}
    virtual void DropCachedAvatars() {}
    // The game's sub-managers, attached once at the start of the first update.
    virtual void AttachRequiredSubManagers() {}
    // Run at the end of every save: the avatar the next loading screen shows.
    virtual void SaveLoadingScreenAvatarData();
    // The sub-managers' share of the first update and of one frame.
    void SubManagersFirstUpdate();
    void SubManagersUpdate(KVTTimeVals timeVals);

    virtual std::vector<Step> BuildFirstUpdate() = 0;
    virtual std::vector<Step> BuildUpdate() = 0;
    // The user settings, saved and loaded at their place in the framework's chain.
    virtual KVTISaveable* userSettingsSaveable() { return nullptr; }
    // After a migration the user settings read their orientation again.
    virtual void LoadSupportedOrientationAfterMigration() {}
    // The loaded status-bar choice is applied (the settings record it).
    virtual void SetStatusBarState(bool shown) { statusBarShown = shown; }
    // The remote params have arrived: the managers that read them take theirs.
    virtual void OnAdParamsReceived() {}
    // The subclass chains after the framework's keys.
    virtual void LoadGameData(KVTIStorageReader&) {}
    virtual void SaveGameData(KVTIStorageWriter&) {}
    virtual void OnFirstUpdateFinished();
    virtual void OnFreshInstall();
    virtual void OnNewVersion();
    // Starts the start-up checks (texture packing, up to 20 frames); they
    // must end by setting hasTexturePackerCheckBeenCompleted. Without an
    // object to run on there is nothing to check. The loop calls it until
    // one call returns without throwing.
    virtual void DoSystemChecks();
    bool HaveSystemChecksBeenCompleted() const { return hasTexturePackerCheckBeenCompleted; }

    // A step that gives the named manager its first update, when attached.
    Step FirstUpdateOf(std::string_view manager);
    // A step that updates the named manager (only when enabled), when attached.
    Step UpdateOf(std::string_view manager, const KVTTimeVals* timeVals);
    // The named attempt's answer (false when none is registered or it threw).
    bool Attempt(std::string_view name);
    // A step that runs the named action, when one is registered.
    Step Action(std::string_view name);
    void LoadManager(std::string_view name, KVTIStorageReader& reader, bool requireEnabled);
    void SaveManager(std::string_view name, KVTIStorageWriter& writer, bool requireEnabled);
    // The month-expiration warning, made when a daily challenges manager
    // exists and there is none yet; none without the manager.
    UI::Popups::KVTDailyChallengeMonthExpirationNotification* DailyChallengeMonthExpiration();

    // The time values of the frame being updated.
    KVTTimeVals frameTimeVals_;
    // The first-update steps of the platform's start-up services: the app-set
    // id lookup and the maker's event service.
    void SetStartupServiceActions();
    void CreateNicknameManager();

private:
    // Runs one step of the save chain; an exception is logged and remembered,
    // and the chain goes on so every manager is still asked.
    template <typename F>
    void SaveGuarded(std::string_view name, F&& f);
    void RunFirstUpdate();
    void DismissLoadingScreen();
    // The dismissal was asked for: logged with whether the ad params had
    // come, then the before-start-up prompts.
    void HandleLoadingScreenDismissed();
    bool adParamsReceived_ = false;
    // The card-game remote-value readers follow the activations.
    bool remoteConfigReadersSubscribed_ = false;
    void SaveFrameworkData(KVTIStorageWriter& writer);
    void LoadFrameworkData(KVTIStorageReader& reader);
    // The feature managers' share of the framework's load and save.
    void LoadFeatureManagers(KVTIStorageReader& reader);
    void SaveFeatureManagers(KVTIStorageWriter& writer);
    // Going to the background or quitting, when the scene asks for it.
    void RefreshNotificationsIfOptedIn();

    std::map<std::string, std::function<void()>, std::less<>> actions_;
    std::map<std::string, std::function<bool()>, std::less<>> promptAttempts_;
    std::string saveChainFailure_;
    std::vector<Step> firstUpdate_;
    std::vector<Step> update_;
    std::size_t firstUpdateNext_ = 0;
    int notificationLaunchFrames_ = 0;
    int lowMemorySubscription_ = 0;
    bool firstUpdateBuilt_ = false;
    float timeSinceFirstUpdateBegan_ = -1.0f;
    int fpsFrameCount_ = 0;
    float fpsDeltaTime_ = 0.0f;
};

}  // namespace KVT::Common
