/*
 * Runs the card effects on the table and fades the pile backgrounds. Every outside fact, such as
 * the camera rectangle, templates and scales, comes through the hooks in context, most of which
 * may be unset. Each effect lives in the world under its card or pile, while this object keeps
 * just a handle, so a Play method consults or replaces that handle and a Stop method clears it.
 * The two card effects share PlaceOnCard for turn, size and layer. The joker flash also has a
 * timer whose completion calls back into this object.
 */
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTCardStackBackground.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace Rummy::UI {

namespace {
// fmod keeps the sign of its input, so negative turns are lifted by a full circle: -90 becomes
// 270, while 450 becomes 90.
float ZRotation0To360(const Engine::Object& card) {
    float z = std::fmod(card.GetTransform().EulerAngles().z, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

// The card's own scale on the table (1 when it has none).
float CardScale(const Engine::Object& card) {
    // The sign is dropped so that a mirrored card does not mirror the size. A scale of zero gives
    // 1, because callers divide by this result.
    const float lossy = std::abs(card.GetTransform().LossyScale().x);
    return lossy > 0.0f ? lossy : 1.0f;
}

// An unset scaler counts as 1, which leaves the caller's size or offset factor neutral.
float ValueFor(const std::function<float(Engine::Rect)>& pick, Engine::Rect rect) {
    return pick ? pick(rect) : 1.0f;
}
}  // namespace

// The timer's completion captures this object, so a pending timer must be taken out of the manager
// before the object goes.
RummyTableWidgets::~RummyTableWidgets() {
    if (jokerSwapDestroyTweener)
        if (auto* manager = KVT::UI::KVTTweenManager::instance())
            manager->RemoveTweener(jokerSwapDestroyTweener, false, false);
}

// [SECTION] effects

Engine::Object* RummyTableWidgets::CreateCardStackVFX(const Engine::ObjectTemplate& effectTemplate,
                                                      Engine::Object& parent) {
    return parent.GetWorld().Instantiate(effectTemplate, &parent);
}

// A call while the highlight is still due restarts it: the old effect is destroyed and a new one
// made. Outside the draw phase, or with the emote menu open, the call just removes it.
void RummyTableWidgets::PlayDrawDiscardStackVFXIfNeeded() {
    const bool due = context.isHumanDrawPhase && context.isHumanDrawPhase() &&
                     !(context.isEmoteMenuShowing && context.isEmoteMenuShowing());
    if (!due) {
        StopDrawDiscardStackVFXIfPossible();
        return;
    }
    StopDrawDiscardStackVFXIfPossible();
    if (context.drawDiscardStackVFX && context.decksBackground)
        _drawStackVFX = CreateCardStackVFX(*context.drawDiscardStackVFX, *context.decksBackground);
    // The new effect gets its size here. If none was made, the handle is empty and the refresh
    // returns at once.
    RefreshDeckVFXSizes();
}

// Only the scale of the existing effect changes, so this can be called after a change of camera
// size without restarting the highlight.
void RummyTableWidgets::RefreshDeckVFXSizes() {
    Engine::Object* effect = _drawStackVFX.Get();
    if (!effect) return;
    const Engine::Rect rect = context.cameraRect ? context.cameraRect() : Engine::Rect{};
    const float v = ValueFor(context.drawDiscardStackScaler, rect);
    effect->GetTransform().SetLocalScale({v, v, v});
}

void RummyTableWidgets::StopDrawDiscardStackVFXIfPossible() {
    if (Engine::Object* effect = _drawStackVFX.Get()) effect->GetWorld().Destroy(*effect);
    _drawStackVFX = nullptr;
}

// The effect becomes a child of the card and so moves with it. It is centred on the card and takes
// only the card's z turn, with x and y set to 0. The size goes on the first child, not on the
// effect itself. Returns null when nothing could be instantiated.
Engine::Object* RummyTableWidgets::PlaceOnCard(const Engine::ObjectTemplate& effectTemplate,
                                               Engine::Object& card, float scale) {
    Engine::Object* effect = CreateCardStackVFX(effectTemplate, card);
    if (!effect) return nullptr;
    effect->GetTransform().SetLocalPosition({0, 0, 0});
    effect->GetTransform().SetEulerAngles({0, 0, ZRotation0To360(card)});
    // The effect's size (camera width x the layout's scale) is a length on
    // the table. The effect hangs under the card, whose own scale (its size
    // on the screen) would multiply it, so it is taken back into the card's
    // units: the effect then keeps its size against the card at every
    // screen size.
    const Engine::Rect rect = context.cameraRect ? context.cameraRect() : Engine::Rect{};
    // With a camera width of 10, a scale of 0.2 and a card scale of 0.5, ws is 4, and the card's
    // own 0.5 brings it back to 2 on the table.
    const float ws = rect.width * scale / CardScale(card);
    if (effect->ChildCount() > 0) effect->Child(0).GetTransform().SetLocalScale({ws, ws, 0});
    effect->SetLayer(card.Layer());
    for (Engine::Object& child : effect->Children()) child.SetLayer(card.Layer());
    return effect;
}

void RummyTableWidgets::PlayLastCardInHandVFXIfNeeded() {
    // A sparkle already showing is left where it is, even if another card is now the last one.
    // Moving it takes a stop first, as in ResetLastCardInHandVFXFromRotation.
    if (_lastCardInHandVFX) return;
    Engine::Object* card = context.lastCardInHand ? context.lastCardInHand() : nullptr;
    if (!card) {
        StopLastCardInHandVFXIfPossible();
        return;
    }
    if (!context.lastCardVFX) return;
    const Engine::Rect rect = context.cameraRect ? context.cameraRect() : Engine::Rect{};
    _lastCardInHandVFX =
        PlaceOnCard(*context.lastCardVFX, *card, ValueFor(context.lastCardScale, rect));
    // The sound belongs to a sparkle that was really created, so a failed placement stays silent.
    if (_lastCardInHandVFX && context.playAudioHook)
        context.playAudioHook("lastCardSparkleShowSound");
}

void RummyTableWidgets::StopLastCardInHandVFXIfPossible() {
    // The handle is emptied before the fade begins, so a new sparkle can start while the old one
    // is still fading out.
    Engine::Object* effect = _lastCardInHandVFX.Get();
    _lastCardInHandVFX = nullptr;
    if (!effect) return;
    if (effect->ChildCount() > 0)
        if (auto* particles = effect->Child(0).Find<Engine::ParticleEmitter>()) particles->Stop();
    // The particles fade out before the effect goes, five seconds later.
    Engine::Handle<Engine::Object> late(effect);
    // The action captures a handle and not this object. It can therefore run after this object is
    // gone, and it does nothing if the effect has already disappeared.
    KVT::UI::KVTGenericTweener::WithAction(nullptr, 0.0f, 5.0f,
                                           KVT::UI::KVTTweenerBase::TweenEasing::Linear,
                                           [late] {
                                               if (auto* o = late.Get()) o->GetWorld().Destroy(*o);
                                           })
        ->Start();
}

// The stop must come first, since Play returns early while the handle is set. The new sparkle is
// sized for the current camera rectangle.
void RummyTableWidgets::ResetLastCardInHandVFXFromRotation() {
    StopLastCardInHandVFXIfPossible();
    PlayLastCardInHandVFXIfNeeded();
}

void RummyTableWidgets::PlayJokerSwapInHandVFX(Engine::Object* card) {
    // This check precedes the stop, so a call without a card or template leaves a running flash
    // alone.
    if (!card || !context.jokerSwapInHandVFX) return;
    StopJokerSwapInHandVFXIfPossible();
    const Engine::Rect rect = context.cameraRect ? context.cameraRect() : Engine::Rect{};
    Engine::Object* effect = PlaceOnCard(*context.jokerSwapInHandVFX, *card,
                                         ValueFor(context.jokerSwapInHandScale, rect));
    if (!effect) return;
    if (effect->ChildCount() > 0) {
        // The offset is in card widths on the table, taken into the card's
        // units like the size (PlaceOnCard).
        const float c = (context.cardWidth ? context.cardWidth() : 0.0f) / CardScale(*card);
        Engine::Transform& t = effect->Child(0).GetTransform();
        const Engine::Vector3 p = t.LocalPosition();
        t.SetLocalPosition({p.x + c * ValueFor(context.jokerSwapInHandXOffset, rect),
                            p.y + c * ValueFor(context.jokerSwapInHandYOffset, rect), p.z});
    }
    _jokerSwapInHandVFX = effect;
    // The per-step action is empty: the tweener serves as a timer, and its completion removes the
    // flash.
    jokerSwapDestroyTweener = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, context.jokerSwapLandVFXLifetime, 0.0f,
        KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [this] { StopJokerSwapInHandVFXIfPossible(); });
    // The limit is raised to the largest float so that it does not cut a long lifetime short.
    jokerSwapDestroyTweener->runtimeLimit = std::numeric_limits<float>::max();
    jokerSwapDestroyTweener->Start();
}

void RummyTableWidgets::StopJokerSwapInHandVFXIfPossible() {
    if (Engine::Object* effect = _jokerSwapInHandVFX.Get()) effect->GetWorld().Destroy(*effect);
    _jokerSwapInHandVFX = nullptr;
    // The timer goes together with the flash. Left running, it would destroy a later flash before
    // its time.
    if (jokerSwapDestroyTweener) {
        if (auto* manager = KVT::UI::KVTTweenManager::instance())
            manager->RemoveTweener(jokerSwapDestroyTweener, false, false);
        jokerSwapDestroyTweener.reset();
    }
}

// [SECTION] backgrounds and coordinates

void RummyTableWidgets::FadeCardStack(const std::shared_ptr<Engine::Mesh>& mesh, bool fadeIn) {
    if (!mesh) return;
    const auto& colours = mesh->Colors();
    // The fade starts from the last vertex's present colour, so reversing a fade halfway continues
    // from there. A mesh without colours counts as opaque white.
    const Engine::Color from = colours.empty() ? Engine::Color{1, 1, 1, 1} : colours.back();
    const Engine::Color to = fadeIn ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0};
    KVT::UI::KVTVertexColorTweener::GetPooledTween(from, to, mesh, 0.25f)->Start();
}

void RummyTableWidgets::FadeCardStack(const KVT::Common::KVTCardStack& stack, bool fadeIn) {
    // The stack makes its background on first use; a fade makes none.
    for (const Engine::Object& child : stack.GetObject().Children()) {
        // Each step may find nothing: a child need not be a background, and a background may lack
        // a filter or mesh. Such children are skipped.
        const auto* bg = child.Find<KVT::Common::KVTCardStackBackground>();
        const Engine::MeshFilter* filter = bg ? bg->meshComponents().filter() : nullptr;
        if (filter && filter->SharedMesh()) FadeCardStack(filter->SharedMesh(), fadeIn);
    }
}

void RummyTableWidgets::FadeHandPileBackgrounds(bool fadeIn) {
    if (!context.handPileBackgroundMeshes) return;
    for (const auto& mesh : context.handPileBackgroundMeshes()) FadeCardStack(mesh, fadeIn);
}

Engine::Vector2 RummyTableWidgets::ViewportToWorldPoint(Engine::Vector2 p, float screenWidth,
                                                        float screenHeight, bool portrait) {
    // One size divides the other below, so an empty screen gives the origin.
    if (screenWidth <= 0 || screenHeight <= 0) return {0, 0};
    if (portrait)
        return {p.x * UI_REFERENCE_SIDE, p.y * UI_REFERENCE_SIDE * screenHeight / screenWidth};
    // The shorter side spans 1024 units and the longer one grows with the aspect. At 2000 x 1000
    // in landscape, (0.5, 0.5) becomes (1024, 512); at 1000 x 2000 in portrait it becomes (512,
    // 1024). The flag must agree with the sizes, as it alone picks the branch.
    return {p.x * UI_REFERENCE_SIDE * screenWidth / screenHeight, p.y * UI_REFERENCE_SIDE};
}

Engine::Vector2 RummyTableWidgets::ConvertFromPlayfieldToUISpace(const Engine::Rect* cameraRect,
                                                                 Engine::Vector2 v,
                                                                 float screenWidth,
                                                                 float screenHeight,
                                                                 bool portrait) {
    if (!cameraRect || cameraRect->width == 0 || cameraRect->height == 0) return {0, 0};
    // Dividing by half the camera's size makes a vector of half its width equal to 1. With a 10 x
    // 20 camera, (2.5, 5) becomes (0.5, 0.5) before the conversion to UI units.
    return ViewportToWorldPoint({v.x / (cameraRect->width / 2), v.y / (cameraRect->height / 2)},
                                screenWidth, screenHeight, portrait);
}

}  // namespace Rummy::UI
