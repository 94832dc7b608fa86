/*
 * Shows possible moves by animating ghost copies of cards, and separately puts pulsing glows on
 * highlighted cards. PerformHints fetches the useful moves and DoSingleHint plays the one at a
 * given index, after clearing the objects of the hint before it. Ghosts come from a pool or are
 * newly built, are listed as active while shown, and go back to the pool in CleanupHintsObjects.
 * Running tweens are listed too, so that they can be removed together. Timer and tween callbacks
 * that use the manager check a shared alive flag first, which the destructor lowers before it
 * stops anything.
 */
#include "game/base/hints/KVTHintManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "foundations/engine_bound/KVTUtilMeshes.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/hints/KVTHintCard.h"
#include "game/base/hints/KVTHintCardGlow.h"
#include "game/base/hints/KVTIDealObjectiveHolder.h"
#include "game/base/hints/KVTIHintHost.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Hints {

using Common::KVTCard;
using Engine::Color;
using Engine::Vector3;
using UI::KVTTweenerBase;
using Easing = KVTTweenerBase::TweenEasing;

namespace {

constexpr Color OPAQUE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color CLEAR_WHITE{1.0f, 1.0f, 1.0f, 0.0f};
// A positive local z puts a glow behind the card it belongs to.
constexpr float GHOST_GLOW_Z = 0.05f;
constexpr float HIGHLIGHT_GLOW_Z = 0.1f;
// Two pulse durations no further apart than this count as the same pulse in HighlightCards.
constexpr float SAME_PULSE_DURATION = 0.01f;

Vector3 WithZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}

// The colour is written into the shared mesh itself, so whatever else draws that mesh changes with
// it. A missing filter or mesh is ignored.
void SetColor(Engine::MeshFilter* filter, Color colour) {
    if (filter != nullptr && filter->SharedMesh()) {
        Common::KVTUtil::SetMeshVertexColors(*filter->SharedMesh(), colour);
    }
}

}  // namespace

// The material is copied once and that copy is shared by the glows made here, so the caller's
// material need not outlive the manager.
KVTHintManager::KVTHintManager(KVTIHintHost& argHost, const Engine::Material& argHintGlowMat)
    : host(argHost), hintGlowMaterial(std::make_shared<Engine::Material>(argHintGlowMat)) {}

KVTHintManager::~KVTHintManager() {
    // Nothing that outlives the manager may call back into it.
    *_alive = false;
    if (autoHintTimer) autoHintTimer->Stop();
    // With the flag already down, a cleanup callback that runs during Remove returns at once and
    // does not erase from the list this loop is walking.
    for (const Tween& tween : hintTweeners) tween->Remove(false, false);
    if (highlightedCardTweener) highlightedCardTweener->Remove(false, false);
}

// The countdown is in updates, not in time: a value of 3 cancels the hints on the third update. At
// zero nothing is pending.
void KVTHintManager::DoUpdate(Common::KVTTimeVals) {
    if (cancelHintCountdown >= 1) {
        --cancelHintCountdown;
        if (cancelHintCountdown == 0) CancelHints();
    }
}

bool KVTHintManager::CanShowHints() const {
    return host.IsGameStateNormal() && host.IsGameInProgress() && !host.IsGameBeingReplayed() &&
           !host.IsAutoCompleteRunning();
}

void KVTHintManager::PerformHints() {
    // A cancellation still counting down would otherwise end the hint about to start.
    cancelHintCountdown = 0;
    if (hintsActive || !CanShowHints()) return;
    ClearHints();
    ++_numTimesHintsRequested;
    onHintRequested.Trigger();
    // The flag must be up before DoSingleHint, which finishes the run at once when it finds it
    // down.
    hintsActive = true;
    DoSingleHint(GetUsefulMovesList(), 0);
}

// Index 0 goes through even when the list is empty, so PerformSingleHint has to cope with having
// no move. From index 1 on, reaching the end finishes the run: with two moves, index 2 ends it.
void KVTHintManager::DoSingleHint(const MoveList& moves, std::int32_t index) {
    CleanupHintsObjects();
    if (!hintsActive || (index > 0 && index >= static_cast<std::int32_t>(moves.size()))) {
        HintsFinished();
        return;
    }
    PerformSingleHint(moves, index);
}

bool KVTHintManager::AreAutoHintsEnabled() const {
    return host.IsAutoHintsSettingEnabled();
}

void KVTHintManager::ScheduleAutoHintsWithDelay(float argDelay) {
    if (!AreAutoHintsEnabled() || !CanShowHints()) return;
    // An earlier timer is dropped, so repeated calls restart the wait instead of queueing several
    // auto hints.
    CleanupAutoHintTimer();
    std::weak_ptr<bool> alive = _alive;
    auto timer =
        std::make_shared<Timer::KVTCountdownTimer>(argDelay, [this, alive](Timer::KVTTimerBase&) {
            // The timer can be held elsewhere and fire after the manager is gone, so the flag is
            // tested before anything reached through this is touched.
            if (auto a = alive.lock(); a && *a) OnAutoHintTimerFired();
        });
    try {
        // The member is set after a successful start, so a timer that throws here is not kept and
        // autoHintTimer stays null.
        timer->Start();
        autoHintTimer = std::move(timer);
    } catch (const std::logic_error&) {
        Common::KVTLogger::LogCurrentException("KVTHintManager", "Auto hint timer not started");
    }
}

void KVTHintManager::CleanupAutoHintTimer() {
    if (!autoHintTimer) return;
    autoHintTimer->Stop();
    autoHintTimer.reset();
}

void KVTHintManager::OnAutoHintTimerFired() {
    CleanupAutoHintTimer();
    // The conditions were checked when the timer was set, but the game may have changed during the
    // delay.
    if (!CanShowAutoHints()) return;
    PerformAutoHint(GetUsefulMovesList());
    RaiseOnAutoHintTriggered();
}

void KVTHintManager::UpdateHintCardVisuals(Common::KVTCardLoader& cardLoader,
                                           const Common::KVTCardDefinition* cardFace,
                                           const Common::KVTCardDefinition* cardBack,
                                           float cardRatio) {
    // Ghosts in the pool are left out, since CopyCard runs on them when they are fetched again.
    for (const auto& handle : activeHintCards) {
        KVTHintCard* card = handle.Get();
        if (card == nullptr) continue;
        cardLoader.SetCardImage(*card, Common::KVTCard::Side::Front, cardFace, cardRatio, 1.0f);
        cardLoader.SetCardImage(*card, Common::KVTCard::Side::Back, cardBack, cardRatio, 1.0f);
    }
}

// Narrows the useful moves to those that serve the goal of the event being played. A weekly deal
// is recognised by its type, and otherwise the holiday event is tried. With no holder, no goal or
// no answer from the goal, the result is an empty list.
KVTHintManager::MoveList KVTHintManager::GetUsefulObjectiveMoves(const MoveList& usefulMoves) {
    using Common::KVTIHolidayEventsManager;
    using Common::KVTIWeeklyEventsManager;
    const KVTIDealObjectiveHolder* holder = nullptr;
    const bool inProgress = host.IsGameInProgress();
    const Common::KVTDealBase* deal = host.currentDeal();
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    KVTIHolidayEventsManager* holiday = KVTIHolidayEventsManager::instance();
    if (inProgress && deal != nullptr && deal->type == Common::KVTDealBase::Type::WeeklyEvent &&
        KVTIWeeklyEventsManager::IsFeatureAvailable()) {
        // The cast gives null when the manager is null or does not hold objectives, and the
        // function then ends with an empty list.
        holder = dynamic_cast<const KVTIDealObjectiveHolder*>(weekly);
    } else if (KVTIHolidayEventsManager::IsFeatureAvailable() && holiday->IsPlayingEventDeal() &&
               inProgress) {
        holder = dynamic_cast<const KVTIDealObjectiveHolder*>(holiday);
    }
    KVTIObjectiveGoalHints* goal = holder != nullptr ? holder->currentDealObjectiveGoal() : nullptr;
    if (goal == nullptr) return {};
    std::optional<MoveList> moves = goal->GetUsefulObjectiveMoves(host, usefulMoves);
    return moves ? std::move(*moves) : MoveList{};
}

// ---- Ghost cards ----

KVTHintCard& KVTHintManager::FetchHintCard(KVTCard& card) {
    // Whether pooled or new, the ghost is prepared and then listed as active. One handed out
    // without being listed would stay on the table after CleanupHintsObjects.
    KVTHintCard* hintCard = FetchPooledCard(card);
    if (hintCard == nullptr) hintCard = &CreateNewHintCard(card);
    PrepareHintCard(*hintCard, card);
    activeHintCards.emplace_back(hintCard);
    return *hintCard;
}

KVTHintCard* KVTHintManager::FetchPooledCard(KVTCard& card) {
    // The most recently returned card first; cards destroyed with their scene
    // are dropped on the way.
    while (!pooledHintCards.empty()) {
        KVTHintCard* hintCard = pooledHintCards.back().Get();
        pooledHintCards.pop_back();
        if (hintCard == nullptr) continue;
        KVTCard::CopyCard(card, *hintCard, false);
        return hintCard;
    }
    return nullptr;
}

KVTHintCard& KVTHintManager::CreateNewHintCard(KVTCard& card) {
    return CreateHintCardFromSource(card, hintGlowMaterial);
}

// Builds a ghost in the same scene as its source card and under the same parent. A card object
// named "Ace" gets a ghost named "Hint_Ace". The glow becomes a child of the ghost, so it moves
// and hides with it.
KVTHintCard& KVTHintManager::CreateHintCardFromSource(
    KVTCard& card, const std::shared_ptr<Engine::Material>& material) {
    Engine::Object& object = card.GetWorld().CreateObject(
        Common::Format(KVTHintCard::HINT_CARD_NAME_FORMAT, card.GetObject().Name()),
        card.GetObject().GetScene());
    auto& hintCard = object.Add<KVTHintCard>();
    hintCard.SetCardGeometry(Common::KVTMeshComponents::CreateQuad(object, 1.0f, 1.0f));
    if (Engine::Object* parent = card.GetObject().Parent()) object.SetParent(parent, true);
    KVTCard::CopyCard(card, hintCard, false);
    hintCard.hintGlow = CreateHintCardGlow(material, object);
    return hintCard;
}

KVTHintCardGlow& KVTHintManager::CreateHintCardGlow(
    const std::shared_ptr<Engine::Material>& material, Engine::Object& parent) {
    Engine::Object& object =
        parent.GetWorld().CreateObject(KVTHintCardGlow::GLOW_NAME, parent.GetScene());
    auto& filter = object.Add<Engine::MeshFilter>(Common::KVTUtil::CreateSimpleQuadMesh(1, 1));
    auto& renderer = object.Add<Engine::MeshRenderer>();
    Common::KVTUtil::SetSimpleMeshRendererSettings(renderer);
    // The glows share this material. Fades change the vertex colours of a mesh and leave the
    // material as it is.
    renderer.SetSharedMaterial(material);
    auto& glow = object.Add<KVTHintCardGlow>();
    glow.glowFilter = filter;
    glow.glowRenderer = renderer;
    // The engine has no colliders on quads, so nothing of a glow takes touches.
    object.SetParent(&parent, false);
    return glow;
}

// Brings a ghost into its starting state whatever its last use left behind: parent, name, place,
// scale, glow and visible side are set anew.
void KVTHintManager::PrepareHintCard(KVTHintCard& hintCard, KVTCard& card) {
    Engine::Object& object = hintCard.GetObject();
    // A pooled ghost made for a card of another parent moves to this card's
    // parent, so that local positions mean the same place.
    Engine::Object* parent = card.GetObject().Parent();
    if (object.Parent() != parent) object.SetParent(parent, true);
    if (auto* r = hintCard.cardComponents.renderer()) r->SetEnabled(true);
    object.SetName(Common::Format(KVTHintCard::HINT_CARD_NAME_FORMAT, card.GetObject().Name()));
    // Takes the place where the card will come to rest, so a card still in motion has its ghost at
    // the end of its path.
    object.GetTransform().SetLocalPosition(card.GetLocalPositionAfterAnimationCompletes());
    hintCard.ResetScaleToNormal();
    object.SetActive(true);

    if (KVTHintCardGlow* glow = hintCard.hintGlow.Get()) {
        const Engine::Rect r = GetCardRect(card);
        const Engine::Vector2 s = GetHintGlowScale();
        // A rect of zero height falls back to a ratio of 1 instead of dividing by zero.
        const float ratio = r.height != 0.0f ? r.width / r.height : 1.0f;
        Engine::Transform& t = glow->GetTransform();
        if (glow->GetObject().Parent() != &object) glow->GetObject().SetParent(&object, false);
        t.SetLocalPosition({0.0f, 0.0f, GHOST_GLOW_Z});
        // The width follows the card's shape. A rect 2 wide and 4 high has ratio 0.5, so a glow
        // scale of (1.2, 1.1) gives a quad 0.5 * 1.2 * 1.1 = 0.66 wide and 1.1 high.
        t.SetLocalScale({ratio * s.x * s.y, s.y, 1.0f});
    }
    hintCard.FlipToSide(card.GetSideShown(), false, 0.0f, KVTCard::FLIP_DURATION, 1.0f,
                        Easing::Linear, Easing::Linear, false);
    if (KVTHintCardGlow* glow = hintCard.hintGlow.Get()) {
        // The glow is a child and turns with the ghost, so its world rotation is reset after the
        // flip; done earlier, the flip could turn it again.
        glow->GetTransform().SetRotation(Engine::Quaternion::Identity());
    }
}

// Hides and pools the ghost but does not touch activeHintCards. The caller takes it off that list
// first, or a ghost could be handed out again while still listed as in use.
void KVTHintManager::ReturnHintCard(KVTHintCard& hintCard) {
    hintCard.GetObject().SetActive(false);
    pooledHintCards.emplace_back(&hintCard);
}

void KVTHintManager::CleanupHintsObjects() {
    // Removing a tween may run the callback added in StartHintTweener, which erases from
    // hintTweeners. Looping over a list moved out of the member keeps that from invalidating the
    // iteration.
    const std::vector<Tween> tweens = std::move(hintTweeners);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    hintTweeners.clear();
    for (const Tween& tween : tweens) tween->Remove(false, false);
    const auto cards = std::move(activeHintCards);
    activeHintCards.clear();
    for (const auto& handle : cards) {
        if (KVTHintCard* card = handle.Get()) ReturnHintCard(*card);
    }
    // These entries match activeHintCards by index, so both lists have to be emptied together.
    hintCardCounterparts.clear();
}

// Fits the ghosts on show to cards whose size or place has changed. Entry i of the counterparts
// belongs to ghost i, with the source card as item1 and the destination as item2, and the shorter
// list bounds the loop.
void KVTHintManager::UpdateHintCardDimensions() {
    const std::size_t count = std::min(activeHintCards.size(), hintCardCounterparts.size());
    for (std::size_t i = 0; i < count; ++i) {
        KVTHintCard* hintCard = activeHintCards[i].Get();
        KVTCard* card = hintCardCounterparts[i].item1.Get();
        if (hintCard == nullptr || card == nullptr) continue;
        Engine::Transform& t = hintCard->GetTransform();
        t.SetLocalScale(card->GetTransform().LocalScale());
        t.SetLocalPosition(card->GetLocalPositionAfterAnimationCompletes());
        Engine::Object* destination = hintCardCounterparts[i].item2.Get();
        // A ghost without a destination still follows its source card but has no movement to
        // redirect.
        if (destination == nullptr) continue;
        for (const Tween& tween : hintTweeners) {
            // The list mixes all kinds of hint tweens. Colour fades fail this cast, and position
            // tweens of other ghosts or ones no longer running are passed over.
            auto* move = dynamic_cast<UI::KVTPositionTweener*>(tween.get());
            if (move == nullptr || move->target() != &hintCard->GetObject() ||
                !move->tweenRunning()) {
                continue;
            }
            // Both ends are replaced while the tween runs, so the ghost carries on between the new
            // places without a restart.
            move->setFrom(WithZ(card->GetTransform().LocalPosition(), HINT_CARD_Z));
            move->setTo(WithZ(destination->GetTransform().LocalPosition(), HINT_CARD_Z));
        }
    }
}

// ---- Hint animations ----

namespace {
// A vertex-colour fade of one mesh (a ghost card or its glow); none without a mesh.
std::shared_ptr<UI::KVTVertexColorTweener> MeshColorTween(Engine::Color from, Engine::Color to,
                                                          Engine::MeshFilter& filter,
                                                          float duration, float delay,
                                                          KVTTweenerBase::PlayStyle style) {
    // StartHintTweener ignores a null tween, so most callers can pass this result straight on.
    if (!filter.SharedMesh()) return nullptr;
    return std::make_shared<UI::KVTVertexColorTweener>(from, to, filter.SharedMesh(), duration,
                                                       delay, Easing::IOSEaseInOut, nullptr, style);
}
}  // namespace

// Starts a tween and keeps it listed until its cleanup callback takes it out again. A null tween
// is accepted and does nothing.
void KVTHintManager::StartHintTweener(const Tween& tween) {
    if (!tween) return;
    hintTweeners.push_back(tween);
    std::weak_ptr<bool> alive = _alive;
    tween->cleanupCallbacks.Add([this, alive](KVTTweenerBase& released) {
        if (auto a = alive.lock(); !a || !*a) return;
        // The callback receives a reference, so the entry is found by comparing addresses.
        std::erase_if(hintTweeners, [&](const Tween& t) { return t.get() == &released; });
    });
    // Started last, so a tween that finishes at once is already listed and its callback finds it.
    tween->Start();
}

void KVTHintManager::StartHintTweeners(const std::vector<Tween>& tweens) {
    for (const Tween& tween : tweens) StartHintTweener(tween);
}

void KVTHintManager::FadeCardIn(float fadeTime, const std::vector<KVTHintCard*>& cards) {
    for (KVTHintCard* card : cards) {
        if (card == nullptr) continue;
        // A ghost from the pool may still be transparent from FadeCardOut. The card is made opaque
        // at once, and the glow alone fades in.
        SetColor(card->cardComponents.filter(), OPAQUE_WHITE);
        FadeCardGlowIn(fadeTime, *card);
    }
}

void KVTHintManager::FadeCardGlowIn(float fadeTime, KVTHintCard& card) {
    KVTHintCardGlow* glow = card.hintGlow.Get();
    if (glow == nullptr || glow->glowFilter.Get() == nullptr) return;
    if (auto* r = glow->glowRenderer.Get()) r->SetEnabled(true);
    StartHintTweener(MeshColorTween(CLEAR_WHITE, OPAQUE_WHITE, *glow->glowFilter, fadeTime, 0.0f,
                                    PlayStyle::Once));
}

// Card and glow get separate tweens with the same duration and delay, so they vanish together. A
// ghost lacking one of the two still fades the other.
void KVTHintManager::FadeCardOut(float duration, float delay,
                                 const std::vector<KVTHintCard*>& cards) {
    for (KVTHintCard* card : cards) {
        if (card == nullptr) continue;
        if (Engine::MeshFilter* f = card->cardComponents.filter()) {
            StartHintTweener(
                MeshColorTween(OPAQUE_WHITE, CLEAR_WHITE, *f, duration, delay, PlayStyle::Once));
        }
        KVTHintCardGlow* glow = card->hintGlow.Get();
        if (glow != nullptr && glow->glowFilter.Get() != nullptr) {
            StartHintTweener(MeshColorTween(OPAQUE_WHITE, CLEAR_WHITE, *glow->glowFilter, duration,
                                            delay, PlayStyle::Once));
        }
    }
}

void KVTHintManager::FadeCardGlowInAndOut(float pingPongDuration, float delay,
                                          const std::vector<KVTHintCard*>& cards,
                                          float runTimeLimit) {
    for (KVTHintCard* card : cards) {
        KVTHintCardGlow* glow = card != nullptr ? card->hintGlow.Get() : nullptr;
        if (glow == nullptr || glow->glowFilter.Get() == nullptr) continue;
        if (auto* r = glow->glowRenderer.Get()) r->SetEnabled(true);
        // The tween may wait out its delay first, and until then the glow would show the colour
        // left by its last use.
        SetColor(glow->glowFilter.Get(), CLEAR_WHITE);
        auto glowTween = MeshColorTween(CLEAR_WHITE, OPAQUE_WHITE, *glow->glowFilter,
                                        pingPongDuration, delay, PlayStyle::PingPong);
        // The limit is set before the tween starts. The check is needed here because a filter
        // without a mesh yields no tween.
        if (glowTween) glowTween->runtimeLimit = runTimeLimit;
        StartHintTweener(glowTween);
    }
}

// Both ends use the same z, so the ghost stays in its layer while it moves. A larger depthOffset
// gives a smaller z, nearer the front. Positions are local, so the destination must be given in
// the space of the ghost's parent.
void KVTHintManager::MoveCardToDestination(float duration, float delay, KVTHintCard& card,
                                           Vector3 destination, float depthOffset) {
    const float z = HINT_CARD_Z - depthOffset;
    StartHintTweener(UI::KVTPositionTweener::GetPooledTween(
        WithZ(card.GetTransform().LocalPosition(), z), WithZ(destination, z), &card.GetObject(),
        false, duration, delay, Easing::IOSEaseInOut, nullptr, PlayStyle::Once));
}

void KVTHintManager::MoveCardToDestination(float duration, float delay, KVTHintCard& card,
                                           const Engine::Transform& destination,
                                           float depthOffset) {
    // The position is read once, at the call. A destination that moves later is followed only
    // through UpdateHintCardDimensions.
    MoveCardToDestination(duration, delay, card, destination.LocalPosition(), depthOffset);
}

void KVTHintManager::MoveCardsToDestinations(float duration, float delay,
                                             const std::vector<KVTHintCard*>& cards,
                                             const std::vector<Vector3>& destinations) {
    // Cards without a destination, and destinations without a card, are left alone.
    const std::size_t count = std::min(cards.size(), destinations.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (cards[i] == nullptr) continue;
        // Each later card lies one offset further forward: the third, with i = 2, is two offsets
        // in front of the first, so a moving stack keeps its order.
        MoveCardToDestination(duration, delay, *cards[i], destinations[i],
                              static_cast<float>(i) * HINT_CARDS_Z_ORDER_OFFSET);
    }
}

void KVTHintManager::MoveCardsToDestinations(
    float duration, float delay, const std::vector<KVTHintCard*>& cards,
    const std::vector<const Engine::Transform*>& destinations) {
    const std::size_t count = std::min(cards.size(), destinations.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A skipped entry still uses up its index, so the depths of the cards after it do not
        // shift.
        if (cards[i] == nullptr || destinations[i] == nullptr) continue;
        MoveCardToDestination(duration, delay, *cards[i], destinations[i]->LocalPosition(),
                              static_cast<float>(i) * HINT_CARDS_Z_ORDER_OFFSET);
    }
}

// Runs three tweens side by side with the same duration, delay and easing, so place, scale and
// rotation arrive together.
void KVTHintManager::MoveCardToDestinationWithRotationAndScale(float duration, float delay,
                                                               KVTHintCard& card, Vector3 position,
                                                               Vector3 eulerDegrees, Vector3 scale,
                                                               float depthOffset) {
    MoveCardToDestination(duration, delay, card, position, depthOffset);
    Engine::Transform& t = card.GetTransform();
    StartHintTweener(UI::KVTScaleTweener::GetPooledTween(
        t.LocalScale(), scale, &card.GetObject(), false, duration, delay, Easing::IOSEaseInOut,
        nullptr, PlayStyle::Once));
    const Engine::Quaternion from = t.LocalRotation();
    const Engine::Quaternion to = Engine::Quaternion::Euler(eulerDegrees);
    // The tween holds a handle instead of a reference, since the ghost may be destroyed with its
    // scene while the tween is running.
    Engine::Handle<Engine::Object> target = card.GetObject();
    StartHintTweener(std::make_shared<UI::KVTGenericTweener>(
        [target, from, to](float f, bool) {
            if (Engine::Object* o = target.Get()) {
                o->GetTransform().SetLocalRotation(Engine::Quaternion::Slerp(from, to, f));
            }
        },
        duration, delay, Easing::IOSEaseInOut, nullptr, PlayStyle::Once));
}

// ---- Highlights ----

void KVTHintManager::HighlightCards(const std::vector<Engine::Object*>& objects, float duration,
                                    PlayStyle playStyle, bool removeOthers) {
    // Running hints are cancelled before the cards light up, so ghosts and highlights do not
    // compete.
    CancelHints();
    if (removeOthers) {
        // The objects are collected first because RemoveCardHighlights erases from the map walked
        // here.
        std::vector<Engine::Object*> others;
        for (const auto& [handle, glow] : highlightedCards) {
            Engine::Object* o = handle.Get();
            if (o != nullptr && std::find(objects.begin(), objects.end(), o) == objects.end()) {
                others.push_back(o);
            }
        }
        RemoveCardHighlights(others);
    }
    for (Engine::Object* o : objects) {
        // An object already highlighted keeps its glow, so repeated calls do not stack a second
        // one on it.
        if (o != nullptr && !highlightedCards.contains(Engine::Handle<Engine::Object>(o))) {
            AttachHighlight(*o);
        }
    }
    // A running pulse of the same style and nearly the same duration goes on undisturbed: 1.0 and
    // 1.005 count as equal. Glows attached above join it at its next update, which paints the
    // whole map.
    if (highlightedCardTweener && !highlightedCardTweener->tweenCompleted() &&
        highlightedCardTweener->style == playStyle &&
        std::fabs(highlightedCardTweener->duration - duration) <= SAME_PULSE_DURATION) {
        return;
    }
    RemoveHighlightPulse(true);
    // Without a positive duration the glows stay attached and no new pulse is started.
    if (duration <= 0.0f) return;
    std::weak_ptr<bool> alive = _alive;
    highlightedCardTweener = std::make_shared<UI::KVTGenericTweener>(
        [this, alive](float f, bool) {
            if (auto a = alive.lock(); a && *a) UpdateHighlightedCardGlow(f);
        },
        duration, 0.0f, Easing::IOSEaseInOut, nullptr, playStyle);
    highlightedCardTweener->Start();
}

void KVTHintManager::RemoveHighlightPulse(bool tweenValueToEnd) {
    if (!highlightedCardTweener) return;
    highlightedCardTweener->Remove(tweenValueToEnd, false);
    highlightedCardTweener.reset();
}

// The factor becomes the alpha of white, so 0.25 gives a glow of quarter strength. It is clamped
// because an alpha outside 0 to 1 has no meaning.
void KVTHintManager::UpdateHighlightedCardGlow(float factor) {
    const Color colour(1.0f, 1.0f, 1.0f, std::clamp(factor, 0.0f, 1.0f));
    for (const auto& [handle, glow] : highlightedCards) {
        if (KVTHintCardGlow* g = glow.Get()) SetColor(g->glowFilter.Get(), colour);
    }
}

void KVTHintManager::AttachHighlight(Engine::Object& object) {
    Engine::Object* folder = host.GetGameplayFolder();
    // The glow is created under the gameplay folder, or under the object if there is none, and
    // becomes the object's child just below.
    KVTHintCardGlow& glow = CreateHintCardGlow(hintGlowMaterial, folder ? *folder : object);
    Engine::Object& glowObject = glow.GetObject();
    glowObject.SetName(object.Name() + "_Highlight");
    glowObject.SetParent(&object, false);
    const Engine::Rect r = host.GetCurrentCardRect();
    const float ratio = r.height != 0.0f ? r.width / r.height : 1.0f;
    Engine::Transform& t = glowObject.GetTransform();
    t.SetLocalPosition({0.0f, 0.0f, HIGHLIGHT_GLOW_Z});
    // Same shape rule as for ghost glows, but with the fixed scale constants in place of
    // GetHintGlowScale.
    t.SetLocalScale({ratio * HINT_GLOW_X_SCALE * HINT_GLOW_Y_SCALE, HINT_GLOW_Y_SCALE, 1.0f});
    t.SetLocalRotation(Engine::Quaternion::Identity());
    // The caller has checked that the object has no entry yet. Assigning over one would drop the
    // handle of the older glow without destroying it.
    highlightedCards[Engine::Handle<Engine::Object>(&object)] = glow;
}

// Destroys the glow but leaves the entry in the map, so the caller has to erase it.
void KVTHintManager::RemoveHighlight(Engine::Object& object) {
    auto it = highlightedCards.find(Engine::Handle<Engine::Object>(&object));
    if (it == highlightedCards.end()) return;
    if (KVTHintCardGlow* glow = it->second.Get()) glow->GetWorld().Destroy(glow->GetObject());
}

void KVTHintManager::RemoveCardHighlights(const std::vector<Engine::Object*>& objects) {
    for (Engine::Object* o : objects) {
        if (o == nullptr) continue;
        RemoveHighlight(*o);
        highlightedCards.erase(Engine::Handle<Engine::Object>(o));
    }
    // When the last highlight goes while a pulse exists, the pulse ends and the wait for an auto
    // hint starts anew. While other cards are still highlighted, the pulse carries on for them.
    if (highlightedCards.empty() && highlightedCardTweener) {
        RemoveHighlightPulse(false);
        ScheduleAutoHints();
    }
}

// Unlike RemoveCardHighlights, this asks for auto hints again even when nothing was highlighted.
void KVTHintManager::ClearCardHighlights() {
    for (const auto& [handle, glow] : highlightedCards) {
        if (KVTHintCardGlow* g = glow.Get()) g->GetWorld().Destroy(g->GetObject());
    }
    // Emptied before the pulse is removed, so a last update from the tween finds no glow to paint.
    highlightedCards.clear();
    RemoveHighlightPulse(false);
    ScheduleAutoHints();
}

void KVTHintManager::SetCardHighlightVisibility(bool visible) {
    for (const auto& [handle, glow] : highlightedCards) {
        // Switches the highlighted objects themselves, and the glow follows as their child. The
        // map and the pulse are left as they are, so showing the objects again brings the
        // highlights back.
        if (Engine::Object* o = handle.Get()) o->SetActive(visible);
    }
}

}  // namespace KVT::Hints
