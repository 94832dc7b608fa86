/*
 * Wires the Rummy game onto the shared game-manager base: the constructor registers named actions
 * and hooks, and BuildFirstUpdate and BuildUpdate lay out the start-up and frame orders as lists
 * of named steps. Steps written out here look their manager up by name when they run, so an absent
 * one is passed over without changing the list. Loading and saving go through the managers by name
 * in a fixed order over one reader or writer. Rummy-only behaviour reaches the game through a
 * checked cast of gameLogic and falls back to the base without it. Hooks that capture this object
 * are usable only while it lives.
 */
#include "app/RummyGameManager.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <string_view>

#include "app/KVTGuardedCallback.h"
#include "app/RummyAppIdentity.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIABTestManager.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "meta/progression/KVTProgressionManager.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/statistics/RummyStatistics.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

using KVT::Common::KVTIStorageReader;
using KVT::Common::KVTIStorageWriter;

namespace {

// Only the first prefix.size() characters are compared, so anything may follow them: the prefix
// "ab" matches "ABc" but not "a". An empty prefix matches every text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Keeps the loop from reading past the end of a text shorter than the prefix.
    if (text.size() < prefix.size()) return false;
    // tolower accepts only unsigned char values and EOF. A plain char may be negative for bytes
    // above 127, which would be undefined behaviour, so both sides are cast.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The actions of the Rummy start-up and frame steps, and the attempts the
// back key asks for.
constexpr std::string_view kRummyActionNames[] = {
    "KVTABTestManager.InitializeTests",
    "KVTAdManager.InitializeAds",
    "KVTAnalyticsManager.SendQueuedEvents",
    "KVTUIManager.ShowDealBasedToolbarButtons",
    "KVTUIManager.ShowQuitPopup",
    "KVTUtil.AndroidCreateProcessKiller",
    "RummyAnalytics.SendRummyStartEvents",
    "RummyAnalytics.SendStartupUserSettings",
    "UpdateFabricKeyValues",
    "gameLogic.CacheWinningAnimation",
};
constexpr std::string_view kRummyPromptAttemptNames[] = {
    "KVTUIManager.IsAnimatingView",
    "KVTUIManager.HandleBackButton",
};

}  // namespace

// The Rummy names are tried first and the base is asked only when none matches, so a name is valid
// if either knows it. Matching is exact, case included; a new action name the base does not know
// is reported as unknown until it is added to kRummyActionNames.
bool RummyGameManager::IsActionName(std::string_view name) const {
    return std::find(std::begin(kRummyActionNames), std::end(kRummyActionNames), name) !=
               std::end(kRummyActionNames) ||
           TBXGameManager::IsActionName(name);
}

// Attempts have a list of their own because they answer yes or no, which
// OnAndroidBackButtonPressed branches on, while an action is simply run.
bool RummyGameManager::IsPromptAttemptName(std::string_view name) const {
    return std::find(std::begin(kRummyPromptAttemptNames), std::end(kRummyPromptAttemptNames),
                     name) != std::end(kRummyPromptAttemptNames) ||
           TBXGameManager::IsPromptAttemptName(name);
}

// Mostly wiring: what is registered here runs later, so the lambdas read gameLogic, the services
// and the settings when called instead of keeping today's values. Those that use gameLogic or a
// service singleton test it for null first, since either may be absent at that moment.
RummyGameManager::RummyGameManager(std::string folder) : TBXGameManager(std::move(folder)) {
    // Card-atlas validity checks on, and suppressed ads reported.
    KVT::Common::KVTCardLoader::optInInvisibleCardDetection(true);
    optInAdSuppressionAnalytics = true;
    // Handed over as a question, not as a copied flag, so a later change of isExistingUser is seen
    // by the settings.
    userSettings.isExistingUser = [this] { return isExistingUser; };
    // The settings' cloud merge and reset swap the style the card-game way.
    userSettings.reloadAvatarAssetsFromStyleSwap = [this](bool modern) {
        // The qualified call goes straight to the base's step, so refreshPersistentEmotes, which
        // this class's own ReloadAvatarAssetsFromStyleSwap adds, is not run on this path.
        TBXGameManager::ReloadAvatarAssetsFromStyleSwap(modern);
    };
    // None of the three attachments in this constructor carries a switch, so FindEnabled returns
    // these managers whenever Find does.
    managers.Attach("KVTFrameRateLimiter", frameRateLimiter);
    // The frame-time watchdog measures only during play with no screen over the table.
    frameRateLimiter.watchdog.isGameInProgress = [this] {
        return gameLogic && gameLogic->IsGameInProgress();
    };
    frameRateLimiter.watchdog.isViewDisplayed = [this] {
        // A hook that has not been set counts as no screen being displayed; calling an empty
        // std::function would throw.
        return isViewDisplayed && isViewDisplayed();
    };
    // Nor while an ad is on screen: its frames are not the game's.
    frameRateLimiter.watchdog.isShowingAd = [] {
        auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads != nullptr && ads->isShowingAd();
    };
    frameRateLimiter.watchdog.timeSinceStartup = [this] {
        // Seconds since gameBootDateTime, fractions included: a boot at 10:00:00 asked about at
        // 10:01:30 gives 90.
        return (KVT::Common::KVTDateTime::Now() - gameBootDateTime).TotalSeconds();
    };
    managers.Attach("KVTAppRater", appRater);
    // The progression profile takes its turn in the load and save orders.
    managers.Attach("KVTPlayerProfile", playerProfileSaveable_);
    appRater.services = &promptServices;
    appRater.launchAppStorePage = [this] { LaunchAppStorePage(); };
    // Level 0 stands for "not known", when no hook has been set.
    appRater.androidApiLevel = [this] { return androidApiLevel ? androidApiLevel() : 0; };
    // The rating prompt asks in the game's own words.
    appRater.messageBoxConfig.mainText =
        KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::RATE_PROMPT_MESSAGE);
    SetAction("KVTGameManagerBase.SetupAppRaterPromptSchedule",
              [this] { SetupAppRaterPromptSchedule(); });
    // Ads load from the start; the ad params are fetched only when none are there yet.
    SetAction("KVTAdManager.InitializeAds", [] {
        if (auto* ads = KVT::Common::KVTIAdManager::instance()) ads->InitializeAds(true, false);
    });
    SetAction("UpdateFabricKeyValues", [this] { UpdateFabricKeyValues(); });
    // The A/B tests pick their buckets knowing whether this run is a fresh install.
    SetAction("KVTABTestManager.InitializeTests", [this] {
        // isFreshInstall is asked when the action runs in the first update, not while the
        // constructor runs, so it can take account of what was loaded in between.
        if (auto* tests = KVT::Common::KVTIABTestManager::instance())
            tests->InitializeTests(isFreshInstall());
    });
    // The start events go out once per run; the settings events at most once a day.
    SetAction("KVTAnalyticsManager.SendQueuedEvents", [] {
        if (auto* analytics = KVT::Analytics::KVTAnalyticsManager::instance())
            analytics->SendQueuedEvents();
    });
    SetAction("RummyAnalytics.SendRummyStartEvents", [this] {
        // The cast gives null both without a game logic and with one of another type. In either
        // case, as without an analytics instance, no start events are sent.
        auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic);
        auto* analytics = Rummy::Analytics::RummyAnalytics::gameInstance();
        if (logic == nullptr || analytics == nullptr) return;
        analytics->SendRummyStartEvents(logic->GetCurrGameFlowState(),
                                        logic->statisticsBase()->numGamesEverStarted);
    });
    SetAction("RummyAnalytics.SendStartupUserSettings", [this] {
        // The report is built at the moment of sending, so it carries the settings as they are
        // then and not as they were when the action was registered.
        if (auto* analytics = Rummy::Analytics::RummyAnalytics::gameInstance())
            analytics->SendStartupUserSettings(AnalyticsUserSettings());
    });
    // A game resumed at start-up has its winning animation ready, as a
    // freshly dealt one has.
    SetAction("gameLogic.CacheWinningAnimation", [this] {
        if (gameLogic && gameLogic->IsGameInProgress()) gameLogic->CacheWinningAnimation();
    });
    // The plug-in ends the app some time after it went to the background
    // (the desktop's plug-in does nothing).
    SetAction("KVTUtil.AndroidCreateProcessKiller", [] {
        KVT::Common::KVTUtil::AndroidCreateProcessKiller(
            static_cast<float>(PROCESS_KILLER_DEFAULT_SECONDS), DEBUG);
    });
    // The orientation and full-screen choices are known before the save store is read.
    if (auto prefs = KVT::Platform::KVTEnginePreferences::Shared()) {
        // Without shared preferences this whole block is skipped and the settings keep the values
        // they were constructed with.
        userSettings.LoadEnginePlayerPrefValues(*prefs);
        userSettings.enginePreferences = prefs;
    }
}

std::string RummyGameManager::GetAppTitle() const {
    return KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::APPTITLE);
}

void RummyGameManager::UpdateCanShowAppRaterAfterGameWon() {
    // The person's place in the game that just ended (0 is first); without
    // the Rummy logic the flag is left as it is.
    auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic);
    if (logic == nullptr) return;
    // The placement is asked for only when there is a human player; without one the flag becomes
    // false. Placement 0 sets it and placement 1 clears it, so a true left over from an earlier
    // game does not survive a lost one.
    canShowAppRaterAfterGameWon =
        logic->GetHumanPlayer() && logic->GetHumanPlayerGamePlacement() == 0;
}

// The flag is worked out afresh before the check, as it may still describe an earlier game.
// AttemptToShowAppRater does the same, so neither method relies on the other having been called
// first.
void RummyGameManager::PrepareAppRater() {
    UpdateCanShowAppRaterAfterGameWon();
    if (CanShowAppRaterNow()) appRater.PrepareRaterIfNeeded(KVT::Common::KVTDateTime::Now());
}

bool RummyGameManager::AttemptToShowAppRater() {
    UpdateCanShowAppRaterAfterGameWon();
    // Show is reached only when the check passes, and the result is true only when Show itself
    // reports success.
    return CanShowAppRaterNow() && appRater.Show(KVT::Common::KVTDateTime::Now());
}

void RummyGameManager::LoadSupportedOrientationAfterMigration() {
    if (auto prefs = KVT::Platform::KVTEnginePreferences::Shared())
        userSettings.LoadSupportedOrientation(*prefs);
}

// The checks below only log, and the start goes on with whatever is there. They look managers up
// by the exact names used for attaching, so managers have to be attached before this runs, and one
// attached under another spelling is reported as missing.
void RummyGameManager::OnStart() {
    TBXGameManager::OnStart();
    // Deferred analytics follow the idle frame rate.
    frameRateLimiter.OnFrameRateLimiterStarted = [this] { HandleFrameRateLimiterStarted(); };
    frameRateLimiter.OnFrameRateLimiterStopped = [this] { HandleFrameRateLimiterStopped(); };
    if (!managers.Find("KVTAudioManager"))
        KVT::Common::KVTLogger::LogError("CRITICAL ERROR - No Audio Manager on GameManager!");
    if (gameLogic == nullptr)
        KVT::Common::KVTLogger::LogError("CRITICAL ERROR - No GameLogic on GameManager!");
    if (!managers.Find("KVTTweenManager"))
        KVT::Common::KVTLogger::LogError("CRITICAL ERROR - No TweenManager on GameManager!");
    if (!managers.Find("KVTTouchInputManager"))
        KVT::Common::KVTLogger::LogError("CRITICAL ERROR - No InputManager on GameManager!");
    if (KVT::Common::KVTIUIManagerBase::instance() == nullptr)
        KVT::Common::KVTLogger::LogError("CRITICAL ERROR - No UIManager on GameManager!");
}

void RummyGameManager::SetRightHandMode(bool isRightHanded) {
    userSettings.handedness.SetValue(isRightHanded ? RummyAppUserSettings::KVTHandedness::Right
                                                   : RummyAppUserSettings::KVTHandedness::Left);
}

bool RummyGameManager::IsRightHandMode() const {
    return userSettings.handedness.value() == RummyAppUserSettings::KVTHandedness::Right;
}

// The order of the tests decides who gets the key. While a view is animating the press is
// swallowed and HandleBackButton is not even attempted; next the open views may use it; during a
// winning sequence it is dropped. Only a press nobody claimed opens the quit popup.
void RummyGameManager::OnAndroidBackButtonPressed() {
    if (Attempt("KVTUIManager.IsAnimatingView") || Attempt("KVTUIManager.HandleBackButton")) return;
    if (gameLogic && gameLogic->IsDoingWinningSequence()) return;
    Action("KVTUIManager.ShowQuitPopup").run();
}

void RummyGameManager::UpdateCustomerServiceBadging(bool waiting) {
    if (updateCustomerServiceBadging) updateCustomerServiceBadging(waiting);
}

// Registering the avatar manager as a sub-manager is what lets DropCachedAvatars find it by type
// through GetSubManager.
void RummyGameManager::AttachRequiredSubManagers() {
    if (avatarManager) AddSubManager(*avatarManager);
}

// Recognises a World Cup campaign in the link's "c" parameter, normalises that parameter in place
// and, where the game allows it, starts the flow. The base handles every link afterwards and sees
// the rewritten value, so the rewriting has to come before that call.
KVT::Common::KVTLinkManager::LinkStatus RummyGameManager::AttemptHandleLink(
    KVT::Common::KVTLinkManager::PendingLink& link,
    KVT::Common::KVTLinkManager::HandlingContext context) {
    auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic);
    auto campaign = link.queryParameters.find("c");
    // The iterator may be read only after the comparison with end(), so these conditions must keep
    // their order. Once the flow has been completed the parameter is left exactly as it arrived.
    if (logic && campaign != link.queryParameters.end() &&
        StartsWithIgnoringCase(campaign->second, RUMMY_WORLD_CUP_LINK_KEY) &&
        !logic->hasCompletedWorldCupFlow) {
        // A direct link always counts; a deferred one counts only until the start-up tutorial has
        // been dismissed. A deferred link handled after that dismissal therefore gets the excluded
        // key and cannot start the flow.
        const bool counts = !link.isDeferredLink() || !logic->hasStartupFtueBeenDismissed;
        // The whole value is replaced, not just the matched prefix: any suffix or different casing
        // in the link is gone, and what follows sees one of exactly two values.
        campaign->second =
            std::string(counts ? RUMMY_WORLD_CUP_LINK_KEY : RUMMY_WORLD_CUP_EXCLUDED_LINK_KEY);
        // Testing willStartWorldCupFlow keeps a second link from starting the flow twice. The flow
        // also needs the two-player setting: with four players the link still counts and is
        // rewritten, but nothing is started.
        if (counts && !logic->willStartWorldCupFlow && settings.numberOfPlayersSetting == 2) {
            logic->willStartWorldCupFlow = true;
            // Otherwise the start-up tutorial check starts it.
            if (context == KVT::Common::KVTLinkManager::LinkReceived &&
                !logic->isStartupFtueCurrentlyVisible())
                logic->StartWorldCupFlow();
        }
    }
    return TBXGameManager::AttemptHandleLink(link, context);
}

// The refresh comes after the base has swapped the style, so the persistent emotes are renewed
// against the new assets.
void RummyGameManager::ReloadAvatarAssetsFromStyleSwap(bool switchingToModernStyle) {
    TBXGameManager::ReloadAvatarAssetsFromStyleSwap(switchingToModernStyle);
    if (refreshPersistentEmotes) refreshPersistentEmotes();
}

void RummyGameManager::DropCachedAvatars() {
    if (auto* avatars = GetSubManager<Avatars::RummyAvatarManager>())
        avatars->UnloadCachedOnlineAvatars();
}

void RummyGameManager::SetupAppRaterPromptSchedule() {
    // Integer division drops the part day: an install 20 days and 23 hours old gives 20 and still
    // takes the first branch, while 21 full days can take the second. An install date ahead of the
    // clock gives zero or less, which is the first branch too.
    const auto days = (KVT::Common::KVTDateTime::Now().Ticks() - freshInstallDateTime.Ticks()) /
                      KVT::System::TimeSpan::TicksPerDay;
    // dontShowAgain selects the first schedule whatever the age of the install; the second needs
    // both 21 days and no such refusal.
    if (days < 21 || appRater.dontShowAgain)
        appRater.SetupWithListOfPromptDays(3, 365, {0, 3, 7});
    else
        appRater.SetupWithListOfPromptDays(0, 14, {0});
}

// Both receivers are given adParams as it stands, so it must be filled before this is called.
void RummyGameManager::OnAdParamsReceived() {
    frameRateLimiter.OnAdParamsReady(adParams);
    appRater.OnAdParamsReady(adParams);
}

// The settings' copy is written here as well, so that it agrees with the state just handed to the
// base.
void RummyGameManager::SetStatusBarState(bool shown) {
    TBXGameManager::SetStatusBarState(shown);
    userSettings.isStatusBarEnabled = shown;
}

// The pointer comparison limits this to the manager's own profile; one set by somebody else stays
// in place. Without the reset the progression manager would be left pointing into a destroyed
// object. The handover itself happens in the KVTProgressionManager.SetProfile step.
RummyGameManager::~RummyGameManager() {
    // The progression manager may outlive the profile it was handed.
    if (auto* progression = KVT::Common::KVTIProgressionManager::instance();
        progression && progression->GetProgressionProfile() == &playerProfile_)
        progression->SetProgressionProfile(nullptr);
}

// Null when there is no game manager yet or when the current one is of another type, so callers
// have to test the result.
RummyGameManager* RummyGameManager::AsGM() {
    return dynamic_cast<RummyGameManager*>(KVT::Common::KVTGameManagerBase::instance());
}

// Analytics gets a pointer into the current logic, not a copy of its flags, and null when the
// logic is not Rummy's. Such a pointer does not follow a change of logic, so it is set again
// before analytics is loaded and before it is saved, besides on attaching.
void RummyGameManager::AttachAnalyticsFlags() {
    auto* analytics = Rummy::Analytics::RummyAnalytics::gameInstance();
    if (analytics == nullptr) return;
    auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic);
    analytics->flags = logic ? &logic->analyticsFlags : nullptr;
}

// Takes a snapshot of the settings from several owners: the base settings, the app's user
// settings, the game's rule settings and the current look. A field whose source is absent keeps
// the default of the report type.
Rummy::Analytics::RummyAnalytics::Settings RummyGameManager::AnalyticsUserSettings() const {
    Rummy::Analytics::RummyAnalytics::Settings report;
    if (avatarManager)
        if (auto def = avatarManager->GetOfflineAvatarDefinition()) report.avatarName = def->name;
    report.soundsOn = baseSettings.isAudioEnabled;
    // There is no default branch, so a stored value outside the three listed ones leaves the
    // orientation at the report's own default. The sorting switch further down behaves the same
    // way.
    switch (userSettings.supportedOrientation) {
        case KVT::Common::KVTScreenOrientation::Portrait:
            report.orientation = "Portrait";
            break;
        case KVT::Common::KVTScreenOrientation::Landscape:
            report.orientation = "Landscape";
            break;
        case KVT::Common::KVTScreenOrientation::Auto:
            report.orientation = "Auto";
            break;
    }
    // Reduced to a yes or no: every difficulty other than Hard is reported as false.
    report.hardMode =
        settings.botsDifficultySetting == Controller::RummyUserSettings::BotsDifficulty::Hard;
    report.showReactions = settings.emotesEnabled;
    report.showTextReactions = settings.textReactionsEnabled;
    report.rightHanded =
        userSettings.handedness.value() == RummyAppUserSettings::KVTHandedness::Right;
    if (auto* goals = KVT::Common::KVTIGoalsManager::instance())
        report.goalAnimations = goals->AreGoalAnimationsEnabled();
    report.sortBySuit = settings.isSortingBySuit;
    report.endScore = settings.winScorePointsSetting;
    report.decks = settings.numberOfDecksSetting;
    report.jokers = settings.numberOfJokersSetting;
    report.players = settings.numberOfPlayersSetting;
    // The hand size is not a setting of its own but follows from the numbers of players and decks,
    // so it is computed by the model's rule and stays in step with those two fields.
    report.cardsStarted = Model::RummyModelConsts::GetHandSizeForPlayers(
        settings.numberOfPlayersSetting, settings.numberOfDecksSetting);
    report.meldRestriction = settings.meldRestrictionSetting;
    report.allowDeckFlipping = settings.allowDeckFlippingSetting;
    report.layoffsSwapConfirm = settings.confirmLayoffsAndSwaps;
    report.discardConfirm = userSettings.confirmDiscards;
    using Sorting = Controller::RummyUserSettings::AutoHandSortingSetting;
    switch (settings.autoHandSortingSetting) {
        case Sorting::None:
            report.automaticSortingType = "None";
            break;
        case Sorting::Melds:
            report.automaticSortingType = "Melds";
            break;
        case Sorting::MeldsAndJokers:
            report.automaticSortingType = "MeldsAndJokers";
            break;
    }
    // Either look may be missing, in which case its name is left at the default instead of being
    // read through a null pointer.
    if (const auto* face = CurrentCardFace()) report.cardFaceName = face->name;
    if (const auto* back = CurrentCardBackForPlayfield()) report.cardBackName = back->name;
    return report;
}

// Fills the analytics object with functions that fetch each fact on demand, then attaches it by
// name. Nothing is copied here, so analytics sees later changes of the settings and managers.
// Because many of these functions capture this object, DetachAnalytics must clear them before the
// manager goes away.
void RummyGameManager::AttachAnalytics(Rummy::Analytics::RummyAnalytics& analytics) {
    auto& facts = analytics.facts;
    facts.oldestAppVersionRan = [this] { return oldestAppVersionRan; };
    facts.freshInstallDateTime = [this] { return freshInstallDateTime; };
    // The Android package id, as the table of the maker's apps lists this game.
    facts.ownPackageId = [] { return std::string(kPackageIdentifier); };
    facts.gameOverPromptEnabled = [this] { return baseSettings.outOfMovesDetectionEnabled; };
    // The person's privacy regime and choice, as the data-rights service names them.
    facts.dataRights = [] {
        using Flags = KVT::Common::KVTUserDataRightsFlags;
        // The opt-out is consulted for CCPA alone: a CCPA user who opted out gives "CCPAOptOut"
        // and one who did not gives "CCPAOptIn". Any designation other than CCPA and GDPR falls
        // into "ROWConsent".
        switch (Flags::currentUserDataRightsDesignation) {
            case Flags::UserDataRightsDesignation::CCPA:
                return std::string(Flags::CCPA_HasUserOptedOut() ? "CCPAOptOut" : "CCPAOptIn");
            case Flags::UserDataRightsDesignation::GDPR:
                return std::string("GDPRConsent");
            default:
                return std::string("ROWConsent");
        }
    };
    facts.notificationsEnabled = []() -> std::optional<bool> {
        const auto* notifications = KVT::Common::KVTINotificationManager::instance();
        // An empty optional means there is nobody to ask, which is kept apart from a plain false,
        // meaning notifications are off. The other optional facts follow the same convention.
        if (notifications == nullptr) return std::nullopt;
        return notifications->localNotificationsEnabled();
    };
    // The events switch of the settings, which silences every event popup.
    facts.eventPopupsEnabled = [this]() -> std::optional<bool> {
        return userSettings.eventsEnabled;
    };
    facts.puzzleProgress = [this]() -> std::optional<std::pair<std::int32_t, std::int32_t>> {
        const auto* puzzles = KVT::Common::KVTIPuzzleManager::instance();
        // The feature switch counts as well as the manager: with puzzles switched off no progress
        // is reported, even though a manager exists and could give numbers.
        if (puzzles == nullptr || !PuzzleFeaturesEnabled()) return std::nullopt;
        return std::make_pair(puzzles->GetNumPuzzlesCompleted(), puzzles->GetNumPiecesEarned());
    };
    facts.seasonalPromptNotificationsEnabled = [this]() -> std::optional<bool> {
        return seasonalPromptNotificationsEnabled();
    };
    facts.migration = [this]() -> std::optional<std::pair<std::string, KVT::System::DateTime>> {
        // Version and date are given out only for migrated players; for others the two members
        // carry no meaning and are not reported.
        if (!isMigratedNativeUser) return std::nullopt;
        return std::make_pair(migratedVersion, migratedDate);
    };
    facts.savePreferences = [this] {
        // DontSave keeps this save away from the cloud, so analytics can store its own bookkeeping
        // without setting off a cloud save.
        SavePreferences(true, false, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
    };
    facts.progressionPlayerData = [](KVT::Common::KVTPlayerData& data) {
        if (!KVT::Common::KVTIProgressionManager::IsProgressionEnabled()) return;
        const auto* progression = dynamic_cast<const KVT::Progression::KVTProgressionManager*>(
            KVT::Common::KVTIProgressionManager::instance());
        if (progression == nullptr) return;
        // The manager fills a map of its own kind, which is then copied entry by entry into the
        // player data. A key already present in the data is overwritten.
        std::map<std::string, std::string, std::less<>> entries;
        progression->PopulatePlayerData(entries);
        for (const auto& [key, value] : entries) data[key] = value;
    };
    facts.remoteConfigTestBuckets = [this](KVT::Common::KVTPlayerData& data) {
        // Tested at each call, so the remote configuration may be set after analytics has been
        // attached; until then no buckets are added.
        if (!firebaseRemoteConfig) return;
        KVT::Platform::AnalyticsParameters buckets;
        firebaseRemoteConfig->TryAddGenericTestBucketToParams(buckets);
        for (const auto& [key, value] : buckets) data[key] = value;
    };
    // The leagues' user property and player data, while a leagues manager is in the app.
    analytics.cardGameFacts.leagueTier = []() -> std::optional<int> {
        const auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
        if (leagues == nullptr) return std::nullopt;
        return leagues->GetHumanPlayerCurrentLeagueTier();
    };
    analytics.cardGameFacts.leaguesPlayerData = [](KVT::Common::KVTPlayerData& data) {
        // PopulatePlayerData is called on the concrete leagues manager, hence the cast from the
        // interface. An implementation of another type adds nothing here, though its tier is still
        // reported by the function above.
        const auto* leagues = dynamic_cast<const TBX::Leagues::TBXLeaguesManager*>(
            TBX::Leagues::TBXILeaguesManager::instance());
        if (leagues == nullptr) return;
        leagues->PopulatePlayerData(&data);
    };
    analytics.cardGameFacts.avatarPlayerData = [this](KVT::Common::KVTPlayerData& data) {
        if (avatarManager == nullptr) return;
        std::map<std::string, std::string> entries;
        avatarManager->PopulatePlayerData(&entries);
        for (const auto& [key, value] : entries) data[key] = value;
    };
    analytics.cardGameFacts.emotePlayerData = [](KVT::Common::KVTPlayerData& data) {
        if (const auto* emotes = TBX::Emotes::TBXEmoteManager::instance())
            emotes->PopulatePlayerData(data);
    };
    analytics.settings = [this] { return AnalyticsUserSettings(); };
    analytics.gameManagerPlayerData = [this](KVT::Common::KVTPlayerData& data) {
        PopulatePlayerData(data);
    };
    analytics.gamesAndRoundsCompleted =
        [this]() -> std::optional<std::pair<std::int32_t, std::int32_t>> {
        auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic);
        // Two casts have to succeed, the logic's and the statistics'. If either fails the answer
        // is empty instead of a pair of zeros, which would read as a player who never finished a
        // game.
        auto* stats =
            logic ? dynamic_cast<Stats::RummyStatistics*>(logic->statisticsBase()) : nullptr;
        if (stats == nullptr) return std::nullopt;
        return std::make_pair(stats->GetTotalNumRummyGamesCompleted(true, true),
                              stats->GetTotalNumRummyRoundsCompleted());
    };
    // Under this name LoadGameData, SaveGameData and the first update reach analytics like any
    // other manager.
    managers.Attach("KVTAnalyticsManager", analytics);
    AttachAnalyticsFlags();
}

// Undoes AttachAnalytics. Assigning empty values drops the functions that captured this object,
// and clearing flags drops the pointer into the game logic. The name is detached even when no
// analytics instance exists any more.
void RummyGameManager::DetachAnalytics() {
    if (auto* analytics = Rummy::Analytics::RummyAnalytics::gameInstance()) {
        analytics->facts = {};
        analytics->settings = {};
        analytics->gameManagerPlayerData = {};
        analytics->gamesAndRoundsCompleted = {};
        analytics->cardGameFacts = {};
        analytics->flags = nullptr;
    }
    managers.Detach("KVTAnalyticsManager");
}

// Builds the start-up order as data and runs nothing itself. The order of the push_back calls is
// the order of the start, so moving a line changes which managers have already started when a
// later one does.
std::vector<RummyGameManager::Step> RummyGameManager::BuildFirstUpdate() {
    std::vector<Step> s;
    s.push_back(FirstUpdateOf("KVTThreadManager"));
    s.push_back(FirstUpdateOf("KVTABTestManager"));
    AppendFrameworkFirstUpdate(s);
    s.push_back(FirstUpdateOf("KVTAdManager"));
    s.push_back(Action("KVTAdManager.InitializeAds"));
    s.push_back(FirstUpdateOf("KVTDynamicContentManager"));
    // One update with zero elapsed time, placed after the dynamic content manager's first update,
    // lets the ad manager do a round of work within the start-up pass without any time being
    // counted.
    s.push_back({"KVTAdManager.DoUpdate", [this] {
                     if (auto* m = managers.Find("KVTAdManager"))
                         m->DoUpdate(KVT::Common::KVTTimeVals::ZERO);
                 }});
    s.push_back(FirstUpdateOf("KVTAnalyticsManager"));
    s.push_back(Action("KVTABTestManager.InitializeTests"));
    s.push_back(FirstUpdateOf("KVTTimerManager"));
    s.push_back(FirstUpdateOf("KVTTweenManager"));
    s.push_back(FirstUpdateOf("KVTUIManager"));
    s.push_back(FirstUpdateOf("KVTTouchInputManager"));
    // The switch is read when the step runs, not while the list is built, so emotesSupported may
    // still change in between. The leagues step treats its own switch in the same way.
    s.push_back({"TBXEmoteManager", [this] {
                     if (!emotesSupported) return;
                     if (auto* m = managers.Find("TBXEmoteManager")) m->DoFirstUpdate();
                 }});
    s.push_back(FirstUpdateOf("TBXBoostManager"));
    s.push_back(FirstUpdateOf("KVTProgressionManager"));
    // Comes after the progression manager's own first update and before the game logic's, so the
    // logic starts with the profile in place. The manager receives a pointer to a member of this
    // object, which the destructor takes back.
    s.push_back({"KVTProgressionManager.SetProfile", [this] {
                     if (auto* progression = KVT::Common::KVTIProgressionManager::instance())
                         progression->SetProgressionProfile(&playerProfile_);
                 }});
    s.push_back({"gameLogic", [this] {
                     if (gameLogic) gameLogic->DoFirstUpdate();
                 }});
    s.push_back(FirstUpdateOf("KVTAudioManager"));
    s.push_back(FirstUpdateOf("KVTNotificationManager"));
    // The toast text is set before the manager's first update, so it is already the game's own
    // wording when the goals start.
    s.push_back({"KVTGoalsManager", [this] {
                     if (auto* goals = KVT::Common::KVTIGoalsManager::instance())
                         goals->SetGoalsProgressToastText(KVT::Content::KVTLocalization::Get(
                             KVT::Content::LocKey::Game::GOALS_PROGRESS_TOAST_FOR_GAME));
                     if (auto* m = managers.Find("KVTGoalsManager")) m->DoFirstUpdate();
                 }});
    s.push_back(Action("KVTUIManager.ShowDealBasedToolbarButtons"));
    s.push_back({"TBXLeaguesManager", [this] {
                     if (!leaguesEnabled) return;
                     if (auto* m = managers.Find("TBXLeaguesManager")) m->DoFirstUpdate();
                 }});
    s.push_back(FirstUpdateOf("TBXIOnlineGameManager"));
    // This game shows no streak new-feature message box: once the manager has
    // started its flag is cleared for every player, new or not.
    s.push_back({"KVTDailyStreakManager", [this] {
                     // The flag is cleared after DoFirstUpdate on purpose: cleared earlier, it
                     // could be set again by that very call. With no manager attached the whole
                     // step is skipped.
                     auto* m = managers.Find("KVTDailyStreakManager");
                     if (m == nullptr) return;
                     m->DoFirstUpdate();
                     if (auto* streak = KVT::Common::KVTIDailyStreakManager::instance())
                         streak->SetShouldShowDailyStreakNewFeaturePopup(false);
                 }});
    s.push_back(FirstUpdateOf("KVTCrossPromoManager"));
    s.push_back(FirstUpdateOf("KVTCrossPromoPlayMenuManager"));
    s.push_back(FirstUpdateOf("KVTSocialManager"));
    s.push_back(FirstUpdateOf("TBXPlayerProfileManager"));
    s.push_back(Action("KVTUtil.AndroidCreateProcessKiller"));
    s.push_back(Action("UpdateFabricKeyValues"));
    s.push_back({"IsCustomerServiceResponseWaiting", [this] {
                     IsCustomerServiceResponseWaiting(
                         [this](bool waiting) { UpdateCustomerServiceBadging(waiting); });
                 }});
    s.push_back(FirstUpdateOf("KVTUserDataRightsManager"));
    // Only starts a countdown; the settings events go out when it ends. The timer manager had its
    // first update earlier in this list, and without one attached these events are not sent from
    // here. The action is looked up when the timer fires, so the one registered at that time is
    // run.
    s.push_back({"RummyAnalytics.SendStartupUserSettingsTimer", [this] {
                     auto* timers = dynamic_cast<KVT::Timer::KVTTimerManager*>(
                         managers.Find("KVTTimerManager"));
                     if (timers == nullptr) return;
                     timers->StartCountdownTimer(
                         STARTUP_USER_SETTINGS_DELAY, [this](KVT::Timer::KVTTimerBase&) {
                             Action("RummyAnalytics.SendStartupUserSettings").run();
                         });
                 }});
    // Placed after the game logic's step because the action reads the logic's flow state and the
    // number of games started.
    s.push_back(Action("RummyAnalytics.SendRummyStartEvents"));
    // Raises a flag and does no authentication itself, so the start-up pass does not wait for it.
    s.push_back({"ScheduleUserAuthentication", [this] { userAuthenticationScheduled = true; }});
    // Has to follow the game logic's first update, since the action does something only when a
    // game is already in progress.
    s.push_back(Action("gameLogic.CacheWinningAnimation"));
    // The e-mail support's data center, once everything it reads has started.
    s.push_back(FirstUpdateOf("KVTEmailCustomerServiceProvider"));
    return s;
}

std::vector<RummyGameManager::Step> RummyGameManager::BuildUpdate() {
    // The steps keep this address, not the values: the list is built once, and each frame's times
    // are seen because they are written into the same member. frameTimeVals_ must therefore be
    // filled before the steps run and must not move.
    const auto* tv = &frameTimeVals_;
    std::vector<Step> s;
    AppendFrameworkUpdate(s);
    s.push_back(UpdateOf("KVTThreadManager", tv));
    s.push_back(UpdateOf("KVTTimerManager", tv));
    s.push_back(UpdateOf("KVTTweenManager", tv));
    s.push_back(UpdateOf("KVTTouchInputManager", tv));
    // The logic runs after timers, tweens and touch input, so it works with this frame's input,
    // and before the user interface, which then sees this frame's state.
    s.push_back({"gameLogic", [this, tv] {
                     if (gameLogic) gameLogic->DoUpdate(*tv);
                 }});
    for (const char* name :
         {"KVTUIManager", "KVTAudioManager", "KVTAdManager", "KVTDynamicContentManager",
          "KVTProgressionManager", "KVTGoalsManager"})
        s.push_back(UpdateOf(name, tv));
    s.push_back({"TBXEmoteManager", [this, tv] {
                     if (!emotesSupported) return;
                     if (auto* m = managers.Find("TBXEmoteManager")) m->DoUpdate(*tv);
                 }});
    s.push_back({"TBXLeaguesManager", [this, tv] {
                     if (!leaguesEnabled) return;
                     if (auto* m = managers.Find("TBXLeaguesManager")) m->DoUpdate(*tv);
                 }});
    // onlineEnabled is read every frame, so switching online play off stops these updates at once
    // while the manager stays attached.
    s.push_back({"TBXIOnlineGameManager", [this, tv] {
                     if (!onlineEnabled) return;
                     if (auto* m = managers.Find("TBXIOnlineGameManager")) m->DoUpdate(*tv);
                 }});
    for (const char* name : {"KVTSocialManager", "TBXBoostManager", "KVTDailyStreakManager",
                             "TBXPlayerProfileManager"})
        s.push_back(UpdateOf(name, tv));
    // Runs last, when everything else in the frame has had its turn.
    s.push_back({"KVTFrameRateLimiter", [this, tv] { UpdateFrameRateLimiter(*tv); }});
    return s;
}

// Restores the managers in an order that matters where one needs another's data. Each direct call
// on the game logic is guarded, so a failure is logged and the loading goes on with the next
// manager.
void RummyGameManager::LoadGameData(KVTIStorageReader& r) {
    LoadManager("KVTThreadManager", r, false);
    // Must come before analytics is loaded, so that it works with the flags of the logic in use
    // now.
    AttachAnalyticsFlags();
    LoadManager("KVTAnalyticsManager", r, false);
    LoadManager("KVTABTestManager", r, false);
    // Before the game logic, which may ask it for a saved downloaded background.
    LoadManager("KVTDynamicContentManager", r, false);
    if (gameLogic) KVT::Common::Guarded("gameLogic", [&] { gameLogic->LoadMyData(r); });
    // The saved look is the table's from the start: the table was built with
    // the catalogue's defaults.
    if (gameLogic)
        KVT::Common::Guarded("gameLogic.ShowSavedLook", [&] {
            // This has a guard of its own, separate from the load above: even if reading the
            // logic's data failed part way, the look it holds by then is still applied.
            auto& logic = *gameLogic;
            logic.ChangeBackground(logic.currentBackground);
            // A missing face or back counts as unchanged. One changed part is enough: with a
            // default face and a chosen back, both are passed on and the visuals are changed
            // together. With both at their defaults the call is spared.
            const bool cardsChanged =
                (logic.currentCardFace && !logic.currentCardFace->IsDefault()) ||
                (logic.currentCardBack && !logic.currentCardBack->IsDefault());
            if (cardsChanged)
                logic.ChangeCardVisuals(logic.currentCardFace, logic.currentCardBack, true);
        });
    LoadManager("KVTAdManager", r, false);
    LoadManager("KVTAppRater", r, false);
    LoadManager("KVTPlayerProfile", r, false);
    LoadManager("KVTProgressionManager", r, false);
    LoadManager("TBXAssetBundleAssetManager", r, false);
    if (emotesSupported) LoadManager("TBXEmoteManager", r, false);
    // Leagues load whenever the manager exists, whether leagues are on or not.
    LoadManager("TBXLeaguesManager", r, false);
    for (const char* name : {"TBXIOnlineGameManager", "KVTSocialManager", "TBXBoostManager",
                             "TBXPlayerProfileManager", "RummyHintManager"})
        LoadManager(name, r, false);
}

// Writes the managers in their own order, which differs from the loading order: the profile and
// progression come early here and only after the ads there. A manager added to one of the two
// methods belongs in the other as well, or its data is not carried over to the next run.
void RummyGameManager::SaveGameData(KVTIStorageWriter& w) {
    SaveManager("KVTThreadManager", w, false);
    SaveManager("KVTPlayerProfile", w, false);
    SaveManager("KVTProgressionManager", w, false);
    // Refreshed here too, because the logic may have changed since the load.
    AttachAnalyticsFlags();
    SaveManager("KVTAnalyticsManager", w, false);
    SaveManager("KVTABTestManager", w, false);
    SaveManager("KVTDynamicContentManager", w, false);
    // The game logic was written first by the store's save (it settles a
    // pending win before anything else is written).
    SaveManager("KVTAdManager", w, false);
    SaveManager("KVTAppRater", w, false);
    SaveManager("TBXAssetBundleAssetManager", w, false);
    if (emotesSupported) SaveManager("TBXEmoteManager", w, false);
    // Leagues data that was loaded is written back even while leagues are
    // switched off for a moment, so a save never erases the player's progress.
    SaveManager("TBXLeaguesManager", w, false);
    for (const char* name : {"TBXIOnlineGameManager", "KVTSocialManager", "TBXBoostManager",
                             "TBXPlayerProfileManager", "RummyHintManager"})
        SaveManager(name, w, false);
}

// The tutorial check waits until the base has finished its part, so every step of the first update
// is done when it runs. This is also where a World Cup flow that a link only marked can begin.
void RummyGameManager::OnFirstUpdateFinished() {
    TBXGameManager::OnFirstUpdateFinished();
    if (auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic))
        logic->ShowFTUEOnStartupIfNeeded();
}

std::string RummyGameManager::GetAppStoreID() const {
    return std::string(kPackageIdentifier);
}

bool RummyGameManager::ShowStartupPrompts() {
    // Nothing opens while a finished round's results are still to come at
    // launch: a resumed game's round (its won flow starts a frame after the
    // resume) or a game saved between two rounds (its round results show once
    // the start has decided, after this pass). A prompt opened now would end
    // under those results (the streak hub among them).
    using Flow = Controller::RummyGameLogic::GameFlowState;
    // Any one of these conditions holds the prompts back for this pass. A World Cup flow about to
    // start counts too, as a prompt would open in its way. Without a Rummy logic the base decides
    // alone.
    if (auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic))
        if (logic->isRunningRummyScoringFlow || logic->gameWonPendingAnim ||
            logic->HasRoundBeenWonAndIsPlayingScoringAnimations() ||
            logic->GetCurrGameFlowState() == Flow::Results || logic->willStartWorldCupFlow)
            return false;
    return TBXGameManager::ShowStartupPrompts();
}

// Prompts are refused while another player is on turn. With the human on turn, or with no active
// player, the base's own conditions decide.
bool RummyGameManager::CanShowResumePrompts() {
    if (auto* logic = dynamic_cast<Controller::RummyGameLogic*>(gameLogic))
        if (auto* active = logic->GetActivePlayer(); active && !active->IsHumanPlayer())
            return false;
    return TBXGameManager::CanShowResumePrompts();
}

}  // namespace Rummy::App

namespace Rummy::App {

void RummyGameManager::ShowCustomizationFromSettings(
    KVT::UI::KVTICustomizePicker::CustomizationType type) {
    auto* ui = KVT::UI::KVTUIManager::instance();
    if (!ui) return;
    ui->ShowThemesPickerMenu(KVT::UI::KVTICustomizePicker::CustomizationPage::BasicCustomization,
                             type, nullptr, nullptr, nullptr, nullptr);
}

void RummyGameManager::UpdateSettingsMenu() {
    TBXGameManager::UpdateSettingsMenu();
    // The goals entries follow whether goals are on.
    if (updateRummySettingsEntries) updateRummySettingsEntries();
}

// The timer pause and the sending of events are guarded separately, so a failure in the first does
// not keep queued events from being sent before the app goes to the background.
void RummyGameManager::OnPause() {
    TBXGameManager::OnPause();
    if (gameLogic)
        KVT::Common::Guarded("gameLogic.PauseGameplayTimerIfNeeded",
                             [this] { gameLogic->PauseGameplayTimerIfNeeded(); });
    KVT::Common::Guarded("KVTAnalyticsManager.SendQueuedEvents",
                         Action("KVTAnalyticsManager.SendQueuedEvents").run);
}

// Counterpart of OnPause: the base resumes first, then the gameplay timer is adjusted for the time
// away.
void RummyGameManager::OnResume() {
    TBXGameManager::OnResume();
    if (gameLogic)
        KVT::Common::Guarded("gameLogic.AdjustGameplayTimerForResumedFocus",
                             [this] { gameLogic->AdjustGameplayTimerForResumedFocus(); });
}

// Play resumes only when the last view is gone: with one view closing over another the method
// returns early, and the closing of the remaining one does the work.
void RummyGameManager::OnBlockingViewDismissed() {
    TBXGameManager::OnBlockingViewDismissed();
    if (isViewDisplayed && isViewDisplayed()) return;
    auto* logic = GetGameLogic<Controller::RummyGameLogic>();
    if (logic == nullptr) return;
    // Asked before the test for a running game, because the play button may need its glow
    // precisely when no game is in progress. Hints and the timer, below, concern a running game
    // only.
    if (logic->ShouldGlowPlayButton() && startPlayButtonGlow) startPlayButtonGlow();
    if (!logic->IsGameInProgress()) return;
    logic->OnBlockingViewDismissed();
    if (auto* hints = logic->hintManagerBase()) hints->ScheduleAutoHints();
    logic->AdjustGameplayTimerForResumedFocus();
}

// Builds one "name=value" line per fact. With sound on, version "3.1" and no networks the text is
// "Sounds=On" and "AdControl=3.1", each ending in a line break. The networks are looked at only
// when a version is known.
std::string RummyGameManager::GetCustomerSupportInfo() const {
    std::string text = std::string("Sounds=") + (baseSettings.isAudioEnabled ? "On" : "Off") + "\n";
    const std::string version = adControlVersion ? adControlVersion() : std::string();
    if (!version.empty()) {
        text += "AdControl=" + version + "\n";
        const std::string networks = lastAdNetworks ? lastAdNetworks() : std::string();
        if (!networks.empty()) text += "Ad net=" + networks + "\n";
    }
    return text;
}

// Unlike in the support text, the ad version is written even when empty, so its key is always
// present, and the networks do not depend on it. The game logic adds its data last and can
// overwrite entries made here.
void RummyGameManager::PopulatePlayerData(KVT::Common::KVTPlayerData& data) const {
    data[KVT::Extensions::SafeFormat("setting_{0}", "adversion")] =
        adControlVersion ? adControlVersion() : std::string();
    const std::string networks = lastAdNetworks ? lastAdNetworks() : std::string();
    if (!networks.empty()) data[KVT::Extensions::SafeFormat("setting_{0}", "adnet")] = networks;
    if (gameLogic) gameLogic->PopulatePlayerData(data);
}

// The general device facts and the game's own lines are joined into one value under a single key,
// so a crash report carries the same text that support sees. The value is a snapshot and ages
// until this is run again.
void RummyGameManager::UpdateFabricKeyValues() {
    TBXGameManager::UpdateFabricKeyValues();
    KVT::Platform::KVTFirebaseCrashlyticsHandler::SetCustomKey(
        "customer_info",
        KVT::Common::KVTUtil::GetGeneralCustomerSupportInfo() + GetCustomerSupportInfo());
}

// Turns the present layout into a fixed orientation; Auto is never passed. While isUIPortrait is
// not set the screen is taken to be in landscape.
void RummyGameManager::LockScreenToCurrentOrientation() {
    const bool portrait = isUIPortrait && isUIPortrait();
    LockScreenOrientation(portrait ? KVT::Common::KVTScreenOrientation::Portrait
                                   : KVT::Common::KVTScreenOrientation::Landscape,
                          false);
}

}  // namespace Rummy::App
