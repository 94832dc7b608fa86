/*
 * Throws the cards and moves their transforms directly, frame by frame, while a copied camera
 * records their trails. StartSequence chooses the piles, places them for SPLIT, copies the camera
 * and sets the counters. Each DoUpdate then moves the cards in flight, releases at most one more,
 * and lets the camera decide on a snapshot. The run ends itself through Cleanup once nothing is
 * left to throw or in flight. Cleanup also lets go of the camera template and the given stacks, so
 * a later start on the same object throws from its own piles without trails.
 */
#include "game/base/winning/animations/KVTWinningAnimationBounceTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrailCamera.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

namespace KVT::Common {

namespace {
// Children need the layer too, because the trail camera picks what it draws by layer.
void SetLayerOfTree(Engine::Object& o, int layer) {
    o.SetLayer(layer);
    for (Engine::Object& child : o.Children()) SetLayerOfTree(child, layer);
}
}  // namespace

KVTWinningAnimationBounceTrail::KVTWinningAnimationBounceTrail(
    BounceTrailMode mode, const std::vector<KVTCardStack*>* originStacks,
    std::string cameraTemplatePath, KVTDeck* deck, Engine::Rect playfieldRect,
    Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationBase(deck, playfieldRect, screenRect, cardRect),
      curMode(mode),
      cameraTemplatePath_(std::move(cameraTemplatePath)) {
    if (originStacks) originStacks_ = *originStacks;
    if (auto* world = KVTEngineContext::World(); world && !cameraTemplatePath_.empty()) {
        // The type must be known before the template that uses it is loaded.
        KVTWinningAnimationBounceTrailCamera::RegisterType(*world);
        try {
            prefabAsset = world->GetResources().Load<Engine::ObjectTemplate>(cameraTemplatePath_);
        } catch (const std::exception& e) {
            KVTLogger::LogErrorFormat("Bounce trail camera template {0}: {1}", cameraTemplatePath_,
                                      std::string(e.what()));
        }
    }
    if (!prefabAsset)
        KVTLogger::LogErrorFormat("Bounce trail camera template \"{0}\" did not load",
                                  cameraTemplatePath_);
    if (deck) originalCardLayer_ = deck->GetObject().Layer();
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

// Covers an animation that is dropped in the middle of a run, when Cleanup has not removed the
// copy.
KVTWinningAnimationBounceTrail::~KVTWinningAnimationBounceTrail() {
    DestroyTrailCamera();
}

// Null outside a run and when no copy could be made, so callers test the result each time.
KVTWinningAnimationBounceTrailCamera* KVTWinningAnimationBounceTrail::trailCamera() const {
    return instantiatedCameraComp.Get();
}

void KVTWinningAnimationBounceTrail::InstantiateTrailCamera() {
    DestroyTrailCamera();
    if (!prefabAsset || !deck_) return;
    Engine::Object& deckObject = deck_->GetObject();
    // The copy becomes a sibling of the deck where the deck has a parent, otherwise its child.
    Engine::Object* parent = deckObject.Parent() ? deckObject.Parent() : &deckObject;
    Engine::Object* copy = nullptr;
    try {
        copy = deckObject.GetWorld().Instantiate(*prefabAsset, parent);
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("Bounce trail camera template {0}: {1}", cameraTemplatePath_,
                                  std::string(e.what()));
    }
    if (!copy) return;
    auto* camera = copy->FindInChildren<KVTWinningAnimationBounceTrailCamera>(true);
    if (!camera) {
        KVTLogger::LogErrorFormat("Bounce trail camera template {0} holds no trail camera",
                                  cameraTemplatePath_);
        // cameraCopy_ is not set yet, so DestroyTrailCamera could not reach this copy later.
        deckObject.GetWorld().DestroyNow(*copy);
        return;
    }
    cameraCopy_ = copy;
    instantiatedCameraComp = camera;
    camera->Initialize(TIME_BETWEEN_SNAPSHOTS, screenRect_);
}

void KVTWinningAnimationBounceTrail::DestroyTrailCamera() {
    // The root of the copy goes, not just the camera component, and takes the trail picture below
    // it along.
    if (Engine::Object* copy = cameraCopy_.Get()) copy->GetWorld().DestroyNow(*copy);
    cameraCopy_ = nullptr;
    instantiatedCameraComp = nullptr;
}

void KVTWinningAnimationBounceTrail::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    // One layer, the deck object's, stands for all cards; Cleanup gives it back to each of them.
    if (deck_) originalCardLayer_ = deck_->GetObject().Layer();
    const auto& s = screenRect_;
    bounceBottomY = s.y + cardRect_.height / 2.0f;
    // These limits lie half a card outside the screen, so a card is fully out of sight before it
    // is removed: a screen from -8 to 8 with cards 1 wide gives -8.5 and 8.5.
    hideCardLeft = s.x - cardRect_.width / 2.0f;
    hideCardRight = s.x + s.width + cardRect_.width / 2.0f;
    cards_.clear();
    if (deck_)
        for (KVTCard* card : deck_->GetModelDeck())
            if (card) cards_.push_back(card);
}

void KVTWinningAnimationBounceTrail::StartSequence(std::function<void()> onComplete) {
    if (isRunning || !deck_) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    isRunning = true;
    FlipAllCardsToFront();
    piles_.clear();
    // Null entries go before the test for an empty list, so a list of nothing but nulls falls back
    // to the suit piles, and the loop below can use each stack unchecked.
    std::erase(originStacks_, nullptr);
    // Previews and event deals throw from piles of their own, never from the
    // table's stacks.
    if (originStacks_.empty() || isDisplayingPreview() || IsCurrentDealAnEventDeal()) {
        deck_->ResetInitializingCardMapping();
        suitPiles_.Destroy();
        suitPiles_ =
            KVTWinningAnimationSuitPiles::Build(*deck_, screenRect_, playfieldRect_, cardRect_);
        for (auto& pile : suitPiles_.cards) piles_.push_back(pile);
        createdStacks = true;
    } else {
        for (KVTCardStack* stack : originStacks_) {
            std::vector<KVTCard*> pile;
            for (int i = 0; i < stack->Count(); ++i) pile.push_back(stack->Item(i));
            piles_.push_back(std::move(pile));
        }
    }
    const auto count = static_cast<std::int32_t>(piles_.size());
    // The mirrored layout needs piles in pairs; with an odd number, or none, the cards are thrown
    // from where they lie.
    if (curMode == BounceTrailMode::SPLIT && count >= 2 && count % 2 == 0) {
        // Two mirrored columns of piles around the world origin.
        const float w = cardRect_.width, h = cardRect_.height;
        // With four piles and cards 2 by 3, the first pair stands at x 1 and -1, y -1.5, the
        // second at x 2 and -2, y 1.5. The rows are centred on y 0, and even piles go to the
        // right.
        for (std::int32_t k = 0; k < count / 2; ++k) {
            const float x = w / 2.0f + w * static_cast<float>(k) / 2.0f;
            const float y =
                h * (1.0f - static_cast<float>(count) / 2.0f) / 2.0f + h * static_cast<float>(k);
            for (int side = 0; side < 2; ++side)
                for (KVTCard* card : piles_[static_cast<std::size_t>(2 * k + side)]) {
                    auto& t = card->GetTransform();
                    t.SetPosition({side == 0 ? x : -x, y, t.Position().z});
                }
        }
    }
    InstantiateTrailCamera();
    StartAnimationTimer(GetDuration());
    numCardsPopped = 0;
    // Positive here, because DoUpdate subtracts it.
    gravity = GRAVITY_HEIGHT_MODIFIER * screenRect_.height;
    std::size_t top = 0;
    for (const auto& pile : piles_) top = std::max(top, pile.size());
    // Throwing starts at the top index of the tallest pile. Empty piles still start at 0: DoUpdate
    // then looks at each pile once, finds no card, and ends the run.
    nextCardPopIndex = std::max<std::int32_t>(static_cast<std::int32_t>(top) - 1, 0);
    nextStackIndex = 0;
    timeUntilNextPop = 0.0f;
}

float KVTWinningAnimationBounceTrail::GetXVelocityForCard(const KVTCard& card) const {
    const auto& s = screenRect_;
    const float x = card.GetTransform().Position().x;
    // SPLIT sends a card away from the middle of the screen at a sixth of the width per second.
    if (curMode == BounceTrailMode::SPLIT)
        return (x < s.x + s.width / 2.0f ? -1.0f : 1.0f) * s.width * VELOCITY_X_SPLIT_MODIFIER;
    const float l = MIN_VELOCITY_X_MODIFIER * (s.x - x);
    const float r = MAX_VELOCITY_X_MODIFIER * (s.x + s.width - x);
    const float m = s.width / 8.0f;
    // A side too close to be worth aiming at is ruled out by moving its bound across zero. On a
    // screen from -8 to 8, m is 2; a card at -7 has l near -0.83, so the range becomes 2 to 12.5
    // and it always flies right.
    float v = KVTWinningAnimationRandom::Range(l <= -m ? l : m, r >= m ? r : -m);
    // Too little sideways speed would keep a card on screen for good.
    const float least = s.width * MIN_VELOCITY_X_WIDTH_CAP_MODIFIER;
    // On a screen 16 wide the least speed is about 2.67: a drawn 1 becomes 2.67, and exactly 0
    // goes right.
    if (std::abs(v) < least) v = v < 0.0f ? -least : least;
    return v;
}

float KVTWinningAnimationBounceTrail::GetYVelocityForCard() const {
    const float sh = screenRect_.height;
    // On a screen 10 high SPLIT gives 5 to 10 upwards, NORMAL 2.5 to 5 downwards.
    if (curMode == BounceTrailMode::SPLIT)
        return KVTWinningAnimationRandom::Range(SPLIT_MIN_VELOCITY_HEIGHT_MODIFIER * sh,
                                                SPLIT_MAX_VELOCITY_HEIGHT_MODIFIER * sh);
    return KVTWinningAnimationRandom::Range(-MIN_VELOCITY_HEIGHT_MODIFIER * sh,
                                            -MAX_VELOCITY_HEIGHT_MODIFIER * sh);
}

void KVTWinningAnimationBounceTrail::DoUpdate(KVTTimeVals timeVals) {
    KVTWinningAnimationBase::DoUpdate(timeVals);
    if (!isRunning) return;
    const float dt = timeVals.deltaGameTime();
    // The index moves on only when a card stays, since erasing brings the next projectile into the
    // same slot.
    for (std::size_t i = 0; i < activeProjectiles.size();) {
        Projectile& p = activeProjectiles[i];
        auto& t = p.targetCard->GetTransform();
        const Engine::Vector3 at = t.Position();
        p.velocity.y -= dt * gravity;
        float y = at.y + dt * p.velocity.y;
        if (y < bounceBottomY) {
            // Only the vertical speed fades. The sideways speed stays as thrown, which is what
            // carries each card off the screen and lets the run end.
            p.velocity.y = -BOUNCE_DECAY_Y_VELOCITY * p.velocity.y;
            y = bounceBottomY;
        }
        const float x = at.x + dt * p.velocity.x;
        t.SetPosition({x, y, at.z});
        if (x < hideCardLeft || x > hideCardRight) {
            // Tracking stops before the card is hidden, so that cards already gone do not keep the
            // camera taking snapshots.
            if (auto* camera = trailCamera()) camera->RemoveItem(p.targetCard->GetObject());
            p.targetCard->SetVisibility(false, true);
            activeProjectiles.erase(activeProjectiles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    if (nextCardPopIndex >= 0) {
        timeUntilNextPop -= dt;
        if (timeUntilNextPop <= 0.0f) {
            const auto& pile = piles_.empty() ? std::vector<KVTCard*>{}
                                              : piles_[static_cast<std::size_t>(nextStackIndex)];
            // A pile too short for this depth leaves the timer run out, so the next pile is tried
            // in the next frame instead of 0.08 s later.
            if (static_cast<std::size_t>(nextCardPopIndex) < pile.size()) {
                KVTCard* card = pile[static_cast<std::size_t>(nextCardPopIndex)];
                auto& t = card->GetTransform();
                const auto at = t.Position();
                // Each card goes 0.01 nearer than the one before, the third to -0.02, so later
                // cards pass in front and all stay before the trail picture.
                t.SetPosition({at.x, at.y, -CARD_Z_OFFSET * static_cast<float>(numCardsPopped)});
                activeProjectiles.push_back(
                    {card, {GetXVelocityForCard(*card), GetYVelocityForCard()}});
                if (auto* camera = trailCamera()) camera->AddTrackingItem(card->GetObject());
                timeUntilNextPop = timeBetweenPops;
                ++numCardsPopped;
            }
            // One card is taken from every pile at this depth before going one lower; -1 means
            // that all piles are done.
            if (++nextStackIndex >= static_cast<std::int32_t>(piles_.size())) {
                nextStackIndex = 0;
                --nextCardPopIndex;
            }
        }
    }
    // Runs after the moves and the new throw, so its decision counts the cards tracked as of this
    // frame.
    if (auto* camera = trailCamera()) camera->Update(dt);
    if (nextCardPopIndex < 0 && activeProjectiles.empty()) Cleanup(true);
}

// The second flag is not used: cancelling ends the run at once, with no closing flight.
void KVTWinningAnimationBounceTrail::CancelSequence(bool performCallback, bool) {
    Cleanup(performCallback);
}

void KVTWinningAnimationBounceTrail::Cleanup(bool performCallback) {
    // The list is taken anew from the deck, so the resets and the layer change below work on its
    // present cards.
    if (deck_) cards_ = deck_->myCards();
    KVTWinningAnimationBase::Cleanup(performCallback);
    DestroyTrailCamera();
    piles_.clear();
    if (createdStacks) suitPiles_.Destroy();
    createdStacks = false;
    prefabAsset.reset();
    ReorderZValues(true);
    ResetAllCardsRotation();
    ResetAllCardsScaleToNormal();
    SetAllCardsVisibility(false, false);
    // Undoes the layer change made when a card was thrown; without it the cards would stay on the
    // trail camera's layer.
    for (KVTCard* card : cards_) SetLayerOfTree(card->GetObject(), originalCardLayer_);
    activeProjectiles.clear();
    originStacks_.clear();
}

}  // namespace KVT::Common
