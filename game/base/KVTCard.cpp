/*
 * Keeps a card's resting state (side shown, normal scale, normal turn about z) apart from what its
 * transform shows at the moment, so that an animation can be cut short and the card put back.
 * Flips and shakes run as tweens targeted at the card's object, while the colour wipe is advanced
 * by DoUpdate and written into the mesh's vertex colours. Tween callbacks hold a handle to the
 * card and check it, since the card may be gone when they run. Selection and the wipe write the
 * same vertex colours, so the later write wins.
 */
#include "game/base/KVTCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/KVTCardStack.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;
using UI::KVTTweenerBase;
using UI::KVTTweenManager;

KVTCard::KVTCard() = default;
KVTCard::~KVTCard() = default;

std::string KVTCard::ToString() const {
    return Format("[KVTCard: rank={0}, suit={1}]", Card::GetRankName(rank),
                  Card::GetSuitName(suit));
}

std::int32_t KVTCard::CompareTo(const KVTCard& other) const {
    return Card::CompareCards(suit, rank, other.suit, other.rank);
}

void KVTCard::Init(Rank argRank, Suit argSuit) {
    GetObject().SetTag(TAG);
    suit_ = argSuit;
    rank_ = argRank;
    sideShown = Side::Front;
}

void KVTCard::OnDestroyed() {
    // A card that goes leaves its stack, so no stack keeps a dead card.
    if (KVTCardStack* stack = myStack.Get()) stack->RemoveAlways(this, false);
}

// An unchanged scale returns early, which leaves a scale tween in progress undisturbed.
void KVTCard::UpdateNormalScale(float scale) {
    if (scale == normalScale) return;
    normalScale = scale;
    ResetScaleToNormal();
}

void KVTCard::ResetScaleToNormal() {
    GetTransform().SetLocalScale(GetNormalScale());
}

// The half turn about y reverses the sense of a turn about z, so the back takes the negated angle:
// a normal turn of 10 gives (0, 0, 10) for the front and (0, 180, -10) for the back.
Quaternion KVTCard::GetRotationForSide(Side side) const {
    return side == Side::Back ? Quaternion::Euler(0.0f, 180.0f, -normalRotationZ)
                              : Quaternion::Euler(0.0f, 0.0f, normalRotationZ);
}

void KVTCard::ResetRotation() {
    GetTransform().SetLocalRotation(GetRotationForSide(sideShown));
}

void KVTCard::SetRotation(const Quaternion& rotation) {
    GetTransform().SetLocalRotation(rotation);
}

// sideShown is left alone, so a later ResetRotation turns the card back to the recorded side.
void KVTCard::FlipToSideRotationOnly(Side side) {
    GetTransform().SetLocalRotation(GetRotationForSide(side));
}

void KVTCard::RaiseCardFlipped() {
    KVTIGameManagerBase* manager = KVTIGameManagerBase::instance();
    KVTIGameLogicBase* logic = manager ? manager->gameLogicBase() : nullptr;
    if (logic) logic->onCardFlipped.Trigger(this);
}

std::shared_ptr<KVTTweenerBase> KVTCard::FlipToSide(Side side, bool animate, float delay,
                                                    float duration, float midYScale,
                                                    TweenEasing firstHalf, TweenEasing secondHalf,
                                                    bool force) {
    // A flip to the side already recorded is skipped unless forced, or unless an instant call has
    // to cut short a running animation. The skipped call returns the running second half, if there
    // is one.
    const bool run = side != sideShown || force || (!animate && animatingFlip);
    if (!run) return flipTweeners[1];
    // Recorded before any animation, so GetSideShown gives the new side while the card is still
    // turning.
    sideShown = side;
    if (animatingFlip) {
        for (auto& t : flipTweeners) {
            if (t) t->EndTween(true, false);
        }
        animatingFlip = false;
    }
    const Quaternion target = GetRotationForSide(side);
    if (!animate) {
        GetTransform().SetLocalRotation(target);
        RaiseCardFlipped();
        return flipTweeners[1];
    }
    // The halves run one after the other: with duration 0.23 and delay 0.1 the first starts at 0.1
    // and the second at 0.215, ending at 0.33.
    const float half = duration / 2.0f;
    // The card shrinks to a tenth of its width, and the rotation is switched at that narrowest
    // point, where the jump shows least.
    const Vector3 narrow(normalScale * 0.1f, normalScale * midYScale, 1.0f);
    Engine::Handle<KVTCard> self(this);
    auto first = UI::KVTScaleTweener::GetPooledTween(
        GetTransform().LocalScale(), narrow, &GetObject(), false, half, delay, firstHalf,
        [self, target] {
            if (KVTCard* c = self.Get()) c->GetTransform().SetLocalRotation(target);
        },
        KVTTweenerBase::PlayStyle::Once);
    auto second = UI::KVTScaleTweener::GetPooledTween(
        narrow, GetNormalScale(), &GetObject(), false, half, half + delay, secondHalf,
        [self] {
            if (KVTCard* c = self.Get()) {
                c->animatingFlip = false;
                c->RaiseCardFlipped();
            }
        },
        KVTTweenerBase::PlayStyle::Once);
    for (int i = 0; i < 2; ++i) {
        auto& tween = i == 0 ? first : second;
        KVTTweenerBase* raw = tween.get();
        // A slot is cleared only while it still holds this very tween; otherwise the late cleanup
        // of an old flip would drop the tween of a newer one. The plain pointer is used for
        // comparison alone and does not keep the tween alive from inside its own callback.
        tween->cleanupCallbacks.Add([self, i, raw](KVTTweenerBase&) {
            KVTCard* c = self.Get();
            if (c && c->flipTweeners[i].get() == raw) c->flipTweeners[i].reset();
        });
    }
    // Slots and flag are set before either tween starts, so callbacks find the new flip in place.
    flipTweeners[0] = first;
    flipTweeners[1] = second;
    animatingFlip = true;
    first->Start();
    second->Start();
    return flipTweeners[1];
}

// Shakes the card sideways, optionally lifted in front of its neighbours for that time. Tweens
// already on the card are removed first, so they do not compete with the shake for its position.
void KVTCard::DoInvalidMoveShake(bool bringToFront) {
    KVTCardStack* stack = myStack.Get();
    float belowZ = GetTransform().LocalPosition().z;
    int ownIndex = -1;
    if (stack != nullptr && !stack->IsEmpty()) {
        ownIndex = stack->GetCardIndex(*this);
        // Index 3 gives 2, while the bottom card, index 0, gives 0 and so is measured against
        // itself. The check for an empty stack keeps the upper bound from falling below zero.
        const int below = std::clamp(ownIndex - 1, 0, stack->Count() - 1);
        belowZ = stack->Item(below)->GetTransform().LocalPosition().z;
    }
    if (KVTTweenManager* tweens = KVTTweenManager::instance()) {
        tweens->RemoveTweenersForTarget(&GetObject(), true, true);
    }
    if (bringToFront) {
        Vector3 p = GetTransform().LocalPosition();
        // Smaller z is nearer the viewer. A card below at 7 gives 4.9 through the cap of 5, and
        // one at 3 gives 2.9.
        p.z = std::min(belowZ, SHAKE_CARD_Z) - 0.1f;
        GetTransform().SetLocalPosition(p);
    }
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    const float d = (ui && ui->isTablet()) ? SHAKE_DISTANCE_TABLET : SHAKE_DISTANCE_PHONE;
    Engine::Handle<KVTCard> self(this);
    // The distance follows the card's current scale: on a phone, a scale of 2 shakes by 0.15.
    auto shake = UI::KVTShakeTween::GetPooledTween(
        NUMBER_OF_TIMES_TO_SHAKE, Vector3(d * GetTransform().LocalScale().x, 0.0f, 0.0f),
        &GetObject(), SHAKE_DURATION, 0.0f, TweenEasing::Linear,
        [self, bringToFront] {
            KVTCard* c = self.Get();
            if (!bringToFront || c == nullptr) return;
            KVTCardStack* s = c->myStack.Get();
            if (s == nullptr) return;
            Vector3 p = c->GetTransform().LocalPosition();
            // The depth is asked of the stack at the end, as the card may have changed stack or
            // index during the shake. Only z is put back.
            p.z = s->GetPositionForCardIndex(s->GetCardIndex(*c)).z;
            c->GetTransform().SetLocalPosition(p);
        },
        KVTTweenerBase::PlayStyle::Once);
    shake->Start();
}

void KVTCard::StartHorizColorWipeAnimation(Color startColor, Color endColor, float duration,
                                           float delay) {
    horizColorWipeStartColor = startColor;
    horizColorWipeEndColor = endColor;
    horizColorWipeDuration = duration;
    // A negative start serves as the delay: the time must climb to zero before the colours begin
    // to change.
    horizColorWipeElapsed = -delay;
    horizColorWipeActive = true;
}

void KVTCard::StopHorizColorWipeAnimation(bool applyEndColor) {
    if (!horizColorWipeActive) return;
    horizColorWipeActive = false;
    if (applyEndColor) SetVertexColor(horizColorWipeEndColor);
}

// The left edge changes during the first half and the right edge during the second. With duration
// 1, a time of 0.25 gives left 0.5 and right 0, and 0.75 gives left 1 and right 0.5. The test on h
// avoids a division by zero.
void KVTCard::ApplyWipe() {
    const float h = horizColorWipeDuration / 2.0f;
    const float left = h > 0.0f ? std::clamp(horizColorWipeElapsed / h, 0.0f, 1.0f) : 1.0f;
    const float right = h > 0.0f ? std::clamp((horizColorWipeElapsed - h) / h, 0.0f, 1.0f) : 1.0f;
    const Color& a = horizColorWipeStartColor;
    const Color& b = horizColorWipeEndColor;
    SetVertexColorPerSide(a + (b - a) * left, a + (b - a) * right);
}

void KVTCard::DoUpdate(KVTTimeVals timeVals) {
    if (!horizColorWipeActive) return;
    horizColorWipeElapsed += timeVals.deltaGameTime();
    // Finishing through the stop call sets the exact end colour, however far the last step
    // overshot.
    if (horizColorWipeElapsed >= horizColorWipeDuration) {
        StopHorizColorWipeAnimation(true);
        return;
    }
    ApplyWipe();
}

// The positions are copied once, so a mesh edited in place is not noticed until SetCardGeometry
// drops the copy.
const std::vector<Vector3>* KVTCard::cachedVerts() {
    if (!_haveCachedVerts) {
        const Engine::Mesh* mesh = cardComponents.mesh();
        if (mesh == nullptr) return nullptr;
        _cachedVerts = mesh->Vertices();
        _haveCachedVerts = true;
    }
    return &_cachedVerts;
}

// Holds the colours last written through this card, not those read from the mesh. A new array, or
// one whose size no longer fits, starts as transparent black, which the colour getters return
// until something is set.
std::vector<Color>* KVTCard::cachedColors() {
    const Engine::Mesh* mesh = cardComponents.mesh();
    if (mesh == nullptr) return nullptr;
    if (_cachedVertColor.size() != static_cast<std::size_t>(mesh->VertexCount())) {
        _cachedVertColor.assign(static_cast<std::size_t>(mesh->VertexCount()), Color(0, 0, 0, 0));
    }
    return &_cachedVertColor;
}

// Vertices 0, 1, 4 and 5 form the left edge and 2, 3, 6 and 7 the right, over both faces. The
// bounds checks let a mesh with fewer vertices take the colours it has room for.
void KVTCard::SetVertexColorPerSide(Color left, Color right) {
    Engine::Mesh* mesh = cardComponents.mesh();
    std::vector<Color>* colours = cachedColors();
    if (mesh == nullptr || colours == nullptr) return;
    static constexpr int kLeft[] = {0, 1, 4, 5};
    static constexpr int kRight[] = {2, 3, 6, 7};
    for (int i : kLeft)
        if (i < static_cast<int>(colours->size())) (*colours)[i] = left;
    for (int i : kRight)
        if (i < static_cast<int>(colours->size())) (*colours)[i] = right;
    mesh->SetColors(*colours);
}

Color KVTCard::GetLeftVertexColor() {
    const auto* colours = cachedColors();
    return colours && !colours->empty() ? (*colours)[0] : Color(0, 0, 0, 0);
}

Color KVTCard::GetRightVertexColor() {
    const auto* colours = cachedColors();
    return colours && colours->size() > 2 ? (*colours)[2] : Color(0, 0, 0, 0);
}

void KVTCard::SetSelected(bool value) {
    if (value == selected) return;
    selected = value;
    UpdateVertexColors();
}

// Overwrites both edges, so colours left by a wipe are lost.
void KVTCard::UpdateVertexColors() {
    const float v = SELECTED_COLOR_VALUE;
    SetVertexColor(selected ? Color(v, v, v, 1.0f) : Color::White());
}

void KVTCard::SetShadowVertColor(Color colour) {
    Engine::Mesh* mesh = shadowComponents.mesh();
    if (mesh == nullptr) return;
    mesh->SetColors(std::vector<Color>(static_cast<std::size_t>(mesh->VertexCount()), colour));
}

bool KVTCard::GetVisibility() const {
    const Engine::MeshRenderer* r = cardComponents.renderer();
    return r != nullptr && r->IsEnabled();
}

void KVTCard::SetVisibility(bool visible, bool alsoShadow) {
    if (Engine::MeshRenderer* r = cardComponents.renderer()) r->SetEnabled(visible);
    if (alsoShadow) SetShadowVisibility(visible);
    // Raised on each call, even if the visibility did not change or there is no renderer.
    onVisibilityChanged.Trigger(visible);
}

void KVTCard::SetShadowVisibility(bool visible) {
    if (Engine::MeshRenderer* r = shadowComponents.renderer()) r->SetEnabled(visible);
}

void KVTCard::OverrideOrderInLayer(int order) {
    if (Engine::MeshRenderer* r = cardComponents.renderer()) r->SetSortingOrder(order);
    didOverrideSortingLayer = true;
}

// Tweens go first, because one moved to its end value would overwrite the scale and rotation
// restored after it. The position is not reset and stays where the tweens left it.
void KVTCard::CancelAllAnimations(bool tweenValueToEnd, bool callOnComplete) {
    if (KVTTweenManager* tweens = KVTTweenManager::instance()) {
        tweens->RemoveTweenersForTarget(&GetObject(), tweenValueToEnd, callOnComplete);
    }
    ResetScaleToNormal();
    // Cleared by hand, since the flip's own completion callback may not be called.
    animatingFlip = false;
    ResetRotation();
    StopHorizColorWipeAnimation(tweenValueToEnd);
    if (didOverrideSortingLayer) {
        if (Engine::MeshRenderer* r = cardComponents.renderer()) {
            r->SetSortingOrder(DEFAULT_CARD_ORDER_IN_LAYER);
        }
        didOverrideSortingLayer = false;
    }
    // Raised last, so listeners see the card already restored.
    onAnimationsCancelled.Trigger();
}

bool KVTCard::IsMoving() const {
    const KVTTweenManager* tweens = KVTTweenManager::instance();
    if (tweens == nullptr) return false;
    bool moving = false;
    tweens->VisitTweenersForTarget(&GetObject(), [&](KVTTweenerBase& t) {
        // The flag is reassigned for each tween visited, so the result relies on the visit ending
        // when true is returned.
        moving = !t.tweenCompleted() && dynamic_cast<UI::KVTPositionTweener*>(&t) != nullptr;
        return moving;
    });
    return moving;
}

// The first unfinished position tween of a fitting style decides: a Once tween rests at its
// target, a PingPongOnce tween returns to its start. With neither, the current position is the
// answer.
Vector3 KVTCard::GetLocalPositionAfterAnimationCompletes() const {
    Vector3 result = GetTransform().LocalPosition();
    const KVTTweenManager* tweens = KVTTweenManager::instance();
    if (tweens == nullptr) return result;
    tweens->VisitTweenersForTarget(&GetObject(), [&](KVTTweenerBase& t) {
        auto* p = dynamic_cast<UI::KVTPositionTweener*>(&t);
        if (p == nullptr || t.tweenCompleted()) return false;
        if (t.style == KVTTweenerBase::PlayStyle::Once) {
            result = p->to();
            return true;
        }
        if (t.style == KVTTweenerBase::PlayStyle::PingPongOnce) {
            result = p->from();
            return true;
        }
        return false;
    });
    return result;
}

// Takes vertex 0 as a corner of a quad centred on its origin: (-0.5, -0.7) at normal scale 2 gives
// 2 by 2.8. The normal scale is used so that a flip does not narrow the area. Without vertices the
// size is zero.
Engine::Rect KVTCard::GetHitRect() {
    float vx = 0.0f, vy = 0.0f;
    if (const auto* verts = cachedVerts(); verts && !verts->empty()) {
        vx = (*verts)[0].x;
        vy = (*verts)[0].y;
    }
    const float w = std::fabs(2.0f * vx) * normalScale;
    const float h = std::fabs(2.0f * vy) * normalScale;
    const Vector3 p = GetTransform().Position();
    return Engine::Rect(p.x - w / 2.0f, p.y - h / 2.0f, w, h);
}

// The vertex copy belongs to the old mesh and must go with it, or GetHitRect would keep the old
// size.
void KVTCard::SetCardGeometry(const KVTMeshComponents& components) {
    cardComponents = components;
    _cachedVerts.clear();
    _haveCachedVerts = false;
}

void KVTCard::CopyCard(KVTCard& source, KVTCard& target, bool makeMaterialCopies) {
    target.SetRankAndSuit(source.rank, source.suit);
    target.normalScale = source.normalScale;
    target.GetTransform().SetLocalScale(source.GetTransform().LocalScale());
    KVTMeshComponents::CopyMeshComponents(source.cardComponents, target.cardComponents,
                                          makeMaterialCopies);
    KVTMeshComponents::CopyMeshComponents(source.shadowComponents, target.shadowComponents,
                                          makeMaterialCopies);
    // The components were replaced directly, so this call serves to drop the target's stale vertex
    // copy.
    target.SetCardGeometry(target.cardComponents);
    // Not forced, so a target that already shows this side, with no flip running, is not turned;
    // otherwise it turns at once, using its own normal z angle, and the flip event is raised.
    target.FlipToSide(source.sideShown, false, 0.0f, FLIP_DURATION, 1.0f, TweenEasing::Linear,
                      TweenEasing::Linear, false);
}

}  // namespace KVT::Common
