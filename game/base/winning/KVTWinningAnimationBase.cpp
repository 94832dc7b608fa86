/*
 * Runs the shared life of a winning animation: StartSequence stores the completion callback, shows
 * the cards and hides the HUD, and Cleanup undoes this. DoUpdate feeds two real-time countdowns,
 * one ending in Cleanup directly and one asking for a cancel at the time limit. The card helpers
 * work on cards_, a list of borrowed pointers filled by Initialize, which therefore has to run
 * before them. The empty step at the end uses the same machinery with hidden cards.
 */
#include "game/base/winning/KVTWinningAnimationBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIUIManagerBase.h"

namespace KVT::Common {

namespace {

// The limiter may be absent, in which case there is nothing to take back.
void RemoveFrameRateBlocker(const void* owner) {
    if (auto* blockers = KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(owner);
}

// Null when there is no game manager, so callers check the result before using it.
const KVTIGameLogicBase* CurrentGameLogic() {
    auto* gm = KVTIGameManagerBase::instance();
    return gm ? gm->gameLogicBase() : nullptr;
}

}  // namespace

bool KVTWinningAnimationBase::ShowingCollectionPopup() {
    const KVTIGameLogicBase* logic = CurrentGameLogic();
    return logic && logic->showingCollectionPopup();
}

void KVTWinningAnimationCountdown::Advance(float realSeconds) {
    if (!running) return;
    timeLeft -= realSeconds;
    if (timeLeft > 0.0f) return;
    timeLeft = 0.0f;
    running = false;
    auto done = std::move(onDone);
    onDone = {};
    if (done) done();
}

KVTWinningAnimationBase::KVTWinningAnimationBase(KVTDeck* deck, Engine::Rect playfieldRect,
                                                 Engine::Rect screenRect, Engine::Rect cardRect) {
    // Virtual calls in a constructor do not reach a subclass, so a subclass with its own
    // Initialize still gets just this version here.
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
}

KVTWinningAnimationBase::~KVTWinningAnimationBase() {
    RemoveFrameRateBlocker(this);
}

void KVTWinningAnimationBase::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                         Engine::Rect screenRect, Engine::Rect cardRect) {
    deck_ = deck;
    cards_.clear();
    // The list is this object's own, so sorting cards_ does not reorder the deck's list.
    if (deck_) cards_ = deck_->myCards();
    playfieldRect_ = playfieldRect;
    screenRect_ = screenRect;
    cardRect_ = cardRect;
    // A square screen counts as landscape.
    isPortrait_ = screenRect.width < screenRect.height;
}

void KVTWinningAnimationBase::StartSequence(std::function<void()> onComplete) {
    // The limiter keeps a function that captures this object, so the blocker must be removed
    // before the object dies; Cleanup and the destructor both do so.
    if (auto* blockers = KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this,
                                             [this] { return WinningAnimationFrameRateBlocker(); });
    delOnAnimationDone_ = std::move(onComplete);
    SetAllCardsVisibility(true, false);
    ResetAllCardsRotation();
    auto* ui = KVTIUIManagerBase::instance();
    if (!isDisplayingPreview() && ui) ui->ShowHUD(false);
    StartAnimationTimeLimitTimer();
    // The overlay that tells the player a tap skips the animation.
    if (ui && ui->IsTapToSkipWinAnimEnabled()) ui->SetTapToSkipVisibility(true, true, 0.25f);
}

// The completion callback is not run here; it stays stored until Cleanup takes it.
void KVTWinningAnimationBase::SkipSequence() {
    SetAllCardsVisibility(false, false);
    auto* ui = KVTIUIManagerBase::instance();
    if (!isDisplayingPreview() && ui) ui->ShowHUD(true);
}

void KVTWinningAnimationBase::DoUpdate(KVTTimeVals timeVals) {
    // If this first timer completes, Cleanup also stops the limit timer, so the next line then
    // does nothing.
    animTimer_.Advance(timeVals.deltaRealTime());
    animTimeLimitTimer_.Advance(timeVals.deltaRealTime());
}

void KVTWinningAnimationBase::StartAnimationTimer(float duration) {
    animTimer_.Start(duration, [this] { Cleanup(true); });
}

void KVTWinningAnimationBase::StartAnimationTimeLimitTimer() {
    if (!HasTimeLimit()) return;
    // The cancel starts early by its own length so that it finishes at the limit: with a limit of
    // 10 seconds and a cancel of 1, it starts after 9.
    animTimeLimitTimer_.Start(timeLimit - GetCancelDuration(),
                              [this] { CancelSequence(true, false); });
}

void KVTWinningAnimationBase::Cleanup(bool performCallback) {
    isRunning = false;
    // Moving the callback out means a repeated Cleanup finds it empty and cannot call it twice.
    // With performCallback false it is dropped for good.
    auto done = std::move(delOnAnimationDone_);
    delOnAnimationDone_ = {};
    animTimer_.Stop();
    animTimeLimitTimer_.Stop();
    // The queue may start its next step inside the callback; this object's
    // own clean-up below touches only its cards and the HUD.
    if (performCallback && done) done();
    SetAllCardsVisibility(false, false);
    if (!isDisplayingPreview()) ShowHUDAfterAnimation();
    RemoveFrameRateBlocker(this);
}

void KVTWinningAnimationBase::ShowHUDAfterAnimation() {
    auto* ui = KVTIUIManagerBase::instance();
    if (!ui) return;
    const auto* logic = CurrentGameLogic();
    // A crown flying to its day while taps skip animations keeps the HUD as
    // that step has it.
    if (const auto* game = dynamic_cast<const KVTGameLogic*>(logic);
        game && ui->IsTapToSkipWinAnimEnabled() &&
        SequenceKindOf(game->winningSequencesQueue().currWinningSequence()) ==
            KVTWinningSequenceKind::Crown)
        return;
    // After an event deal the HUD stays hidden.
    ui->ShowHUD(!IsCurrentDealAnEventDeal());
}

bool KVTWinningAnimationBase::IsCurrentDealAnEventDeal() {
    using Type = KVTDealBase::Type;
    const auto* logic = CurrentGameLogic();
    const KVTDealBase* deal = logic ? logic->currentDeal() : nullptr;
    return deal && (deal->type == Type::WeeklyEvent || deal->type == Type::HolidayEvent ||
                    deal->type == Type::TravelEvent || deal->type == Type::TravelSouvenirEvent);
}

void KVTWinningAnimationBase::SetAllCardsVisibility(bool visible, bool shadowVisible) {
    const auto* logic = CurrentGameLogic();
    // Outside a preview, cards of a game in progress are left alone. This matters in Cleanup,
    // whose callback may already have begun a new game by the time the cards are to be hidden.
    if (logic && logic->IsGameInProgress() && !isDisplayingPreview()) return;
    for (KVTCard* card : cards_) {
        card->SetVisibility(visible, false);
        card->SetShadowVisibility(shadowVisible);
    }
}

void KVTWinningAnimationBase::ResetAllCardsRotation() {
    for (KVTCard* card : cards_) {
        card->SetNormalRotationZ(0.0f);
        card->ResetRotation();
    }
}

void KVTWinningAnimationBase::FlipAllCardsToFront() {
    for (KVTCard* card : cards_) card->FlipToSideRotationOnly(KVTCard::Side::Front);
}

void KVTWinningAnimationBase::ResetAllCardsScaleToNormal() {
    for (KVTCard* card : cards_) card->ResetScaleToNormal();
}

void KVTWinningAnimationBase::ReorderZValues(bool ascending) {
    const std::size_t n = cards_.size();
    for (std::size_t i = 0; i < n; ++i) {
        KVTCard* card = cards_[ascending ? i : n - 1 - i];
        auto& t = card->GetTransform();
        auto p = t.LocalPosition();
        // Depth falls by 0.1 per card from 50, so 52 cards run from 50 down to 44.9.
        p.z = 50.0f - 0.1f * static_cast<float>(i);
        t.SetLocalPosition(p);
    }
}

void KVTWinningAnimationBase::SortCardsByRank() {
    // Swapping the two arguments reverses the whole order, suits included.
    const bool reverse = sortCardsAceToKing;
    std::stable_sort(cards_.begin(), cards_.end(), [reverse](KVTCard* a, KVTCard* b) {
        if (reverse) std::swap(a, b);
        const int ra = static_cast<int>(a->rank), rb = static_cast<int>(b->rank);
        const int sa = static_cast<int>(a->suit), sb = static_cast<int>(b->suit);
        // Higher ranks come first and equal ranks go by lower suit value. The factor 13 keeps a
        // suit difference from outweighing one step of rank.
        return (rb - ra) * 13 + (sa - sb) < 0;
    });
}

void KVTWinningAnimationBase::SortCardsBySuit() {
    std::stable_sort(cards_.begin(), cards_.end(), [](KVTCard* a, KVTCard* b) {
        const int ra = static_cast<int>(a->rank), rb = static_cast<int>(b->rank);
        const int sa = static_cast<int>(a->suit), sb = static_cast<int>(b->suit);
        // Higher suit values come first, then lower ranks within a suit; a rank difference of up
        // to 12 cannot outweigh one suit step.
        return (sb - sa) * 13 + (ra - rb) < 0;
    });
}

void KVTWinningAnimationCardDestination::PlaceOnCircle(Engine::Vector3 center, float radius,
                                                       float angleDeg, Engine::Vector3& outPosition,
                                                       Engine::Quaternion& outRotation) {
    // The added 90 degrees put angle 0 at the top: with radius r, angle 0 gives (x, y + r) and
    // angle 90 gives (x - r, y). The center's depth is not used.
    const float t = (angleDeg + 90.0f) * std::numbers::pi_v<float> / 180.0f;
    outPosition = {center.x + radius * std::cos(t), center.y + radius * std::sin(t), 0.0f};
    outRotation = Engine::Quaternion::AngleAxis(angleDeg, {0.0f, 0.0f, 1.0f});
}

KVTWinningAnimationEmpty::KVTWinningAnimationEmpty(KVTDeck* deck, float seconds)
    : KVTWinningAnimationBase(deck, {}, {}, {}) {
    timeLimit = seconds;
}

void KVTWinningAnimationEmpty::StartSequence(std::function<void()> onComplete) {
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    // The base has just shown the cards, so they are hidden again after it.
    SetAllCardsVisibility(false, false);
    // Without a positive limit no timer was started, so the step ends here and its callback runs
    // inside StartSequence.
    if (!(timeLimit > 0.0f)) CancelSequence(true, false);
}

void KVTWinningAnimationEmpty::CancelSequence(bool performCallback, bool) {
    Cleanup(performCallback);
}

}  // namespace KVT::Common
