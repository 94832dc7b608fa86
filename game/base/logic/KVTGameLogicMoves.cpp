/*
 * Carries a player's move from the legality check through bookkeeping to its follow-ups, and runs
 * the undo, out-of-moves and auto-complete flows that hang on it. HandleMoveMade records an
 * accepted move in the logic state before performing it, then sees whether auto-complete can be
 * offered. Holding undo, waiting to announce a lost position and running auto-complete stretch
 * over time, so their progress lives in member flags and timers that later calls consult or
 * cancel. Several methods do only the shared bookkeeping and touch no cards. Singleton services
 * are mostly looked up at the point of use and skipped when absent.
 */
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/timers/KVTIntervalTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIMultiplayerGhostMatchReplayer.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTMessageBoxConfig.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {

namespace {
// Without a timer manager the timer is started directly, so a missing service doesn't leave it
// unstarted.
void Run(const std::shared_ptr<Timer::KVTTimerBase>& timer) {
    if (auto* tm = Timer::KVTTimerManager::instance()) {
        tm->StartTimer(timer);
    } else {
        timer->Start();
    }
}

void PlayCoreSound(std::string_view hook) {
    if (auto* audio = KVTIAudioManager::instance()) audio->PlayCoreSound(hook, {}, 0.0f, 1.0f);
}

void LogFlurryAndTD(std::string_view name) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, std::string(name), nullptr);
}
}  // namespace

// --- Moves -------------------------------------------------------------------

void KVTGameLogic::HandleMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback,
                                  bool countAsMove) {
    // A refused move leaves before recording, so goals aren't told of it and no auto-complete
    // prompt can follow from it.
    if (!CanMoveBeMade(move)) {
        OnMoveCannotBePerformed(move, callback);
        return;
    }
    // Recording comes first, so the counters and stacks already include this move while it is
    // performed. The auto-complete test comes last because it judges the position after the move.
    RecordMoveMade(move, countAsMove);
    PerformMoveMade(move, callback);
    if (KVTIGoalsManager::IsGoalsEnabled()) KVTIGoalsManager::instance()->MovePerformed();
    AttemptToShowAutoCompletePopUp();
}

void KVTGameLogic::RecordMoveMade(const KVTMoveData& move, bool countAsMove) {
    auto* s = logicStateBase();
    if (s == nullptr) return;
    // The short circuit leaves movesMade alone for moves that don't count. The value 1 therefore
    // marks the first counted move, which is when a daily challenge becomes attempted; opening the
    // deal isn't enough.
    if (countAsMove && ++s->movesMade == 1) {
        const KVTDealBase* deal = currDealBase();
        auto* daily = KVTIDailyChallengesManager::instance();
        if (deal && deal->type == KVTDealBase::Type::Daily && daily)
            daily->MarkChallengeAttempted(deal->date);
    }
    StartGameplayTimerIfNeeded();
    if (!IsGameBeingReplayed()) RecordMoveMadeAnalytics(move, countAsMove);
    // Undos go on totalMovesDataStack but not on moveDataStack. Three moves and one undo add four
    // entries to the first and three to the second, so the two sizes can't be used
    // interchangeably.
    if (!move.isUndo) s->moveDataStack.push_back(move);
    s->totalMovesDataStack.push_back(move);
    if (IsPlayingMultiplayerMatch()) multiplayerReplayer->HandlePlayerMove(move);
    if (KVTIGoalsManager::IsGoalsEnabled()) KVTIGoalsManager::instance()->MoveRecorded();
}

void KVTGameLogic::RecordMoveMadeAnalytics(const KVTMoveData&, bool countAsMove) {
    auto* s = logicStateBase();
    // Relies on RecordMoveMade having raised movesMade already. Called before the increment, this
    // would see 0 on the first move and log on the second.
    if (s && countAsMove && s->movesMade == 1) LogFlurryAndTD("Game first move");
}

// Does no card movement and leaves the callback alone; the shared part is just ending a run of
// single undos. An ordinary move sets the run back to 0, so the hold-undo hint needs undos in
// direct succession. Once the hint has been given this session the count no longer matters and is
// left as it is.
void KVTGameLogic::PerformMoveMade(const KVTMoveData& move, const OnMoveAttempted&) {
    if (!holdUndoPromptedThisSession && !move.isUndo && numIndividualUndosPerformInRow > 0)
        numIndividualUndosPerformInRow = 0;
}

// A refused move changes nothing of the game: no counter, no stack, no clock.
// The game reacts (a shake, which starts the clock itself) in its override.
void KVTGameLogic::OnMoveCannotBePerformed(const KVTMoveData&, const OnMoveAttempted& callback) {
    // The callback takes no argument, so it tells its owner that the attempt is over, not that it
    // was refused.
    if (callback) callback();
}

void KVTGameLogic::PerformHints() {
    // Counted before the hint manager is asked, so a request raises hintsUsed even if no manager
    // exists to answer it.
    if (auto* s = logicStateBase()) ++s->hintsUsed;
    if (auto* h = hintManagerBase()) h->PerformHints();
}

void KVTGameLogic::BringCardGroupToFront(KVTTouchCardGroup& group) {
    for (std::size_t i = 0; i < group.cards.size(); ++i) {
        KVTCard* card = group.cards[i];
        if (card == nullptr) continue;
        Engine::Vector3 p = card->GetTransform().LocalPosition();
        // Card 0 lies at TOUCH_CARD_Z and card 3 at three offsets below it, which keeps the order
        // within the group. A null entry is skipped but still uses up its index, so the cards
        // after it keep their depth. X and y stay untouched.
        p.z = TOUCH_CARD_Z - static_cast<float>(i) * CARDS_Z_ORDER_OFFSET;
        card->GetTransform().SetLocalPosition(p);
    }
}

void KVTGameLogic::ShakeCard(KVTCard& card, bool playSound) {
    // Starts the clock even if the shake itself is skipped below: trying an invalid move counts as
    // having begun to play.
    StartGameplayTimerIfNeeded();
    const KVTCardStack* stack = card.myStack.Get();
    const bool onWaste = stack && stack->type == KVTCardStack::StackType::WASTE;
    // A card in the middle of its flip isn't shaken, except on the waste, where the shake may
    // overlap the flip. A card without a stack counts as not on the waste.
    if (card.IsAnimatingFlip() && !onWaste) return;
    card.DoInvalidMoveShake(bringCardToFrontOnInvalidMoveShake());
    if (playSound) PlayCoreSound("errorSound");
}

void KVTGameLogic::PulseCard(KVTCard* card) {
    if (card == nullptr) return;
    const Engine::Vector3 from = card->GetTransform().LocalScale();
    // The target is relative to the present scale: a card at 0.8 grows to 0.96 in x and y, and
    // PingPongOnce brings it back to 0.8. Depth scale is kept.
    UI::KVTScaleTweener::GetPooledTween(
        from, {from.x * 1.2f, from.y * 1.2f, from.z}, &card->GetObject(), false, 0.075f, 0.0f,
        UI::KVTTweenerBase::TweenEasing::Linear, {}, UI::KVTTweenerBase::PlayStyle::PingPongOnce)
        ->Start();
}

// --- Undo and hold-to-undo -------------------------------------------------------

void KVTGameLogic::PerformUndo() {
    // Reached for single undos and for those UpdateUndoButton triggers during a hold.
    // isPerformingHoldUndo tells them apart, so held undos don't count towards the hint.
    CheckHoldUndoMessage();
}

void KVTGameLogic::CheckHoldUndoMessage() {
    if (isPerformingHoldUndo || holdUndoPromptedThisSession || !holdUndoBehavior ||
        IsPlayingMultiplayerMatch())
        return;
    // numHoldUndoPromptsShown caps the hint across sessions of prompting, while
    // holdUndoPromptedThisSession limits it to one per session. Both must allow it before an undo
    // is counted.
    if (numHoldUndoPromptsShown >= holdUndoBehavior->numPromptsToUser) return;
    ++numIndividualUndosPerformInRow;
    // The threshold itself is still allowed: with a value of 5, the fifth undo in a row returns
    // here and the sixth shows the message.
    if (holdUndoBehavior->individualUndoThreshold >= numIndividualUndosPerformInRow) return;
    if (auto* ui = KVTIUIManagerBase::instance()) {
        KVTMessageBoxConfig box;
        box.title = "HOLD_UNDO_MESSAGE_TITLE";
        box.message = "HOLD_UNDO_MESSAGE_DESC";
        box.button1 = {"CLOSE", {}, KVTMessageBoxButton::ButtonColor::Blue};
        box.button2Hidden = true;
        box.cancelable = false;
        ui->ShowMessageBox(std::move(box));
    }
    // Marked as spent even when there was no UI manager to show the box, so later undos don't try
    // again this session.
    holdUndoPromptedThisSession = true;
    ++numHoldUndoPromptsShown;
}

void KVTGameLogic::StartHoldUndoBehavior() {
    // isPerformingHoldUndo stays set for a short while after a hold ends, so a new hold can't
    // begin until that pause is over.
    if (!holdUndoBehavior || isPerformingHoldUndo) return;
    holdUndoTimeUntilNextTrigger = holdUndoBehavior->GetTimeUntilNextTrigger(0.0f);
    // Zero or more means the button is held, and a negative value means it isn't. Setting 0 is
    // what makes UpdateUndoButton start counting; no undo happens here.
    holdUndoTotalTime = 0.0f;
}

void KVTGameLogic::StopHoldUndoBehavior() {
    // Disarms UpdateUndoButton at once, whereas isPerformingHoldUndo is cleared later by the
    // countdown. Until then undos aren't counted as single ones.
    holdUndoTotalTime = -1.0f;
    if (isPerformingHoldUndo) {
        // An older countdown has to be stopped first, or it could clear the flag before the new
        // pause has run its length.
        if (stopUndoCountdownTimer) stopUndoCountdownTimer->Stop();
        const float seconds = holdUndoBehavior ? holdUndoBehavior->timeInSecUntilNextUndoClick
                                               : KVTHoldUndoBehavior().timeInSecUntilNextUndoClick;
        stopUndoCountdownTimer = std::make_shared<Timer::KVTCountdownTimer>(
            seconds, Guarded([this](Timer::KVTTimerBase&) { isPerformingHoldUndo = false; }));
        Run(stopUndoCountdownTimer);
    }
}

// Needs calling repeatedly while the button is held, as it measures the hold by adding up
// real-time deltas.
void KVTGameLogic::UpdateUndoButton(KVTTimeVals timeVals) {
    if (holdUndoTotalTime < 0.0f || !holdUndoBehavior) return;
    holdUndoTotalTime += timeVals.deltaRealTime();
    holdUndoTimeUntilNextTrigger -= timeVals.deltaRealTime();
    if (holdUndoTimeUntilNextTrigger < 0.0f) {
        // Must be set before PerformUndo below, so that CheckHoldUndoMessage returns early for
        // this undo.
        isPerformingHoldUndo = true;
        // The player has found the feature, so the hint is spent.
        if (!holdUndoPromptedThisSession &&
            numHoldUndoPromptsShown < holdUndoBehavior->numPromptsToUser) {
            holdUndoPromptedThisSession = true;
            ++numHoldUndoPromptsShown;
        }
        // The wait is chosen from the total hold time, so the pace can change as the hold goes on.
        // It replaces the remaining time instead of adding to it: one update performs at most one
        // undo, and an overshoot such as -0.3 isn't carried over.
        holdUndoTimeUntilNextTrigger = holdUndoBehavior->GetTimeUntilNextTrigger(holdUndoTotalTime);
        PerformUndo();
    }
}

// --- Out of moves ----------------------------------------------------------------

void KVTGameLogic::CancelOutOfMovesCheckTimer() {
    // This one slot serves two waits, the delayed check and the delayed message. Cancelling
    // therefore drops whichever is pending.
    if (outOfMovesCheckTimer) {
        outOfMovesCheckTimer->Stop();
        outOfMovesCheckTimer.reset();
    }
}

void KVTGameLogic::ScheduleOutOfMovesCheck(float delay) {
    // A new request replaces the pending one, so rapid calls lead to one check, timed from the
    // last call. A delay of zero or less checks within this call.
    CancelOutOfMovesCheckTimer();
    if (delay <= 0.0f) {
        CheckOutOfMoves();
        return;
    }
    outOfMovesCheckTimer = std::make_shared<Timer::KVTCountupTimer>(
        delay, 0.0f, Guarded([this](Timer::KVTTimerBase&) { CheckOutOfMoves(); }));
    Run(outOfMovesCheckTimer);
}

void KVTGameLogic::CheckOutOfMoves() {
    if (IsOutOfMoves()) OnOutOfMoves();
}

// Finding no moves doesn't raise the message yet. It starts a second wait of outOfMovesDelay,
// after which the conditions are tested afresh, because the player may have undone a move or
// opened a view meanwhile.
void KVTGameLogic::OnOutOfMoves() {
    CancelOutOfMovesCheckTimer();
    outOfMovesCheckTimer = std::make_shared<Timer::KVTCountupTimer>(
        outOfMovesDelay, 0.0f,
        Guarded([this](Timer::KVTTimerBase&) { AttemptToShowOutOfMovesMessage(); }));
    Run(outOfMovesCheckTimer);
}

bool KVTGameLogic::AttemptToShowOutOfMovesMessage() {
    const bool show = ShouldShowOutOfMovesMessage();
    if (show) ShowOutOfMovesMessage();
    return show;
}

// Absent services are read differently: no game manager leaves detection on and no UI manager
// blocks nothing, but no current deal means no message. The position is tested again at the end
// since time has passed since OnOutOfMoves.
bool KVTGameLogic::ShouldShowOutOfMovesMessage() const {
    auto* gm = KVTGameManagerBase::instance();
    if (gm && !gm->baseSettings.outOfMovesDetectionEnabled) return false;
    auto* deal = currDealBase();
    if (deal == nullptr || !ShouldShowOutOfMovesMessageForDeal(*deal)) return false;
    auto* ui = KVTIUIManagerBase::instance();
    if (ui && ui->WillAnyViewBeShowing()) return false;
    return IsOutOfMoves();
}

bool KVTGameLogic::ShouldShowOutOfMovesMessageForDeal(const KVTDealBase& deal) const {
    return deal.type != KVTDealBase::Type::Daily && deal.type != KVTDealBase::Type::Multi;
}

void KVTGameLogic::ShowOutOfMovesMessageWithGameOverYesAction(std::function<void()> gameOverYes,
                                                              std::function<void()> onDismiss) {
    // Drops a pending wait so that it can't raise the same message again after this one.
    CancelOutOfMovesCheckTimer();
    PlayCoreSound("windowInSound");
    auto box = CreateOutOfMovesMessage(std::move(gameOverYes), std::move(onDismiss));
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
}

namespace {
template <typename Manager>
bool PlaysEventDeal() {
    // Availability is tested first because instance() is dereferenced without a null check.
    return Manager::IsFeatureAvailable() && Manager::instance()->IsPlayingEventDeal();
}
}  // namespace

// Picks one message by the kind of deal being played; the first match wins, with weekly ahead of
// holiday, travel and souvenir. Event messages are described by a popup name alone, and the two
// callbacks are used just by the standard message.
KVTMessageBoxConfig KVTGameLogic::CreateOutOfMovesMessage(std::function<void()> gameOverYes,
                                                          std::function<void()> onDismiss) {
    enum class Kind { Weekly, Holiday, Travel, TravelSouvenir, Standard };
    const KVTDealBase* deal = currDealBase();
    Kind kind = Kind::Standard;
    // Weekly is recognised by the type of the current deal, while the other events are asked
    // whether they are playing their own deal.
    if (KVTIWeeklyEventsManager::IsFeatureAvailable() && deal &&
        deal->type == KVTDealBase::Type::WeeklyEvent) {
        kind = Kind::Weekly;
    } else if (PlaysEventDeal<KVTIHolidayEventsManager>()) {
        kind = Kind::Holiday;
    } else if (PlaysEventDeal<KVTITravelEventsManager>()) {
        kind = Kind::Travel;
    } else if (PlaysEventDeal<KVTITravelSouvenirEventsManager>()) {
        kind = Kind::TravelSouvenir;
    }

    KVTMessageBoxConfig box;
    switch (kind) {
        case Kind::Weekly:
            box.popupName = "EventObjectiveTryAgain_NoMoreMove";
            break;
        case Kind::Holiday:
            box.popupName = "HolidayEventTryAgain_NoMoreMove";
            break;
        case Kind::Travel:
        case Kind::TravelSouvenir:
            box.popupName = "TravelEventTryAgain_NoMoreMove";
            break;
        case Kind::Standard: {
            box.image = "Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_";
            box.title = "GAME_OVER_TITLE";
            box.message = "GAME_OVER_MAIN_TEXT";
            box.button1 = {"GAME_OVER_NO", std::move(onDismiss),
                           KVTMessageBoxButton::ButtonColor::Grey};
            // An empty action means dealing the next game. It is filled in before being moved into
            // the button, which calls it without a check.
            if (!gameOverYes) gameOverYes = Guarded([this] { DealNextGame(); });
            box.button2 = {
                "GAME_OVER_YES", Guarded([this, yes = std::move(gameOverYes)] {
                    // Set before yes() runs, so a deal started by that action already finds the
                    // out-of-moves prompt as its entry point.
                    SetLastKnownEntryPoint(std::string(DealEntryPoint::OutOfMovesPrompt));
                    yes();
                }),
                KVTMessageBoxButton::ButtonColor::Blue};
            LogFlurryAndTD("NoMoreMovesPrompt");
            break;
        }
    }
    if (CanUserDisableOutOfMovesDetection()) {
        box.checkBoxText = "DAILY_CHALLENGE_IN_GAME_REMINDER_OPT_OUT";
        box.checkBoxChecked = false;
        // The click is reported on the event popups by their names, not on
        // the souvenir or standard message.
        std::string reportedPopup =
            kind == Kind::Weekly || kind == Kind::Holiday || kind == Kind::Travel ? box.popupName
                                                                                  : std::string();
        // The name is captured by value because the handler runs after this function has returned.
        // Unticked dismissals change nothing; a ticked one clears the setting that
        // ShouldShowOutOfMovesMessage reads first.
        box.onDismissed = [reportedPopup](bool checked) {
            if (!checked) return;
            auto* gm = KVTGameManagerBase::instance();
            if (gm) gm->baseSettings.outOfMovesDetectionEnabled = false;
            auto* analytics = Platform::KVTIAnalyticsManager::Instance();
            if (!reportedPopup.empty() && analytics)
                analytics->FirePopupClickedEvent(reportedPopup, "DoNotShowAgain");
        };
    }
    return box;
}

// --- Auto-complete -----------------------------------------------------------------

bool KVTGameLogic::AttemptToShowAutoCompletePopUp() {
    // HandleMoveMade comes here after each accepted move, so an earlier refusal must be remembered
    // or the prompt would return with the next move.
    if (isAutoCompleteRunning || declinedAutoComplete || HasGameBeenWon() || IsGameBeingReplayed())
        return false;
    // During an event, the current objective can rule out auto-complete. Holiday is asked by its
    // manager's state, weekly by deal type, and both before the position itself is examined.
    if (PlaysEventDeal<KVTIHolidayEventsManager>() &&
        !KVTIHolidayEventsManager::instance()->ShouldAutoCompleteForCurrDealObjective())
        return false;
    const KVTDealBase* deal = currDealBase();
    if (deal && deal->type == KVTDealBase::Type::WeeklyEvent &&
        KVTIWeeklyEventsManager::IsFeatureAvailable() &&
        !KVTIWeeklyEventsManager::instance()->ShouldAutoCompleteForCurrDealObjective())
        return false;
    if (!IsGameReadyForAutoComplete()) return false;
    OnAutoCompleteReady();
    return true;
}

void KVTGameLogic::OnAutoCompleteReady() {
    auto* ui = KVTIUIManagerBase::instance();
    if (ui == nullptr) return;
    KVTMessageBoxConfig box;
    box.title = "AUTO_COMPLETE";
    box.image = "Message Box Images/Img_Popup_Icon_AutoComplete_";
    box.message = "AUTO_COMPLETE_PROMPT";
    // Shared by the cancel action and the button, so both ways out of the box count as declining.
    auto decline = Guarded([this] { SetDeclinedAutoComplete(true); });
    box.cancelAction = decline;
    box.button1 = {"CANCEL", decline, KVTMessageBoxButton::ButtonColor::Grey};
    box.button2 = {"COMPLETE", Guarded([this] { StartAutoComplete(); }),
                   KVTMessageBoxButton::ButtonColor::Blue};
    ui->ShowMessageBox(std::move(box));
}

void KVTGameLogic::StartAutoComplete() {
    // Readiness is tested again because this runs from a button, some time after the prompt was
    // built.
    if (isAutoCompleteRunning || !IsGameReadyForAutoComplete()) return;
    if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissToasts("GoalProgress");
    StartGameplayTimerIfNeeded();
    // Set before the timer starts, so a second call or a new prompt is turned away from the first
    // tick on.
    isAutoCompleteRunning = true;
    autoCompleteMoveTimer = std::make_shared<Timer::KVTIntervalTimer>(
        AUTOCOMPLETE_INTERVAL_TIME,
        Guarded([this](Timer::KVTTimerBase&) { AdvanceAutoComplete(); }));
    Run(autoCompleteMoveTimer);
}

// Runs on each timer tick and makes no card move here; its part is to end the run once the game is
// won or a multiplayer match has left the PlayingMatch state.
void KVTGameLogic::AdvanceAutoComplete() {
    const bool matchOver =
        IsPlayingMultiplayerMatch() &&
        multiplayerReplayer->matchState() !=
            KVTIMultiplayerGhostMatchReplayer::MultiplayerMatchState::PlayingMatch;
    if (HasGameBeenWon() || matchOver) StopAutoComplete();
}

void KVTGameLogic::StopAutoComplete() {
    if (autoCompleteMoveTimer) {
        autoCompleteMoveTimer->Stop();
        autoCompleteMoveTimer.reset();
    }
    isAutoCompleteRunning = false;
    // Stopping also forgets a refusal, so the prompt can be offered again afterwards.
    declinedAutoComplete = false;
}

void KVTGameLogic::SetDeclinedAutoComplete(bool declined) {
    declinedAutoComplete = declined;
    // Declining means the player goes on by hand, so the clock starts. Clearing the refusal leaves
    // the clock alone.
    if (declined) StartGameplayTimerIfNeeded();
}

void KVTGameLogic::RevalidateAutoComplete() {
    // A refusal holds just as long as the position stays ready. Once it no longer is, as after an
    // undo, reaching readiness again brings a new prompt.
    if (declinedAutoComplete && !IsGameReadyForAutoComplete()) declinedAutoComplete = false;
}

}  // namespace KVT::Common
