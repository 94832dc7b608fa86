/*
 * Flies cards into a figure, holds it for a performance and flies them off again. StartSequence
 * fits the figure, builds a node for each destination and records where each card starts; DoUpdate
 * then moves through the begin, performance and end phases by elapsed game time. Entries of
 * cardDestinations and motions_ share an index, so the destinations must be filled before the
 * start and not resized during the run. Natural and cancelled endings both pass through
 * OnEndAnimationComplete to Cleanup, with endStarted_ and endComplete_ keeping the phases in
 * order.
 */
#include "game/base/winning/KVTWinningAnimationCascade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Common {

// A limit shorter than the total takes its cut from the performance alone: with a limit of 10
// seconds and a begin and end of 1 each, 8 remain.
float KVTWinningAnimationCascade::availablePerformanceDuration() const {
    if (HasTimeLimit() && timeLimit < totalDuration())
        return timeLimit - beginDuration - endDuration;
    return performanceDuration;
}

void KVTWinningAnimationCascade::StartSequence(std::function<void()> onComplete) {
    // A call during a run is ignored, and the callback passed with it is not stored.
    if (isRunning) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    beginComplete_ = endStarted_ = endComplete_ = false;
    isRunning = true;
    // The safety timer counts real time while the phases count game time, so the sequence still
    // ends if game time stops advancing. The extra second lets the normal ending come first.
    StartAnimationTimer(totalDuration() + 1.0f);
    FlipAllCardsToFront();
    ResetAllCardsRotation();
    ResetAllCardsScaleToNormal();
    // The whole deck is hidden and the loop below shows the figure's cards again, so cards without
    // a destination stay out of sight.
    SetAllCardsVisibility(false, false);
    elapsedTime_ = 0.0f;
    endElapsed_ = 0.0f;
    const auto n = cardDestinations.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto& d = cardDestinations[i];
        if (!d.card) continue;
        d.card->SetVisibility(true, false);
        if (!animationIs3D && !useDestinationZFor2DAnimation) {
            // The first card of the cascade lies farthest back.
            const float z = static_cast<float>(n - i);
            auto& t = d.card->GetTransform();
            auto p = t.LocalPosition();
            p.z = z;
            t.SetLocalPosition(p);
            // The destination gets the same depth, so the flight does not change the drawing
            // order. Three cards get depths 3, 2 and 1.
            d.position.z = z;
        }
    }
    // The starting places must be set before BeginAnimation, which records each card's current
    // transform as the origin of its flight.
    PositionCardsForBeginning();
    if (!cardDestinations.empty() && deck_ && UsesCardCamera() && ShowingCollectionPopup()) {
        std::vector<KVTCard*> figureCards;
        for (const auto& d : cardDestinations) figureCards.push_back(d.card);
        Engine::Object& deckObject = deck_->GetObject();
        auto* gm = KVTIGameManagerBase::instance();
        cardCamera_.Open(deckObject.Parent() ? *deckObject.Parent() : deckObject,
                         gm ? gm->gameCamera() : nullptr, figureCards);
    }
    // The fit, the nodes and the motion entries must all exist before BeginAnimation: it compares
    // each card with its target pose and skips any index beyond motions_.
    CreateNodeHierarchy();
    motions_.assign(n, CardMotion{});
    cardsInFigure_ = true;
    BeginAnimation();
}

// A card without its own entry in the duration or delay list uses the common value. With a common
// delay of 0.05, the card at index 4 waits 0.2 seconds.
void KVTWinningAnimationCascade::BeginAnimation() {
    for (std::size_t i = 0; i < cardDestinations.size(); ++i)
        AnimateCardToDestination(
            cardDestinations[i], i < beginDurations.size() ? beginDurations[i] : beginCardDuration,
            i < beginDelays.size() ? beginDelays[i]
                                   : beginInBetweenCardDelay * static_cast<float>(i));
}

void KVTWinningAnimationCascade::AnimateCardToDestination(
    const KVTWinningAnimationCardDestination& destination, float duration, float delay) {
    // The index comes from the address, so the argument must be an element of cardDestinations
    // itself; a copy falls outside the range and is ignored.
    if (cardDestinations.empty() || &destination < cardDestinations.data() ||
        &destination >= cardDestinations.data() + cardDestinations.size())
        return;
    const auto i = static_cast<std::size_t>(&destination - cardDestinations.data());
    if (!destination.card || i >= motions_.size()) return;
    auto& t = destination.card->GetTransform();
    CardMotion& m = motions_[i];
    m.fromPosition = t.LocalPosition();
    m.fromRotation = t.LocalRotation();
    m.fromScale = t.LocalScale();
    m.delay = delay;
    m.duration = duration;
    // A card already at its place does not fly, unless its look turns it
    // by whole turns.
    if (i < beginLooks.size() && beginLooks[i].spinFromEuler) return;
    const Pose to = TargetPose(i);
    const Engine::Vector3 dp = to.position - m.fromPosition, ds = to.scale - m.fromScale;
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::abs(Engine::Quaternion::Dot(to.rotation, m.fromRotation));
    if (Engine::Vector3::Dot(dp, dp) < 1e-10f && Engine::Vector3::Dot(ds, ds) < 1e-10f &&
        dot > 0.999999f) {
        // With no delay and no duration, PlaceCards puts the card at its target from the first
        // frame, so it follows the figure at once if that moves.
        m.delay = 0.0f;
        m.duration = 0.0f;
    }
}

// The tweens are the cascade's own, not the pools': a pooled tween handed
// back after it completes could be another's by the time the list stops it.
void KVTWinningAnimationCascade::TrackTweener(const UI::KVTTweenerPtr& tween) {
    // Finished tweens are dropped whenever a new one arrives, which keeps the list from growing
    // through a long performance.
    std::erase_if(tweeners_, [](const UI::KVTTweenerPtr& t) { return !t || t->tweenCompleted(); });
    tweeners_.push_back(tween);
    tween->Start();
}

std::size_t KVTWinningAnimationCascade::runningTweenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweeners_.begin(), tweeners_.end(),
                      [](const UI::KVTTweenerPtr& t) { return t && !t->tweenCompleted(); }));
}

std::shared_ptr<UI::KVTPositionTweener> KVTWinningAnimationCascade::AnimateToPosition(
    Engine::Vector3 from, Engine::Vector3 to, Engine::Object* transform, float duration,
    float delay, Easing easing, Completed completedCallback, PlayStyle playStyle) {
    // Without an object no tween is made, and the completion callback will not run. The other
    // tween makers treat a null target the same way.
    if (!transform) return nullptr;
    auto tween =
        std::make_shared<UI::KVTPositionTweener>(from, to, transform, false, duration, delay,
                                                 easing, std::move(completedCallback), playStyle);
    TrackTweener(tween);
    return tween;
}

// Shifts the start by one turn so that the plain interpolation goes the short way round: from 10
// to 350 the start becomes 370, and the angle travels 20 degrees instead of 340. One shift is
// enough for angles up to 540 degrees apart.
float KVTWinningAnimationCascade::AdjustStartAngleForShortestPath(float start, float end) {
    if (end - start > 180.0f) return start + 360.0f;
    if (start - end > 180.0f) return start - 360.0f;
    return start;
}

std::shared_ptr<UI::KVTRotationTweener> KVTWinningAnimationCascade::AnimateToRotation(
    Engine::Vector3 fromEuler, Engine::Vector3 toEuler, Engine::Object* transform, float duration,
    float delay, bool useShortestPath, Easing easing, Completed completedCallback,
    PlayStyle playStyle) {
    if (!transform) return nullptr;
    // Each axis is adjusted on its own. Without this flag the angles are used as given, which
    // permits turns of more than half a circle.
    if (useShortestPath)
        fromEuler = {AdjustStartAngleForShortestPath(fromEuler.x, toEuler.x),
                     AdjustStartAngleForShortestPath(fromEuler.y, toEuler.y),
                     AdjustStartAngleForShortestPath(fromEuler.z, toEuler.z)};
    auto tween = std::make_shared<UI::KVTRotationTweener>(fromEuler, toEuler, transform, false,
                                                          duration, delay, easing,
                                                          std::move(completedCallback), playStyle);
    TrackTweener(tween);
    return tween;
}

std::shared_ptr<UI::KVTScaleTweener> KVTWinningAnimationCascade::AnimateToScale(
    Engine::Vector3 from, Engine::Vector3 to, Engine::Object* transform, float duration,
    float delay, Easing easing, Completed completedCallback, PlayStyle playStyle) {
    if (!transform) return nullptr;
    auto tween =
        std::make_shared<UI::KVTScaleTweener>(from, to, transform, false, duration, delay, easing,
                                              std::move(completedCallback), playStyle);
    TrackTweener(tween);
    return tween;
}

std::shared_ptr<UI::KVTVertexColorTweener> KVTWinningAnimationCascade::AnimateToVertexColor(
    Engine::Color startColor, Engine::Color toColor, const std::shared_ptr<Engine::Mesh>& mesh,
    float duration, float delay, Easing easing, Completed completedCallback, PlayStyle playStyle) {
    if (!mesh) return nullptr;
    auto tween = std::make_shared<UI::KVTVertexColorTweener>(
        startColor, toColor, mesh, duration, delay, easing, std::move(completedCallback),
        playStyle);
    TrackTweener(tween);
    return tween;
}

void KVTWinningAnimationCascade::CancelAllTweeners(bool tweenValueToEnd) {
    // Taken first: a removal's clean-up may not reach back into the list.
    auto running = std::move(tweeners_);
    tweeners_.clear();
    for (auto& t : running)
        if (t && !t->tweenCompleted()) t->Remove(tweenValueToEnd, false);
}

void KVTWinningAnimationCascade::CreateNodeHierarchy() {
    // Removing any earlier tree first lets this be called again without leaving a second one
    // behind.
    DestroyNodeHierarchy();
    // The fit is needed even without a deck, since TargetPose then works from the scale and offset
    // alone.
    FitFigure();
    if (!deck_) return;
    Engine::Object& deckObject = deck_->GetObject();
    Engine::World& world = deckObject.GetWorld();
    Engine::Object& tree = deckObject.Parent()
                               ? world.CreateObject(NODE_HIERARCHY_NAME, *deckObject.Parent())
                               : world.CreateObject(NODE_HIERARCHY_NAME);
    Engine::Object& container = world.CreateObject(CONTAINER_NAME, tree);
    nodeHierarchy_ = tree.GetHandle();
    containerObject_ = container.GetHandle();
    // The fit: the container centres the figure on the tree's origin, the
    // tree scales it and sits on the world origin or the playfield's centre.
    treeOrigin_ = {offset_.x + scale_ * pivot_.x, offset_.y + scale_ * pivot_.y, 0.0f};
    // A flat figure keeps its depth unscaled, because there depth is just the drawing order.
    tree.GetTransform().SetLocalScale({scale_, scale_, animationIs3D ? scale_ : 1.0f});
    // With a pivot at x 2, a scale of 3 and an offset of -6, the tree sits at x 0; a destination
    // at x 2 lands on 0 and one at x 4 on 6, as FittedPosition also computes.
    container.GetTransform().SetLocalPosition({-pivot_.x, -pivot_.y, 0.0f});
    for (auto& d : cardDestinations) {
        Engine::Object& node =
            world.CreateObject(d.name.empty() ? std::string("Destination") : d.name, container);
        d.destination = node.GetHandle();
    }
    PoseNodes();
}

// Runs on every placement, so changes to the shift, the turn or a destination show at the next
// frame. A set figureRotation replaces figureTurnZ entirely.
void KVTWinningAnimationCascade::PoseNodes() {
    Engine::Object* tree = nodeHierarchy_.Get();
    if (!tree) return;
    auto& t = tree->GetTransform();
    t.SetPosition(treeOrigin_ + figureShift);
    t.SetRotation(figureRotation ? *figureRotation
                                 : Engine::Quaternion::AngleAxis(figureTurnZ, {0, 0, 1}));
    for (const auto& d : cardDestinations)
        if (Engine::Object* node = d.destination.Get()) {
            auto& nt = node->GetTransform();
            nt.SetLocalPositionAndRotation(d.position, d.rotation);
            nt.SetLocalScale(d.scale);
        }
}

// Gives the pose in the deck's local space, which is where the cards' transforms are written.
// Without a node or a deck it is computed from the fit instead.
KVTWinningAnimationCascade::Pose KVTWinningAnimationCascade::TargetPose(std::size_t i) const {
    const auto& d = cardDestinations[i];
    const float normal = d.card ? d.card->GetNormalScaleValue() : 1.0f;
    const Engine::Object* node = d.destination.Get();
    if (!node || !deck_) {
        const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(figureTurnZ, {0, 0, 1});
        return {FittedPosition(d),
                figureTurnZ == 0.0f ? d.rotation : turn * d.rotation,
                {d.scale.x * normal * scale_, d.scale.y * normal * scale_, 1.0f}};
    }
    // The node's world pose, seen from the deck the card belongs to.
    const auto& nt = node->GetTransform();
    const auto& dt = deck_->GetObject().GetTransform();
    const Engine::Vector3 lossy = nt.LossyScale(), deckScale = dt.LossyScale();
    // World scale is divided by the deck's scale because the card inherits the latter: a node at 3
    // under a deck at 2 gives 1.5. A zero deck scale would divide by zero, so the node's value is
    // then used as it is.
    auto ratio = [](float a, float b) { return b != 0.0f ? a / b : a; };
    return {dt.InverseTransformPoint(nt.Position()),
            dt.Rotation().Inverse() * nt.Rotation(),
            {normal * ratio(lossy.x, deckScale.x), normal * ratio(lossy.y, deckScale.y), 1.0f}};
}

void KVTWinningAnimationCascade::DestroyNodeHierarchy() {
    for (auto& d : cardDestinations) d.destination = {};
    if (Engine::Object* tree = nodeHierarchy_.Get()) tree->GetWorld().Destroy(*tree);
    nodeHierarchy_ = {};
    containerObject_ = {};
}

void KVTWinningAnimationCascade::ReturnCardsToDeck() {
    // A last placement leaves each card at its current spot in the figure; clearing the flag
    // afterwards stops DoUpdate from pulling it back during the exit.
    if (cardsInFigure_) PlaceCards();
    cardsInFigure_ = false;
}

void KVTWinningAnimationCascade::ResetCardTransform(KVTCard& card) {
    card.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    card.ResetRotation();
    card.ResetScaleToNormal();
}

void KVTWinningAnimationCascade::FitFigure() {
    scale_ = 1.0f;
    offset_ = {0.0f, 0.0f, 0.0f};
    pivot_ = {0.0f, 0.0f, 0.0f};
    figureSize_ = {0.0f, 0.0f};
    // Without destinations the figure keeps scale 1, no offset and no size.
    if (cardDestinations.empty()) return;
    // A flat figure's bounds: each card's rectangle as it rests at its
    // destination, turned with it, so a card turned a quarter turn spans its
    // height across.
    const float hw = cardRect_.width / 2.0f, hh = cardRect_.height / 2.0f;
    Engine::Vector3 lo = cardDestinations[0].position, hi = lo;
    for (const auto& d : cardDestinations) {
        const float ex = hw * d.scale.x, ey = hh * d.scale.y;
        for (const Engine::Vector3 corner :
             {Engine::Vector3{-ex, -ey, 0.0f}, Engine::Vector3{ex, -ey, 0.0f},
              Engine::Vector3{-ex, ey, 0.0f}, Engine::Vector3{ex, ey, 0.0f}}) {
            const Engine::Vector3 at = d.position + d.rotation * corner;
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y), std::min(lo.z, at.z)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y), std::max(hi.z, at.z)};
        }
    }
    if (animationIs3D) {
        // A 3D figure keeps the wider measure of every card spanning its
        // width across and in depth, whatever its turn: the perspective
        // camera draws the near cards larger, and measured tighter the
        // cylinders grow past the top and bottom of the screen.
        lo = hi = cardDestinations[0].position;
        // The bounds are gathered afresh here, replacing the corner bounds from above.
        for (const auto& d : cardDestinations) {
            const float ex = hw * std::abs(d.scale.x), ey = hh * std::abs(d.scale.y);
            lo = {std::min(lo.x, d.position.x - ex), std::min(lo.y, d.position.y - ey),
                  std::min(lo.z, d.position.z - ex)};
            hi = {std::max(hi.x, d.position.x + ex), std::max(hi.y, d.position.y + ey),
                  std::max(hi.z, d.position.z + ex)};
        }
    }
    const float minX = lo.x, maxX = hi.x, minY = lo.y, maxY = hi.y;
    const float cx = (minX + maxX) / 2.0f, cy = (minY + maxY) / 2.0f;
    if (autoAdjustCoordScale && animationIs3D) {
        // The figure is not moved, only scaled.
        const Engine::Vector3 c{cx, cy, (lo.z + hi.z) / 2.0f};
        const Engine::Vector3 e{(maxX - minX) / 2.0f, (maxY - minY) / 2.0f, (hi.z - lo.z) / 2.0f};
        scale_ = Fit3DScale(c, e, std::min(playfieldRect_.width, playfieldRect_.height));
    } else if (autoAdjustCoordScale) {
        // The figure's longer side is fitted to the playfield's shorter one, so it fits both ways.
        // On a portrait playfield 800 by 1000, a figure 1000 across gets 0.95 * 800 / 1000, a
        // scale of 0.76.
        const float m = std::min(playfieldRect_.width, playfieldRect_.height);
        const float f = isPortrait_ ? 0.95f : 0.85f;
        const float size = std::max(maxX - minX, maxY - minY);
        // A figure of no size keeps its own scale.
        scale_ = size > 0.0f ? f * m / size : 1.0f;
        // This offset takes the figure's centre to the origin; the pivot makes later turns go
        // round that centre.
        offset_ = {-cx * scale_, -cy * scale_, 0.0f};
        pivot_ = {cx, cy, 0.0f};
    }
    figureSize_ = {(maxX - minX) * scale_, (maxY - minY) * scale_};
    if (centerOnRectParameters()) {
        // The playfield's centre is added after scaling, since it is already in final units.
        offset_.x += playfieldRect_.x + playfieldRect_.width / 2.0f;
        offset_.y += playfieldRect_.y + playfieldRect_.height / 2.0f;
    }
}

float KVTWinningAnimationCascade::Fit3DScale(Engine::Vector3 c, Engine::Vector3 e, float m) {
    // Width and depth are combined so that the figure fits when turned about its upright axis. The
    // centre's distance is added because the figure is not moved to the origin. With a centre at
    // 0, half sizes of 3, 2 and 4 and a playfield side of 100, the size is hypot(6, 8) = 10 and
    // the scale 8.
    const float size = std::max(std::hypot(2 * e.x + std::abs(c.x), 2 * e.z + std::abs(c.z)),
                                2 * e.y + std::abs(c.y));
    // A figure of no size keeps its own scale.
    return size > 0.0f ? 0.8f * m / size : 1.0f;
}

Engine::Vector3 KVTWinningAnimationCascade::FittedPosition(
    const KVTWinningAnimationCardDestination& d) const {
    // A 3D figure's depth scales with it; a flat one keeps its drawing order.
    const float z = animationIs3D ? scale_ * d.position.z : d.position.z;
    // With no turn the pivot cancels out of the formula below, so this short form gives the same
    // place.
    if (figureTurnZ == 0.0f)
        return {offset_.x + scale_ * d.position.x + figureShift.x,
                offset_.y + scale_ * d.position.y + figureShift.y, z};
    // Turned about the figure's node-tree origin (its pivot in figure units).
    const Engine::Vector3 arm =
        Engine::Quaternion::AngleAxis(figureTurnZ, {0, 0, 1}) *
        Engine::Vector3{scale_ * (d.position.x - pivot_.x), scale_ * (d.position.y - pivot_.y), 0};
    return {offset_.x + scale_ * pivot_.x + arm.x + figureShift.x,
            offset_.y + scale_ * pivot_.y + arm.y + figureShift.y, z};
}

void KVTWinningAnimationCascade::PlaceCards() {
    // The nodes must be posed first, as the target poses below are read from them.
    PoseNodes();
    for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
        const auto& d = cardDestinations[i];
        if (!d.card) continue;
        if (!CardFollowsDestination(i)) continue;
        const CardMotion& m = motions_[i];
        const BeginLook look = i < beginLooks.size() ? beginLooks[i] : BeginLook{};
        const Pose to = TargetPose(i);
        auto& tr = d.card->GetTransform();
        // A card still waiting either rides on its node or stays at its start with zero scale,
        // which hides it. One that waits AtStart falls through instead and is held at its start by
        // a progress of 0.
        if (beginFlights && elapsedTime_ < m.delay && look.wait != BeginWait::AtStart) {
            if (look.wait == BeginWait::AtNode) {
                tr.SetLocalPositionAndRotation(to.position, to.rotation);
                tr.SetLocalScale(to.scale);
            } else {
                tr.SetLocalPositionAndRotation(m.fromPosition, m.fromRotation);
                tr.SetLocalScale({0.0f, 0.0f, 0.0f});
            }
            continue;
        }
        // With a delay of 0.5 and a duration of 2, an elapsed time of 1.5 gives 0.5. A flight
        // without duration jumps to its target once the delay is over, and without begin flights
        // cards are at their targets throughout.
        const float t = !beginFlights ? 1.0f
                        : m.duration > 0.0f
                            ? std::clamp((elapsedTime_ - m.delay) / m.duration, 0.0f, 1.0f)
                            : (elapsedTime_ >= m.delay ? 1.0f : 0.0f);
        const float e = UI::KVTTweenerBase::EaseValue(look.easing, t);
        tr.SetLocalPosition(Engine::Vector3::Lerp(m.fromPosition, to.position, e));
        // The extra spin shrinks to nothing on arrival: of 360 degrees, 270 are left at an eased
        // progress of 0.25. Slerp between the end poses would lose such whole turns.
        tr.SetLocalRotation(look.spinFromEuler
                                ? to.rotation *
                                      Engine::Quaternion::Euler(*look.spinFromEuler * (1.0f - e))
                                : Engine::Quaternion::Slerp(m.fromRotation, to.rotation, e));
        // Interpolation always starts from the recorded pose and not from the last frame, so a
        // moving target is followed without accumulating error.
        tr.SetLocalScale(Engine::Vector3::Lerp(m.fromScale, to.scale, e));
    }
}

void KVTWinningAnimationCascade::DoUpdate(KVTTimeVals timeVals) {
    // The timers go first and may finish the sequence, which the checks on endComplete_ and
    // isRunning below then notice.
    KVTWinningAnimationBase::DoUpdate(timeVals);
    exitTimer_.Advance(timeVals.deltaRealTime());
    if (endComplete_) return;
    const float dt = timeVals.deltaGameTime();
    if (endStarted_) {
        // The exit flights, each from where its card was when the end began.
        endElapsed_ += dt;
        for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
            auto* card = cardDestinations[i].card;
            if (!card) continue;
            const CardMotion& m = motions_[i];
            const float run = endElapsed_ - m.exit.delay;
            const float t = m.exit.duration > 0.0f ? std::clamp(run / m.exit.duration, 0.0f, 1.0f)
                                                   : (run >= 0.0f ? 1.0f : 0.0f);
            const float e = UI::KVTTweenerBase::EaseValue(m.exit.easing, t);
            card->GetTransform().SetLocalPosition(
                Engine::Vector3::Lerp(m.fromPosition, m.exit.to, e));
            if (m.exit.changesScale)
                card->GetTransform().SetLocalScale(
                    Engine::Vector3::Lerp(m.exitFromScale, m.exit.toScale, e));
            if (m.exit.turns)
                card->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(
                    Engine::Vector3::Lerp(m.exit.fromEuler, m.exit.toEuler, e)));
            // Opacity falls from 1 to 0 along with the eased flight.
            if (m.exit.fadesOut) card->SetVertexColor({1, 1, 1, 1.0f - e});
        }
    }
    // After a cancel isRunning is already false, yet the exit flights above go on moving until
    // exitTimer_ completes.
    if (!isRunning) return;
    elapsedTime_ += dt;
    // With phases of 1, 4 and 1 seconds, the performance starts at 1, the exit at 5 and the
    // sequence finishes at 6.
    const float B = beginDuration, P = performanceDuration, E = endDuration;
    if (!endStarted_) {
        if (elapsedTime_ >= B && !beginComplete_) {
            beginComplete_ = true;
            DoPerformanceAnimation();
        }
        if (elapsedTime_ >= B && elapsedTime_ - B < P) DoPerformanceUpdate(dt, elapsedTime_ - B);
        if (endStarted_) return;  // the performance ended the animation itself
        if (cardsInFigure_) PlaceCards();
        if (elapsedTime_ >= B + P) {
            endStarted_ = true;
            DoEndAnimation();
        }
    }
    // A single long frame can pass both the start and the finish of the exit;
    // OnEndAnimationComplete then puts the cards straight at their end positions.
    if (elapsedTime_ >= B + P + E) CancelSequence(true, false);
}

void KVTWinningAnimationCascade::DoEndAnimation() {
    // Every card leaves the figure and flies off from where it is now.
    CancelAllTweeners(false);
    // This must come before the positions are read, since it places the cards for the last time
    // and the exits start from there.
    ReturnCardsToDeck();
    endElapsed_ = 0.0f;
    for (std::size_t i = 0; i < cardDestinations.size(); ++i)
        if (auto* card = cardDestinations[i].card) {
            // The begin flight's origin is overwritten for the exit, so PlaceCards must not run
            // again after this point.
            motions_[i].fromPosition = card->GetTransform().LocalPosition();
            motions_[i].exitFromScale = card->GetTransform().LocalScale();
            motions_[i].exit = MoveCardToEndPosition(i, motions_[i].fromPosition);
        }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationCascade::MoveCardToEndPosition(
    std::size_t, Engine::Vector3 from) {
    const float W = playfieldRect_.width, H = playfieldRect_.height;
    // The target lies beyond the upper left of a playfield centred on the origin. For 1000 by 600
    // and a card of 100 by 140 it is (-583, 392.2), where the card's near edge is past the side at
    // -500. Depth is kept, and with it the drawing order.
    return {{(-W - cardRect_.width) * 0.53f, (H + cardRect_.height) * 0.53f, from.z}, 0.3f};
}

// A cancel before the exit starts it and, unless immediate, leaves the finish to exitTimer_. Once
// the exit has begun by itself, a cancel finishes it at once. After a first cancel, further ones
// have no effect unless immediate.
void KVTWinningAnimationCascade::CancelSequence(bool performCallback, bool immediate) {
    if (isRunning) {
        isRunning = false;
        if (!endStarted_) {
            endStarted_ = true;
            // ReturnCardsToDeck places the cards by this time, so a card still on its way in is
            // first put where it would be at the end of the performance.
            elapsedTime_ = beginDuration + performanceDuration;
            DoEndAnimation();
            if (!immediate) {
                // The callback choice of this cancel is kept for the finish, which comes
                // endDuration later in real time.
                exitTimer_.Start(endDuration, [this, performCallback] {
                    OnEndAnimationComplete(performCallback);
                });
                return;
            }
            OnEndAnimationComplete(performCallback);
        } else if (!endComplete_) {
            OnEndAnimationComplete(performCallback);
        }
        return;
    }
    // Finishes an exit that an earlier cancel began; Cleanup stops exitTimer_, so that finish does
    // not come a second time.
    if (immediate) OnEndAnimationComplete(performCallback);
}

void KVTWinningAnimationCascade::OnEndAnimationComplete(bool performCallback) {
    // Set first, so an update that reaches its check after this point does no more work on the
    // cards.
    endComplete_ = true;
    CancelAllTweeners(true);
    // Every card at the end of its flight.
    for (std::size_t i = 0; i < cardDestinations.size() && i < motions_.size(); ++i)
        if (auto* card = cardDestinations[i].card) {
            // Needed when the flights were cut short or never ran, as with an immediate cancel.
            // The bound on motions_ above covers a cascade that was never started.
            card->GetTransform().SetLocalPosition(motions_[i].exit.to);
            if (motions_[i].exit.changesScale)
                card->GetTransform().SetLocalScale(motions_[i].exit.toScale);
            if (motions_[i].exit.turns)
                card->GetTransform().SetLocalRotation(
                    Engine::Quaternion::Euler(motions_[i].exit.toEuler));
        }
    DestroyNodeHierarchy();
    Cleanup(performCallback);
}

void KVTWinningAnimationCascade::Cleanup(bool performCallback) {
    // The safety timer can arrive here while an exit is still pending, and its finish must not
    // follow later.
    exitTimer_.Stop();
    cardsInFigure_ = false;
    DestroyNodeHierarchy();
    CancelAllTweeners(false);
    for (auto& d : cardDestinations) {
        if (!d.card) continue;
        d.card->ResetRotation();
        d.card->ResetScaleToNormal();
        d.card->GetObject().SetLayer(KVTWinningAnimationCardCamera::DEFAULT_LAYER);
    }
    if (deck_) deck_->ReorderCardsInHierarchy();
    // Closing comes after the reset to the default layer, so a card that had another layer before
    // the camera opened gets that one back.
    cardCamera_.Close();
    // The base goes last because it runs the completion callback, and the next step may want the
    // cards already reset.
    KVTWinningAnimationBase::Cleanup(performCallback);
}

}  // namespace KVT::Common
