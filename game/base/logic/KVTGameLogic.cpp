/*
 * Runs the card table by passing frame updates, touches and screen-size changes on to the
 * playfield, hint manager, replayers and the queue of winning steps. Move counts, the current deal
 * and the gameplay time are read through logicStateBase, which switches between the player's state
 * and the replay's, so the same query can answer differently while a replay is active. Start
 * copies the visual definitions and creates the replayer; DoFirstUpdate then readies the
 * playfield, gives its card sizes to the card loader and starts the hints. New-deal listeners live
 * in an immutable list that is swapped as a whole.
 */
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/winning/KVTWinningAnimations.h"

#include <cmath>

#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "foundations/flow/KVTITapToSkip.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/timers/KVTIntervalTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::Common {

// Starts with an empty list rather than null, because adding, removing and raising dereference the
// loaded pointer without a check.
KVTGameLogic::KVTGameLogic() : onNewDeal_(std::make_shared<const NewDealList>()) {}

KVTGameLogic::~KVTGameLogic() {
    // The timer manager may outlive this object and still hold its timers;
    // stopped timers never call back. Event subscriptions and the callbacks
    // handed to other managers are bound to lifetime_ and expire with it.
    StopAllTimers();
}

// An entry is null until its timer has been created. Stopping keeps the pointers, so a set member
// does not mean a running timer.
void KVTGameLogic::StopAllTimers() {
    const std::shared_ptr<Timer::KVTTimerBase> timers[] = {
        dealAnimationFailSafeTimer, shuffleSoundTimer,     outOfMovesCheckTimer,
        stopUndoCountdownTimer,     autoCompleteMoveTimer,
    };
    for (const auto& timer : timers)
        if (timer) timer->Stop();
}

KVTGameLogicState* KVTGameLogic::logicStateBase() const {
    return IsGameBeingReplayed() ? replayLogicStateBase() : playerLogicStateBase();
}
std::int32_t KVTGameLogic::totalMovesMade() const {
    auto* s = logicStateBase();
    return s ? static_cast<std::int32_t>(s->totalMovesDataStack.size()) : 0;
}
std::int32_t KVTGameLogic::totalMovesMadeNoUndos() const {
    auto* s = logicStateBase();
    return s ? static_cast<std::int32_t>(s->moveDataStack.size()) : 0;
}
KVTDealBase* KVTGameLogic::currDealBase() const {
    auto* s = logicStateBase();
    return s ? s->currDealBase() : nullptr;
}
std::string KVTGameLogic::currDealDescription() const {
    auto* s = logicStateBase();
    return s ? s->GetCurrentDealDescription() : std::string();
}
float KVTGameLogic::gameplayTime() const {
    auto* s = logicStateBase();
    return s && s->gameplayTimer ? s->gameplayTimer->time() : 0.0f;
}

// A missing playfield or deck is logged but does not stop the start, which is why later methods
// test playfieldBase() for null.
void KVTGameLogic::Start() {
    if (playfieldBase() == nullptr) {
        KVTLogger::LogError("CRITICAL ERROR - No playfield on GameLogic!");
    } else if (playfieldBase()->deck() == nullptr) {
        KVTLogger::LogError("CRITICAL ERROR - No deck on GameLogic!");
    }
    if (playCustomizationOptions) {
        const KVTCustomizationOptions& options = *playCustomizationOptions;
        cardFaceDefinitions = options.GetCustomizationCardFaces();
        cardBackDefinitions = options.GetCustomizationCardBacks();
        backgroundDefinitions = options.GetCustomizationBackgrounds();
        cardShadowDefinitions = options.GetShadowDefinitions();
        cardSpotDefinitions = options.GetCardSpotBackgrounds();
    }
    // Checked after the copy, so it catches both absent options and options with an empty face
    // list.
    if (cardFaceDefinitions.empty()) {
        KVTLogger::LogError(
            "CRITICAL ERROR - cardFaceDefinitions on GameLogic is empty - there are no card faces "
            "to work with!");
    }
    CreateReplayer();
}

// The playfield goes first because the card loader's pixel sizes are read from it. The flag keeps
// a repeated call from subscribing to screen-size changes twice.
void KVTGameLogic::DoFirstUpdate() {
    if (auto* ui = UI::KVTIUIManager::instance(); ui && !subscribedToScreenSize_) {
        ui->DelHandleScreenSizeChanged +=
            KVTDelegate<>(lifetime_, [this] { HandleScreenSizeChanged(); });
        subscribedToScreenSize_ = true;
    }
    auto* playfield = playfieldBase();
    if (playfield) {
        playfield->DoFirstUpdate();
        if (Engine::Camera* camera = playfield->gameCamera())
            playfield->UpdateCameraOrthographicSize(*camera);
    }
    auto* gm = KVTGameManagerBase::instance();
    if (KVTCardLoader* loader = gm ? gm->cardLoader : nullptr) {
        if (playfield) {
            InitCardLoader(
                *loader, playfield->GetCardSizePixelsForOrientation(KVTLayoutOrientation::Portrait),
                playfield->GetCardSizePixelsForOrientation(KVTLayoutOrientation::Landscape));
        }
        SubscribeToCardLoader();
    }
    if (auto* h = hintManagerBase()) h->DoFirstUpdate();
}

void KVTGameLogic::InitCardLoader(KVTCardLoader& loader, Engine::Vector2 portraitPixels,
                                  Engine::Vector2 landscapePixels) {
    cardLoaderSizePortrait = portraitPixels;
    cardLoaderSizeLandscape = landscapePixels;
    loader.Init(portraitPixels, landscapePixels);
}

bool KVTGameLogic::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(
    const KVTCardLoader& loader) const {
    return needsRetryOfGeneratingCardAtlas ||
           KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(loader.AppClock());
}

// The reset goes on in OnInitialCardConfigure when LoadForLayout calls back, so callers should not
// take it as complete on return.
void KVTGameLogic::ResetGame() {
    LoadForLayout(Guarded([this](bool configured) { OnInitialCardConfigure(configured); }));
}

void KVTGameLogic::DoUpdate(KVTTimeVals timeVals) {
    if (auto* gm = KVTGameManagerBase::instance();
        gm && gm->cardLoader &&
        CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(*gm->cardLoader)) {
        // Both flags feed the check above, so both must be cleared or the atlas would be
        // configured again every frame. Clearing them before the call lets a request raised during
        // configuration survive until the next update.
        needsRetryOfGeneratingCardAtlas = false;
        KVTCardLoader::needsRetryOfGeneratingCardAtlas = false;
        ConfigureCardLoader();
    }
    // Cleared before the animation starts, so one request deals once. Dropping
    // cardsWaitingToAnimate as well makes a later screen-size change treat the cards as already
    // under way instead of preparing them for the deal again.
    if (animateDealNextUpdate) {
        animateDealNextUpdate = false;
        cardsWaitingToAnimate = false;
        AnimateCardsIntoDealPosition();
    }
    if (auto* p = playfieldBase()) p->DoUpdate(timeVals);
    if (auto* h = hintManagerBase()) h->DoUpdate(timeVals);
    UpdateGameTimeLabel(false);
    winningSequencesQueue_.DoUpdate(timeVals);
    if (replayer) replayer->DoUpdate(timeVals);
    if (IsPlayingMultiplayerMatch()) multiplayerReplayer->DoUpdate(timeVals);
    UpdateUndoButton(timeVals);
}

// Nothing below runs unless UpdatePlayfield returns true, so winning animations and hints are left
// alone otherwise.
void KVTGameLogic::HandleScreenSizeChanged() {
    auto* playfield = playfieldBase();
    if (playfield == nullptr || !playfield->UpdatePlayfield()) return;
    if (IsGameInProgress()) {
        // Once cards have begun to move, a deal still running is finished at once and the cards
        // are placed for the new layout. While the deal is held back, they are only prepared
        // again, so that the deal animation can still play.
        if (!delayResumeDeal && !cardsWaitingToAnimate) {
            if (gameState_ == State::Dealing) HandleDealFinished();
            playfield->PositionAllCards();
        } else {
            playfield->PrepareCardsForDeal();
        }
        // A replay waiting for a move is told that the move is done, as the cards have just been
        // placed directly; it would otherwise stay in WaitingForMove here.
        if (IsGameBeingReplayed() &&
            replayer->state() == KVTDealReplayer::ReplayState::WaitingForMove)
            replayer->OnMovePerformed();
        // A win that was waiting on an animation is declared now instead of being left to that
        // animation.
        if (IsWaitingOnAnimationForGameWon()) OnGameWon();
    }
    if (auto* h = hintManagerBase()) h->UpdateHintCardDimensions();
    AdvancePuzzlePieceAwardSequence(true);
    auto* ui = KVTIUIManagerBase::instance();
    if (ui && ui->IsTapToSkipWinAnimEnabled()) {
        AttemptToSkipEndGameAnimations();
    } else {
        CancelWinningAnimations();
    }
    // The empty callback reloads visuals only; unlike ResetGame, it does not go through
    // OnInitialCardConfigure.
    LoadForLayout({});
}

void KVTGameLogic::OnTouch(Engine::Vector3) {
    if (auto* gm = KVTGameManagerBase::instance()) gm->ResetFrameRateLimiterTimer(1.0f);
}

void KVTGameLogic::OnTouchStarted(Engine::Vector3 worldPoint) {
    AdvancePuzzlePieceAwardSequence(false);
    auto* ui = KVTIUIManagerBase::instance();
    if (ui && ui->IsTapToSkipWinAnimEnabled()) {
        if (AttemptToSkipEndGameAnimations()) {
            // The date must be updated before counting. With 5 skips stored from yesterday, the
            // count drops to 0 and then becomes 1; in the other order, today's first skip would be
            // wiped.
            UpdateTapToSkipDate();
            ++tapToSkipDailyUses;
        }
    } else {
        CancelWinningAnimations();
    }
    // Sets a countdown of CANCEL_HINT_UPDATES (2) rather than cancelling hints in the middle of
    // the touch.
    if (auto* h = hintManagerBase()) h->ScheduleCancelHints();
    if (ui) ui->DismissCurrentToast(false);
    if (auto* gm = KVTGameManagerBase::instance()) gm->ResetFrameRateLimiterTimer(1.0f);
    if (auto* mini = KVTIMiniGameManager::instance()) mini->OnTouchStarted(worldPoint);
}

void KVTGameLogic::OnTouchEnded(Engine::Vector3 worldPoint) {
    if (auto* gm = KVTGameManagerBase::instance()) gm->ResetFrameRateLimiterTimer(1.0f);
    if (auto* mini = KVTIMiniGameManager::instance()) mini->OnTouchEnded(worldPoint);
}

// Each test is a veto, and an absent manager vetoes nothing. A replay blocks touches even when its
// own state is in progress, and auto-complete blocks them until it stops.
bool KVTGameLogic::CanCardsBeTouchedRightNow() const {
    if (gameState_ != State::Normal || !IsGameInProgress() || IsWaitingOnAnimationForGameWon())
        return false;
    if (auto* layoutUi = UI::KVTIUIManager::instance();
        layoutUi && layoutUi->IsObjectiveHeaderAnimationPlaying())
        return false;
    if (IsGameBeingReplayed()) return false;
    if (multiplayerReplayer && !multiplayerReplayer->CanCardsBeTouchedRightNow()) return false;
    if (auto* mini = KVTIMiniGameManager::instance(); mini && mini->IsMiniGameActive())
        return false;
    auto* ui = KVTIUIManagerBase::instance();
    if (ui && ui->IsViewDisplayed()) return false;
    return !isAutoCompleteRunning;
}

// The result says whether to count the tap, not whether anything was cancelled: a LevelUp step is
// cancelled and still gives false. HandleScreenSizeChanged ignores the result, so a resize never
// adds to the daily count.
bool KVTGameLogic::AttemptToSkipEndGameAnimations() {
    auto* step = winningSequencesQueue_.currWinningSequence();
    if (step == nullptr) return false;
    auto kind = SequenceKindOf(step);
    // Crown, trophy and goal steps handle a tap themselves.
    if (kind == KVTWinningSequenceKind::Crown || kind == KVTWinningSequenceKind::Trophy ||
        kind == KVTWinningSequenceKind::GoalCompleted) {
        // If the step lacks the tap interface or refuses the tap, it keeps running; these kinds
        // never fall through to the general cancel.
        auto* tappable = dynamic_cast<KVTITapToSkip*>(step);
        return tappable && tappable->PerformTapToSkip();
    }
    CancelWinningAnimations();
    // Level-up, objective and puzzle steps are not counted as a tap-to-skip.
    return kind != KVTWinningSequenceKind::LevelUp &&
           kind != KVTWinningSequenceKind::ObjectiveAchieved &&
           kind != KVTWinningSequenceKind::PuzzlePieceAward;
}

void KVTGameLogic::AdvancePuzzlePieceAwardSequence(bool isScreenSizeChange) {
    auto* step = winningSequencesQueue_.currWinningSequence();
    if (SequenceKindOf(step) != KVTWinningSequenceKind::PuzzlePieceAward) return;
    if (auto* timed = dynamic_cast<KVTTimedSequence*>(step))
        timed->AdvanceAnimation(isScreenSizeChange);
}

// Compares calendar dates, not elapsed time, so taps at 23:59 and 00:01 fall on different days.
// The stored time is replaced only after the comparison that needs it.
void KVTGameLogic::UpdateTapToSkipDate() {
    auto now = KVTDateTime::Now();
    if (now.Date() != lastTapToSkipTime.Date()) tapToSkipDailyUses = 0;
    lastTapToSkipTime = now;
}
void KVTGameLogic::RecordTapToSkip() {
    UpdateTapToSkipDate();
    ++tapToSkipDailyUses;
}
// Not a plain getter: it rolls the count over at a new day, so yesterday's total is never
// returned, and it moves lastTapToSkipTime even without a tap.
std::int32_t KVTGameLogic::GetDailyTapToSkips() {
    UpdateTapToSkipDate();
    return tapToSkipDailyUses;
}
void KVTGameLogic::UpdatePlayMenuOpenedDate() {
    lastPlayMenuOpenedDate = KVTDateTime::Now();
}

// Acts only on a timer that is NotStarted or Paused, so repeated calls cannot restart one that is
// running or has ended. The direct Start is the fallback when no timer manager exists.
void KVTGameLogic::StartGameplayTimerIfNeeded() {
    auto* s = logicStateBase();
    if (s == nullptr || !s->gameplayTimer) return;
    auto& timer = *s->gameplayTimer;
    using States = Timer::KVTTimerBase::States;
    if (timer.currentState() == States::NotStarted) {
        if (auto* tm = Timer::KVTTimerManager::instance()) {
            tm->StartTimer(s->gameplayTimer);
        } else {
            timer.Start();
        }
    } else if (timer.currentState() == States::Paused) {
        timer.Resume();
    }
}

void KVTGameLogic::PauseGameplayTimerIfNeeded() {
    auto* s = logicStateBase();
    if (s && s->gameplayTimer &&
        s->gameplayTimer->currentState() == Timer::KVTTimerBase::States::Running)
        s->gameplayTimer->Pause();
}

// Rounds the time up to a full second and runs one update with the difference: 12.25 becomes 13
// and DoUpdate gets 0.75. The time is set first, so the label refresh inside that update sees 13.
// It is a full DoUpdate, so a pending deal animation can start here too.
void KVTGameLogic::AdjustGameplayTimerForResumedFocus() {
    auto* ui = KVTIUIManagerBase::instance();
    if (ui && ui->WillAnyViewBeShowing()) return;
    auto* s = logicStateBase();
    if (s == nullptr || !s->gameplayTimer || !(s->gameplayTimer->time() > 0.0f)) return;
    float t = s->gameplayTimer->time();
    float whole = std::ceil(t);
    s->gameplayTimer->SetTime(whole);
    DoUpdate(KVTTimeVals(whole - t, 0.0f));
}

// Copies the list, appends and swaps it in. If another change won the race, the failed exchange
// reloads current and the copy is rebuilt from it, so neither change is lost. The callback is
// copied, not moved, because the loop may need it again. Keep the returned id for RemoveOnNewDeal.
std::int32_t KVTGameLogic::AddOnNewDeal(OnNewDealCallback callback) {
    std::int32_t id = nextNewDealId_++;
    auto current = onNewDeal_.load();
    for (;;) {
        auto next = std::make_shared<NewDealList>(*current);
        next->emplace_back(id, callback);
        if (onNewDeal_.compare_exchange_weak(current, std::shared_ptr<const NewDealList>(next)))
            return id;
    }
}

// An unknown id simply publishes an equal list, so removing twice does no harm.
void KVTGameLogic::RemoveOnNewDeal(std::int32_t id) {
    auto current = onNewDeal_.load();
    for (;;) {
        auto next = std::make_shared<NewDealList>();
        for (const auto& e : *current)
            if (e.first != id) next->push_back(e);
        if (onNewDeal_.compare_exchange_weak(current, std::shared_ptr<const NewDealList>(next)))
            return;
    }
}

// Walks a snapshot, so callbacks may add or remove listeners while it runs. One added meanwhile
// waits for the next deal, and one removed meanwhile can still be called this time.
void KVTGameLogic::RaiseOnNewDeal(KVTDealBase& deal, bool isReplay) {
    auto snapshot = onNewDeal_.load();
    for (const auto& e : *snapshot) {
        // Caught per listener, so one that throws does not keep the rest from hearing of the deal.
        try {
            if (e.second) e.second(deal, isReplay);
        } catch (...) {
            KVTLogger::LogCurrentException("KVTGameLogic", "onNewDeal callback failed");
        }
    }
}

bool KVTGameLogic::IsGameInProgress() const {
    auto* s = logicStateBase();
    return s && s->gameInProgress;
}
bool KVTGameLogic::IsGameBeingReplayed() const {
    return replayer && replayer->IsActive();
}
bool KVTGameLogic::IsAutoHintsSettingEnabled() const {
    auto* gm = KVTGameManagerBase::instance();
    return gm && gm->baseSettings.isAutoHintsEnabled;
}
Engine::Object* KVTGameLogic::GetGameplayFolder() const {
    auto* p = playfieldBase();
    return p ? p->gameplayFolder() : nullptr;
}
Engine::Rect KVTGameLogic::GetCurrentCardRect() const {
    auto* p = playfieldBase();
    return p ? p->GetCurrentCardRect() : Engine::Rect();
}
// Hands out ownership only while dealInPlay_ is the very deal the active state points to. Null can
// therefore also mean that a deal exists but is not the one held here, for instance when a replay
// shows another deal.
std::shared_ptr<KVTDealBase> KVTGameLogic::CurrentDealShared() const {
    auto* current = currDealBase();
    return current != nullptr && dealInPlay_.get() == current ? dealInPlay_ : nullptr;
}
// The member takes its copy before the move, which leaves the argument empty. The player's state
// is set directly, so an active replay does not redirect the resumed deal.
void KVTGameLogic::SetResumedDeal(std::shared_ptr<KVTDealBase> deal) {
    dealInPlay_ = deal;
    if (auto* s = playerLogicStateBase()) s->SetCurrDealBase(std::move(deal));
}
bool KVTGameLogic::IsCurrGameReplay() const {
    auto* s = logicStateBase();
    return s && s->isCurrGameReplay;
}
// Reads the player's state even during a replay, unlike totalMovesMade. The pointer refers to an
// entry inside the stack, so do not keep it past a change to that stack.
const KVTMoveData* KVTGameLogic::GetLastMoveMadeData() const {
    auto* s = playerLogicStateBase();
    if (s == nullptr || s->totalMovesDataStack.empty()) return nullptr;
    return &s->totalMovesDataStack.back();
}

std::string KVTGameLogic::TranslateKey(std::string_view key) const {
    return UI::KVTUIControlsHost::Text(key);
}

}  // namespace KVT::Common
