/*
 * Puts the deck's cards out of sight, then fades some of them in on the draw pile; in the versus
 * case the seats also slide in along curves while the versus graphic fades out. Animate() creates
 * one sequence, and AnimateDeck() and PopulateVSAnimation() only add tweeners to it, so sequence_
 * must exist before they run. The end of the sequence arrives in one callback, which clears
 * running_, calls Reset() and then tells the caller. The tween lambdas hold their objects by
 * handle, so one that goes away during the intro is skipped.
 */
#include "game/table/RummyLeaguesVersusAnimationController.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/base/KVTDeck.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyBackgroundDecal.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyTrashStack.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace Rummy::Table {

using Engine::Vector2;
using KVT::Common::KVTCard;
using KVT::UI::KVTGenericTweener;

namespace {

// Replaces the whole vertex colour with white at this alpha, so an earlier tint is lost.
void SetCardAlpha(KVTCard& card, float alpha) {
    card.SetVertexColor(Engine::Color(1, 1, 1, alpha));
}

// A quadratic curve from a at t = 0 to b at t = 1, pulled towards control. With a = (0, 0),
// control = (2, 4), b = (4, 0) and t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives (2, 2).
Vector2 Bezier(Vector2 a, Vector2 control, Vector2 b, float t) {
    const float u = 1.0f - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

}  // namespace

// Only a reference is kept, so the table must outlive this object.
RummyLeaguesVersusAnimationController::RummyLeaguesVersusAnimationController(RummyPlayfield& table)
    : table_(table) {}

RummyLeaguesVersusAnimationController::~RummyLeaguesVersusAnimationController() {
    if (sequence_ && running_) {
        // The completion captures this and would call Reset() and the caller's function, so it is
        // dropped before the cancel. The cleanup callback may stay: it holds only handles and
        // positions.
        sequence_->onSequenceCompleted = nullptr;
        sequence_->CancelSequence(false, false, false);
    }
}

void RummyLeaguesVersusAnimationController::Animate(bool showVS,
                                                    bool isFirstRoundOfSpecialOpponentMatch,
                                                    std::function<void()> onComplete) {
    // A running intro ends first, because its completion makes the cards active and opaque again
    // and would undo SetupCards() if it came later.
    Cancel();
    SetupCards();
    sequence_ = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    running_ = true;
    RummyHUDManager* hud = table_.hud();
    if (showVS && hud) {
        hud->SetVisibilityForContainers(true, false, 0.0f, 0.0f,
                                        KVT::UI::KVTTweenerBase::TweenEasing::Linear);
        hud->SetVersusAlpha(1.0f);
        if (RummyBackgroundDecal* decal = table_.backgroundDecal.Get()) {
            decal->EnableBackgroundDecal(true);
            decal->SetAlpha(1.0f);
        }
        PopulateVSAnimation(isFirstRoundOfSpecialOpponentMatch);
    } else {
        // Without the versus graphic, or a HUD to show it on, there is nothing to wait for: a copy
        // of the step loses its delay and timing stays unchanged.
        RummyAnimationStep step = timing.cardsFadeIn;
        step.delay = 0.0f;
        AnimateDeck(step, 0.0f);
    }
    // running_ goes false first, so IsRunning() and Cancel() already see a finished intro when
    // onComplete runs. Reset() precedes onComplete so that the caller finds a normal table.
    sequence_->onSequenceCompleted = [this, onComplete = std::move(onComplete)](bool, bool) {
        running_ = false;
        Reset();
        if (onComplete) onComplete();
    };
    sequence_->StartSequence();
}

void RummyLeaguesVersusAnimationController::Cancel() {
    // running_ is not cleared here; the completion set in Animate() does that.
    if (sequence_ && running_) sequence_->CancelSequence(false, true, false);
}

void RummyLeaguesVersusAnimationController::SetupCards() {
    RummyHUDManager* hud = table_.hud();
    if (hud) {
        if (auto* panel = hud->decksBackground.Get()) panel->SetActive(false);
        if (auto* deck = hud->deckCanvasGroup.Get()) deck->SetAlpha(0.0f);
    }
    auto* deck = table_.deck();
    auto* stock = table_.drawStack();
    if (!deck) return;
    for (KVTCard* card : deck->myCards()) {
        // Every card is switched off, those in the trash too, but only the others are moved to the
        // draw pile and made transparent.
        card->GetObject().SetActive(false);
        if (card->myStack.Get() == table_.trashStack()) continue;
        if (stock) table_.PositionCardInDrawPile(*card, stock->GetPositionForCardIndex(0));
        SetCardAlpha(*card, 0.0f);
    }
    for (int seat = 0; seat < RummyPlayfield::HAND_STACK_COUNT; ++seat)
        if (auto* hand = table_.handStack(seat)) hand->SyncAllCardsSideAndOrientation();
}

void RummyLeaguesVersusAnimationController::AnimateDeck(const RummyAnimationStep& step,
                                                        float specialDelay) {
    const float d = step.delay + specialDelay;
    RummyHUDManager* hud = table_.hud();
    Engine::Handle<Engine::UI::CanvasGroup> group(hud ? hud->deckCanvasGroup.Get() : nullptr);
    Engine::Handle<Engine::Object> panel(hud ? hud->decksBackground.Get() : nullptr);
    auto fade = std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
        0.0f, 1.0f, group.Get(), step.duration, d, step.tweenEasing);
    // The panel hidden by SetupCards() is switched on when the fade starts rather than now, so it
    // stays hidden through the delay.
    fade->startCallbacks.Add([group, panel] {
        if (auto* g = group.Get()) g->SetAlpha(0.0f);
        if (auto* p = panel.Get()) p->SetActive(true);
    });
    sequence_->AddTweener(fade);
    auto* deck = table_.deck();
    if (!deck) return;
    int shown = 0;
    for (KVTCard* card : deck->myCards()) {
        // Cards in the trash do not count: with three among the first fourteen, the loop looks at
        // all fourteen to show eleven. The rest stay inactive until Reset().
        if (shown == FADE_IN_CARD_COUNT) break;
        if (card->myStack.Get() == table_.trashStack()) continue;
        // Active at once but still at alpha 0 from SetupCards(), so the card stays unseen until
        // its tween begins.
        card->GetObject().SetActive(true);
        Engine::Handle<KVTCard> handle(card);
        sequence_->AddTweener(KVTGenericTweener::WithAction(
            [handle](float f) {
                if (auto* c = handle.Get()) SetCardAlpha(*c, f);
            },
            step.duration, d, step.tweenEasing));
        ++shown;
    }
}

void RummyLeaguesVersusAnimationController::PopulateVSAnimation(
    bool isFirstRoundOfSpecialOpponent) {
    RummyHUDManager* hud = table_.hud();
    if (!hud) return;
    const RummyLeaguesVsIntroTimingParameters& t = timing;
    // D is when the slide, the versus fade and the decal fade all begin. With preFadeOut 1 + 0.5
    // and emptyDelay 0.3 + 0.2, an info text time s of 2 gives D = 4; without the text, a
    // fadeAndSlide.delay of 0.1 gives 2.1.
    float D;
    if (isFirstRoundOfSpecialOpponent) {
        const float s = hud->ToggleSpecialOpponentMatchInfoText(true);
        AnimateDeck(t.cardsFadeIn, s);
        D = s + t.preFadeOut.duration + t.preFadeOut.delay + t.emptyDelay.duration +
            t.emptyDelay.delay;
    } else {
        AnimateDeck(t.cardsFadeIn, 0.0f);
        D = t.preFadeOut.duration + t.preFadeOut.delay + t.emptyDelay.duration +
            t.emptyDelay.delay + t.fadeAndSlide.delay;
    }
    const auto* logic = table_.gameLogic();
    const int players = logic ? static_cast<int>(logic->GetPlayers().size()) : table_.PlayerCount();
    // Every seat comes back to its place when the intro ends, however it ends.
    std::vector<std::pair<Engine::Handle<Engine::UI::RectTransform>, Vector2>> places;
    for (int seat = 0; seat < RummyHUDManager::SEAT_COUNT; ++seat) {
        auto* c = hud->container(seat);
        auto* rect = c ? Engine::UI::RectTransform::Of(c->GetObject()) : nullptr;
        if (!rect) continue;
        // Noted before the seat is moved, and also for seats beyond the player count, which do not
        // fly.
        places.emplace_back(rect, rect->AnchoredPosition());
        if (seat >= players) continue;
        // p indexes point tables of four entries, so SeatPosition() must give 0 to 3 here.
        const auto p = static_cast<std::size_t>(hud->SeatPosition(seat));
        // The points are in half-screen units: 0.5 lies half-way between the
        // middle and the side (the HUD's conversion takes whole screens).
        const auto halfScreen = [hud](Vector2 v) {
            return hud->ViewportToUIPoint({v.x * 0.5f, v.y * 0.5f});
        };
        const Vector2 from = halfScreen(t.avatarFadeInPositions[p]);
        const Vector2 control = halfScreen(t.avatarControlPositions[p]);
        // Read before the seat is put at its start; afterwards the curve would end where it began.
        const Vector2 to = rect->AnchoredPosition();
        // The avatar waits at its starting point while the versus graphic
        // stands alone: at its place it would sit under the graphic (the
        // person's seat is near the middle of the table).
        rect->SetAnchoredPosition(from);
        Engine::Handle<Engine::UI::RectTransform> handle(rect);
        sequence_->AddTweener(KVTGenericTweener::WithAction(
            [handle, from, control, to](float f) {
                if (auto* r = handle.Get()) r->SetAnchoredPosition(Bezier(from, control, to, f));
            },
            t.fadeAndSlide.duration, D, t.fadeAndSlide.tweenEasing));
    }
    sequence_->onSequenceCleanup = [places](bool, bool) {
        for (const auto& [rect, at] : places)
            if (auto* r = rect.Get()) r->SetAnchoredPosition(at);
    };
    for (auto* vs : {hud->vSRootCanvasGroup.Get(), hud->vSTextCanvasGroup.Get()})
        if (vs)
            sequence_->AddTweener(AlphaFadeVsText(vs, false, t.fadeAndSlide.duration, D,
                                                  KVT::UI::KVTTweenerBase::TweenEasing::Linear));
    if (RummyBackgroundDecal* decal = table_.backgroundDecal.Get()) {
        Engine::Handle<RummyBackgroundDecal> handle(decal);
        sequence_->AddTweener(KVTGenericTweener::WithAction(
            [handle](float f) {
                if (auto* d = handle.Get()) d->SetAlpha(1.0f - f);
            },
            t.fadeAndSlide.duration, D, KVT::UI::KVTTweenerBase::TweenEasing::Linear));
    }
}

std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener>
RummyLeaguesVersusAnimationController::AlphaFadeVsText(
    Engine::UI::CanvasGroup* canvasGroup, bool fadeIn, float duration, float delay,
    KVT::UI::KVTTweenerBase::TweenEasing easing) {
    return std::make_shared<KVT::UI::KVTCanvasGroupAlphaTweener>(
        fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f, canvasGroup, duration, delay, easing,
        KVT::UI::KVTTweenerBase::OnTweenCompletedCallback{},
        KVT::UI::KVTTweenerBase::PlayStyle::Once);
}

// The seats are not put back here; the cleanup callback of the sequence does that.
void RummyLeaguesVersusAnimationController::Reset() {
    if (RummyBackgroundDecal* decal = table_.backgroundDecal.Get())
        decal->EnableBackgroundDecal(false);
    if (RummyHUDManager* hud = table_.hud()) {
        if (auto* deck = hud->deckCanvasGroup.Get()) deck->SetAlpha(1.0f);
        hud->SetVersusAlpha(0.0f);
    }
    auto* deck = table_.deck();
    if (!deck) return;
    for (KVTCard* card : deck->myCards()) {
        if (card->myStack.Get() != table_.trashStack()) card->GetObject().SetActive(true);
        SetCardAlpha(*card, 1.0f);
    }
}

}  // namespace Rummy::Table
