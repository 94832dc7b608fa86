/*
 * Animates cards from where they were to the slots of the stacks they now belong to. For a move of
 * several stacks the caller takes a snapshot, changes the stacks, and calls MoveAllStacks;
 * RepositionCardsInStacksWithAnimations turns the differences into flights, AnimateCardMove plays
 * each one, and a shared countdown reports the end once. MoveCardBetweenStacks changes the stacks
 * itself and flies one card. Completed sets open and collapse through timers registered on the
 * table, each change being a snapshot and move of that meld alone. Callbacks hold handles, since
 * cards and table may be gone when they run.
 */
#include "game/table/RummyAnimationStacksMove.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

using Engine::Quaternion;
using Engine::Vector3;
using KVT::Common::KVTCard;
using KVT::Common::KVTCardStack;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

namespace {

// Equal rotations: q and -q are the same turn.
bool NearlyEqual(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle between the two, so turns less than about
    // 0.16 degrees apart count as equal.
    return std::abs(Quaternion::Dot(a, b)) > 0.999999f;
}

bool NearlyEqual(Vector3 a, Vector3 b) {
    // The limit is on the squared length: vectors closer than 0.00001 are equal.
    return (a - b).SqrMagnitude() < 1e-10f;
}

float CardScaleFor(const RummyPlayfield& table, const KVTCardStack* stack) {
    const RummyPlayfieldPositionerBase* p = table.RummyPositioner();
    // With no positioner or no stack the factor is 1, which leaves the offsets it multiplies
    // unchanged.
    if (p == nullptr || stack == nullptr) return 1.0f;
    return p->GetCardScale(stack->stackIndex);
}

const RummyHandCardStack* AsHand(const KVTCardStack* stack) {
    return dynamic_cast<const RummyHandCardStack*>(stack);
}

// An angle read back from a rotation is in [0, 360); a face-up card reads
// 0 or just under 360.
bool IsFaceUpAngle(float y) {
    // A reading of 359.8 counts as face up, while 180 does not.
    return y < 0.5f || y > 359.5f;
}

// The rotation tween: spherical, from the start to the target.
void StartRotationTween(KVTCard& card, const Quaternion& from, const Quaternion& to, float duration,
                        float delay, KVT::UI::KVTAnimationCurvePtr curve) {
    // Set at once, so the card already shows its starting side while the tween waits out its
    // delay.
    card.SetRotation(from);
    auto tween = KVT::UI::KVTRotationTweener::GetPooledTween(
        from.ToEuler(), to.ToEuler(), &card.GetObject(), false, duration, delay, Easing::QuadOut,
        {}, KVT::UI::KVTTweenerBase::PlayStyle::Once, std::move(curve));
    tween->SetQuaternionInterpolationEnabled(true);
    tween->fromQuaternion = from;
    tween->toQuaternion = to;
    tween->Start();
}

}  // namespace

// --- Snapshot -------------------------------------------------------------------------

PlayfieldCardData RummyAnimationStacksMove::GenerateCurrentPlayfieldCardDataForStacks(
    Stacks stacks) {
    // Take the snapshot before the stacks change and before any card is rested; after that the
    // transforms no longer tell where a card came from. Cards are keyed by pointer, and null
    // stacks and null cards are left out.
    PlayfieldCardData data;
    for (KVTCardStack* stack : stacks) {
        if (stack == nullptr) continue;
        for (KVTCard* card : stack->cards()) {
            if (card == nullptr) continue;
            const Engine::Transform& t = card->GetTransform();
            data.startingStacks[card] = Engine::Handle<KVTCardStack>(stack);
            data.startingPositions[card] = t.LocalPosition();
            data.startingScale[card] = t.LocalScale();
            data.startingRotation[card] = t.LocalRotation();
        }
    }
    return data;
}

// --- Whole-table moves ------------------------------------------------------------------

int RummyAnimationStacksMove::MoveAllStacks(RummyPlayfield& table,
                                            const PlayfieldCardData& snapshot, Stacks stacks,
                                            float cardMoveDuration,
                                            bool updateAppUserHandScrunching,
                                            std::function<void()> onCompletion,
                                            const RummyCardMoveStyle& style) {
    // A running four-of-a-kind timer ends through its completion, which finds
    // itself unregistered and neither re-collapses nor re-opens its meld.
    table.ClearAllActiveAnimationTimers(true);
    // The callbacks below can run after the table is gone, so they hold a handle and ask it again
    // each time.
    Engine::Handle<RummyPlayfield> handle(&table);
    // Once no view blocks it: the hands spread again when asked, and the
    // completion runs only while the round it belongs to is still played.
    auto finish = [handle, updateAppUserHandScrunching, done = std::move(onCompletion)] {
        RummyPlayfield* t = handle.Get();
        if (t && updateAppUserHandScrunching)
            for (int seat = 0; seat < RummyPlayfield::HAND_STACK_COUNT; ++seat)
                if (RummyHandCardStack* hand = t->handStack(seat)) hand->AnimateHandCompacting();
        // With the table or its logic gone there is no round to test, and the completion still
        // runs. With both present, a round that has ended drops it.
        if (!done) return;
        if (t) {
            const Controller::RummyGameLogic* logic = t->gameLogic();
            if (logic && !(logic->IsRoundInProgress() && t->HasCurrentRound())) return;
        }
        // An exception derived from std::exception is logged here, so it does not escape into the
        // tween or timer that ran the callback.
        try {
            done();
        } catch (const std::exception& e) {
            KVT::Common::KVTLogger::LogException(e);
        }
    };
    // Passes finish to the logic, which may hold it back while a view blocks. Without a table or
    // logic nothing can hold it back, so it runs directly. It is moved out, so landed must run
    // only once, which the countdown ensures.
    auto landed = [handle, finish = std::move(finish)]() mutable {
        RummyPlayfield* t = handle.Get();
        if (Controller::RummyGameLogic* logic = t ? t->gameLogic() : nullptr) {
            logic->AttemptViewBlockableCallback(std::move(finish));
        } else {
            finish();
        }
    };
    // The person's hand spreads before the flights start: a hand's spread
    // sends a card flying in to its slot in place of the flight's own
    // completion, which the move's countdown waits for.
    if (updateAppUserHandScrunching)
        for (int seat = 0; seat < RummyPlayfield::HAND_STACK_COUNT; ++seat)
            if (RummyHandCardStack* hand = table.handStack(seat); hand && hand->IsHumanPlayer())
                hand->AnimateHandCompacting();
    // When no card has to fly, landed runs inside this call, before the sound and the toolbar
    // update below, and the result is 0.
    const int flying = RepositionCardsInStacksWithAnimations(
        table, stacks, snapshot, cardMoveDuration, std::move(landed), style);
    // The controller's share of every move: its sound, the undo button for
    // the new state and the full frame rate while the cards fly.
    if (Controller::RummyGameLogic* logic = table.gameLogic()) {
        logic->PlayCardMoveSound();
        if (Controller::RummyIUIManager* ui = logic->uiManager())
            ui->UpdateToolbarUndoButtonInteractionForCurrentGameState();
    }
    if (auto* gm = KVT::Common::KVTGameManagerBase::instance())
        gm->ResetFrameRateLimiterTimer(Controller::RummyGameLogic::FRAME_LIMIT_CARD_PARTICLE_TIME);
    return flying;
}

int RummyAnimationStacksMove::RepositionCardsInStacksWithAnimations(
    RummyPlayfield& table, Stacks stacks, const PlayfieldCardData& startingCardData,
    float cardMoveDuration, std::function<void()> onCompletion, const RummyCardMoveStyle& style) {
    // Shared by the landing callbacks and the guard timer. Whoever finishes the move takes
    // onCompletion out and clears it before running it, so a late landing or the guard finds it
    // empty and the completion runs once.
    struct Countdown {
        int pending = 0;
        std::function<void()> onCompletion;
    };
    auto countdown = std::make_shared<Countdown>();
    countdown->onCompletion = std::move(onCompletion);
    // Counted first and started after, so that a flight ending at once (a
    // zero duration) cannot complete the move before the others are counted.
    struct Pending {
        KVTCard* card;
        RummyCardFlight flight;
    };
    std::vector<Pending> flights;
    const auto& actions = style.specifiedActionCards;
    const auto& ignored = style.ignoredCards;
    for (KVTCardStack* stack : stacks) {
        if (stack == nullptr) continue;
        for (KVTCard* card : stack->cards()) {
            if (card == nullptr) continue;
            // Ignored cards are neither rested nor counted, so the move does not wait for them.
            if (std::find(ignored.begin(), ignored.end(), card) != ignored.end()) continue;
            const auto at = startingCardData.startingPositions.find(card);
            // A card missing from the snapshot has no known origin and is left as it is.
            if (at == startingCardData.startingPositions.end()) continue;
            RummyCardFlight flight;
            flight.originPosition = at->second;
            const auto scale = startingCardData.startingScale.find(card);
            // Scale and rotation fall back to the card's present values when the snapshot has a
            // position but lacks them.
            flight.fromScale = scale != startingCardData.startingScale.end()
                                   ? scale->second
                                   : card->GetTransform().LocalScale();
            const auto rotation = startingCardData.startingRotation.find(card);
            flight.fromRot = rotation != startingCardData.startingRotation.end()
                                 ? rotation->second
                                 : card->GetTransform().LocalRotation();
            const auto from = startingCardData.startingStacks.find(card);
            flight.originStack =
                from != startingCardData.startingStacks.end() ? from->second.Get() : nullptr;
            flight.cardMoveDuration = cardMoveDuration;
            const auto action = std::find(actions.begin(), actions.end(), card);
            if (action != actions.end()) {
                // The place in the action list, not in the stack, sets the delay and the depth.
                // With an additional delay of 0.1, the third action card has k = 2 and leaves
                // after 0.2 seconds.
                const int k = static_cast<int>(action - actions.begin());
                flight.positionInMove = k;
                flight.cardMoveDelay = static_cast<float>(k) * style.additionalDelayPerCard;
                flight.rotOffset = style.rotCurve;
                flight.scaleOffset = style.scaleCurve;
                flight.travelOffset = style.travelCurve;
                flight.bezierPositionCurve = style.bezierPositionCurve;
                flight.bezierScaleCurve = style.bezierScaleCurve;
                if (style.moveActionCardsAboveUI) {
                    // Running animations are cancelled before the card's order is raised, and the
                    // flag below keeps AnimateCardMove from cancelling a second time.
                    card->CancelAllAnimations(false, false);
                    card->OverrideOrderInLayer(
                        RummyPlayfieldPositionerBase::DRAGGING_CARD_ORDER_IN_LAYER);
                    flight.suppressCancelAnimations = true;
                }
            } else {
                // A card with nowhere to go only rests.
                if (!flight.suppressCancelAnimations) card->CancelAllAnimations(false, false);
                // Resting gives the card its final rotation and normal scale, which can then be
                // compared with the snapshot. If slot, rotation and scale all match, the card gets
                // no flight and is not counted; a difference in any one of them is enough to fly
                // it.
                table.RestCard(*card, false);
                const Vector3 slot = stack->GetPositionForCard(*card);
                if (NearlyEqual(slot, flight.originPosition) &&
                    NearlyEqual(card->GetTransform().LocalRotation(), flight.fromRot) &&
                    NearlyEqual(card->GetNormalScale(), flight.fromScale)) {
                    card->GetTransform().SetLocalPosition(slot);
                    continue;
                }
                // Its animations were already cancelled above, so the flight need not do it again.
                flight.suppressCancelAnimations = true;
            }
            flights.push_back({card, std::move(flight)});
        }
    }
    countdown->pending = static_cast<int>(flights.size());
    if (flights.empty()) {
        // With nothing to wait for, the completion runs at once, before this call returns.
        if (countdown->onCompletion) countdown->onCompletion();
        return 0;
    }
    for (Pending& p : flights) {
        Engine::Handle<KVTCard> card(p.card);
        // The callback holds a handle to the card and a share of the countdown. A card that is
        // gone skips the reset of its drawing order but is still counted as landed.
        AnimateCardMove(table, *p.card, p.flight, [card, countdown] {
            if (KVTCard* c = card.Get())
                c->OverrideOrderInLayer(KVTCard::DEFAULT_CARD_ORDER_IN_LAYER);
            // Returns while other flights are in the air, and also when the guard timer has
            // already completed the move.
            if (--countdown->pending > 0 || !countdown->onCompletion) return;
            // Taken out and cleared before it is called, because the completion may itself start
            // new moves or end timers while this one is still unwinding.
            auto done = std::move(countdown->onCompletion);
            countdown->onCompletion = nullptr;
            done();
        });
    }
    // A flight that another animation cancels (the hand tidied by a hint)
    // never reports its end: the move still completes once every flight's
    // time has passed, so the turn cannot stall behind it.
    if (KVT::Timer::KVTTimerManager::instance() != nullptr) {
        // The longest flight counts its delay as well: a duration of 0.3 with three action cards
        // 0.1 apart gives 0.2 + 0.3 = 0.5 seconds, and the grace time is added to that.
        float longest = 0.0f;
        for (const Pending& p : flights)
            longest = std::max(longest, p.flight.cardMoveDelay + p.flight.cardMoveDuration);
        table.StartAnimationTimer(longest + MOVE_COMPLETION_GRACE_SECONDS, "MoveCompletionGuard",
                                  [countdown](KVT::Timer::KVTTimerBase&) {
                                      // In the usual case the last landing has already taken the
                                      // completion, and the guard does nothing.
                                      if (!countdown->onCompletion) return;
                                      auto done = std::move(countdown->onCompletion);
                                      countdown->onCompletion = nullptr;
                                      done();
                                  });
    }
    return static_cast<int>(flights.size());
}

// Needs the card to be in its new stack already, since the target is read from the card. The card
// is first rested, which yields the target rotation and scale, then put back at the flight's
// starting values, and position, rotation and scale tween from there. The callback belongs to the
// position tween alone, so it runs even when the card neither turns nor changes size.
void RummyAnimationStacksMove::AnimateCardMove(RummyPlayfield& table, KVTCard& card,
                                               const RummyCardFlight& flight,
                                               std::function<void()> callback) {
    if (!flight.suppressCancelAnimations) card.CancelAllAnimations(false, false);
    const KVTCardStack* target = card.myStack.Get();
    // The card's side, rotation and normal scale in its new stack.
    table.RestCard(card, false);
    // Offsets are written for a card of scale 1, so they shrink or grow with the cards of the
    // stack the flight leaves.
    const float s = CardScaleFor(table, flight.originStack);
    // A card with no stack has no slot, and its target is the position it has now.
    const Vector3 slot =
        target ? target->GetPositionForCard(card) : card.GetTransform().LocalPosition();
    Quaternion targetRotation = card.GetTransform().LocalRotation();
    const Vector3 normalScale = card.GetNormalScale();

    // Position: a quadratic curve through the origin shifted by the travel
    // offset. Action cards fly in front of everything, in their order.
    const float depth = flight.positionInMove >= 0 ? -static_cast<float>(flight.positionInMove)
                                                   : flight.originPosition.z;
    // The third action card has positionInMove 2 and starts at depth -2; a card outside the action
    // list has a negative positionInMove and keeps its own depth from the snapshot.
    const Vector3 start{flight.originPosition.x, flight.originPosition.y, depth};
    card.GetTransform().SetLocalPosition(start);
    Engine::Handle<KVTCard> handle(&card);
    // The middle point bends the path. A travel offset of (0, 2, 0) from a stack of scale 0.5
    // lifts it by 1, while a zero offset leaves it on the start and the path is a straight line.
    auto flightTween = KVT::UI::KVTBezierCurvePositionTweener::GetPooledTween(
        KVT::Common::KVTBezierCurve(start, start + flight.travelOffset * s, slot),
        &card.GetObject(), false, flight.cardMoveDuration, flight.cardMoveDelay, Easing::QuadOut,
        [handle, done = std::move(callback)] {
            // The slot is asked for again on landing, because the stack may have been rearranged
            // during the flight and the slot captured at the start may be out of date.
            if (KVTCard* c = handle.Get())
                if (const KVTCardStack* stack = c->myStack.Get())
                    c->GetTransform().SetLocalPosition(stack->GetPositionForCard(*c));
            if (done) done();
        },
        KVT::UI::KVTTweenerBase::PlayStyle::Once, flight.bezierPositionCurve);
    // A hand re-spread during the flight leaves it to land in its new slot.
    if (auto* hand = dynamic_cast<RummyHandCardStack*>(card.myStack.Get()))
        hand->TrackCardEnteringHandTween(flightTween);
    flightTween->Start();

    // Rotation, turned by the facing rules.
    Quaternion startRotation = flight.fromRot;
    // Works on local copies of both rotations and must come before the comparison, since it can
    // create a turn or remove one.
    ApplyFacingRules(table, flight.originStack, target, startRotation, targetRotation);
    if (NearlyEqual(startRotation, targetRotation)) {
        card.SetRotation(targetRotation);
    } else {
        StartRotationTween(card, startRotation, targetRotation, flight.cardMoveDuration,
                           flight.cardMoveDelay, flight.bezierScaleCurve);
    }

    // Scale, through the scale offset.
    if (NearlyEqual(flight.fromScale, normalScale) && NearlyEqual(flight.scaleOffset, Vector3())) {
        card.GetTransform().SetLocalScale(normalScale);
    } else {
        // Also reached when both scales match but there is a scale offset: the card then changes
        // size on the way and returns to where it began.
        card.GetTransform().SetLocalScale(flight.fromScale);
        KVT::UI::KVTBezierCurveScaleTweener::GetPooledTween(
            KVT::Common::KVTBezierCurve(flight.fromScale, flight.fromScale + flight.scaleOffset * s,
                                        normalScale),
            &card.GetObject(), false, flight.cardMoveDuration, flight.cardMoveDelay,
            Easing::QuadOut)
            ->Start();
    }
}

// Adjusts the two ends of a turn so that a flight shows a face only where it should. Into an
// opponent's hand, a card from the discard pile ends face up and a card from elsewhere starts face
// down; into the draw stack, a card ends face down. Other moves keep both rotations. Flipping sets
// y to 0 or 180 and changes the sign of z, so (0, 0, 10) becomes (0, 180, -10).
void RummyAnimationStacksMove::ApplyFacingRules(const RummyPlayfield& table,
                                                const KVTCardStack* originStack,
                                                const KVTCardStack* targetStack, Quaternion& start,
                                                Quaternion& target) {
    if (targetStack == nullptr) return;
    const Vector3 t = target.ToEuler();
    if (const RummyHandCardStack* hand = AsHand(targetStack); hand && !hand->IsHumanPlayer()) {
        const bool fromDiscard =
            originStack != nullptr &&
            originStack == static_cast<const KVTCardStack*>(table.discardStack());
        if (fromDiscard) {
            // The picked-up discard is known to all: it arrives face up.
            if (t.y >= 180.0f && t.y < 359.5f) target = Quaternion::Euler(t.x, 0.0f, -t.z);
        } else {
            // Only the start is changed here: a card that read face up begins the flight face
            // down, so its face is not seen on the way into the opponent's hand.
            const Vector3 s = start.ToEuler();
            if (IsFaceUpAngle(s.y)) start = Quaternion::Euler(s.x, 180.0f, -s.z);
        }
        return;
    }
    // Just the end is turned here, so a card going back to the stock still starts with the side it
    // showed and turns over on the way.
    if (targetStack == static_cast<const KVTCardStack*>(table.drawStack()) && IsFaceUpAngle(t.y))
        target = Quaternion::Euler(t.x, 180.0f, -t.z);
}

// --- Single-card moves ---------------------------------------------------------------------

void RummyAnimationStacksMove::MoveCardBetweenStacks(RummyPlayfield& table,
                                                     int cardToMoveOriginalIndex,
                                                     KVTCardStack& fromStack, KVTCardStack& toStack,
                                                     KVTCard& cardToMove, bool isUndo,
                                                     float cardMoveDuration,
                                                     std::function<void()> animCompletedCallback) {
    // The card may already have left the stack, in which case there is nothing to remove. Its old
    // index is no longer available from the stack after this, so the caller passes it in for the
    // flight's depth.
    if (fromStack.GetCardIndex(cardToMove) >= 0) fromStack.RemoveAlways(&cardToMove, true);
    // A meld stack inserts the card where its model meld holds it.
    toStack.AddAlways(&cardToMove, true);
    // The person's hand gives a drawn card its place (and raises it) first.
    if (auto* hand = dynamic_cast<RummyHandCardStack*>(&toStack)) hand->OnCardsLoadedBeforeMove();
    // The hands spread first (the one that gave the card first); the card's
    // own flight then takes over from its slide, so that a hand's spread
    // cannot take the flight's completion.
    for (KVTCardStack* stack : {&fromStack, &toStack})
        if (auto* hand = dynamic_cast<RummyHandCardStack*>(stack)) hand->AnimateHandCompacting();
    AnimateCardMoveBetweenStacks(table, cardToMove, cardToMoveOriginalIndex, fromStack, toStack,
                                 isUndo, cardMoveDuration, std::move(animCompletedCallback));
}

void RummyAnimationStacksMove::AnimateCardMoveBetweenStacks(RummyPlayfield& table, KVTCard& card,
                                                            int originCardIndex,
                                                            const KVTCardStack& originStack,
                                                            const KVTCardStack& targetStack,
                                                            bool /*isUndo*/, float cardMoveDuration,
                                                            std::function<void()> callback) {
    // Rotation, scale and position are read before the cancel and the rest below, which would
    // replace them with the resting state.
    Quaternion startRotation = card.GetTransform().LocalRotation();
    const Vector3 startScale = card.GetTransform().LocalScale();
    const Vector3 from = card.GetTransform().LocalPosition();
    card.CancelAllAnimations(false, false);
    table.RestCard(card, false);
    Quaternion targetRotation = card.GetTransform().LocalRotation();
    const Vector3 slot = targetStack.GetPositionForCard(card);

    // The flight's depth: above the hand it leaves, at the slot of the hand
    // it joins, else the card's depth within its pile.
    float depth = originStack.GetPositionForCardIndex(originCardIndex).z;
    // Smaller depths are nearer the viewer. Leaving a hand slot at -0.30, the card flies at -0.35.
    // Between two piles the depth is measured from the pile's first slot, so a slot at -1.2 over a
    // first slot at -1.0 gives -0.2.
    if (AsHand(&originStack)) {
        depth -= 0.05f;
    } else if (AsHand(&targetStack)) {
        depth = slot.z;
    } else {
        depth -= originStack.GetPositionForCardIndex(0).z;
    }
    card.GetTransform().SetLocalPosition({from.x, from.y, depth});
    Engine::Handle<KVTCard> handle(&card);
    // Depth stays the same for the whole flight, so the card does not pass through others on the
    // way. The slot's own depth is set on landing.
    auto moveTween = KVT::UI::KVTPositionTweener::GetPooledTween(
        Vector3{from.x, from.y, depth}, Vector3{slot.x, slot.y, depth}, &card.GetObject(), false,
        cardMoveDuration, 0.0f, Easing::QuadOut, [handle, done = std::move(callback)] {
            // Asks the card's stack again, as in AnimateCardMove, so that a slot that shifted
            // during the flight is still met.
            if (KVTCard* c = handle.Get())
                if (const KVTCardStack* stack = c->myStack.Get())
                    c->GetTransform().SetLocalPosition(stack->GetPositionForCard(*c));
            if (done) done();
        });
    if (auto* hand = dynamic_cast<RummyHandCardStack*>(card.myStack.Get()))
        hand->TrackCardEnteringHandTween(moveTween);
    moveTween->Start();

    // The rested rotation is only a proposal until the facing rules have seen it; the comparison
    // and the tween use the adjusted pair.
    ApplyFacingRules(table, &originStack, &targetStack, startRotation, targetRotation);
    if (NearlyEqual(startRotation, targetRotation)) {
        card.SetRotation(targetRotation);
    } else {
        StartRotationTween(card, startRotation, targetRotation, cardMoveDuration, 0.0f, nullptr);
    }
    const Vector3 normalScale = card.GetNormalScale();
    if (NearlyEqual(startScale, normalScale)) {
        card.GetTransform().SetLocalScale(normalScale);
    } else {
        // RestCard left the card at its normal scale, so the starting scale is put back before the
        // tween begins.
        card.GetTransform().SetLocalScale(startScale);
        KVT::UI::KVTScaleTweener::GetPooledTween(startScale, normalScale, &card.GetObject(), false,
                                                 cardMoveDuration, 0.0f, Easing::QuadOut)
            ->Start();
    }
}

// Flies a card between two given points without looking at its stack: nothing is cancelled or
// rested and the rotation is not touched. It lands on toPosition even if the stack has changed
// meanwhile. The callback hangs on the position tween, and the scale tween runs beside it with the
// same time and delay.
void RummyAnimationStacksMove::SimpleAnimateCardMove(KVTCard& card, Vector3 originPosition,
                                                     Vector3 fromScale, float cardMoveDuration,
                                                     float cardMoveDelay, Vector3 toPosition,
                                                     Vector3 toScale,
                                                     std::function<void()> callback) {
    card.GetTransform().SetLocalPosition(originPosition);
    Engine::Handle<KVTCard> handle(&card);
    KVT::UI::KVTPositionTweener::GetPooledTween(
        originPosition, toPosition, &card.GetObject(), false, cardMoveDuration, cardMoveDelay,
        Easing::QuadOut,
        [handle, toPosition, done = std::move(callback)] {
            if (KVTCard* c = handle.Get()) c->GetTransform().SetLocalPosition(toPosition);
            if (done) done();
        })
        ->Start();
    card.GetTransform().SetLocalScale(fromScale);
    KVT::UI::KVTScaleTweener::GetPooledTween(fromScale, toScale, &card.GetObject(), false,
                                             cardMoveDuration, cardMoveDelay, Easing::QuadOut)
        ->Start();
}

// --- Four of a kind ---------------------------------------------------------------------

std::string RummyAnimationStacksMove::TimerTag(std::string_view formatter, int stackIndex) {
    // Replaces the first "{0}", which is three characters long, with the stack's index: "Tag{0}"
    // and 4 give "Tag4". A text without the mark comes back unchanged, so the formatter needs it
    // to keep the melds' timers apart.
    std::string tag(formatter);
    const std::size_t at = tag.find("{0}");
    if (at != std::string::npos) tag.replace(at, 3, std::to_string(stackIndex));
    return tag;
}

std::shared_ptr<KVT::Timer::KVTTimerBase>
RummyAnimationStacksMove::IsThereAnActiveTimerOfTypeForMeld(const RummyPlayfield& table,
                                                            const RummyMeldCardStack& meldStack,
                                                            std::string_view formatter) {
    // Timers are found by their tag text, so this must build the tag exactly as StartCollapseTimer
    // does.
    const std::string tag = TimerTag(formatter, meldStack.stackIndex);
    for (const auto& timer : table.activeAnimationTimers)
        if (timer && timer->tag == tag) return timer;
    return nullptr;
}

// Set allowCollapsing before calling: the snapshot records where the cards are now, and the move
// then takes them to the slots the meld gives with the new setting. MoveAllStacks clears the
// table's active animation timers first, so a timer meant to outlast this move must be started
// after it.
void RummyAnimationStacksMove::MoveMeldAlone(RummyPlayfield& table, RummyMeldCardStack& meldStack,
                                             std::function<void()> onCompletion) {
    KVTCardStack* stacks[] = {&meldStack};
    const PlayfieldCardData snapshot = GenerateCurrentPlayfieldCardDataForStacks(stacks);
    MoveAllStacks(table, snapshot, stacks, table.FourOfAKindCollapseDuration(), false,
                  std::move(onCompletion));
}

void RummyAnimationStacksMove::StartCollapseTimer(RummyPlayfield& table,
                                                  RummyMeldCardStack& meldStack, float seconds,
                                                  std::string_view formatter,
                                                  bool expectedAllowCollapsing,
                                                  std::function<void()> onCompletion) {
    // The meld and the table can both go away while the timer runs, so the callback holds handles
    // to them.
    Engine::Handle<RummyPlayfield> tableHandle(&table);
    Engine::Handle<KVTCardStack> stackHandle(&meldStack);
    auto fire = [tableHandle, stackHandle, expectedAllowCollapsing,
                 done = std::move(onCompletion)](KVT::Timer::KVTTimerBase& timer) {
        RummyPlayfield* t = tableHandle.Get();
        auto* meld = dynamic_cast<RummyMeldCardStack*>(stackHandle.Get());
        // A timer stopped by a whole-table move is no longer registered: its
        // meld stays as it is.
        const bool registered = t && t->UnregisterAnimationTimer(timer);
        // The meld moves only if the timer was still registered, the set is still complete and
        // without jokers, and allowCollapsing is as it was left when the timer started; a changed
        // flag means that something else has opened or closed the meld. The timer was unregistered
        // just above, before MoveMeldAlone clears the active timers, so that move does not find it
        // listed.
        if (t && meld && registered && meld->IsCompletedSetWithoutJokers() &&
            meld->allowCollapsing == expectedAllowCollapsing) {
            meld->allowCollapsing = true;
            MoveMeldAlone(*t, *meld, done);
        } else if (done) {
            // A meld that stays as it is still reports completion, so the caller is not left
            // waiting.
            done();
        }
    };
    table.StartAnimationTimer(seconds, TimerTag(formatter, meldStack.stackIndex), std::move(fire));
}

// Starts the delayed collapse of a newly completed set. The flag is set at once but the cards stay
// in place until the timer moves them. A second call finds the flag set and returns, so one meld
// does not get two of these timers; the early return does not run the completion.
void RummyAnimationStacksMove::PlayAutoCollapseFourOfAKindOnStack(
    RummyPlayfield& table, RummyMeldCardStack* meldStack, std::function<void()> onCompletion) {
    if (meldStack == nullptr || !meldStack->IsCompletedSetWithoutJokers() ||
        meldStack->allowCollapsing)
        return;
    meldStack->allowCollapsing = true;
    StartCollapseTimer(table, *meldStack, table.FourOfAKindCollapseAutoDelay(),
                       autoCollapseFormatter, true, std::move(onCompletion));
}

// Acts as a toggle. If the meld is open and waiting to collapse, it closes now; if its automatic
// collapse is pending or one of its cards is moving, the call does nothing; otherwise the meld
// opens and a timer closes it again.
void RummyAnimationStacksMove::PlayManualOpenAndCollapseFourOfAKindOnStack(
    RummyPlayfield& table, RummyMeldCardStack* meldStack, std::function<void()> onCompletion) {
    if (meldStack == nullptr || !meldStack->IsCompletedSetWithoutJokers()) return;
    if (auto open = IsThereAnActiveTimerOfTypeForMeld(table, *meldStack, manualOpenFormatter)) {
        // The timer is stopped and taken off the list before the closing move, which clears the
        // active timers and would otherwise still find it there.
        open->Stop();
        table.UnregisterAnimationTimer(*open);
        CancelAndCloseFourOfAKindStack(table, *meldStack, std::move(onCompletion));
        return;
    }
    if (IsThereAnActiveTimerOfTypeForMeld(table, *meldStack, autoCollapseFormatter)) return;
    for (const KVTCard* card : meldStack->cards())
        if (card && card->IsMoving()) return;
    // The order of these three steps matters. The flag comes first so that the move opens the
    // meld, and the timer comes last because the move clears the active timers and would end one
    // started earlier. The timer expects the flag to be false, so it leaves alone a meld that has
    // been closed in the meantime.
    meldStack->allowCollapsing = false;
    MoveMeldAlone(table, *meldStack, {});
    StartCollapseTimer(table, *meldStack, table.FourOfAKindCollapseManualDelay(),
                       manualOpenFormatter, false, std::move(onCompletion));
}

void RummyAnimationStacksMove::CancelAndCloseFourOfAKindStack(RummyPlayfield& table,
                                                              RummyMeldCardStack& meldStack,
                                                              std::function<void()> onCompletion) {
    // Set before the move, so that the cards fly to the slots of the collapsed meld.
    meldStack.allowCollapsing = true;
    MoveMeldAlone(table, meldStack, std::move(onCompletion));
}

}  // namespace Rummy::Table
