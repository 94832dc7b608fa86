/*
 * Runs the crown race as one kind of dynamic event: it reads the remote switches, creates races
 * and their archives, and decides which popup or screen the player sees. A race moves from the
 * active slot to the finished slot and then into the history, and the checks here look at these
 * places in turn. Opening the race screen may first be replaced by the results of a finished race
 * or by the start popup, which then reopen the screen. The hasShownStartPopup flag in a race's
 * progress keeps the start popup from returning, and engagedWithEvent in the history decides about
 * opting out.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionCompletedArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "content/localization/KVTLocalization.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/cardgame/TBXUIManager.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using Config = TBXDynamicEventCollectionConfiguration;
using KVT::System::DateTime;

// ---------------------------------------------------------------------------------------
// Remote configuration

void TBXPodiumCompetitionManager::LoadFirebaseRemoteCallback(bool isFirstRun) {
    TBXDynamicEventManagerBase::LoadFirebaseRemoteCallback(isFirstRun);
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    // Without remote configuration the in-app defaults apply. The same defaults are passed as
    // fallbacks below, so a missing key and a missing service give the same result.
    if (!remote) {
        firebaseAppSupportsPodiumCompetition = defaultInAppPodiumCompetitionValue();
        firebaseAppDynamicEventsAutoStartScreen = defaultInAppAutoStartScreenValue();
        firebaseAppDynamicEventsStartScreenTryLater = defaultInAppStartScreenTryLaterValue();
        firebaseAppDynamicEventsCTCBotRangeOverride.clear();
        return;
    }
    firebaseAppSupportsPodiumCompetition = remote->GetRemoteConfigValueBool(
        KEY_FIREBASE_PODIUM_COMPETITION_ENABLED, defaultInAppPodiumCompetitionValue());
    firebaseAppDynamicEventsAutoStartScreen = remote->GetRemoteConfigValueBool(
        KEY_FIREBASE_SPECIAL_EVENTS_START_SCREEN_AUTOMATIC, defaultInAppAutoStartScreenValue());
    firebaseAppDynamicEventsStartScreenTryLater = remote->GetRemoteConfigValueBool(
        KEY_FIREBASE_SPECIAL_EVENTS_START_SCREEN_TRY_LATER, defaultInAppStartScreenTryLaterValue());
    firebaseAppDynamicEventsCTCBotRangeOverride =
        remote->GetRemoteConfigValueString(KEY_FIREBASE_SPECIAL_EVENTS_CTC_BOT_RANGE_OVERRIDE, "");
}

std::vector<TargetScoreRange> TBXPodiumCompetitionManager::GetScoreRanges() const {
    // The namespace is needed: the bare name would find this member function and not the free
    // function that takes the override text.
    return PodiumCompetition::GetScoreRanges(firebaseAppDynamicEventsCTCBotRangeOverride);
}

// ---------------------------------------------------------------------------------------
// Slot operations

bool TBXPodiumCompetitionManager::IsUserEligibleToActivateANewEventOfType() const {
    // The remote switch can only take eligibility away; the base class's conditions must hold as
    // well.
    return TBXDynamicEventManagerBase::IsUserEligibleToActivateANewEventOfType() &&
           firebaseAppSupportsPodiumCompetition;
}

bool TBXPodiumCompetitionManager::IsUserEligibleToAccessEventContentOfType() const {
    return TBXDynamicEventManagerBase::IsUserEligibleToAccessEventContentOfType() &&
           firebaseAppSupportsPodiumCompetition;
}

// Looks for any trace of an earlier race: one waiting as finished, one in the history, or a
// running one whose start popup is marked as shown. A running race alone does not count.
bool TBXPodiumCompetitionManager::HasSeenEventsAtLeastOnce() const {
    if (finishedEvent()) return true;
    if (auto* history = GetHistory(); history && !history->completedArchives.empty()) return true;
    const auto active = activeEventOfKind();
    return active && active->progressArchive().hasShownStartPopup;
}

std::shared_ptr<TBXPodiumCompetitionEventInstance> TBXPodiumCompetitionManager::CreateRunner(
    const std::string&) {
    // A race cannot be built without its definition, so the caller must be ready for null. The
    // string argument has no influence.
    auto* definition = GetPodiumEventDefinition();
    if (!definition) return nullptr;
    return std::make_shared<TBXPodiumCompetitionEventInstance>(this, definition, &schedule());
}

std::unique_ptr<TBXDynamicEventHistoricArchiveBase>
TBXPodiumCompetitionManager::CreateHistoricArchive() {
    return std::make_unique<TBXPodiumCompetitionHistoricArchive>(GetPodiumEventDefinition());
}

KVT::Content::LocString TBXPodiumCompetitionManager::GetEventScheduleTitle() const {
    const auto* definition = GetPodiumEventDefinition();
    return definition ? definition->titleText : KVT::Content::LocString();
}

const TBXPodiumCompetitionAudioHooks& TBXPodiumCompetitionManager::GetAudioHooks() const {
    // A static empty set, so that the returned reference stays valid when there is no definition.
    static const TBXPodiumCompetitionAudioHooks none;
    const auto* definition = GetPodiumEventDefinition();
    return definition ? definition->podiumCompetitionAudioHooks : none;
}

bool TBXPodiumCompetitionManager::ShouldCurrentStateSuppressAllFeatureUI() const {
    // The instance is tested first, so the deal is only asked about when a tourney manager exists.
    // While a tournament deal is being played, the start popup and the results banner are held
    // back.
    return TimedTourney::TBXTimedTourneyManager::instance() != nullptr &&
           TimedTourney::TBXTimedTourneyManager::IsCurrentDealTournamentGame();
}

bool TBXPodiumCompetitionManager::IsResultsBannerAllowedToBeShown(
    const TBXIDynamicEventInstance* instance) const {
    return TBXDynamicEventManagerBase::IsResultsBannerAllowedToBeShown(instance) &&
           !ShouldCurrentStateSuppressAllFeatureUI();
}

std::shared_ptr<Rewards::TBXAvatarTrophyReward>
TBXPodiumCompetitionManager::GetAvatarTrophyRewardForPlayer(std::int32_t playerIndex) const {
    const auto* definition = GetPodiumEventDefinition();
    if (!definition || !onlineSeatRewardKey) return nullptr;
    // Goes from the seat to its reward key and from the key to the trophy. A seat without a key,
    // or a key that no trophy has, gives null, and the first match wins.
    const auto key = onlineSeatRewardKey(playerIndex);
    if (!key) return nullptr;
    for (const auto& trophy : definition->topXTrophies)
        if (trophy && trophy->rewardKey() == *key) return trophy;
    return nullptr;
}

Engine::World* TBXPodiumCompetitionManager::GetViewsWorld() const {
    auto* root = uiManager ? uiManager->GetUiRoot() : nullptr;
    return root ? &root->GetObject().GetWorld() : nullptr;
}

// ---------------------------------------------------------------------------------------
// Start popup

bool TBXPodiumCompetitionManager::ShouldAutoShowStartPopup(
    const TBXPodiumCompetitionEventInstance* race) const {
    // Only asks and changes nothing; the flag is set by MarkStartPopupShown and by the results
    // handling in AttemptToSwizzleEventScreenOpen.
    return race && !ShouldCurrentStateSuppressAllFeatureUI() &&
           !race->progressArchive().hasShownStartPopup;
}

void TBXPodiumCompetitionManager::MarkStartPopupShown(TBXPodiumCompetitionEventInstance& race,
                                                      bool) {
    race.progressArchive().hasShownStartPopup = true;
}

void TBXPodiumCompetitionManager::OpenActiveRaceScreen(const std::string& entry) {
    if (auto active = activeEventOfKind()) active->ShowEventScreen(entry, nullptr, nullptr, false);
}

bool TBXPodiumCompetitionManager::AttemptToDoDynamicEventActionsOnPlayerTurn() {
    // Returning true means that something was shown on this turn, so the base class's actions go
    // first and the start popup waits.
    if (TBXDynamicEventManagerBase::AttemptToDoDynamicEventActionsOnPlayerTurn()) return true;
    const auto active = activeEventOfKind();
    if (!firebaseAppDynamicEventsAutoStartScreen || !active || suppressesViewingOfEvent ||
        !ShouldAutoShowStartPopup(active.get()))
        return false;
    auto onLetsGo = [this] {
        // The race may have ended while the popup was open, so it is looked up again when the
        // player answers.
        if (!activeEventOfKind()) return;
        if (uiAccess.removeToolbarPlayButtonBadge) uiAccess.removeToolbarPlayButtonBadge();
        OpenActiveRaceScreen(ENTRY_AUTOMATIC_POPUP);
    };
    // Trying later opens no screen; it only refreshes the badges, if that hook is set.
    auto onTryLater = [this] {
        if (uiAccess.refreshPlayMenuBadges) uiAccess.refreshPlayMenuBadges();
    };
    active->ShowEventStartScreen(true, firebaseAppDynamicEventsStartScreenTryLater,
                                 std::move(onLetsGo), std::move(onTryLater));
    return true;
}

// ---------------------------------------------------------------------------------------
// Race screen

bool TBXPodiumCompetitionManager::AttemptToSwizzleEventScreenOpen(
    std::function<void()> completionAction, std::function<void()>& updatedCompletionAction,
    bool& isFinishingEvent, TBXDynamicEventDefinitionBase* definition,
    const TBXInstancePtr& instance, const std::string& entry,
    const std::function<void()>& onComplete, const std::function<void()>& onEventAnimationsComplete,
    bool suppressSpecialTransitions) {
    // From here on the caller's completion action lives in the output parameter, unchanged unless
    // the results popup is added to it below.
    updatedCompletionAction = std::move(completionAction);
    isFinishingEvent = false;
    // Everything is captured by value, because the popups call this after the method has returned
    // and its reference parameters may be gone.
    auto reopen = [this, definition, instance, onComplete, onEventAnimationsComplete,
                   suppressSpecialTransitions](const std::string& at) {
        ShowEventScreen(definition, instance, at, onComplete, onEventAnimationsComplete,
                        suppressSpecialTransitions);
    };

    const auto finished = finishedEventOfKind();
    // Results that have not been viewed come before the start popup of a newer race.
    if (finished && !TBXDynamicEventProgressArchiveBase::IsSet(
                        finished->progressArchive().viewedFinishedEvent)) {
        finished->progressArchive().hasShownStartPopup = true;
        auto popup =
            OnWillViewFinishedEvent(finished, Config::CurrentServerTime(), isFinishingEvent);
        // With another race running, OnWillViewFinishedEvent clears isFinishingEvent. The results
        // then show on their own, and the requested screen opens after them. This also needs the
        // finished slot to be empty by now.
        if (popup && !isFinishingEvent && !finishedEvent()) {
            // Makes ShouldAutoShowStartPopup answer false for the running race, so its start popup
            // does not follow straight after the results.
            if (auto active = activeEventOfKind())
                active->progressArchive().hasShownStartPopup = true;
            popup([reopen, entry] { reopen(entry); });
            return true;
        }
        // Here the screen being opened belongs to the finished race itself. It opens as asked, and
        // the results popup follows its completion action.
        if (popup && isFinishingEvent && instance.get() == finished.get()) {
            // The old action is copied into the lambda before the assignment replaces it, so it
            // still runs first. The popup gets no follow-up.
            updatedCompletionAction = [previous = updatedCompletionAction, popup] {
                if (previous) previous();
                popup(nullptr);
            };
        }
    }

    const auto active = activeEventOfKind();
    if (active && instance.get() == active.get() && ShouldAutoShowStartPopup(active.get())) {
        // The start popup takes the place of the screen, and the screen opens from its callback.
        // The suffix on the entry point lets analytics tell this route from a direct opening.
        const bool shown = active->ShowEventStartScreen(
            false, firebaseAppDynamicEventsStartScreenTryLater,
            [reopen, entry] { reopen(entry + ENTRY_POPUP_SUFFIX); }, nullptr);
        if (shown) return true;
    }
    // False lets the caller go on opening the screen, with the completion action set above.
    return false;
}

TBXDynamicEventManagerCore::ScreenPtr
TBXPodiumCompetitionManager::CreateAndShowEventScreenAtPageType(
    const std::string& pageType, TBXDynamicEventDefinitionBase* definition, TBXInstancePtr instance,
    const std::string& entry, std::function<void()> onComplete,
    std::function<void()> onEventAnimationsComplete, bool suppressSpecialTransitions,
    bool isFinishingEvent) {
    ScreenPtr controller = InitScreenPrefab(definition);
    // InitScreenPrefab leaves the typed screen in lastScreen_. It is needed beside the returned
    // handle because Init is a template on the concrete screen class.
    auto* screen = lastScreen_.Get();
    if (!controller || !screen) return nullptr;
    // Any page type other than history opens the main page.
    if (pageType == HISTORY_PAGE_TYPE)
        screen->Init<TBXPodiumCompetitionHistoryScreenContentView>(
            this, std::move(instance), entry, std::move(onComplete), isFinishingEvent);
    else
        screen->Init<TBXDynamicEventMainScreenContentView>(this, std::move(instance), entry,
                                                           std::move(onComplete), isFinishingEvent);
    // Added before the screen is shown, so that it is in place when the animations finish.
    controller->AddAnimationCallback(std::move(onEventAnimationsComplete));
    auto* cardGameUi = dynamic_cast<TBX::UI::TBXUIManager*>(uiManager);
    if (suppressSpecialTransitions || !cardGameUi) {
        // Without the card-game UI manager there are no curtains to open.
        ShowHubScreenView(*controller);
        return controller;
    }
    screen->openedWithCurtainTransition = true;
    // The transition ends later, and the screen may be gone by then. The callback therefore holds
    // a handle and checks it, not a bare pointer.
    Engine::Handle<TBXPodiumCompetitionScreenController> shown(screen);
    cardGameUi->ShowViewWithCurtainsTransition(screen, [shown] {
        if (auto* s = shown.Get()) s->ViewWasShownAfterCurtains();
    });
    return controller;
}

TBXDynamicEventManagerCore::ScreenPtr TBXPodiumCompetitionManager::InitScreenPrefab(
    TBXDynamicEventDefinitionBase* definition) {
    // Cleared first, so that a failure below does not leave the previous screen behind for the
    // caller to use.
    lastScreen_ = {};
    auto* world = definition && uiManager ? GetViewsWorld() : nullptr;
    auto* screen = world ? KVT::UI::InstantiateMultiLayoutUI<TBXPodiumCompetitionScreenController>(
                               *uiManager, *world, definition->GetScreenControllerPrefab())
                         : nullptr;
    if (!screen) return nullptr;
    screen->uiManager = uiManager;
    lastScreen_ = Engine::Handle<TBXPodiumCompetitionScreenController>(screen);
    return MakeDynamicEventScreenHandle(*screen, *screen);
}

// ---------------------------------------------------------------------------------------
// Finished race and rewards

std::function<void(std::function<void()>)> TBXPodiumCompetitionManager::OnWillViewFinishedEvent(
    const TBXDynamicEventManagerCore::InstancePtr& instance, DateTime now, bool& firstTime) {
    firstTime = false;
    // The base class decides whether this is the first viewing. Only then is a reward given, which
    // keeps later viewings from giving it again.
    auto result = TBXDynamicEventManagerBase::OnWillViewFinishedEvent(instance, now, firstTime);
    auto race = std::dynamic_pointer_cast<TBXPodiumCompetitionEventInstance>(instance);
    if (!firstTime || !race) return result;
    auto reward = race->GiveEventRewardIfQualified(now);
    const bool hasActive = activeEvent() != nullptr;
    // The results popup shows when no other race is running or when there is a reward. With a race
    // running and nothing won, the base class's answer stands.
    if (!hasActive || reward) {
        // The lambda shares ownership of the race and the reward, so both are still there when the
        // popup opens, even if the slot has been emptied.
        result = [race, reward](std::function<void()> next) {
            race->ShowEventResultsPopup(reward, std::move(next));
        };
    }
    // Cleared only after the reward has been handled. It tells the caller that the finished race
    // is a stop on the way and not the screen being opened.
    if (hasActive) firstTime = false;
    return result;
}

// ---------------------------------------------------------------------------------------
// Opting out of viewing

void TBXPodiumCompetitionManager::AttemptToOptOutOfViewingEventsIfNeeded() {
    // Having opened the hub of the running race counts as interest and prevents opting out.
    if (auto active = activeEventOfKind(); active && active->progressArchive().hasViewedEventHub)
        return;
    auto* history = GetHistory();
    if (!history) return;
    int looked = 0;
    // Walks from the newest race backwards and stops at the first one the player engaged with. An
    // empty entry counts as not engaged.
    for (auto it = history->completedArchives.rbegin();
         it != history->completedArchives.rend() && looked < OPT_OUT_RACES; ++it, ++looked)
        if (it->second && it->second->engagedWithEvent) return;
    // With fewer completed races than OPT_OUT_RACES the count is not reached, so a new player is
    // not opted out.
    if (looked == OPT_OUT_RACES) SetEventsViewable(false);
}

void TBXPodiumCompetitionManager::ToggleEventsViewable() {
    TBXDynamicEventManagerBase::ToggleEventsViewable();
    // Without this, AttemptToOptOutOfViewingEventsIfNeeded could find the same unengaged races
    // again and switch viewing off right after the player turned it on.
    if (AreEventsViewable()) ForceEngagementWithLastEvent();
}

void TBXPodiumCompetitionManager::SetEventsViewable(bool viewable) {
    TBXDynamicEventManagerBase::SetEventsViewable(viewable);
    // Asks for the resulting state and does not use the argument, so the mark follows what the
    // base class actually set. Marking twice does no harm.
    if (AreEventsViewable()) ForceEngagementWithLastEvent();
}

void TBXPodiumCompetitionManager::ForceEngagementWithLastEvent() {
    auto* history = GetHistory();
    if (!history || history->completedArchives.empty()) return;
    // The map's last entry is the newest race, the first one the opt-out check looks at, so
    // marking it alone is enough.
    if (auto& newest = history->completedArchives.rbegin()->second) newest->engagedWithEvent = true;
}

// ---------------------------------------------------------------------------------------
// Analytics and statistics

void TBXPodiumCompetitionManager::LogEventPageOpened(TBXIDynamicEventInstance* instance,
                                                     const std::string& entryPoint,
                                                     std::optional<TBXAnalyticsParameters> given) {
    TBXAnalyticsParameters parameters = given ? std::move(*given) : TBXAnalyticsParameters();
    // A null instance, or one of another kind, adds no position, and the event is still logged
    // with the given parameters.
    if (auto* race = dynamic_cast<TBXPodiumCompetitionEventInstance*>(instance)) {
        if (const auto* human = race->progressArchive().GetHumanParticipant()) {
            parameters["parameter_crown_position"] = std::to_string(human->rank);
            // Positive when the player has climbed since last viewing the screen: from 5th to 2nd
            // gives 3, from 2nd to 4th gives -2.
            parameters["parameter_crown_position_change"] =
                std::to_string(human->lastScreenViewedRank - human->rank);
        }
    }
    TBXDynamicEventManagerBase::LogEventPageOpened(instance, entryPoint, std::move(parameters));
}

// Adds two entries in display order: a header with the race's title, which is empty without a
// definition, and a link that opens the history page.
void TBXPodiumCompetitionManager::AddStatisticsEntriesIfAny(
    std::vector<TBXDynamicEventArchiveStatLine>& entries) {
    const std::string prefix = std::string("TBXEvent") + EVENT_TYPE_ID;
    TBXDynamicEventArchiveStatLine header;
    header.id = prefix + "HistoryHeader";
    header.name = GetEventScheduleTitle().Get();
    entries.push_back(std::move(header));
    TBXDynamicEventArchiveStatLine link;
    link.id = prefix + "History";
    link.name = KVT::Content::KVTLocalization::GetTranslatedValue(
        KVT::Content::LocKey::TBX::CTC_STATISTICS_PLAYER_HISTORY);
    // The active race is looked up when the link is used and not when the list is built, so a race
    // that starts or ends in between is treated correctly. The history also opens without a
    // running race.
    link.action = [this] {
        if (uiAccess.showHistoryPage) {
            uiAccess.showHistoryPage(activeEventOfKind(), ENTRY_STATISTICS);
            return;
        }
        const auto active = activeEventOfKind();
        // The last argument suppresses the curtain transition, so the page opens directly over the
        // statistics.
        ShowEventScreenAtPageType(HISTORY_PAGE_TYPE, GetPodiumEventDefinition(), active,
                                  ENTRY_STATISTICS, nullptr, nullptr, true);
    };
    entries.push_back(std::move(link));
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
