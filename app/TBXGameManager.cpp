/*
 * Runs the whole game from one call per frame: start-up checks first, then an ordered list of
 * first-update steps, then a second list of steps on each later frame. Subsystems are found by
 * name in a registry of managers and a table of actions, and a step whose target is absent does
 * nothing. One load chain and one save chain pass a reader or writer through the framework's
 * fields, the sub-managers and the game. A failing part of a save lets the others write but makes
 * the save as a whole fail. Pausing, losing focus and quitting lead to saves under different
 * conditions.
 */
#include "app/TBXGameManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/KVTGuardedCallback.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/services/TBXILeaguesManager.h"
#include "content/assets/KVTLoadingCPXDataStoreAccess.h"
#include "content/assets/KVTLoadingCPXView.h"
#include "content/assets/KVTTextHintsLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/cards/KVTTexturePackerFunctionalityCheck.h"
#include "content/localization/TBXLocStringConfiguration.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTStorageException.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTLinkManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "game/controller/tbx/TBXGameLogic.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/analytics/KVTFirebaseHandler.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/system/KVTLowMemoryNotice.h"
#include "player/profile/KVTNickname.h"
#include "player/profile/KVTNicknameConfig.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/statistics/TBXStatistics.h"
#include "services/analytics/KVTAnalyticsManager.h"
#include "ui/menus/leaderboards/KVTLeaderboardController.h"
#include "ui/menus/leaderboards/KVTLocalLeaderboard.h"
#include "ui/shell/cardgame/TBXUIManager.h"

namespace KVT::Common {

namespace {

// The install's and the runs' dates (real dates of this game's years), the
// days played since the last update and the failed sign-ins at launch (far
// fewer than this).
const KVTStoredKeyTable kStoredKeys{
    "TBXGameManager",
    {{"FreshInstallTime", kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {"CurrVersionInstallTime", kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {"GameLastRanTime", kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {"LastRealDayPlayed", kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {"RealDaysPlayedSinceLastUpdate", 0, 1000000},
     {"NumberTimesUserAuthenticationFailedAtLaunch", 0, 1000000}}};

// A stored date in its range; `none` (unset) is kept.
System::DateTime ReadDate(const KVTIStorageReader& r, std::string_view key,
                          System::DateTime fallback) {
    // The fallback goes through the same clamp as a stored value, so a caller's default is held to
    // the table's range as well.
    return kStoredKeys.ClampDate(key, r.GetDateTime(key, fallback), System::DateTime::MinValue());
}

// A number of seconds in the C locale, as short as round-trips.
std::string SecondsText(float seconds) {
    // The shortest text of a float fits easily in 32 characters, which is why the error code of
    // the conversion is not looked at. For example, 2.5 becomes "2.5", with no padding zeros and
    // no terminator, hence the string built from two pointers.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    return std::string(text, end);
}

}  // namespace

// Mostly fills the tables that the steps look up by name later; the actions bound here do not run
// yet. Services are fetched inside the actions rather than here, because they may be created after
// this manager or be gone again when an action runs.
TBXGameManager::TBXGameManager(std::string folder) : KVTGameManagerBase(std::move(folder)) {
    // The first game manager stays the one the app runs on.
    if (KVTGameManagerBase::instance() != this)
        KVTLogger::LogError(std::string("CRITICAL ERROR - Loading GameManager[") +
                            std::string(OBJECT_NAME) + "], instance already exists[" +
                            std::string(OBJECT_NAME) + "]");
    // Saves wait for the first update to succeed.
    isInitialized = false;
    // Taken before any data is loaded: LoadFrameworkData uses it when the store has no date for
    // the last run, and SaveFrameworkData writes it as the date the next run will read.
    gameBootDateTime = KVTDateTime::Now();
    // Card-atlas validity checks on.
    KVTCardLoader::optInInvisibleCardDetection(true);
    // The manager enters itself as a saveable, since its LoadMyData and SaveMyData are what pass
    // the reader and writer on to its parts.
    AddSaveable(this);
    // Bound by name because OnResume runs it through the action table; the countdown in Frame
    // calls the method directly.
    SetAction("HandleLaunchFromNotification", [this] { HandleLaunchFromNotification(); });
    SetAction("KVTGameManagerBase.LoadFirebaseRemoteConfigValue",
              [this] { LoadFirebaseRemoteConfigValue(); });
    SetAction("KVTGameManagerBase.HandleAdParamsReady", [this] { HandleAdParamsReady(); });
    SetAction("KVTGameManagerBase.SetupRemoteConfig", [this] { SetupRemoteConfig(); });
    SetAction("KVTAdManager.AddAdParamsReadyCallbacks", [this] { AddAdParamsReadyCallbacks(); });
    SetStartupServiceActions();
    SetAction("KVTServerTimeManager.RequestLatestTime", [] {
        // Only the daily challenges need the server's day at start-up.
        if (KVTIDailyChallengesManager::instance() == nullptr) return;
        // The callback is empty: nothing at this point waits for the answer.
        if (auto* serverTime = KVTServerTimeManager::instance()) serverTime->FetchLatestTime({});
    });
    // The crash-report keys are set once the analytics services have started.
    // The listener holds a token, not the manager, so a listener fired after
    // the manager is gone does nothing.
    SetAction("KVTAnalyticsManager.AddAllInitializedListener", [this] {
        auto* analytics = Platform::KVTIAnalyticsManager::Instance();
        if (analytics == nullptr) return;
        analytics->AddAllInitializedListener([this, alive = std::weak_ptr<int>(aliveToken)] {
            if (!alive.expired()) OnAllAnalyticsInitialized();
        });
    });
    // The analytics manager's pause, resume and upload, when there is one.
    SetAction("KVTAnalyticsManager.OnPause", [] {
        if (auto* analytics = Analytics::KVTAnalyticsManager::instance()) analytics->OnAppPause();
    });
    SetAction("KVTAnalyticsManager.OnResume", [] {
        if (auto* analytics = Analytics::KVTAnalyticsManager::instance()) analytics->OnAppResume();
    });
    // Scheduled local notifications are cleared at start-up (and before the
    // app schedules them again on pause, quit and reset).
    SetAction("KVTNotificationManager.ClearAll", [] {
        if (auto* notifications = KVTINotificationManager::instance())
            notifications->ClearAllLocalNotifications();
    });
    // The remote ad params come from the ad manager, when there is one.
    adParams = [](std::string_view key) -> std::optional<std::string> {
        auto* ads = KVTIAdManager::instance();
        if (ads == nullptr) return std::nullopt;
        // An empty text counts as a missing parameter, so readers of adParams cannot tell a
        // parameter set to nothing from one that was never sent.
        auto text = ads->GetAdParamString(key, "");
        return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
    };
    termsOfServicePrompt.showTermsOfService = [this] { ShowQuorvantTermsOfService(); };
    termsOfServicePrompt.showPrivacyPolicy = [this] { ShowPrivacyPolicy(); };
    // The card-game layer's dark-mode picture.
    darkModePrompt.messageBoxIconPath = "Message Box Images/img_messagebox_dark_mode_vertical";
    // The handle is kept because the destructor needs it to end the subscription, whose callback
    // captures this manager.
    lowMemorySubscription_ = Platform::KVTLowMemoryNotice::Subscribe([this] { HandleLowMemory(); });
    // A fresh install's deep link names its campaign under "c", once a run
    // (registered whether or not the link manager exists yet).
    KVTLinkManager::RegisterLinkHandler(
        *this, KVTLinkManager::LinkType::DeepLink, CAMPAIGN_LINK_KEY,
        KVTLinkManager::LinkReceived | KVTLinkManager::DoFirstUpdateFinished,
        KVTLinkManager::LinkUsageLimit::OncePerSession, "GameManager");
    // The start-up prompts offer the waiting links their two moments.
    SetPromptAttempt("KVTLinkManager.HandleAfterStartupPromptsLinks", [] {
        // The link manager is looked up at each attempt, and its absence answers false, as does a
        // link manager with no link to handle at this moment.
        auto* links = KVTLinkManager::instance();
        return links && links->AttemptHandleLink(KVTLinkManager::AfterStartupPrompts);
    });
    SetPromptAttempt("KVTLinkManager.HandleInterruptStartupPromptsLinks", [] {
        auto* links = KVTLinkManager::instance();
        return links && links->AttemptHandleLink(KVTLinkManager::InterruptStartupPrompts);
    });
    // The daily challenges, when a game keeps their manager: the resume check
    // of the reminders, the campaign message and, with no game in progress,
    // the reminder of today's challenge.
    SetAction("KVTDailyChallengesManager.OnResume", [] {
        if (auto* dc = KVTIDailyChallengesManager::instance()) dc->OnAppResume();
    });
    SetPromptAttempt("KVTDailyChallengesManager.CampaignMessage", [] {
        auto* dc = KVTIDailyChallengesManager::instance();
        return dc && dc->AttemptToShowCampaignMessage();
    });
    SetPromptAttempt("KVTDailyChallengesManager.InGameReminder", [this] {
        auto* dc = KVTIDailyChallengesManager::instance();
        const auto* logic = gameLogicBase();
        // The order of the tests matters: the attempt to show comes last, so it is not made during
        // a game. A missing game logic counts as no game in progress.
        return dc && !(logic && logic->IsGameInProgress()) && dc->AttemptToShowInGameReminder();
    });
}

TBXGameManager::~TBXGameManager() {
    // The ad manager may outlive this game manager: its waiting callbacks go.
    if (auto* ads = KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
    // This and the next call undo registrations made in the constructor; a notice or link arriving
    // later would otherwise reach a destroyed manager.
    Platform::KVTLowMemoryNotice::Unsubscribe(lowMemorySubscription_);
    KVTLinkManager::UnregisterLinkHandler(*this);
    // The nickname flow keeps no facade that goes with this manager.
    if (nicknameManager &&
        KVT::Common::Nickname::KVTNicknameConfig::nicknameManager() == nicknameManager.get())
        KVT::Common::Nickname::KVTNicknameConfig::SetNicknameManager(nullptr);
}

namespace {

// The actions the framework's and the card game's steps run, at start-up,
// each frame, on pause, resume and quit, at low memory, a resize, a cloud
// load and a data reset.
constexpr std::string_view kActionNames[] = {
    "AndroidAppSetIdProvider.Initialize",
    "HandleLaunchFromNotification",
    "KVTAdManager.AddAdParamsReadyCallbacks",
    "KVTAnalyticsManager.AddAllInitializedListener",
    "KVTAnalyticsManager.OnPause",
    "KVTAnalyticsManager.OnResume",
    "KVTAppConfiguration.RenewAfterDeletion",
    "KVTAuthenticationManager.OnResume",
    "KVTAuthenticationManager.ResetAccountData",
    "KVTCloudSaveManager.DeleteAllCloudData",
    "KVTCloudSaveManager.LoadCachedCloudFiles",
    "KVTCloudSaveManager.OnResume",
    "KVTCustomImages.DeleteAll",
    "KVTDailyChallengesManager.OnResume",
    "KVTGameManagerBase.HandleAdParamsReady",
    "KVTGameManagerBase.LoadFirebaseRemoteConfigValue",
    "KVTGameManagerBase.PerformResourcesCleanup",
    "KVTGameManagerBase.SetupAppRaterPromptSchedule",
    "KVTGameManagerBase.SetupRemoteConfig",
    "KVTGoalsManager.OnResume",
    "KVTInGameHUD.ResetHeaderValues",
    "KVTNotificationManager.ClearAll",
    "KVTNotificationManager.OnPause",
    "KVTNotificationManager.OnQuit",
    "KVTNotificationManager.OnResume",
    "KVTServerTimeManager.OnResume",
    "KVTServerTimeManager.RequestLatestTime",
    "KVTUIManager.AttemptToShowPlayfieldBannerAd",
    "KVTUIManager.DismissAllViews",
    "KVTUIManager.FinishDismissTween",
    "KVTUIManager.HandleLowMemoryCallback",
    "KVTUIManager.HandleScreenResize",
    "KVTUserDataRightsManager.DeleteNativeData",
    "QVESManager.Initialize",
};

// The start-up prompts' attempts, in the order the prompts ask.
constexpr std::string_view kPromptAttemptNames[] = {
    "KVTNotificationManager.ShouldShowOSPromptAtFirstLaunch",
    "KVTLinkManager.HandleAfterStartupPromptsLinks",
    "KVTLinkManager.HandleInterruptStartupPromptsLinks",
    "KVTDynamicContentManager.Promotion",
    "KVTUIManager.ShowPlayMenu",
    "KVTUIManager.ShowOrientationSettingRemovedPopup",
    "TravelSouvenirs.NewFeaturePopup",
    "CloudSave.NewFeaturePopup",
    "KVTUIManager.ShowCustomizationResetNotice1",
    "KVTUIManager.ShowCustomizationResetNotice2",
    "Sponsorship.StartupPrompt",
    "KVTTimedEventLibraryManager.StartupPrompts",
    "HolidayEvents.EventExpiredPrompt",
    "TravelEvents.EventExpiredPrompt",
    "TravelSouvenirs.EventExpiredPrompt",
    "WeeklyEvents.EndEventPrompt",
    "EventsHub.StartupPrompt",
    "WeeklyEvents.StartupPrompt",
    "KVTDailyChallengesManager.CampaignMessage",
    "KVTProgressionManager.EventMessage",
    "KVTDailyChallengesManager.InGameReminder",
};

// A linear search by exact text. The array's length is deduced as N, so a name can be added to a
// table without a count to keep in step.
template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

// SetAction and Action both check names here, so a new step needs its name in the table first.
// While this class's constructor runs, a virtual call stops at this version, so the names bound
// there must stand in kActionNames itself and not just in a derived game's list.
bool TBXGameManager::IsActionName(std::string_view name) const {
    return Contains(kActionNames, name);
}

bool TBXGameManager::IsPromptAttemptName(std::string_view name) const {
    return Contains(kPromptAttemptNames, name);
}

// Refusing unknown names turns a misspelt binding into an immediate error instead of a step that
// silently does nothing. Binding a known name a second time replaces the earlier action.
void TBXGameManager::SetAction(std::string_view name, std::function<void()> action) {
    if (!IsActionName(name))
        throw std::invalid_argument("no step of the game manager runs the action \"" +
                                    std::string(name) + "\"");
    actions_[std::string(name)] = std::move(action);
}

// Makes a step that looks the manager up when it runs, not when the list is built, so a manager
// registered in between is still found. The name is copied into a string because the view passed
// in may not live as long as the step. The enabled state is not asked, in contrast to UpdateOf.
TBXGameManager::Step TBXGameManager::FirstUpdateOf(std::string_view manager) {
    std::string name(manager);
    return {name, [this, name] {
                if (auto* m = managers.Find(name)) m->DoFirstUpdate();
            }};
}

// Keeps the pointer to the times, not a copy: the list is built once, and Frame writes the new
// times into the same place before running it. What the pointer refers to must therefore outlive
// the steps. A manager that is switched off is skipped for as long as it stays off.
TBXGameManager::Step TBXGameManager::UpdateOf(std::string_view manager, const KVTTimeVals* tv) {
    std::string name(manager);
    return {name, [this, name, tv] {
                if (auto* m = managers.FindEnabled(name)) m->DoUpdate(*tv);
            }};
}

// The name is checked when the step is made, but its binding is looked up at each run. An action
// bound or replaced later thus takes effect without rebuilding a list, and a known name with
// nothing bound to it is a step that does nothing.
TBXGameManager::Step TBXGameManager::Action(std::string_view action) {
    if (!IsActionName(action))
        throw std::logic_error("a step asks for the unknown action \"" + std::string(action) +
                               "\"");
    std::string name(action);
    return {name, [this, name] {
                if (auto it = actions_.find(name); it != actions_.end() && it->second) it->second();
            }};
}

// Builds a separate list just to read its names; the steps are not run, and the list and position
// that RunFirstUpdate works with are not used.
std::vector<std::string> TBXGameManager::FirstUpdateStepNames() {
    std::vector<std::string> names;
    for (const auto& s : BuildFirstUpdate()) names.push_back(s.name);
    return names;
}

std::vector<std::string> TBXGameManager::UpdateStepNames() {
    std::vector<std::string> names;
    for (const auto& s : BuildUpdate()) names.push_back(s.name);
    return names;
}

// Adds the framework's start-up steps in the order they must run. RunFirstUpdate runs a step again
// in a later frame when it throws, so a step added here must bear being started a second time
// after getting only part of the way.
void TBXGameManager::AppendFrameworkFirstUpdate(std::vector<Step>& steps) {
    steps.push_back({"TBXGameManager.AttachRequiredSubManagers", [this] {
                         // The flag is set after attaching has succeeded. If attaching throws, the
                         // next attempt attaches again; once it has worked, a repeated run leaves
                         // the entries alone.
                         if (subManagers.attached) return;
                         AttachRequiredSubManagers();
                         subManagers.attached = true;
                     }});
    // Loading must follow the attaching above, because LoadMyData walks the sub-managers' entries
    // and would miss one attached later. It also comes before the remote configuration steps,
    // whose switches are read from the store.
    steps.push_back({"KVTGameManagerBase.LoadUserData", [this] { LoadUserData(); }});
    steps.push_back(Action("KVTGameManagerBase.SetupRemoteConfig"));
    steps.push_back(Action("KVTGameManagerBase.LoadFirebaseRemoteConfigValue"));
    steps.push_back(Action("AndroidAppSetIdProvider.Initialize"));
    steps.push_back(Action("QVESManager.Initialize"));
    steps.push_back(Action("KVTAnalyticsManager.AddAllInitializedListener"));
    steps.push_back(Action("KVTNotificationManager.ClearAll"));
    // Cloud save and sign-in start only where their features are available.
    for (const char* name : {"KVTCloudSaveManager", "KVTAuthenticationManager"})
        steps.push_back({name, [this, name] {
                             if (auto* m = managers.FindEnabled(name)) m->DoFirstUpdate();
                         }});
    // This only sets the counter; Frame counts it down once start-up is complete and then handles
    // the launch.
    steps.push_back({"KVTGameManagerBase.NotificationLaunchTimer",
                     [this] { notificationLaunchFrames_ = NOTIFICATION_LAUNCH_FRAME_DELAY; }});
    steps.push_back({"KVTGameManagerBase.HideDebugLabel", [this] {
                         if (debugLabel) debugLabel->SetActive(false);
                     }});
    steps.push_back(Action("KVTAdManager.AddAdParamsReadyCallbacks"));
    // Frame advances this time only while it is zero or more, so setting it to zero is what starts
    // the wait for the loading screen's timeout.
    steps.push_back(
        {"KVTGameManagerBase.LoadingScreenTimeout", [this] { timeSinceFirstUpdateBegan_ = 0.0f; }});
    steps.push_back(Action("KVTServerTimeManager.RequestLatestTime"));
    steps.push_back(Action("KVTGameManagerBase.SetupAppRaterPromptSchedule"));
    steps.push_back(FirstUpdateOf("KVTFrameRateLimiter"));
    steps.push_back({"KVTTapMovePrompt.StartTrackingIfNeeded", [this] {
                         if (tapMovePrompt) tapMovePrompt->StartTrackingIfNeeded(tapToMoveOption());
                     }});
    steps.push_back({"KVTAndroidInstallReferrer.DoFirstUpdate", [this] {
                         if (installReferrer) installReferrer->DoFirstUpdate();
                     }});
    // Comes last among the framework's steps, so the sub-managers start with their data loaded and
    // the earlier services already asked to start.
    steps.push_back(
        {"TBXGameManager.SubManagersFirstUpdate", [this] { SubManagersFirstUpdate(); }});
}

// Both steps read frameTimeVals_, which Frame fills before it runs the list. The frame-rate
// limiter is not among them; it has its own entry in UpdateFrameRateLimiter.
void TBXGameManager::AppendFrameworkUpdate(std::vector<Step>& steps) {
    steps.push_back(UpdateOf("KVTAuthenticationManager", &frameTimeVals_));
    steps.push_back(
        {"TBXGameManager.SubManagersUpdate", [this] { SubManagersUpdate(frameTimeVals_); }});
}

// With the undo setting off, a press sends the app to the background. With it on, the press only
// begins the hold; the single undo of a short press is made at release.
void TBXGameManager::OnAndroidBackButtonPressed() {
    if (!BackButtonUndoSetting()) {
        KVTUtil::AndroidMoveTaskToBack();
        return;
    }
    if (auto* logic = gameLogicBase()) logic->StartHoldUndoBehavior();
}

void TBXGameManager::OnAndroidBackButtonReleased() {
    if (!BackButtonUndoSetting()) return;
    auto* logic = gameLogicBase();
    if (logic == nullptr) return;
    // A short press gives exactly one undo here. If the key was held long enough for a chain of
    // undos to be running, no further one is added. The question must come before the hold is
    // stopped, since it asks about the state that the stop ends.
    if (!logic->IsPerformingChainUndo()) logic->PerformUndo();
    logic->StopHoldUndoBehavior();
}

// Gives the limiter its share of the frame; one that is absent or switched off gets no time.
void TBXGameManager::UpdateFrameRateLimiter(KVTTimeVals timeVals) {
    if (auto* limiter = managers.FindEnabled("KVTFrameRateLimiter")) limiter->DoUpdate(timeVals);
}

// An exception leaves this loop and fails the whole step, which RunFirstUpdate then runs again
// from the first entry. A sub-manager's DoFirstUpdate can therefore be called again because a
// later one failed.
void TBXGameManager::SubManagersFirstUpdate() {
    for (const auto& e : subManagers.entries())
        if (e.updatable) e.updatable->DoFirstUpdate();
}

// The entries run in the order they are held. An exception from one ends the loop, so those after
// it miss this frame's update.
void TBXGameManager::SubManagersUpdate(KVTTimeVals timeVals) {
    for (const auto& e : subManagers.entries())
        if (e.updatable) e.updatable->DoUpdate(timeVals);
}

// Records set directly take precedence over those of the game logic. The result is null without a
// logic, and also when the logic's statistics are of another type than the card game's.
TBX::Stats::TBXStatistics* TBXGameManager::GetStatistics() const {
    if (statisticsRecords) return statisticsRecords;
    auto* logic = gameLogicBase();
    return logic ? dynamic_cast<TBX::Stats::TBXStatistics*>(logic->statisticsBase()) : nullptr;
}

std::string TBXGameManager::GetGameEmojiRepresentation() const {
    return TBX::Content::GameEmojiText(locStringConfiguration);
}

// The order makes the redraw use the new style: the choice is stored, the loaded art and the
// cached avatars are dropped, and only then are avatars and emotes asked to load again. Refreshing
// earlier could show art still held from the old style.
void TBXGameManager::ReloadAvatarAssetsFromStyleSwap(bool switchingToModernStyle) {
    StoreUsingModernStyleAssets(switchingToModernStyle);
    if (auto* bundles = TBX::Assets::TBXAssetBundleAssetManager::instance())
        bundles->UnloadAllLoadedAssets();
    DropCachedAvatars();
    if (updateAllAvatars) updateAllAvatars();
    if (reloadEmoteAssets) reloadEmoteAssets();
}

void TBXGameManager::SaveLoadingScreenAvatarData() {
    // Only when the next start tries the loading screen's promotion (never
    // in this game) with leagues on and their avatar art at hand.
    if (!ShouldAttemptToShowCPXLoadingViewNextSession() ||
        !TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled() || !currentLeaguesTierParticipants)
        return;
    // Without the bundle manager there is no way to turn a file id into a texture and bundle name,
    // so no avatar is set.
    auto* bundles = TBX::Assets::TBXAssetBundleAssetManager::instance();
    if (bundles == nullptr) return;
    // Neither the person nor a special opponent; a participant without a
    // definition has no picture to name, so it is left out too.
    std::vector<std::int32_t> fileIds;
    for (const auto& participant : currentLeaguesTierParticipants())
        if (!participant.isHumanPlayer && participant.definition &&
            !TBX::Leagues::IsSpecialOpponentDefinition(participant.definition))
            fileIds.push_back(participant.definition->uniqueFileId);
    if (fileIds.empty()) return;
    // The empty list has been turned away above, so the draw has at least one id to choose from;
    // with a single participant that one is taken.
    const auto pick = static_cast<std::size_t>(
        KVTUtil::GetSharedRandom().Next(static_cast<std::int32_t>(fileIds.size())));
    constexpr auto type = TBX::Assets::TBXAssetBundleAssetManager::LEAGUES_AVATAR_ASSET_BUNDLE_TYPE;
    const auto name =
        TBX::Assets::TBXAssetBundleAssetManager::GetTextureAssetResourceName(fileIds[pick], type);
    const auto bundle = bundles->GetAssetBundleName(type);
    // The avatar is set only when both names are known, as one without the other does not locate a
    // picture.
    if (name && bundle) Assets::KVTLoadingCPXView::SetNextAvatar(*name, *bundle);
}

// Takes one engine frame through the start-up checks, then either the first update or the regular
// steps, and last the small housekeeping jobs: cleanup, splash screen, back key and frame rate.
// The early returns mean that this housekeeping waits until start-up has succeeded.
void TBXGameManager::Frame(float rawDeltaTime) {
    // Comes before the early returns, so that real time keeps moving while checks or start-up
    // steps are still being retried.
    AdvanceRealTime(rawDeltaTime);
    float deltaRealTime = rawDeltaTime;
    // Game time is capped so that a long stall does not arrive as one huge step, while real time
    // keeps the full length. If the cap were 0.1, a frame of 2 seconds would count as 0.1 of game
    // time and 2 of real time.
    float deltaGameTime = std::min(deltaRealTime, MAX_DELTA_GAME_TIME);
    if constexpr (DEBUG) {
        deltaRealTime *= debugTimeScale;
        deltaGameTime *= debugTimeScale;
    }
    // The start-up checks: started once they have not been, the frames end
    // here until they report. A check that throws is started again next frame.
    if (!hasTexturePackerCheckBeenCompleted) {
        // With the checks started but not yet reported, each frame ends here; the callback in
        // OnTexturePackerFunctionalityChecked opens the way.
        if (!doSystemsNeedToBeChecked) return;
        try {
            DoSystemChecks();
        } catch (const std::exception& e) {
            KVTLogger::LogException("DoSystemChecksFailed",
                                    "There was an exception in DoSystemChecks", &e);
            return;
        } catch (...) {
            KVTLogger::LogException("DoSystemChecksFailed",
                                    "There was an exception in DoSystemChecks", nullptr);
            return;
        }
        // Reached only when the checks were started without an exception. Clearing the flag before
        // the call would leave a failed start without a second try.
        doSystemsNeedToBeChecked = false;
        // The checks may also finish within the call, as they do without a host; then this same
        // frame goes on to the first update.
        if (!hasTexturePackerCheckBeenCompleted) return;
    }
    if (isInitialized) {
        // Must be filled before the steps run: those made by UpdateOf point at this member and
        // would otherwise work with the previous frame's times.
        frameTimeVals_ = KVTTimeVals(deltaGameTime, deltaRealTime);
        lastDoUpdateTimeVals = frameTimeVals_;
        // RunFirstUpdate has normally set firstUpdateBuilt_ by now, so the list is built in the
        // first frame after start-up and then kept. An empty list is asked for again in the next
        // frame.
        if (!firstUpdateBuilt_ || update_.empty()) update_ = BuildUpdate();
        for (auto& step : update_) Guarded(step.name, step.run);
        // The person's moves ask for a save; it is written here once the
        // one-second rule lets it.
        Guarded("KVTGameManagerBase.WriteRequestedSave", [this] { WriteRequestedSave(); });
        if (performanceReporter)
            Guarded("KVTPerformanceReporter.CountFrame",
                    [&] { performanceReporter->CountFrame(deltaGameTime, deltaRealTime); });
        // The countdown reaches zero once and then stays there, so the launch is handled a single
        // time. If the delay were 3, the handling would come in the third frame after the one that
        // completed the first update.
        if (notificationLaunchFrames_ > 0 && --notificationLaunchFrames_ == 0)
            Guarded("HandleLaunchFromNotification", [this] { HandleLaunchFromNotification(); });
        // The clock stops mattering once the screen is dismissed. Each frame adds its real time,
        // not the capped game time, so a stall counts in full towards the timeout.
        if (timeSinceFirstUpdateBegan_ >= 0.0f && !dismissLoadingScreen) {
            timeSinceFirstUpdateBegan_ += deltaRealTime;
            if (timeSinceFirstUpdateBegan_ >= LOADING_SCREEN_AD_PARAMS_TIMEOUT)
                DismissLoadingScreen();
        }
    } else {
        // The frame that completes the first update carries on with the housekeeping below, but
        // the regular steps begin with the next frame.
        RunFirstUpdate();
        if (!isInitialized) return;
    }
    // Works like the countdown above: a value above zero schedules one cleanup that many frames
    // ahead, counting this one, and zero means none is waiting.
    if (numFramesBeforeMemoryCleanup > 0 && --numFramesBeforeMemoryCleanup == 0)
        Guarded("PerformResourcesCleanup",
                Action("KVTGameManagerBase.PerformResourcesCleanup").run);
    if (!engineSplashScreenDismissed && isEngineSplashScreenFinished &&
        isEngineSplashScreenFinished()) {
        // Set before the handler runs, so the splash screen's end is reported once even if the
        // handler fails.
        engineSplashScreenDismissed = true;
        Guarded("OnEngineSplashScreenDismissed", [this] { OnEngineSplashScreenDismissed(); });
    }
    if (backKeyWentDown && backKeyWentDown()) {
        // Remembers that a press was reported, so a release is reported only after one. The
        // release comes in the first later frame in which the key is not held; with no backKeyHeld
        // set, that is the next frame without a new press.
        wasBackButtonPressed = true;
        Guarded("OnAndroidBackButtonPressed", [this] { OnAndroidBackButtonPressed(); });
    } else if (wasBackButtonPressed && !(backKeyHeld && backKeyHeld())) {
        wasBackButtonPressed = false;
        Guarded("OnAndroidBackButtonReleased", [this] { OnAndroidBackButtonReleased(); });
    }
    // Measured on the engine's raw frame time, neither clamped nor scaled.
    ++fpsFrameCount_;
    // Frames and their lengths are summed until at least one second is full, then averaged. With
    // 30 frames lasting 1.02 seconds together, fps becomes about 29.4. Dividing by the time really
    // measured, not by one, keeps the overshoot of the last frame from raising the result.
    fpsDeltaTime_ += rawDeltaTime;
    if (fpsDeltaTime_ >= 1.0f) {
        fps = static_cast<float>(fpsFrameCount_) / fpsDeltaTime_;
        fpsFrameCount_ = 0;
        fpsDeltaTime_ = 0.0f;
    }
}

// Works through the start-up steps and keeps its place in firstUpdateNext_ between frames. A step
// that throws ends this frame's attempt and is tried again next frame, so the finished steps
// before it are not repeated and those after it never run ahead of it.
void TBXGameManager::RunFirstUpdate() {
    if (!firstUpdateBuilt_) {
        firstUpdate_ = BuildFirstUpdate();
        firstUpdateBuilt_ = true;
    }
    while (firstUpdateNext_ < firstUpdate_.size()) {
        try {
            firstUpdate_[firstUpdateNext_].run();
        } catch (const std::exception& e) {
            // Only the first failure is logged in full; a step failing frame after frame would
            // otherwise write the same report each time. The counter still records every failed
            // attempt for the recovery message below.
            if (numFailedInitializations == 0)
                KVTLogger::LogException("DoFirstUpdateFailed",
                                        "There was an exception in DoFirstUpdate", &e);
            ++numFailedInitializations;
            return;
        } catch (...) {
            if (numFailedInitializations == 0)
                KVTLogger::LogException("DoFirstUpdateFailed",
                                        "There was an exception in DoFirstUpdate", nullptr);
            ++numFailedInitializations;
            return;
        }
        // Moves on only after the step has returned normally, which is what makes a failed one
        // come round again.
        ++firstUpdateNext_;
    }
    // A step that threw in three frames and worked in the fourth is reported as a recovery after 3
    // attempts: the number counts failures, not the run that succeeded.
    if (numFailedInitializations > 0)
        KVTLogger::LogException("DoFirstUpdateRecovery",
                                "Do first update failed initially, but was able to recover after " +
                                    std::to_string(numFailedInitializations) + " attempts",
                                "KVTGameManagerBase.DoFirstUpdate()");
    // Set before the two callbacks, so that they and whatever they call already find the manager
    // initialized and its saves are no longer held back.
    isInitialized = true;
    if (onFirstUpdateDone) Guarded("onFirstUpdateDone", onFirstUpdateDone);
    Guarded("OnFirstUpdateFinished", [this] { OnFirstUpdateFinished(); });
}

// Follows up a completed start in a fixed order: waiting links and the install referrer first,
// then the loading screen, and after that the daily events, a pending restore and the
// notifications.
void TBXGameManager::OnFirstUpdateFinished() {
    if (auto* links = KVTLinkManager::instance())
        Guarded("KVTLinkManager.OnFirstUpdateFinished",
                [links] { links->OnFirstUpdateFinished(); });
    if (installReferrer)
        Guarded("KVTAndroidInstallReferrer.WaitForInstallReferrerData", [this] {
            // The referrer may come later than this call; the callback then passes it to
            // OnInstallReferrerDataReceived.
            installReferrer->WaitForInstallReferrerData(
                [this](const std::string& referrer) { OnInstallReferrerDataReceived(referrer); });
        });
    // Every start after the first that got here has already waited for the ad params.
    if (!ShouldWaitForAdParamsToDismissLoadingScreen()) DismissLoadingScreen();
    // Set after the test above, so this start is still judged by the value it loaded. It is saved
    // as "HasEverWaitedForAdParams" and read back at the next start.
    hasEverPerformedATTPromptStartupDelay = true;
    Guarded("CheckForDailyEvents", [this] { CheckForDailyEvents(); });
    Guarded("AttemptPendingRestore", [this] { AttemptPendingRestore(); });
    // The local notifications are scheduled afresh.
    if (auto* notifications = KVTINotificationManager::instance())
        Guarded("KVTNotificationManager.RefreshLocalNotifications", [this, notifications] {
            // Clearing comes first, because scheduling on top of the old notifications could leave
            // the person with two of the same.
            Action("KVTNotificationManager.ClearAll").run();
            notifications->RefreshLocalNotifications();
        });
}

void TBXGameManager::OnAdParamsReady() {
    // Set before the handlers, since HandleLoadingScreenDismissed reports whether the parameters
    // came before the screen went.
    adParamsReceived_ = true;
    // The framework's own switches are read first, so that the game's OnAdParamsReceived already
    // finds the new values.
    Guarded("HandleAdParamsReady", Action("KVTGameManagerBase.HandleAdParamsReady").run);
    Guarded("OnAdParamsReceived", [this] { OnAdParamsReceived(); });
    // Recording starts only when the remote params switch it on.
    if (performanceReporter && !performanceReporter->isInitialized)
        Guarded("KVTPerformanceReporter.Initialize",
                [this] { performanceReporter->Initialize(adParams); });
    Guarded("KVTTermsOfServiceUpdatePrompt",
            [this] { termsOfServicePrompt.OnAdParamsReady(isFreshInstall); });
    if (isInitialized) DismissLoadingScreen();
}

void TBXGameManager::SetupRemoteConfig() {
    // The two remote-configuration switches follow the ad params once they
    // are there; until then the stored values hold.
    if (auto* ads = KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTGameManagerBase.SetupRemoteConfig", [this] {
            // The manager is looked up again because this callback runs later than its
            // registration.
            auto* current = KVTIAdManager::instance();
            if (current == nullptr) return;
            // The current values serve as fallbacks, so a parameter that was not sent leaves the
            // switch as it was loaded.
            firebaseRemoteConfigEnabled =
                current->GetAdParamBool("firebaseRemoteConfig", firebaseRemoteConfigEnabled);
            firebaseRemoteConfigUseLocalDefaults = current->GetAdParamBool(
                "firebaseRemoteConfigUseLocalDefaults", firebaseRemoteConfigUseLocalDefaults);
        });
    // The wrapper starts on the app-services client's app object, at once
    // when that client is ready, else when it becomes so; then it follows
    // the service's later changes. Without that client it reads its
    // fallback cache only.
    using Firebase = Platform::KVTFirebaseHandler;
    // Either lack ends the work here: without the client there is no app object to start on, and
    // without the wrapper there is nothing to start.
    if (Platform::KVTIFirebaseHandler::Instance() == nullptr || !firebaseRemoteConfig) return;
    const auto start = [this, alive = std::weak_ptr<int>(aliveToken)] {
        // The token is tested before a member is touched, because the listener may be called after
        // this manager is destroyed. The wrapper is tested again because it may have been taken
        // away while waiting.
        if (alive.expired() || !firebaseRemoteConfig) return;
        firebaseRemoteConfig->Initialize(Firebase::firebaseApp(), firebaseRemoteConfigEnabled,
                                         firebaseRemoteConfigUseLocalDefaults);
        firebaseRemoteConfig->StartRealTimeUpdateListener();
    };
    if (Firebase::isFirebaseInitialized())
        start();
    else
        Firebase::AddOnFirebaseInitializedListener(start);
}

// Both callbacks are registered with this manager as their owner, which is the key the destructor
// uses to withdraw them.
void TBXGameManager::AddAdParamsReadyCallbacks() {
    auto* ads = KVTIAdManager::instance();
    if (ads == nullptr) return;
    ads->RegisterOnAdParamsReadyCB(this, "KVTGameManagerBase.HandleAdParamsReady",
                                   [this] { OnAdParamsReady(); });
    ads->RegisterOnAdParamsReadyCB(this, "KVTGameManagerBase.DismissLoadingScreen",
                                   [this] { DismissLoadingScreen(); });
}

void TBXGameManager::HandleAdParamsReady() {
    // Reads one switch, with the given fallback when there is no ad manager; a parameter missing
    // from an existing one is answered with the same fallback.
    const auto flag = [](std::string_view key, bool fallback) {
        auto* ads = KVTIAdManager::instance();
        return ads ? ads->GetAdParamBool(key, fallback) : fallback;
    };
    // The loading screen's tips come from the engine's preferences.
    if (auto prefs = Platform::KVTEnginePreferences::Shared()) {
        const auto hints =
            adParams ? adParams(Assets::KVTTextHintsLoader::AdParamsHintKey) : std::nullopt;
        // Missing hints are written as an empty text, which replaces the tips stored by an earlier
        // run instead of keeping them.
        prefs->SetString(Assets::KVTTextHintsLoader::HintsTextKey, hints.value_or(std::string()));
    }
    // The fallbacks differ on purpose of use: this switch and the banner's return to fixed values
    // when their parameter is missing, overriding what was loaded, while the analytics switch
    // below keeps its present value.
    showDarkModePromptToNewUsers = flag("ShowDarkModePromptToNewUsers", false);
    playfieldBannerAdEnabledByAdParams = flag("PlayfieldBannerAdEnabled", true);
    enabledQVESAnalyticsForSession =
        flag("QVESAnalyticsTrafficEnabled", enabledQVESAnalyticsForSession);
    // The leagues' rematch may be paid for with a rewarded video.
    auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
    auto* ads = KVTIAdManager::instance();
    if (TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled() &&
        leagues->isRematchCapabilityEnabled() && ads && ads->AreAdsEnabled())
        ads->ActivateRewardedAds();
}

// Lets each part read its remote values under a guard of its own, with the general readers first
// and the card game's last. Parts that do not exist are passed over.
void TBXGameManager::LoadFirebaseRemoteConfigValue() {
    // The weekly events (while their feature is available) and the travel
    // souvenirs read their switches and tables first, when the app has them.
    if (auto* weekly = Events::KVTWeeklyEventsManager::instance();
        weekly && Events::KVTWeeklyEventsManager::IsFeatureAvailable())
        Guarded("KVTWeeklyEventsManager.LoadFirebaseRemoteConfigData",
                [weekly] { weekly->LoadFirebaseRemoteConfigData(); });
    if (auto* souvenirs = Events::TravelSouvenir::KVTTravelSouvenirEventsManager::instance())
        Guarded("KVTTravelSouvenirEventsManager.LoadFirebaseRemoteConfigData",
                [souvenirs] { souvenirs->LoadFirebaseRemoteConfigData(); });
    if (auto* ui = UI::KVTUIManager::instance())
        Guarded("KVTUIManager.LoadFirebaseRemoteConfigData",
                [ui] { ui->LoadFirebaseRemoteConfigData(); });
    if (auto* ads = KVTIAdManager::instance())
        Guarded("KVTAdManager.LoadFirebaseRemoteConfigData",
                [ads] { ads->LoadFirebaseRemoteConfigData(); });
    if (auto* logic = gameLogicBase())
        Guarded("gameLogic.LoadFirebaseRemoteConfigData",
                [logic] { logic->LoadFirebaseRemoteConfigData(); });
    // The card-game readers run now as the first run and again after every
    // later activation; a repeated first update subscribes them only once.
    if (firebaseRemoteConfig && !remoteConfigReadersSubscribed_) {
        // Set before subscribing, so that a repeated start-up step takes the other branch and the
        // readers are not called twice for one activation.
        remoteConfigReadersSubscribed_ = true;
        firebaseRemoteConfig->RunImmediateAndOnValuesActivated(
            [this](bool isFirstRun) { OnRemoteConfigValuesActivated(isFirstRun); });
    } else {
        // Reached without a wrapper, or when the subscription already exists. The readers still
        // run at once and are told it is a first run, so they take up their values in either case.
        OnRemoteConfigValuesActivated(true);
    }
}

// Passes the activation to the card game's parts in turn. The first-run mark goes along so that
// they can tell the start from a later change; the profile manager gets the lookup function
// instead and is skipped while none is set.
void TBXGameManager::OnRemoteConfigValuesActivated(bool isFirstRun) {
    // Online play reads no values of its own here.
    if (auto* logic = tbxGameLogic())
        Guarded("TBXGameLogic.LoadFirebaseRemoteCallback",
                [logic, isFirstRun] { logic->LoadFirebaseRemoteCallback(isFirstRun); });
    if (auto* leagues = TBX::Leagues::TBXILeaguesManager::instance())
        Guarded("TBXLeaguesManager.LoadFirebaseRemoteCallback",
                [leagues, isFirstRun] { leagues->LoadFirebaseRemoteCallback(isFirstRun); });
    // The instance is held as the general UI manager, so the cast picks out the card game's own
    // kind and skips another one.
    if (auto* ui = dynamic_cast<TBX::UI::TBXUIManager*>(UI::KVTUIManager::instance()))
        Guarded("TBXUIManager.LoadFirebaseRemoteCallback",
                [ui, isFirstRun] { ui->LoadFirebaseRemoteCallback(isFirstRun); });
    if (auto* events = TBX::DynamicEvent::TBXDynamicEventCollectionManager::instance())
        Guarded("TBXDynamicEventCollectionManager.LoadFirebaseRemoteCallback",
                [events, isFirstRun] { events->LoadFirebaseRemoteCallback(isFirstRun); });
    if (auto* profile = TBX::Profile::TBXPlayerProfileManager::instance();
        profile && remoteConfigBool)
        Guarded("TBXPlayerProfileManager.LoadFirebaseRemoteCallback",
                [this, profile] { profile->LoadFirebaseRemoteCallback(remoteConfigBool); });
}

void TBXGameManager::DismissLoadingScreen() {
    // The timeout in Frame, the end of the first update and the arrival of the ad parameters can
    // each lead here. The first one wins and later calls change nothing, so the event and the
    // start-up prompts come once a run.
    if (dismissLoadingScreen) return;
    dismissLoadingScreen = true;
    HandleLoadingScreenDismissed();
}

void TBXGameManager::HandleLoadingScreenDismissed() {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        // The value is sent as the text "True" or "False". It is "False" after a timeout, and also
        // when this start did not wait for the parameters and they had not yet come.
        const Platform::AnalyticsParameters parameters{
            {"adParamsReceivedBeforeTimeOut", adParamsReceived_ ? "True" : "False"}};
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "LoadingScreenDismissed",
                            &parameters);
    }
    // The start-up prompts are passed as the continuation of the earlier ones, not called next to
    // them, so that the two groups do not compete for the screen.
    Guarded("ShowBeforeStartupPrompts",
            [this] { ShowBeforeStartupPrompts([this] { AttemptToShowStartupPrompts(); }); });
}

void TBXGameManager::DoSystemChecks() {
    // Without a host to run on, the check cannot report back, so it counts as done; otherwise
    // Frame would wait for it forever.
    if (systemCheckHost == nullptr) {
        hasTexturePackerCheckBeenCompleted = true;
        return;
    }
    KVTTexturePackerFunctionalityCheck::PerformTexturePackerFunctionalityCheck(
        *systemCheckHost, SYSTEM_CHECK_FRAMES,
        [this](const TexturePackerFunctionalityCheckResults& r) {
            OnTexturePackerFunctionalityChecked(r.isFunctionalityAvailable, r.numTries,
                                                r.secondsPassed);
        });
}

// Ends the wait in Frame whatever the result: the first parameter, whether the check succeeded, is
// left unnamed and not used. A failing check delays the start but does not prevent it.
void TBXGameManager::OnTexturePackerFunctionalityChecked(bool, int numTries, float secondsPassed) {
    hasTexturePackerCheckBeenCompleted = true;
    // One try is the normal case and sends nothing. A check that needed 3 tries over 2.5 seconds
    // sends "3" and "2.5".
    if (numTries < 2) return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters parameters{
            {"parameter_texturePackerFailedCount", std::to_string(numTries)},
            {"parameter_texturePackerFailedElapsedTime", SecondsText(secondsPassed)}};
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "TexturePackerStartupFailed",
                            &parameters);
    }
}

void TBXGameManager::OnPause(bool paused) {
    // Repeated notices are ignored.
    if (paused == isPaused) return;
    // Recorded before the handlers run; OnQuit reads it to tell whether the pause has already
    // saved.
    isPaused = paused;
    if (!paused) {
        OnResume();
        return;
    }
    // The handlers run before the save, so that what they change on the way to the background is
    // still written.
    OnPause();
    // Going to the background saves with a cloud rule, and a save with a
    // cloud rule is never held back by the one-second rule.
    SavePreferences(true, false, CloudSaveType::SaveWithoutLoading);
}

// Runs the background work part by part, each under its own guard: notifications are rescheduled
// first, then analytics and the UI, then the game logic, and an online game last.
void TBXGameManager::OnPause() {
    Guarded("KVTNotificationManager.OnPause", Action("KVTNotificationManager.OnPause").run);
    RefreshNotificationsIfOptedIn();
    for (const char* name : {"KVTAnalyticsManager.OnPause", "KVTUIManager.FinishDismissTween"})
        Guarded(name, Action(name).run);
    if (auto* logic = gameLogicBase()) Guarded("gameLogic.OnPause", [logic] { logic->OnPause(); });
    // The card-game layer: an online game is left while the app is away.
    if (auto* online = TBX::Online::TBXIOnlineGameManager::instance())
        Guarded("TBXOnlineGameManager.OnAppPause", [online] { online->OnAppPause(); });
}

// Wakes the parts in a fixed order. Server time is asked for before the daily challenges and goals
// make their own resume checks, and the game logic resumes before the prompts are considered.
// Parts absent from this game are skipped.
void TBXGameManager::OnResume() {
    for (const char* name : {"KVTServerTimeManager.OnResume", "KVTAuthenticationManager.OnResume",
                             "KVTAnalyticsManager.OnResume"})
        Guarded(name, Action(name).run);
    if (auto* logic = gameLogicBase())
        Guarded("gameLogic.OnResume", [logic] { logic->OnResume(); });
    for (const char* name : {"KVTDailyChallengesManager.OnResume", "KVTGoalsManager.OnResume"})
        Guarded(name, Action(name).run);
    if (KVTIWeeklyEventsManager::IsFeatureAvailable())
        Guarded("KVTWeeklyEventsManager.OnAppResume",
                [] { KVTIWeeklyEventsManager::instance()->OnAppResume(); });
    // Whatever PuzzleFeaturesEnabled says: the manager checks its reminders.
    if (auto* puzzles = KVTIPuzzleManager::instance())
        Guarded("KVTPuzzleManager.OnAppResume", [puzzles] { puzzles->OnAppResume(); });
    for (const char* name : {"HandleLaunchFromNotification", "KVTNotificationManager.OnResume"})
        Guarded(name, Action(name).run);
    Guarded("ResumePrompts", [this] {
        // The game is asked first whether a prompt may show now. The result of the attempt is not
        // needed, as nothing after it depends on a popup having appeared.
        if (CanShowResumePrompts()) AttemptToShowCardBackRewardPopup();
    });
    Guarded("KVTCloudSaveManager.OnResume", Action("KVTCloudSaveManager.OnResume").run);
    // The card-game layer: an online game left in the background resumes or ends.
    if (auto* online = TBX::Online::TBXIOnlineGameManager::instance())
        Guarded("TBXOnlineGameManager.OnAppResume", [online] { online->OnAppResume(); });
}

void TBXGameManager::UpdateFabricKeyValues() {
    UpdateCrashReporterKeyValues();
    // The card-game layer: the online game's support texts and their keys.
    using TBX::Online::TBXIOnlineGameManager;
    if (!TBXIOnlineGameManager::IsOnlineEnabled()) return;
    if (auto* data = TBXIOnlineGameManager::instance()->serviceDataManager())
        Guarded("TBXOnlineGameServiceDataManager.UpdateFabricKeyValues", [data] {
            // The texts are brought up to date first, because the keys set next are to carry their
            // current state.
            data->UpdateGameInfoForCS();
            data->UpdateFabricKeyValues();
        });
}

// Clears the scheduled notifications and schedules them anew, but only for a game that has opted
// in. Without a notification manager it leaves before the clearing.
void TBXGameManager::RefreshNotificationsIfOptedIn() {
    if (!OptInRefreshNotificationsOnPause) return;
    auto* notifications = KVTINotificationManager::instance();
    if (notifications == nullptr) return;
    Guarded("KVTNotificationManager.ClearAll", Action("KVTNotificationManager.ClearAll").run);
    Guarded("KVTNotificationManager.RefreshLocalNotifications",
            [notifications] { notifications->RefreshLocalNotifications(); });
}

// Acts when focus is lost, not when it returns. At API level 31 losing focus saves; at level 30,
// or when the level is unknown, the save is left to the pause notice.
void TBXGameManager::OnFocus(bool haveFocus) {
    // Android above API level 30 may end a process without a pause notice.
    if (!haveFocus && androidApiLevel && androidApiLevel() > 30)
        SavePreferences(false, false, CloudSaveType::DontSave);
}

void TBXGameManager::OnQuit() {
    // The last second's changes must reach the disk: quitting ignores the
    // one-second rule. A quit while in the background was saved when paused.
    if (isPaused) return;
    Guarded("KVTNotificationManager.OnQuit", Action("KVTNotificationManager.OnQuit").run);
    RefreshNotificationsIfOptedIn();
    // Counts a quit save only when SavePreferences reports success, so a save that was refused
    // does not raise the number.
    if (SavePreferences(true, false, CloudSaveType::DontSave)) ++quitSaves;
}

// The last argument chooses the lookup: true passes over a manager whose feature is switched off,
// false loads it whenever it is registered. A manager that is not found is skipped without a
// message.
void TBXGameManager::LoadManager(std::string_view name, KVTIStorageReader& reader,
                                 bool requireEnabled) {
    auto* m = requireEnabled ? managers.FindEnabled(name) : managers.Find(name);
    if (m) Guarded(name, [&] { m->LoadMyData(reader); });
}

// Looks the manager up as LoadManager does, but runs it through SaveGuarded, so a failure is
// remembered and fails the save at the end of SaveMyData.
void TBXGameManager::SaveManager(std::string_view name, KVTIStorageWriter& writer,
                                 bool requireEnabled) {
    auto* m = requireEnabled ? managers.FindEnabled(name) : managers.Find(name);
    if (m) SaveGuarded(name, [&] { m->SaveMyData(writer); });
}

template <typename F>
void TBXGameManager::SaveGuarded(std::string_view name, F&& f) {
    // The exception is logged and its part's name noted, but it goes no further, so the later
    // parts still get their turn. Failures in two parts, say X and Y, leave the text "X, Y" for
    // the final exception.
    try {
        f();
    } catch (...) {
        KVTLogger::LogCurrentException("ManagerCallbackFailed", name);
        if (!saveChainFailure_.empty()) saveChainFailure_ += ", ";
        saveChainFailure_ += name;
    }
}

// Loads from the general to the particular: the framework's fields, the locked rewards, the
// sub-managers, then the game's own data. Later parts may rely on facts settled earlier, such as
// whether this is a fresh install.
void TBXGameManager::LoadMyData(KVTIStorageReader& reader) {
    Guarded("KVTGameManagerBase.LoadMyData", [&] { LoadFrameworkData(reader); });
    // Before the game logic: the options a locked reward stands for are hidden first.
    if (auto* rewards = dynamic_cast<KVTISaveable*>(visualCustomizationUnlockableRewards.get()))
        Guarded("KVTVisualCustomizationUnlockableRewards", [&] { rewards->LoadMyData(reader); });
    // One guard covers the whole loop, so an exception from one sub-manager leaves those after it
    // unloaded, while the game's data below is still reached.
    Guarded("TBXGameManager.SubManagers", [&] {
        for (const auto& e : subManagers.entries())
            if (e.saveable) e.saveable->LoadMyData(reader);
    });
    LoadGameData(reader);
}

void TBXGameManager::SaveMyData(KVTIStorageWriter& writer) {
    // The failures of the previous save must be forgotten first; one left over would make this
    // save throw even though its own parts succeed.
    saveChainFailure_.clear();
    SaveGuarded("KVTGameManagerBase.SaveMyData", [&] { SaveFrameworkData(writer); });
    if (auto* rewards = dynamic_cast<KVTISaveable*>(visualCustomizationUnlockableRewards.get()))
        SaveGuarded("KVTVisualCustomizationUnlockableRewards",
                    [&] { rewards->SaveMyData(writer); });
    // As in loading, one guard covers the loop. A throwing sub-manager ends it early, but the
    // failure is noted, and the incomplete store is refused below.
    SaveGuarded("TBXGameManager.SubManagers", [&] {
        for (const auto& e : subManagers.entries())
            if (e.saveable) e.saveable->SaveMyData(writer);
    });
    SaveGuarded("TBXGameManager.SaveLoadingScreenAvatarData",
                [&] { SaveLoadingScreenAvatarData(); });
    // Called without a guard here, so an exception that leaves it ends the save at once, with the
    // same effect as the throw below.
    SaveGameData(writer);
    // Every manager has had its turn; a store missing a manager's keys would
    // erase that manager's saved data, so the save goes no further.
    if (!saveChainFailure_.empty())
        throw KVTStorageException("the save chain failed in " + saveChainFailure_);
}

// Reads what SaveFrameworkData wrote, under the same keys. The run dates and versions come first
// because they decide between a fresh install, a new version and a plain return, and several of
// the later parts ask for that answer.
void TBXGameManager::LoadFrameworkData(KVTIStorageReader& r) {
    const auto none = System::DateTime::MinValue();
    // The presence of this one key marks a store from an earlier run. Each save writes it, so the
    // other branch is taken only for a store that has not been saved by this chain.
    if (r.HasKey("FreshInstallTime")) {
        freshInstallDateTime = ReadDate(r, "FreshInstallTime", none);
        currVersionInstallDateTime = ReadDate(r, "CurrVersionInstallTime", none);
        // A store without the last run's start counts this run's start.
        gameLastRanDateTime = ReadDate(r, "GameLastRanTime", gameBootDateTime);
        lastAppVersionRan = r.GetString("LastAppVersionRan", std::string()).value_or("");
        // Without the oldest version the last one run stands for it, else this one.
        const std::string oldestFallback =
            lastAppVersionRan.empty() ? std::string(APP_VERSION) : lastAppVersionRan;
        oldestAppVersionRan =
            r.GetString("OldestAppVersionRan", oldestFallback).value_or(oldestFallback);
        realDaysPlayedSinceLastUpdate = kStoredKeys.Clamp(
            "RealDaysPlayedSinceLastUpdate", r.GetInt("RealDaysPlayedSinceLastUpdate", 0));
        lastRealDayPlayed = ReadDate(r, "LastRealDayPlayed", none);
        isExistingUser = r.GetBool("IsExistingUser", false);
        isMigratedNativeUser = r.GetBool("MigratedNativeUser", false);
        numberTimesUserAuthenticationFailedAtLaunch =
            kStoredKeys.Clamp("NumberTimesUserAuthenticationFailedAtLaunch",
                              r.GetInt("NumberTimesUserAuthenticationFailedAtLaunch", 0));
        // These two keys are written only for migrated users, so they are read only for them; for
        // others the fields keep their values.
        if (isMigratedNativeUser) {
            migratedDate = r.GetDateTime("MigratedDate", none);
            migratedVersion = r.GetString("MigratedVersion", std::string()).value_or("");
        }
        // A store without a version, or with a different one, counts as a new version. The test is
        // for inequality, so going back to an older version counts too.
        if (lastAppVersionRan.empty() || lastAppVersionRan != APP_VERSION) {
            OnNewVersion();
        } else if (KVTDateTime::Now().Date() > lastRealDayPlayed.Date()) {
            // Adds one for a day of play, however many days lie between. Last played on 3 May with
            // a count of 4, a start on 5 May gives 5, and a second start that day adds nothing. A
            // clock set back to an earlier day adds nothing either.
            ++realDaysPlayedSinceLastUpdate;
            lastRealDayPlayed = KVTDateTime::Now().Date();
        }
    } else {
        OnFreshInstall();
    }
    LoadManager("KVTCloudSaveManager", r, true);
    // The stored switches keep the last remote answers in force from here until
    // HandleAdParamsReady brings new ones.
    playfieldBannerAdEnabledByAdParams = r.GetBool("PlayfieldBannerAdEnabled", true);
    showDarkModePromptToNewUsers = r.GetBool("ShowDarkModePromptToNewUsers", false);
    enabledQVESAnalyticsForSession =
        r.GetBool("EnabledQVESAnalyticsForSession", enabledQVESAnalyticsForSession);
    if (auto* settings = userSettingsSaveable())
        Guarded("UserSettings.LoadMyData", [&] { settings->LoadMyData(r); });
    if (surveyPrompter) Guarded("KVTSurveyPrompter", [&] { surveyPrompter->LoadMyData(r); });
    if (dailyChallengesIntroPrompter)
        Guarded("KVTDailyChallengesIntroPrompter",
                [&] { dailyChallengesIntroPrompter->LoadMyData(r); });
    // Read directly from the store, even when there are user settings, because both ways of saving
    // write this same key.
    SetStatusBarState(r.GetBool("statusBar", false));
    hasEverPerformedATTPromptStartupDelay = r.GetBool("HasEverWaitedForAdParams", false);
    firebaseRemoteConfigEnabled = r.GetBool("firebaseRemoteConfig", true);
    // Switching the remote configuration off forces the local defaults on, whatever was stored for
    // them. With the first false and the second false, the result is true.
    firebaseRemoteConfigUseLocalDefaults =
        r.GetBool("firebaseRemoteConfigUseLocalDefaults", false) || !firebaseRemoteConfigEnabled;
    if (firebaseRemoteConfig) {
        // The wrapper is told before it could load. When local defaults apply, its stored remote
        // values are not read at all, so they cannot override the defaults.
        firebaseRemoteConfig->useLocalDefaults = firebaseRemoteConfigUseLocalDefaults;
        if (!firebaseRemoteConfigUseLocalDefaults)
            Guarded("KVTFirebaseRemoteConfig", [&] { firebaseRemoteConfig->LoadMyData(r); });
    }
    LoadFeatureManagers(r);
    // The local leaderboards, then the sign-in state where there is sign-in.
    if (auto* boards = KVT::UI::KVTLocalLeaderboardsManager::instance())
        Guarded("KVTLocalLeaderboardsManager", [&] { boards->LoadMyData(r); });
    LoadManager("KVTAuthenticationManager", r, true);
    Guarded("KVTTermsOfServiceUpdatePrompt", [&] {
        termsOfServicePrompt.LoadMyData(r);
        // Depends on the run facts at the top of this method: OnFreshInstall has already set the
        // flag if this is a new install. It follows the prompt's own load, which would otherwise
        // overwrite what the fresh-install call sets.
        if (isFreshInstall) termsOfServicePrompt.OnFreshInstall();
    });
    Guarded("KVTPrivacyPolicy", [&] { privacyPolicyPrompt.Load(r, isFreshInstall); });
    Guarded("KVTDarkModePrompt", [&] { darkModePrompt.LoadMyData(r); });
    Guarded("KVTDisableDarkModePrompt", [&] { disableDarkModePrompt.LoadMyData(r); });
    Guarded("KVTUpdateAppPrompt", [&] { updateAppPrompt.LoadMyData(r); });
    Guarded("KVTUserTrackingPopup", [&] { userTrackingPopup.LoadMyData(r); });
    if (themeEventSpecifications)
        Guarded("KVTThemeEvents", [&] {
            // The events are handed over before loading, so the prompts know which events they are
            // reading state for. Without specifications nothing is loaded.
            themeEventPrompts.SetThemeEventSpecs(*themeEventSpecifications);
            themeEventPrompts.LoadMyData(r);
        });
    // Loaded even while the limiter is switched off, so that its state is there if it is switched
    // on later; SaveFrameworkData writes it under the same condition.
    LoadManager("KVTFrameRateLimiter", r, false);
    // The leaderboard screen's remembered tabs, and the local boards when
    // their manager is in the scene.
    Guarded("KVTLeaderboardController", [&] { KVT::UI::KVTLeaderboardController::LoadMyData(r); });
    if (tapMovePrompt) Guarded("KVTTapMovePrompt", [&] { tapMovePrompt->LoadMyData(r); });
    if (installReferrer)
        Guarded("KVTAndroidInstallReferrer", [&] { installReferrer->LoadMyData(r); });
    if (nicknameManager) Guarded("KVTNickname", [&] { nicknameManager->LoadMyData(r); });
}

void TBXGameManager::LoadFeatureManagers(KVTIStorageReader& r) {
    // Each loads when present; the sponsorship only while its feature is on.
    for (const char* name :
         {"KVTDailyStreakManager", "KVTServerTimeManager", "KVTUserDataRightsManager",
          "KVTNotificationManager", "KVTCrossPromoManager"})
        LoadManager(name, r, false);
    // Loading and saving agree here: both ask for the enabled feature, unlike the managers whose
    // loading is wider than their saving.
    LoadManager("KVTSponsorshipManager", r, true);
    for (const char* name :
         {"KVTCrossPromoPlayMenuManager", "KVTGoalsManager", "KVTWeeklyEventsManager",
          "KVTEventsHubManager", "KVTHolidayEventsManager", "KVTJigsawEventsManager",
          "KVTTravelEventsManager", "KVTTravelSouvenirEventsManager",
          "KVTBrainTrainingEventsManager"})
        LoadManager(name, r, false);
    if (auto* warning = DailyChallengeMonthExpiration())
        Guarded("KVTDailyChallengeMonthExpirationNotification", [&] { warning->LoadMyData(r); });
}

void TBXGameManager::SaveFeatureManagers(KVTIStorageWriter& w) {
    // Goals and the weekly, hub and holiday events save only while their
    // feature is on, though they load whenever present.
    for (const char* name : {"KVTServerTimeManager", "KVTUserDataRightsManager",
                             "KVTNotificationManager", "KVTCrossPromoManager"})
        SaveManager(name, w, false);
    SaveManager("KVTSponsorshipManager", w, true);
    SaveManager("KVTCrossPromoPlayMenuManager", w, false);
    for (const char* name : {"KVTGoalsManager", "KVTWeeklyEventsManager", "KVTEventsHubManager",
                             "KVTHolidayEventsManager"})
        SaveManager(name, w, true);
    for (const char* name :
         {"KVTJigsawEventsManager", "KVTTravelEventsManager", "KVTTravelSouvenirEventsManager",
          "KVTDailyStreakManager", "KVTBrainTrainingEventsManager"})
        SaveManager(name, w, false);
    // Saving looks at the member itself, while loading goes through DailyChallengeMonthExpiration.
    // When the warning does not exist at this point, there is nothing to write.
    if (dailyChallengeMonthExpirationNotification)
        SaveGuarded("KVTDailyChallengeMonthExpirationNotification",
                    [&] { dailyChallengeMonthExpirationNotification->SaveMyData(w); });
}

// Writes the framework's fields and parts under the keys LoadFrameworkData reads, so a key changed
// here must be changed there too. The first key matters most: a store without it is taken for a
// fresh install at the next start, which resets the dates and deletes the cloud copies.
void TBXGameManager::SaveFrameworkData(KVTIStorageWriter& w) {
    w.SetDateTime("FreshInstallTime", freshInstallDateTime);
    w.SetDateTime("CurrVersionInstallTime", currVersionInstallDateTime);
    // The next run reads when this run began.
    w.SetDateTime("GameLastRanTime", gameBootDateTime);
    // Writes the running version, not the one loaded. After an update the next start therefore
    // finds the versions equal and does not treat the same update as new again.
    w.SetString("LastAppVersionRan", APP_VERSION);
    w.SetString("OldestAppVersionRan", oldestAppVersionRan);
    w.SetInt("RealDaysPlayedSinceLastUpdate", realDaysPlayedSinceLastUpdate);
    w.SetDateTime("LastRealDayPlayed", lastRealDayPlayed);
    w.SetBool("IsExistingUser", isExistingUser);
    w.SetBool("MigratedNativeUser", isMigratedNativeUser);
    w.SetInt("NumberTimesUserAuthenticationFailedAtLaunch",
             numberTimesUserAuthenticationFailedAtLaunch);
    w.SetBool("HasEverWaitedForAdParams", hasEverPerformedATTPromptStartupDelay);
    w.SetBool("EnabledQVESAnalyticsForSession", enabledQVESAnalyticsForSession);
    SaveManager("KVTCloudSaveManager", w, true);
    w.SetBool("PlayfieldBannerAdEnabled", playfieldBannerAdEnabledByAdParams);
    w.SetBool("ShowDarkModePromptToNewUsers", showDarkModePromptToNewUsers);
    // Matches the condition in LoadFrameworkData, where these keys are looked for only when the
    // migration mark is set.
    if (isMigratedNativeUser) {
        w.SetDateTime("MigratedDate", migratedDate);
        w.SetString("MigratedVersion", migratedVersion);
    }
    // The loading screen's promotion may show at the next start only when asked for.
    Assets::KVTLoadingCPXDataStoreAccess::SetIsAllowed(
        ShouldAttemptToShowCPXLoadingViewNextSession());
    // The value after it may already include the forced local defaults worked out while loading,
    // so a store saved with the remote configuration off carries both facts.
    w.SetBool("firebaseRemoteConfig", firebaseRemoteConfigEnabled);
    w.SetBool("firebaseRemoteConfigUseLocalDefaults", firebaseRemoteConfigUseLocalDefaults);
    if (firebaseRemoteConfig)
        SaveGuarded("KVTFirebaseRemoteConfig", [&] { firebaseRemoteConfig->SaveMyData(w); });
    // The settings write "statusBar" among their keys.
    if (auto* settings = userSettingsSaveable())
        SaveGuarded("UserSettings.SaveMyData", [&] { settings->SaveMyData(w); });
    else
        w.SetBool("statusBar", statusBarShown);
    if (surveyPrompter) SaveGuarded("KVTSurveyPrompter", [&] { surveyPrompter->SaveMyData(w); });
    if (dailyChallengesIntroPrompter)
        SaveGuarded("KVTDailyChallengesIntroPrompter",
                    [&] { dailyChallengesIntroPrompter->SaveMyData(w); });
    SaveFeatureManagers(w);
    if (auto* boards = KVT::UI::KVTLocalLeaderboardsManager::instance())
        SaveGuarded("KVTLocalLeaderboardsManager", [&] { boards->SaveMyData(w); });
    SaveGuarded("KVTTermsOfServiceUpdatePrompt", [&] { termsOfServicePrompt.SaveMyData(w); });
    SaveGuarded("KVTPrivacyPolicy", [&] { privacyPolicyPrompt.SaveMyData(w); });
    SaveGuarded("KVTDarkModePrompt", [&] { darkModePrompt.SaveMyData(w); });
    SaveGuarded("KVTDisableDarkModePrompt", [&] { disableDarkModePrompt.SaveMyData(w); });
    SaveGuarded("KVTUpdateAppPrompt", [&] { updateAppPrompt.SaveMyData(w); });
    SaveGuarded("KVTUserTrackingPopup", [&] { userTrackingPopup.SaveMyData(w); });
    SaveGuarded("KVTThemeEvents", [&] { themeEventPrompts.SaveMyData(w); });
    SaveManager("KVTFrameRateLimiter", w, false);
    SaveGuarded("KVTLeaderboardController",
                [&] { KVT::UI::KVTLeaderboardController::SaveMyData(w); });
    if (tapMovePrompt) SaveGuarded("KVTTapMovePrompt", [&] { tapMovePrompt->SaveMyData(w); });
    if (installReferrer)
        SaveGuarded("KVTAndroidInstallReferrer", [&] { installReferrer->SaveMyData(w); });
    // Like its loading, this depends on the sign-in feature being available; while it is not, no
    // sign-in state is written.
    SaveManager("KVTAuthenticationManager", w, true);
    if (nicknameManager) SaveGuarded("KVTNickname", [&] { nicknameManager->SaveMyData(w); });
}

// Sets the facts of a first run when the store has no install date. The clock is read once and
// copied, so the install, version and last-run dates are exactly equal.
void TBXGameManager::OnFreshInstall() {
    // Read later in the same load by the terms and privacy prompts, and by the terms prompt again
    // when the ad parameters arrive.
    isFreshInstall = true;
    freshInstallDateTime = KVTDateTime::Now();
    currVersionInstallDateTime = freshInstallDateTime;
    gameLastRanDateTime = freshInstallDateTime;
    oldestAppVersionRan = std::string(APP_VERSION);
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "newUserInstall", nullptr);
    // Cloud copies cached by an earlier install are not this install's.
    if (IsCloudSaveAvailable())
        Guarded("KVTCloudSaveManager.DeleteAllCloudData",
                Action("KVTCloudSaveManager.DeleteAllCloudData").run);
}

// Reached only from a store of an earlier run, which is why the person counts as an existing user.
// The day count restarts at 1 because today is already a day of play: after an update on 10 June,
// the next start on 12 June makes it 2.
void TBXGameManager::OnNewVersion() {
    isExistingUser = true;
    currVersionInstallDateTime = KVTDateTime::Now();
    realDaysPlayedSinceLastUpdate = 1;
    lastRealDayPlayed = KVTDateTime::Now().Date();
}

}  // namespace KVT::Common
