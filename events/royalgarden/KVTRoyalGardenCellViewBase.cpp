/*
 * Runs the shared life of a garden cell view: it builds sprite layers from a template, tracks one
 * current tween and resets the view when it is cancelled or pooled. MakeCurrent stores a tween and
 * arranges for it to be dropped at clean-up, while CancelCurrentStateTween ends it early and lets
 * the derived view restore its look. Static helpers pose clips and find the garden through the
 * screen and events manager singletons, either of which may be absent.
 */
#include "events/royalgarden/KVTRoyalGardenCellViewBase.h"

#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "events/royalgarden/KVTRoyalGardenBoardView.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "foundations/util/KVTUtil.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::Events::RoyalGarden {

// A null template becomes an empty one, so template_ can be dereferenced without a check and its
// layer lookups find nothing.
KVTRoyalGardenCellViewBase::KVTRoyalGardenCellViewBase(
    std::shared_ptr<const KVTRoyalGardenCellTemplate> viewTemplate, SpriteSource sprites)
    : template_(viewTemplate ? std::move(viewTemplate)
                             : std::make_shared<const KVTRoyalGardenCellTemplate>()),
      sprites_(std::move(sprites)) {}

bool KVTRoyalGardenCellViewBase::InCompletedGardenMode() {
    auto* screen = KVTRoyalGardenScreen::instance();
    return KVTRoyalGardenBoardView::instance() && screen && !screen->isViewingActiveGarden;
}

// The result does not own the garden: use it at once rather than keeping it, as it lasts only
// while something else holds the data.
const KVTRoyalGardenMiniGameData* KVTRoyalGardenCellViewBase::ActiveGarden() {
    auto* m = KVTRoyalGardenEventsManager::instance();
    auto e = m ? m->activeEvent() : nullptr;
    return e ? e->gardenGameData.get() : nullptr;
}

// The active event's garden stands in only when there is no screen; with a screen, its answer is
// returned as it is.
const KVTRoyalGardenMiniGameData* KVTRoyalGardenCellViewBase::ShownGarden() {
    auto* screen = KVTRoyalGardenScreen::instance();
    return screen ? screen->GetCurrentlyShownGarden() : ActiveGarden();
}

void KVTRoyalGardenCellViewBase::PlayRandomHook(const std::vector<std::string>& hooks) {
    auto* m = KVTRoyalGardenEventsManager::instance();
    if (!m || hooks.empty()) return;
    const int i = Common::KVTUtil::GetRandomIndex(static_cast<int>(hooks.size()));
    m->gardenServices.PlaySound(hooks[static_cast<std::size_t>(i)]);
}

bool KVTRoyalGardenCellViewBase::ObjectExists() const {
    return IsAlive() && !GetObject().IsDestroyPending();
}

void KVTRoyalGardenCellViewBase::CancelCurrentStateTween() {
    // The member is emptied before EndTween runs, so a callback fired from it finds no current
    // tween and cannot end the same one twice.
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, true);
    if (ObjectExists()) ResetVisualState();
}

// StopAllAnimations cancels the tween by default, so the second cancel then finds none and just
// resets the look again. It matters for an override that stops its animations without cancelling.
void KVTRoyalGardenCellViewBase::ReturnToPool() {
    if (sourcePool_) sourcePool_->Return(this);
    StopAllAnimations();
    CancelCurrentStateTween();
    OnReturnedToPool();
}

void KVTRoyalGardenCellViewBase::SampleAnimationClipState(Animation* animation, const Clip& clip,
                                                          const AnimationStateAction& modify,
                                                          bool playAfterSample) {
    if (!modify || !animation || !clip) return;
    auto& player = animation->Player();
    player.Stop();
    player.SetDefaultClip(clip);
    // The state is looked up by the clip's name. If there is none, the player stays stopped with
    // its new default clip and no pose is written.
    auto* state = player.FindState(clip->Name());
    if (!state) return;
    modify(*state);
    // Set after modify, so whatever modify did to weight or enabled is overwritten. The state is
    // enabled for the Sample call, then left as playAfterSample says.
    state->weight = 1.0f;
    state->enabled = true;
    animation->Sample();
    state->enabled = playAfterSample;
}

void KVTRoyalGardenCellViewBase::SampleNormalizedTime(Animation* animation, const Clip& clip,
                                                      float t, bool playAfterSample) {
    SampleAnimationClipState(
        animation, clip,
        [t](Engine::Anim::ClipPlayer::State& state) { state.SetNormalizedTime(t); },
        playAfterSample);
}

KVTRoyalGardenCellViewBase::Tween KVTRoyalGardenCellViewBase::ClipTween(Animation* animation,
                                                                        const Clip& clip,
                                                                        float delay) {
    if (!animation || !clip) return nullptr;
    return KVT::UI::KVTClipAnimationTweener::GetPooledTween(animation, clip, delay);
}

// Replaces the previous tween without ending it, so cancel first if it must stop. A null tween, as
// ClipTween may give, just leaves the view with no current one.
void KVTRoyalGardenCellViewBase::MakeCurrent(const Tween& tween) {
    currentStateTweener_ = tween;
    if (!tween) return;
    // Pooled tweeners are reused once cleaned up: the view lets go of one
    // that still stands as its current tween then.
    Engine::Handle<KVTRoyalGardenCellViewBase> self(this);
    // The address is compared because a newer tween may have taken over: if A was replaced by B,
    // the clean-up of A leaves B in place.
    tween->cleanupCallbacks.Add([self](KVT::UI::KVTTweenerBase& t) {
        if (auto* v = self.Get(); v && v->currentStateTweener_.get() == &t)
            v->currentStateTweener_.reset();
    });
}

Engine::Object& KVTRoyalGardenCellViewBase::BuildSpriteNode(
    Engine::Object& parent, const std::string& name, const KVTRoyalGardenLayerTemplate& layer) {
    Engine::Object& o = parent.GetWorld().CreateObject(name, parent);
    o.SetLayer(parent.Layer());
    o.GetTransform().SetLocalPosition(layer.position);
    o.GetTransform().SetLocalScale({layer.scale, layer.scale, 1.0f});
    auto& r = o.Add<Engine::SpriteRenderer>();
    // Without a sprite source, the node is still built but has no sprite.
    r.SetSprite(sprites_ ? sprites_(layer.sprite) : std::nullopt);
    r.SetSortingOrder(layer.sortingOrder);
    return o;
}

// The template's position and scale go to the "Art" child, and the container keeps its default
// transform. A null result can be passed straight to AddAnimation, SetShown and Shown.
Engine::Object* KVTRoyalGardenCellViewBase::BuildLayer(const std::string& layer,
                                                       const std::string& nodeName) {
    const auto* t = template_->Layer(layer);
    if (!t) return nullptr;
    Engine::Object& root = GetObject();
    Engine::Object& container = root.GetWorld().CreateObject("[" + nodeName + "]", root);
    container.SetLayer(root.Layer());
    KVTRoyalGardenLayerTemplate art = *t;
    BuildSpriteNode(container, "Art", art);
    return &container;
}

KVTRoyalGardenCellViewBase::Animation* KVTRoyalGardenCellViewBase::AddAnimation(
    Engine::Object* layer) {
    if (!layer) return nullptr;
    auto& a = layer->Add<Engine::Anim::ClipAnimationComponent>();
    // Clips are driven by tweeners or by sampling, so the component must not start one by itself.
    a.playAutomatically = false;
    return &a;
}

void KVTRoyalGardenCellViewBase::SetShown(Engine::Object* layer, bool shown) {
    if (layer) layer->SetActive(shown);
}

bool KVTRoyalGardenCellViewBase::Shown(const Engine::Object* layer) {
    return layer && layer->IsActiveSelf();
}

}  // namespace KVT::Events::RoyalGarden
