/*
 * Drives card animations as numbered pulses: each pulse lets the subclass start tweens, then sets
 * a timer for the next one. Updates move the tweens by game time and the pulse timer by real time,
 * and the pulse after the last one ends the run through an immediate cancel. Tweens live in three
 * maps, one for each property, so a card can move, shrink and fade at once. The subclasses choose
 * the targets, the number of pulses and their lengths.
 */
#include "game/base/winning/animations/KVTWinningAnimationPulse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

namespace KVT::Common {

// Without a deck the list stays empty. Null entries are left out, because the pulses use the cards
// without checking them.
KVTWinningAnimationPulse::KVTWinningAnimationPulse(KVTDeck* deck, Engine::Rect playfieldRect,
                                                   Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationBase(deck, playfieldRect, screenRect, cardRect) {
    cards_.clear();
    if (deck)
        for (KVTCard* card : deck->GetModelDeck())
            if (card) cards_.push_back(card);
}

// Keeps half a card's width from either edge so that the whole card shows: a screen from -500 to
// 500 with cards 100 wide gives -450 to 450.
float KVTWinningAnimationPulse::RandomXInScreen() const {
    return KVTWinningAnimationRandom::Range(screenLeft() + cardRect_.width / 2.0f,
                                            screenRight() - cardRect_.width / 2.0f);
}

float KVTWinningAnimationPulse::RandomYInScreen() const {
    return KVTWinningAnimationRandom::Range(screenBottom() + cardRect_.height / 2.0f,
                                            screenTop() - cardRect_.height / 2.0f);
}

// Counts tweens, not cards: a card that moves and fades at the same time counts twice.
std::size_t KVTWinningAnimationPulse::runningTweenCount() const {
    return static_cast<std::size_t>(positionTweeners.Count() + scaleTweeners.Count() +
                                    vertexColorTweeners.Count());
}

KVTWinningAnimationPulse::TrackMap& KVTWinningAnimationPulse::TracksOf(Kind kind) {
    switch (kind) {
        case Kind::Position:
            return positionTweeners;
        case Kind::Scale:
            return scaleTweeners;
        case Kind::Colour:
            break;
    }
    return vertexColorTweeners;
}

// Colours and start places are set before the first pulse, as its tweens take their starting
// values from the cards. That pulse begins within this call, without waiting for an update.
void KVTWinningAnimationPulse::StartSequence(std::function<void()> onComplete) {
    if (isRunning) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    isRunning = true;
    FlipAllCardsToFront();
    for (KVTCard* card : cards_) card->SetVertexColor(Engine::Color::White());
    PositionCardsForStartSequence();
    currentPulse_ = 0;
    OnPulse();
}

// Pulses count from 1. With six pulses, the seventh call starts nothing and completes the run with
// the callback.
void KVTWinningAnimationPulse::OnPulse() {
    ++currentPulse_;
    if (currentPulse_ > pulseCount()) {
        CancelSequence(true, true);
        return;
    }
    // Cleared before DoPulse, since a subclass may read it to recognise the final pulse. A cancel
    // arriving during that pulse then goes directly to Cleanup and does not play the pulse again.
    if (currentPulse_ == pulseCount()) isRunning = false;
    DoPulse();
    // The length is read while the number still names the pulse just started, so pulses of
    // different lengths each get their own.
    pulseTimer.Start(pulseDuration(), [this] { OnPulse(); });
}

// Tweens move before the pulse clock, so one that completes in this frame writes its last sample
// before the next pulse reads the card's position as a new start.
void KVTWinningAnimationPulse::DoUpdate(KVTTimeVals timeVals) {
    const float dt = timeVals.deltaGameTime();
    for (TrackMap* tracks : {&positionTweeners, &scaleTweeners, &vertexColorTweeners})
        Advance(*tracks, dt);
    KVTWinningAnimationBase::DoUpdate(timeVals);
    pulseTimer.Advance(timeVals.deltaRealTime());
}

void KVTWinningAnimationPulse::Advance(TrackMap& tracks, float dt) {
    // Walked from a list, as completed tweens leave the map on the way; a
    // tween leaves after its last sample.
    std::vector<TrackPtr> running;
    tracks.FillWithSeconds(running);
    for (const TrackPtr& t : running) {
        t->elapsed += dt;
        // The clamp stops a long frame from overshooting: 0.55 seconds into a 0.5 second tween
        // gives 1, not 1.1. A duration of zero completes at the first update instead of dividing
        // by zero.
        const float f = t->duration > 0.0f ? std::min(1.0f, t->elapsed / t->duration) : 1.0f;
        Apply(*t, f);
        if (f >= 1.0f) tracks.RemoveSecond(t);
    }
}

// Writes the eased blend of start and end to the card and leaves the tween itself unchanged, so it
// can also be called with factor 1 to jump to the end.
void KVTWinningAnimationPulse::Apply(const Track& t, float factor) {
    const float e = UI::KVTTweenerBase::EaseValue(t.easing, factor);
    float v[4];
    for (int k = 0; k < 4; ++k) v[k] = t.from[k] + (t.to[k] - t.from[k]) * e;
    auto& tr = t.card->GetTransform();
    switch (t.kind) {
        case Kind::Position:
            tr.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case Kind::Scale:
            tr.SetLocalScale({v[0], v[1], v[2]});
            break;
        case Kind::Colour:
            t.card->SetVertexColor({v[0], v[1], v[2], v[3]});
            break;
    }
}

void KVTWinningAnimationPulse::Animate(Kind kind, KVTCard* card, const float (&to)[4],
                                       float duration, Easing easing,
                                       bool fastForwardPreviousTweener) {
    if (!card) return;
    // At most one tween of a kind per card: the earlier one ends first.
    TrackMap& tracks = TracksOf(kind);
    if (tracks.ContainsFirst(card)) {
        TrackPtr previous;
        tracks.GetSecond(card, previous);
        // This must come before the start values are read below. If an earlier tween from 0 to 10
        // has reached 4, the new one starts at 10 with fast-forward and at 4 without it.
        if (fastForwardPreviousTweener) Apply(*previous, 1.0f);
        tracks.RemoveFirst(card);
    }
    Track t;
    t.card = card;
    t.kind = kind;
    auto& tr = card->GetTransform();
    if (kind == Kind::Position) {
        const auto p = tr.LocalPosition();
        t.from[0] = p.x, t.from[1] = p.y, t.from[2] = p.z;
    } else if (kind == Kind::Scale) {
        const auto s = tr.LocalScale();
        t.from[0] = s.x, t.from[1] = s.y, t.from[2] = s.z;
    } else {
        // The left vertex colour stands for the whole card here, while Apply sets a single colour
        // on it.
        const auto c = card->GetLeftVertexColor();
        t.from[0] = c.r, t.from[1] = c.g, t.from[2] = c.b, t.from[3] = c.a;
    }
    std::copy(std::begin(to), std::end(to), t.to);
    t.duration = duration;
    t.easing = easing;
    tracks.Add(card, std::make_shared<Track>(t));
}

void KVTWinningAnimationPulse::AnimateCardPosition(KVTCard* card, Engine::Vector3 to,
                                                   float duration, Easing easing,
                                                   bool fastForwardPreviousTweener) {
    const float v[4]{to.x, to.y, to.z, 0.0f};
    Animate(Kind::Position, card, v, duration, easing, fastForwardPreviousTweener);
}

void KVTWinningAnimationPulse::AnimateCardScale(KVTCard* card, Engine::Vector3 to, float duration,
                                                Easing easing, bool fastForwardPreviousTweener) {
    const float v[4]{to.x, to.y, to.z, 0.0f};
    Animate(Kind::Scale, card, v, duration, easing, fastForwardPreviousTweener);
}

void KVTWinningAnimationPulse::AnimateCardVertexColor(KVTCard* card, Engine::Color to,
                                                      float duration, Easing easing,
                                                      bool fastForwardPreviousTweener) {
    const float v[4]{to.r, to.g, to.b, to.a};
    Animate(Kind::Colour, card, v, duration, easing, fastForwardPreviousTweener);
}

void KVTWinningAnimationPulse::CleanupMappingCollection(TrackMap& tracks, bool toEnd) {
    // Ended from a copy: ending a tween may change the map it came from.
    std::vector<TrackPtr> running;
    tracks.FillWithSeconds(running);
    if (toEnd)
        for (const TrackPtr& t : running) Apply(*t, 1.0f);
    tracks.Clear();
}

void KVTWinningAnimationPulse::EndAllTweens(bool toEnd) {
    for (TrackMap* tracks : {&positionTweeners, &scaleTweeners, &vertexColorTweeners})
        CleanupMappingCollection(*tracks, toEnd);
}

// A cancel that is not immediate skips ahead to the final pulse if pulses remain; otherwise the
// run ends here through Cleanup.
void KVTWinningAnimationPulse::CancelSequence(bool performCallback, bool immediate) {
    if (isRunning || immediate) EndAllTweens(fastForwardTweenersOnCancel);
    pulseTimer.Stop();
    // Remembered because the flag is cleared before the choice below depends on it.
    const bool wasRunning = isRunning;
    isRunning = false;
    if (wasRunning && !immediate) {
        // The final pulse plays now; its end completes with the callback.
        currentPulse_ = pulseCount() - 1;
        OnPulse();
        return;
    }
    Cleanup(performCallback);
}

// Tweens are ended first, so none is left to overwrite the white colour and resting scale set at
// the end.
void KVTWinningAnimationPulse::Cleanup(bool performCallback) {
    EndAllTweens(fastForwardTweenersOnCancel);
    pulseTimer.Stop();
    // The reset covers the deck's own cards, whichever list the pulses worked on; without a deck
    // the current list is kept.
    if (deck_) cards_ = deck_->myCards();
    KVTWinningAnimationBase::Cleanup(performCallback);
    for (KVTCard* card : cards_) {
        card->SetVertexColor(Engine::Color::White());
        card->ResetScaleToNormal();
    }
}

// --- FallDown ---------------------------------------------------------------

void KVTWinningAnimationFallDown::DoPulse() {
    // Pulse 1 spreads the cards along the top edge, pulses 2 to 5 lower them in steps, and pulse 6
    // sends them just below the screen.
    const Easing easing = currentPulse_ == 1 ? Easing::IOSEaseInOut : Easing::Linear;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        KVTCard* card = cards_[i];
        const auto p = card->GetTransform().LocalPosition();
        Engine::Vector3 to = p;
        if (currentPulse_ == 1) {
            to.x = RandomXInScreen();
            to.y = screenTop() - cardRect_.height / 2.0f;
        } else if (currentPulse_ < 6) {
            const auto k = KVTWinningAnimationRandom::Range(0, 10);
            // The step grows with the card's index, which pulls the row apart: k runs from 0 to 9,
            // so card 0 stays where it is and card 51 drops by up to 918 units in one pulse.
            to.y = p.y - static_cast<float>(k) * 2.0f * static_cast<float>(i);
        } else {
            to.y = screenBottom() - cardRect_.height / 2.0f;
        }
        AnimateCardPosition(card, to, 1.0f, easing, false);
    }
}

// --- FallZigZag -------------------------------------------------------------

void KVTWinningAnimationFallZigZag::PositionCardsForStartSequence() {
    // Cards wait centred just above the top edge, out of sight; each keeps its depth.
    for (KVTCard* card : cards_) {
        auto& t = card->GetTransform();
        t.SetPosition({screenLeft() + screenRect_.width / 2.0f,
                       screenTop() + cardRect_.height / 2.0f, t.Position().z});
    }
}

void KVTWinningAnimationFallZigZag::DoPulse() {
    const std::int32_t n = static_cast<std::int32_t>(cards_.size());
    const std::int32_t p = currentPulse_;
    const bool final = !isRunning;
    // A sliding window of cards is in play. At pulse 20 it covers cards 4 to 20: card 20 enters,
    // card 4 drops out, and those between may step down. The final pulse takes all cards, wherever
    // they are.
    const std::int32_t s = final ? 0 : std::max(p - PULSE_LAG, 0);
    const std::int32_t e = std::min(p, n - 1);
    // The longest step is 0.4 of the longer screen side, so 400 units on a side of 1000.
    const float maxStep = DELTA_Y_MAX_SCREEN_PERCENT * static_cast<float>(STAGGER_INTERVAL) *
                          std::max(screenRect_.width, screenRect_.height);
    for (std::int32_t i = s; i <= e; ++i) {
        KVTCard* card = cards_[static_cast<std::size_t>(i)];
        // Drawn even for cards that then stay put, so moving it below the check would change the
        // sequence of random numbers.
        const float x = RandomXInScreen();
        Engine::Vector3 to = card->GetTransform().LocalPosition();
        bool moves = false;
        if ((!final && i == p - PULSE_LAG) || final) {
            to.y = screenBottom() - cardRect_.height / 2.0f;
            // A card moves on every fourth pulse: card 5 enters at pulse 5, steps at 9, 13 and 17,
            // and leaves at 21. The lag of 16 must stay a multiple of the interval, or this test
            // would fail on the leaving pulse.
            moves = final || p % STAGGER_INTERVAL == i % STAGGER_INTERVAL;
        } else if (i == p) {
            to.y = screenTop() - cardRect_.height / 2.0f;
            moves = true;
        } else {
            to.y -= KVTWinningAnimationRandom::Range(0.0f, maxStep);
            moves = p % STAGGER_INTERVAL == i % STAGGER_INTERVAL;
        }
        if (!moves) continue;
        to.x = x;
        // A tween lasts four pulses, 0.5 seconds, which fills the time until the same card's next
        // turn.
        AnimateCardPosition(card, to, pulseDuration() * static_cast<float>(STAGGER_INTERVAL),
                            Easing::Linear, false);
    }
}

// --- RandomPoints and RandomZoomOut ----------------------------------------

void KVTWinningAnimationRandomPoints::DoPulse() {
    const float d = pulseDuration();
    for (KVTCard* card : cards_) {
        const float z = card->GetTransform().LocalPosition().z;
        AnimateCardPosition(card, {RandomXInScreen(), RandomYInScreen(), z}, d,
                            Easing::IOSEaseInOut, false);
        // The fourth pulse also flies to a random point; the shrink or fade runs beside that move,
        // as it sits in another map.
        if (currentPulse_ != 4) continue;
        if (shrinkAtEnd)
            AnimateCardScale(card, {0, 0, 0}, d, Easing::IOSEaseInOut, false);
        else
            AnimateCardVertexColor(card, {1, 1, 1, 0}, d, Easing::IOSEaseInOut, false);
    }
}

void KVTWinningAnimationRandomZoomOut::DoPulse() {
    const float d = pulseDuration();
    for (KVTCard* card : cards_) {
        const float z = card->GetTransform().LocalPosition().z;
        if (currentPulse_ < 3) {
            AnimateCardPosition(card, {RandomXInScreen(), RandomYInScreen(), z}, d,
                                Easing::IOSEaseInOut, false);
        } else {
            // Move and shrink share one duration, so the cards vanish as they reach the centre.
            AnimateCardPosition(card, {0, 0, z}, d, Easing::IOSEaseInOut, false);
            AnimateCardScale(card, {0, 0, 0}, d, Easing::IOSEaseInOut, false);
        }
    }
}

// --- SquareZoomIn -----------------------------------------------------------

KVTWinningAnimationSquareZoomIn::KVTWinningAnimationSquareZoomIn(KVTDeck* deck,
                                                                 Engine::Rect playfieldRect,
                                                                 Engine::Rect screenRect,
                                                                 Engine::Rect cardRect)
    : KVTWinningAnimationPulse(deck, playfieldRect, screenRect, cardRect) {
    // Ended tweens jump to their targets, so a cancel finds the cards in the pile rather than on
    // the way to it.
    fastForwardTweenersOnCancel = true;
}

// Pulses differ in length, so the base product does not fit. With 52 cards this gives 53 * 0.025 +
// 1 + 4 = 6.325 seconds.
float KVTWinningAnimationSquareZoomIn::GetDuration() const {
    return static_cast<float>(pulseCount()) * BASE_PULSE_DURATION + CARD_INTRO_TWEEN_DURATION +
           FINAL_PULSE_DURATION;
}

float KVTWinningAnimationSquareZoomIn::DurationFactor() const {
    const float d = GetDuration();
    if (!HasTimeLimit() || timeLimit >= d) return 1.0f;
    // A limit far below the duration would give no time (or negative time)
    // to the intro and the spread; they keep a small share instead.
    const float f = 1.0f - (d - timeLimit) / (CARD_INTRO_TWEEN_DURATION + FINAL_PULSE_DURATION);
    return std::max(f, MIN_DURATION_FACTOR);
}

float KVTWinningAnimationSquareZoomIn::GetCancelDuration() const {
    // A limit that already shortens the run leaves no time for a closing spread.
    if (HasTimeLimit() && timeLimit < GetDuration()) return 0.0f;
    return FINAL_PULSE_DURATION * DurationFactor();
}

float KVTWinningAnimationSquareZoomIn::pulseDuration() const {
    const std::int32_t n = static_cast<std::int32_t>(cards_.size());
    const float f = DurationFactor();
    if (currentPulse_ < n) return BASE_PULSE_DURATION;
    // The last card's pulse waits for its whole flight, so the pile is complete before the spread
    // begins.
    if (currentPulse_ == n) return CARD_INTRO_TWEEN_DURATION * f + BASE_PULSE_DURATION;
    return FINAL_PULSE_DURATION * f;
}

// Goes clockwise from the top left, with centres half a card outside the screen. With 52 cards
// each side takes 13: card 0 is at the top left corner, 13 at the top right, 26 at the bottom
// right and 39 at the bottom left.
Engine::Vector3 KVTWinningAnimationSquareZoomIn::FramePosition(std::size_t i, float z) const {
    // At least 1, so fewer than four cards do not cause a division by zero.
    const std::size_t n = std::max<std::size_t>(cards_.size() / 4, 1);
    const float left = screenLeft() - cardRect_.width / 2.0f;
    const float right = screenRight() + cardRect_.width / 2.0f;
    const float top = screenTop() + cardRect_.height / 2.0f;
    const float bottom = screenBottom() - cardRect_.height / 2.0f;
    const float sx = std::abs(right - left) / static_cast<float>(n);
    const float sy = std::abs(top - bottom) / static_cast<float>(n);
    const auto k = [&](std::size_t from) { return static_cast<float>(i - from); };
    if (i < n) return {left + sx * k(0), top, z};
    if (i < 2 * n) return {right, top - sy * k(n), z};
    if (i < 3 * n) return {right - sx * k(2 * n), bottom, z};
    return {left, bottom + sy * k(3 * n), z};
}

void KVTWinningAnimationSquareZoomIn::DoPulse() {
    const std::int32_t n = static_cast<std::int32_t>(cards_.size());
    const float f = DurationFactor();
    if (currentPulse_ <= n) {
        KVTCard* card = cards_[static_cast<std::size_t>(currentPulse_ - 1)];
        // The depth falls as the pile grows: of 52 cards, the first gets 52 and the last gets 1.
        AnimateCardPosition(card, {0, 0, static_cast<float>(n + 1 - currentPulse_)},
                            CARD_INTRO_TWEEN_DURATION * f, Easing::IOSEaseInOut, false);
        return;
    }
    for (std::size_t i = 0; i < cards_.size(); ++i)
        AnimateCardPosition(cards_[i],
                            FramePosition(i, cards_[i]->GetTransform().LocalPosition().z),
                            FINAL_PULSE_DURATION * f, Easing::IOSEaseInOut, true);
}

void KVTWinningAnimationSquareZoomIn::CancelSequence(bool performCallback, bool immediate) {
    if (!immediate && isRunning) {
        const auto n = cards_.size();
        // Puts every card in the pile, including those that have not flown in yet, at the same
        // depths DoPulse gives. This comes before the base cancel, which starts the spread from
        // these places.
        for (std::size_t i = 0; i < n; ++i)
            cards_[i]->GetTransform().SetLocalPosition({0, 0, static_cast<float>(n - i)});
    }
    KVTWinningAnimationPulse::CancelSequence(performCallback, immediate);
}

}  // namespace KVT::Common
