// The tournament screen's layout. Index: set-up and buttons, showing and
// the opening animations, filling and the countdown, the leagues mini panel,
// stopping, the buttons' actions.
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenElement.h"

#include <algorithm>
#include <cmath>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/LocString.h"
#include "engine/core/Object.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/ads/KVTAdManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::DynamicEvent::TimedTourney {

using Element = TBXTimedTourneyScreenElement;
using LocTBX = KVT::Content::LocKey::TBX;
using LocKVT = KVT::Content::LocKey::KVT;

namespace {

// The hook is a pointer to member: callers name a field of the audio hooks, and the sound is read
// from the manager at the time of playing. Without a manager nothing plays.
void Sound(const TBXTimedTourneyManager* manager, std::string TBXTimedTourneyAudioHooks::*hook) {
    if (manager) TBXTimedTourneyManager::PlayTourneySound(manager->GetAudioHooks().*hook);
}

void SetActive(const Engine::Handle<KVT::UI::KVTTMPButton>& button, bool active) {
    if (auto* b = button.Get()) b->GetObject().SetActive(active);
}

// Earlier listeners go first because SetUpButtons runs at every Init; otherwise a second Init
// would leave two listeners and one click would run its action twice.
void Listen(Engine::UI::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// Fetched anew at each use and not kept; the result can be null, so callers test it.
TBX::Leagues::TBXLeaguesUIManager* LeaguesScreens() {
    return TBX::Leagues::TBXLeaguesUIManager::Current();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Set-up and buttons

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    TBXDynamicEventScreenElementBase::DescribeFields(t.As<TBXDynamicEventScreenElementBase>());
    t.Field("trophyRectTransform", &Element::trophyRectTransform)
        .Field("delayBeforeStartingAnimations", &Element::delayBeforeStartingAnimations)
        .Field("delayAfterMiniLeaguesPanel", &Element::delayAfterMiniLeaguesPanel)
        .Field("descriptionLabel", &Element::descriptionLabel)
        .Field("timerLabel", &Element::timerLabel)
        .Field("playButton", &Element::playButton)
        .Field("doneButton", &Element::doneButton)
        .Field("closeButton", &Element::closeButton)
        .Field("replayButton", &Element::replayButton)
        .Field("watchAdIcon", &Element::watchAdIcon)
        .Field("tooltipButton", &Element::tooltipButton)
        .Field("tooltipView", &Element::tooltipView)
        .Field("tooltipBounds", &Element::tooltipBounds)
        .Field("sharedTooltipDimmer", &Element::sharedTooltipDimmer)
        .Field("debugNextDayButton", &Element::debugNextDayButton)
        .Field("debugTrashDayButton", &Element::debugTrashDayButton)
        .Field("statsButton", &Element::statsButton)
        .Field("bracketView", &Element::bracketView);
}

void Element::OnCreated() {
    // Init calls DoAwake as well, so the bracket is handed this element whichever of the two runs
    // first.
    if (auto* bracket = bracketView.Get()) bracket->DoAwake(this);
}

void Element::Init(TBXIDynamicEventManager* manager,
                   std::shared_ptr<TBXIDynamicEventInstance> instance,
                   const std::string& argEntryPoint,
                   TBXIDynamicEventScreenController* argController) {
    // Each cast gives null for an argument of another kind, so the methods below test these
    // pointers before using them. They are set first because the rest of Init reads them.
    tourneyManager = dynamic_cast<TBXTimedTourneyManager*>(manager);
    tourneyInstance = std::dynamic_pointer_cast<TBXTimedTourneyEventInstance>(instance);
    tourneyController = dynamic_cast<TBXTimedTourneyScreenController*>(argController);
    if (tourneyManager) tourneyManager->ClearScheduledToasts();
    // The instance is moved away here, so the typed copy above has to be taken before this call.
    TBXDynamicEventScreenElementBase::Init(manager, std::move(instance), argEntryPoint,
                                           argController);
    // Copied now because OnInFlowAnimationsEndedOrNotNeeded clears the instance's flag, while
    // OnClickClose must still know later that the screen was opened out of a tournament game.
    isInFlowOfTournamentGameplay =
        tourneyInstance && tourneyInstance->isViewingCompletionOfEventThisSession;
    auto* bracket = bracketView.Get();
    if (bracket) {
        bracket->DoAwake(this);
        bracket->Init(tourneyManager, tourneyInstance);
    }
    SetUpButtons();
    if (const auto* a = archive()) PopulateWithArchive(*a);
    if (bracket) bracket->DoImmediateAnimations();
}

void Element::SetUpButtons() {
    // The listeners hold a handle and not the bare pointer, so a click that arrives after the
    // element is gone finds null and does nothing.
    Engine::Handle<Element> self(this);
    auto call = [self](void (Element::*operation)()) {
        return [self, operation] {
            if (auto* e = self.Get()) (e->*operation)();
        };
    };
    Listen(playButton.Get(), call(&Element::OnClickPlay));
    Listen(doneButton.Get(), [self] {
        auto* e = self.Get();
        if (!e) return;
        const auto* a = e->archive();
        Sound(e->tourneyManager, a && a->IsTournamentWinner()
                                     ? &TBXTimedTourneyAudioHooks::hubDoneWinnerButton
                                     : &TBXTimedTourneyAudioHooks::hubDoneButton);
        // The done sound has just been played, so the close button's own sound is suppressed.
        e->OnClickClose(true);
    });
    Listen(replayButton.Get(), call(&Element::OnClickReplay));
    Listen(closeButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnClickClose(false);
    });
    Listen(tooltipButton.Get(), call(&Element::ShowTooltip));
    Listen(statsButton.Get(), call(&Element::ShowStats));
    if (auto* icon = watchAdIcon.Get()) {
        // The question is put to KVTAdManager and not to the interface, so with no ad manager, or
        // one of another class, the icon is hidden.
        auto* ads =
            dynamic_cast<KVT::Common::KVTAdManager*>(KVT::Common::KVTIAdManager::instance());
        icon->SetActive(ads && ads->AreRewardedVideoAdsEnabled());
    }
    RefreshButtonsVisibilityWithCanShow(true);
    for (auto* debug : {debugNextDayButton.Get(), debugTrashDayButton.Get()})
        if (debug) debug->GetObject().SetActive(false);
}

// Play and done exclude each other: with canShow true exactly one of them is visible. Done
// therefore also appears on an open bracket whose game can neither be resumed nor started. Replay
// is decided independently of the two. With canShow false all three are hidden, as ViewWillBeShown
// does before the bracket plays.
void Element::RefreshButtonsVisibilityWithCanShow(bool canShow) {
    const bool canPlay = CanPlayOrResumeGame();
    SetActive(playButton, canShow && canPlay);
    SetActive(doneButton, canShow && !canPlay);
    SetActive(replayButton,
              canShow && tourneyInstance && tourneyInstance->IsEligibleToStartARVReplay());
}

const TBXTimedTourneyProgressArchive* Element::archive() const {
    return tourneyInstance ? &tourneyInstance->progressArchive() : nullptr;
}

// A saved game counts like a running one. This is why the play button reads RESUME for both, and
// why CanPlayOrResumeGame does not ask about eligibility for a new game in either case.
bool Element::IsTournamentGameActiveOrStored() const {
    return TBXTimedTourneyManager::IsTournamentGameActive() ||
           (tourneyManager && tourneyManager->HasSuspendedTournamentGameSaved());
}

bool Element::CanPlayOrResumeGame() const {
    // archive() is null without an instance, so testing it also covers the use of tourneyInstance
    // below.
    const auto* a = archive();
    return a && !a->IsCompleted() &&
           (IsTournamentGameActiveOrStored() ||
            tourneyInstance->IsEligibleToStartANewTournamentGame());
}

void Element::ShowTooltip() {
    auto* tip = tooltipView.Get();
    auto* bounds = tooltipBounds.Get();
    auto* ui = tourneyManager ? tourneyManager->uiManager : nullptr;
    // The last test keeps a second click from initialising a tooltip that is already on screen.
    if (!tip || !bounds || !ui || IsTooltipShown()) return;
    tip->Init(*bounds, sharedTooltipDimmer.Get(), tooltipButton.Get(),
              KVT::Content::LocString(LocTBX::TBX_TTO_TOOLTIP_TEXT).Get(), std::nullopt, true,
              true);
    // The tooltip fades itself in where Init placed it: no presentation tween.
    ui->ShowView(tip, nullptr, {}, false, false);
    if (auto* audio = KVT::Common::KVTIAudioManager::instance())
        audio->PlayCoreSound("tooltipShown", {}, 0.0f, 1.0f);
}

bool Element::IsTooltipShown() const {
    auto* tip = tooltipView.Get();
    auto* ui = tourneyManager ? tourneyManager->uiManager : nullptr;
    return tip && ui && ui->IsViewDisplayed(tip);
}

void Element::ShowStats() {
    if (!tourneyManager) return;
    // The winner effects are taken off before the popup opens and come back when its callback
    // runs. The handle covers a bracket that has gone by then.
    if (auto* bracket = bracketView.Get()) bracket->HideWinnerEffects();
    Engine::Handle<TBXTimedTourneyZoomedBracketView> bracket(bracketView);
    tourneyManager->ShowEventStatsPopup([bracket] {
        if (auto* b = bracket.Get()) b->RefreshWinnerEffects();
    });
}

// ---------------------------------------------------------------------------------------
// Showing and the opening animations

void Element::ViewWillBeShown() {
    // Three openings follow: the first entrance of an unplayed bracket, the animated advancement,
    // and the settled state drawn at once. Each hands on to OnInFlowAnimationsEndedOrNotNeeded,
    // which releases the blocker taken here and brings the buttons back. A new path must do the
    // same, or the blocker stays until the animations are stopped or the screen is dismissed.
    RegisterFrameRateBlocker();
    auto* bracket = bracketView.Get();
    if (bracket) bracket->ClearAllAnimators(true);
    RefreshButtonsVisibilityWithCanShow(false);
    isInReplayAnimations = false;
    const auto* a = archive();
    if (!a || !bracket) {
        OnInFlowAnimationsEndedOrNotNeeded();
        return;
    }
    Engine::Handle<Element> self(this);
    auto ended = [self] {
        if (auto* e = self.Get()) e->OnInFlowAnimationsEndedOrNotNeeded();
    };
    // An unplayed bracket gets its entrance on the first opening only. On later openings, with no
    // game running or saved, it takes the next branch and starts from OverrideNodesAtZero.
    if (tourneyController && tourneyController->isFirstHubOpen && a->numberOfStagesCompleted == 0) {
        Sound(tourneyManager, &TBXTimedTourneyAudioHooks::hubShownWithEnterAnimation);
        bracket->PlayFirstEntranceAnimation(ended);
        return;
    }
    // True when there is no game to go back to and the bracket is either still open or was
    // completed by the game the user just left. A completed tournament opened again later gives
    // !(true && true), which is false, and falls through to the settled state.
    if (!IsTournamentGameActiveOrStored() && !(a->IsCompleted() && !isInFlowOfTournamentGameplay)) {
        isInReplayAnimations = !isInFlowOfTournamentGameplay;
        using Hooks = TBXTimedTourneyAudioHooks;
        if (!isInFlowOfTournamentGameplay) {
            Sound(tourneyManager, &Hooks::hubShownDefault);
        } else if (a->IsCompleted()) {
            // Only an in-flow opening gets here, so the event is not logged again when the
            // finished tournament is reopened after the end handler has cleared the instance's
            // flag.
            if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
                const KVT::Platform::AnalyticsParameters parameters{
                    {"parameter_total_rank",
                     std::to_string(tourneyManager
                                        ? tourneyManager->GetGamePlacementOnLastTournamentGame()
                                        : 0)}};
                analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData,
                                    "DailyTournamentComplete", &parameters);
            }
            // For a completed bracket that was not won, the number of completed stages tells the
            // match: 2 gives the final-loss sound, 1 the qualifier-loss sound.
            Sound(tourneyManager, a->IsTournamentWinner() ? &Hooks::hubOnImmediateFinalWin
                                  : a->IsCompletedMatchTheFinalMatch()
                                      ? &Hooks::hubOnImmediateFinalLoss
                                      : &Hooks::hubOnImmediateQualifierLoss);
        } else {
            Sound(tourneyManager, &Hooks::hubOnImmediateQualifierWin);
        }
        if (a->numberOfStagesCompleted == 0) {
            bracket->OverrideNodesAtZero();
        } else {
            // The bracket is first put back to how it stood before the last advancement, which
            // gives DoInFlowAnimations a change to show. The description is held back too, so it
            // does not announce the result before the bracket has played.
            bracket->PopulateAsBeforeAdvancement();
            UpdateDescriptionLabel(true);
        }
        PlayWithDelay(delayBeforeStartingAnimations, [self, ended] {
            auto* e = self.Get();
            if (auto* b = e ? e->bracketView.Get() : nullptr) b->DoInFlowAnimations(ended);
        });
        return;
    }
    // Reached when a game is running or saved, or when the tournament was finished earlier. There
    // is no advancement to show, so the current state is drawn at once and only the delay comes
    // before the end handler.
    Sound(tourneyManager, &TBXTimedTourneyAudioHooks::hubShownDefault);
    PopulateWithArchive(*a);
    bracket->DoImmediateAnimations();
    PlayWithDelay(delayBeforeStartingAnimations, ended);
}

void Element::OnInFlowAnimationsEndedOrNotNeeded() {
    // While this flag is true, DoUpdate leaves a tournament that has lost focus on screen;
    // clearing it lets that handling run from now on.
    if (tourneyInstance) tourneyInstance->isViewingCompletionOfEventThisSession = false;
    // The manager's event states are brought up to server time before focusedEvent() is compared
    // below, so the comparison does not rest on states from before the animations.
    if (tourneyManager)
        tourneyManager->AttemptToAddAndUpdateAllEventStates(
            TBXDynamicEventCollectionConfiguration::CurrentServerTime());
    RemoveFrameRateBlocker();
    RefreshButtonsVisibilityWithCanShow(true);
    if (!tourneyManager || !tourneyInstance) return;
    if (tourneyManager->focusedEvent() == tourneyInstance) {
        const auto& a = tourneyInstance->progressArchive();
        PopulateWithArchive(a);
        if (!a.IsTournamentLoser())
            if (auto* bracket = bracketView.Get()) bracket->DoImmediateAnimations();
        return;
    }
    // The tournament has lost focus while it was on screen. The call that marks the message box as
    // shown returns true and leaves the old tournament in place; a later call, from DoUpdate,
    // returns false and sets the screen up on the focused one.
    if (tourneyController && !tourneyController->TryShowTournamentExpiredPopup(tourneyInstance))
        tourneyController->ReinitToShowCurrentEventInstance(tourneyManager);
}

// ---------------------------------------------------------------------------------------
// Filling and the countdown

void Element::PopulateWithArchive(const TBXTimedTourneyProgressArchive& a) {
    UpdateDescriptionLabel(false);
    if (auto* bracket = bracketView.Get()) bracket->PopulateAsCurrentState();
    if (auto* button = playButton.Get(); button && button->label) {
        // The cases are tested in this order so that a saved game wins over the match's name: with
        // the final suspended the button reads RESUME, and the name is filled in only when a new
        // game would start.
        std::string text;
        if (a.IsCompleted())
            text = KVT::Content::LocString(LocTBX::TBX_TTO_HUB_ACTION_BUTTON_DONE).Get();
        else if (IsTournamentGameActiveOrStored())
            text = KVT::Content::LocString(LocKVT::RESUME).Get();
        else
            text = KVT::Content::LocString(LocTBX::TBX_TTO_HUB_ACTION_BUTTON_PLAY)
                       .GetWith(KVT::Content::LocString(
                                    a.GetTitleForCurrentOrNextMatchWithoutTournamentTitle())
                                    .Get());
        button->label->SetText(text);
    }
    RefreshButtonsVisibilityWithCanShow(true);
}

// With preventCompletionState true even a completed bracket keeps the start text. The result
// appears once PopulateWithArchive calls this with false, which happens after the animations.
void Element::UpdateDescriptionLabel(bool preventCompletionState) {
    auto* label = descriptionLabel.Get();
    const auto* a = archive();
    if (!label || !a) return;
    if (!a->IsCompleted() || preventCompletionState)
        label->SetText(KVT::Content::LocString(LocTBX::TBX_TTO_HUB_DES_START_DEFAULT).Get());
    else if (a->IsTournamentWinner())
        label->SetText(KVT::Content::LocString(LocTBX::TBX_TTO_HUB_DES_COMPLETED_WON)
                           .GetWith(KVT::Content::LocalizationExtensions::ToDelimitedString(
                               tourneyManager ? tourneyManager->GetNumberOfTournamentWins() : 0)));
    else
        label->SetText(KVT::Content::LocString(LocTBX::TBX_TTO_HUB_DES_COMPLETED_LOST).Get());
}

void Element::DoUpdate(KVT::Common::KVTTimeVals) {
    if (!tourneyInstance || !tourneyManager) return;
    // The total tells whether the end has passed, while Minutes() is only the minutes part of the
    // span and serves to notice a change. With 2 h 5 min 30 s left it is 5, and the label is left
    // alone until it turns 4, so the text is not rebuilt at every update.
    const auto remaining = tourneyInstance->progressArchive().scheduledEndDate -
                           TBXDynamicEventCollectionConfiguration::CurrentServerTime();
    if (remaining.TotalMinutes() < 0) {
        // The flag has the zeros written once and not at every update after the end. It is cleared
        // again as soon as a tournament with time left is counted down on this element.
        if (!doUpdate_DidUpdateTimerToAllZeros) {
            doUpdate_DidUpdateTimerToAllZeros = true;
            doUpdate_RemainingMinutesLastTimerUpdate = 0;
            WriteCountdown(0);
        }
    } else if (remaining.Minutes() != doUpdate_RemainingMinutesLastTimerUpdate) {
        doUpdate_DidUpdateTimerToAllZeros = false;
        doUpdate_RemainingMinutesLastTimerUpdate = remaining.Minutes();
        WriteCountdown(static_cast<std::int64_t>(remaining.TotalSeconds()));
    }
    // An expired tournament is not replaced while the user is still viewing the outcome of a game.
    // The end handler clears that flag, and from then on this check can show the message box or
    // switch tournaments.
    if (!tourneyInstance->isViewingCompletionOfEventThisSession &&
        tourneyManager->focusedEvent() != tourneyInstance && tourneyController &&
        !tourneyController->TryShowTournamentExpiredPopup(tourneyInstance))
        tourneyController->ReinitToShowCurrentEventInstance(tourneyManager);
}

void Element::WriteCountdown(std::int64_t remainingSeconds) {
    auto* label = timerLabel.Get();
    const auto* definition = tourneyInstance ? tourneyInstance->eventDefinition() : nullptr;
    if (!label || !definition) return;
    // The same remaining time is worded as the end of the tournament while it is the active one,
    // and otherwise as the wait for the next.
    const bool isActive = tourneyManager && tourneyManager->activeEventOfKind() == tourneyInstance;
    label->SetText(KVT::Content::LocString(isActive ? LocTBX::TBX_TTO_HUB_TIMER_ENDS
                                                    : LocTBX::TBX_TTO_HUB_TIMER_NEXT)
                       .GetWith(definition->GetTimerDisplay(KVT::System::TimeSpan::FromSeconds(
                           static_cast<double>(remainingSeconds)))));
}

void Element::HandleScreenSizeChanged(const KVT::UI::KVTLayout&) {
    // Stopping comes first, because the two calls after it write the settled state and an
    // animation or timer still running could overwrite it.
    ClearAndSuspendAllAnimations();
    if (const auto* a = archive()) PopulateWithArchive(*a);
    if (auto* bracket = bracketView.Get()) bracket->DoImmediateAnimations();
}

void Element::Dismiss() {
    TBXDynamicEventScreenElementBase::Dismiss();
    // Covers a screen dismissed before its opening animations have ended, when the end handler has
    // not yet released the blocker.
    RemoveFrameRateBlocker();
}

// ---------------------------------------------------------------------------------------
// The leagues mini panel

void Element::PlayLeaguesMiniHubAnimationFlow(Action onCompletion, float delayBeforeStartLeagues,
                                              bool isTournamentWinner, Action onWillClose) {
    // If the panel cannot be shown, onCompletion runs at once so that the caller's sequence goes
    // on. onWillClose is not called, since no panel closes.
    auto* screens = LeaguesScreens();
    if (!screens || !screens->CanShowMiniPanelHub()) {
        if (onCompletion) onCompletion();
        return;
    }
    Engine::Handle<Element> self(this);
    PlayWithDelay(delayBeforeStartLeagues, [self, isTournamentWinner, onCompletion, onWillClose] {
        // Both are looked up again, as the element or the leagues screens may have gone during the
        // delay.
        auto* e = self.Get();
        auto* screens = LeaguesScreens();
        if (!e || !screens) return;
        Sound(e->tourneyManager, isTournamentWinner
                                     ? &TBXTimedTourneyAudioHooks::hubLeaguesMiniPanelFinal
                                     : &TBXTimedTourneyAudioHooks::hubLeaguesMiniPanelDefault);
        screens->ShowMiniPanelHub([self, onCompletion, onWillClose] {
            auto* e = self.Get();
            if (!e) return;
            // onWillClose runs straight away, then comes the pause of delayAfterMiniLeaguesPanel,
            // and only after it onCompletion.
            if (onWillClose) onWillClose();
            e->PlayWithDelay(e->delayAfterMiniLeaguesPanel, [onCompletion] {
                if (onCompletion) onCompletion();
            });
        });
    });
}

void Element::PlayWithDelay(float seconds, Action action) {
    auto* timers = KVT::Timer::KVTTimerManager::instance();
    // Without a timer manager the action is run immediately, since dropping it would leave the
    // opening sequence without its end.
    if (!timers) {
        action();
        return;
    }
    Engine::Handle<Element> self(this);
    auto timer = timers->StartCountdownTimer(
        seconds, [self, action = std::move(action)](KVT::Timer::KVTTimerBase& fired) {
            auto* e = self.Get();
            if (!e) return;
            // The fired timer leaves the list before the action runs, because the action may
            // itself start another delay or clear the list.
            std::erase_if(e->activeTimers, [&fired](const auto& t) { return t.get() == &fired; });
            action();
        });
    // Kept so that ClearAndSuspendAllAnimations can stop the delays that have not fired yet.
    activeTimers.push_back(timer);
}

// ---------------------------------------------------------------------------------------
// Stopping

void Element::ClearAndSuspendAllAnimations() {
    // IsTooltipShown is true only with a manager and a uiManager, so neither needs a test here.
    if (IsTooltipShown()) tourneyManager->uiManager->DismissViewImmediately(tooltipView.Get());
    if (auto* bracket = bracketView.Get()) bracket->ClearAndSuspendAllAnimations();
    // Each timer is stopped before the list lets go of it; afterwards the element has no way to
    // reach it.
    for (const auto& timer : activeTimers) timer->Stop();
    activeTimers.clear();
    // The buttons are shown and, below, the blocker released here as well, because the end handler
    // that normally does both may not run once the animations are stopped.
    RefreshButtonsVisibilityWithCanShow(true);
    if (tourneyManager) tourneyManager->ClearAllBanners(true);
    RemoveFrameRateBlocker();
}

void Element::RegisterFrameRateBlocker() {
    // The condition handed over is constantly true, so what ends the block is the removal, for
    // which this element is the key.
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this, [] { return true; });
}

void Element::RemoveFrameRateBlocker() {
    // Runs at the end of the animations, on a stop and on dismissal, so it can be called when this
    // element's blocker has already been removed.
    if (auto* blockers = KVT::Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
}

// ---------------------------------------------------------------------------------------
// The buttons' actions

void Element::CloseScreensForGame() {
    if (tourneyManager && tourneyManager->screenAccess.unloadLeaguesAvatars)
        tourneyManager->screenAccess.unloadLeaguesAvatars();
    if (auto* screens = LeaguesScreens()) screens->DimissLeaguesHubUI(false);
    if (tourneyController) tourneyController->DismissEventScreen();
}

void Element::OnClickPlay() {
    if (!tourneyManager || !tourneyInstance) return;
    const bool stored = tourneyManager->HasSuspendedTournamentGameSaved();
    // A running game needs neither start nor resume, so closing the screens is enough. The same
    // way out serves when no game can be resumed or started.
    if (TBXTimedTourneyManager::IsTournamentGameActive() ||
        !(stored || tourneyInstance->IsEligibleToStartANewTournamentGame())) {
        Sound(tourneyManager, &TBXTimedTourneyAudioHooks::hubDoneButton);
        CloseScreensForGame();
        return;
    }
    Sound(tourneyManager, tourneyInstance->progressArchive().numberOfStagesCompleted == 0
                              ? &TBXTimedTourneyAudioHooks::hubPlayQualifierButton
                              : &TBXTimedTourneyAudioHooks::hubPlayFinalButton);
    // The manager, instance and entry point are copied because start closes this screen before
    // using them, and may run only after the forfeit warning, when the element may be gone. Only
    // the closing itself goes through the handle.
    auto* manager = tourneyManager;
    auto instance = tourneyInstance;
    const std::string entry = entryPoint;
    Engine::Handle<Element> self(this);
    auto start = [self, manager, instance, entry] {
        if (auto* e = self.Get()) e->CloseScreensForGame();
        auto* gameManager = KVT::Common::KVTGameManagerBase::instance();
        auto* logic = gameManager ? gameManager->gameLogicBase() : nullptr;
        // The leagues game is suspended before the tournament's game is resumed or started; a game
        // logic without this interface is passed over.
        if (auto* suspend = dynamic_cast<TBX::Leagues::TBXILeaguesSuspendGameLogic*>(logic))
            suspend->SuspendLeaguesGame();
        // Asked again and not taken from stored, since time may have passed over the warning. A
        // saved game takes precedence: it is resumed, and no new one is started.
        if (manager->HasSuspendedTournamentGameSaved()) {
            manager->ResumeTournamentGame();
            if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
                const auto parameters = manager->screenAccess.dealTypeParameters
                                            ? manager->screenAccess.dealTypeParameters()
                                            : KVT::Platform::AnalyticsParameters{};
                analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData,
                                    "DailyTournamentResume", &parameters);
            }
            return;
        }
        // Written before the attempt, so the archive already holds the entry point when the game
        // starts. The resume path above leaves the recorded one as it is.
        instance->progressArchive().lastGameEntryPoint = entry;
        if (!instance->AttemptToStartNewTournamentGame()) {
            KVT::Common::KVTLogger::LogErrorFormatAsException(
                "Error, failed to start a new tournament game when requested");
            // The screens were closed at the top of start, so after a failure the leagues hub is
            // opened to give the user somewhere to land.
            if (auto* screens = LeaguesScreens()) screens->ShowLeaguesHubUI(false, true, false);
            return;
        }
        // Only newly started games count towards the notification history; a resumed one has
        // returned earlier.
        if (KVT::Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
            KVT::Common::KVTISmartNotificationScheduler::instance()->IncrementHistoryForTag(
                KVT::Common::KVTSmartNotificationTag::Tournaments);
    };
    if (manager->screenAccess.attemptForfeitWarningBeforeAction)
        manager->screenAccess.attemptForfeitWarningBeforeAction(std::move(start));
    else
        start();
}

void Element::OnClickClose(bool suppressAudio) {
    ClearAndSuspendAllAnimations();
    auto* screens = LeaguesScreens();
    // From a game, or from an entry point that belongs to the leagues hub, the user goes back to
    // that hub: it is refreshed if it is showing, else opened. From anywhere else the leagues
    // screens are dismissed and their avatars unloaded.
    if (isInFlowOfTournamentGameplay ||
        TBXTimedTourneyEventDefinition::DoesHubEntryPointReturnToLeaguesHub(entryPoint)) {
        if (screens) {
            if (screens->IsShowingHub())
                screens->RefreshHubUI(false, false);
            else
                screens->ShowLeaguesHubUI(false, true, false);
        }
    } else {
        if (tourneyManager && tourneyManager->screenAccess.unloadLeaguesAvatars)
            tourneyManager->screenAccess.unloadLeaguesAvatars();
        if (screens) screens->DimissLeaguesHubUI(true);
    }
    if (!suppressAudio) Sound(tourneyManager, &TBXTimedTourneyAudioHooks::hubXCloseButton);
    if (tourneyController) tourneyController->DismissEventScreen();
}

void Element::OnClickReplay() {
    const auto focused = tourneyManager ? tourneyManager->focusedEvent() : nullptr;
    // Eligibility is asked again at the click, and of the focused tournament, because the button's
    // visibility dates from the last refresh.
    if (!focused || !focused->IsEligibleToStartARVReplay()) return;
    Sound(tourneyManager, &TBXTimedTourneyAudioHooks::hubRvReplayButton);
    Engine::Handle<Element> self(this);
    focused->ActivateRVReplay([self] {
        auto* e = self.Get();
        if (!e) return;
        // The short delay moves the new set-up out of the replay's own callback and into a timer.
        // That timer has left activeTimers before its action runs, so the stop inside
        // ReinitToShowCurrentEventInstance does not touch it.
        e->PlayWithDelay(0.01f, [self] {
            auto* e = self.Get();
            auto* controller = e ? e->tourneyController : nullptr;
            if (!controller) return;
            // No remaining minute of a running tournament equals -1, so the next DoUpdate of every
            // layout rewrites its countdown, even if the minute is the same as before the replay.
            controller->ForEachLayout([](TBXTimedTourneyScreenElement& layout) {
                layout.doUpdate_RemainingMinutesLastTimerUpdate = -1;
            });
            controller->ReinitToShowCurrentEventInstance(e->tourneyManager);
        });
    });
}

}  // namespace TBX::DynamicEvent::TimedTourney
