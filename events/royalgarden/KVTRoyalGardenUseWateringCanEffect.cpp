/*
 * Supplies and plays the watering can effect from a pool kept in static storage. A fetch builds
 * the pool in the live board's world if there is none there, then hands out an inactive effect.
 * PlayEffect places and shows it and starts its clip, and the clip's clean-up leads to Finish,
 * which tells the board, hides the effect, runs the caller's completion and gives the effect back.
 * The flag isEffectInPool follows each effect through this round and keeps it from being returned
 * twice.
 */
#include "events/royalgarden/KVTRoyalGardenUseWateringCanEffect.h"

#include <utility>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "events/royalgarden/KVTRoyalGardenBoardView.h"
#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::Events::RoyalGarden {
namespace {

using Effect = KVTRoyalGardenUseWateringCanEffect;

// The pool and the scene object its items hang under belong together: the object's handle tells
// whether the pool's world still exists, and CreatePool replaces both.
struct SharedPool {
    Effect::Pool pool;
    Engine::Handle<Engine::Object> object;
};

// The static is built on first call and outlives any single world, which is why the object is held
// by handle and checked before use.
SharedPool& Shared() {
    static SharedPool shared;
    return shared;
}

// The pool made in the live board's world; items are effects built from the
// garden definition's template under the pool's object.
void CreatePool(KVTRoyalGardenBoardView& board) {
    auto& shared = Shared();
    // An earlier pool is emptied first; items of a world already gone went
    // with it.
    if (shared.object.Get()) shared.pool.Clear();
    Engine::Object& cells = board.cellsParentTransform();
    // The pool object takes the layer of the board's cells and passes it on to each effect and its
    // art, so all of them are on the same layer.
    Engine::Object& o = cells.GetWorld().CreateObject("[Effect Pool]");
    o.GetTransform().SetPosition({0, 0, 0});
    o.SetLayer(cells.Layer());
    // The names come from the effect type's own properties.
    const Effect probe;
    // With the name "Effect" the pool object becomes "[Effect Pool]", and its items go from "[New
    // Effect]" to "[Fetched Effect]" and "[Pooled Effect]". The probe is a plain Effect, so an
    // override in a derived class is not consulted here.
    const std::string name = probe.effectName();
    const std::int32_t count = probe.initialPoolCount();
    o.SetName("[" + name + " Pool]");
    shared.object = Engine::Handle<Engine::Object>(&o);
    const auto tpl = board.LoadTemplate(Effect::GetEffectPrefab());
    const auto sprites = board.spriteSource();
    Engine::Handle<Engine::Object> parent(&o);
    shared.pool.Init(
        [parent, tpl, sprites, name]() -> Effect* {
            Engine::Object* p = parent.Get();
            // Once the pool's object has gone with its world, there is nowhere to build an effect,
            // so none is made.
            if (!p) return nullptr;
            Engine::Object& e = p->GetWorld().CreateObject("[New " + name + "]", *p);
            e.SetLayer(p->Layer());
            auto& effect = e.Add<Effect>();
            if (const auto* layer = tpl->Layer("effect")) {
                Engine::Object& art = e.GetWorld().CreateObject("Art", e);
                art.SetLayer(e.Layer());
                art.GetTransform().SetLocalPosition(layer->position);
                art.GetTransform().SetLocalScale({layer->scale, layer->scale, 1.0f});
                auto& r = art.Add<Engine::SpriteRenderer>();
                r.SetSprite(sprites ? sprites(layer->sprite) : std::nullopt);
                r.SetSortingOrder(layer->sortingOrder);
            }
            auto& a = e.Add<Engine::Anim::ClipAnimationComponent>();
            // The clip must not start by itself when the object is activated; PlayEffect drives it
            // through a tween.
            a.playAutomatically = false;
            effect.animationComponent = &a;
            effect.useAnimation = tpl->ClipFor("useAnimation");
            // A new effect starts in the pooled state, flagged and inactive, just as the return
            // hook below leaves it.
            effect.isEffectInPool = true;
            e.SetActive(false);
            return &effect;
        },
        [](Effect*& e) {
            if (e && e->IsAlive()) e->GetWorld().Destroy(e->GetObject());
        },
        [name](Effect*& e) {
            if (!e || !e->IsAlive()) return;
            e->GetObject().SetName("[Fetched " + name + "]");
            // Fetching only clears the flag; the object stays inactive until PlayEffect has placed
            // it.
            e->isEffectInPool = false;
        },
        [parent, name](Effect*& e) {
            if (!e || !e->IsAlive()) return;
            Engine::Object& o = e->GetObject();
            o.SetName("[Pooled " + name + "]");
            o.SetActive(false);
            // Goes back under the pool's object, wherever it was attached while in use.
            if (Engine::Object* p = parent.Get()) o.SetParent(p, false);
            e->isEffectInPool = true;
        });
    // Has to follow Init, which supplies the function that builds the items.
    shared.pool.Prepopulate(count);
}

}  // namespace

Engine::Object* Effect::poolObject() {
    return Shared().object.Get();
}

Effect::Pool& Effect::effectPool() {
    return Shared().pool;
}

std::string Effect::GetEffectPrefab() {
    const auto* d = KVTRoyalGardenDefinition::instance();
    return d ? d->useWateringCanEffect() : std::string();
}

Effect* Effect::FetchEffectInstance() {
    auto* board = KVTRoyalGardenBoardView::instance();
    if (!board) return nullptr;
    auto& shared = Shared();
    Engine::Object* o = shared.object.Get();
    // A pool whose object is alive but in another world is replaced too, so that an effect is
    // never played in a world other than the board's.
    if (!o || &o->GetWorld() != &board->cellsParentTransform().GetWorld()) CreatePool(*board);
    // Skip items whose objects went with their world.
    for (;;) {
        Effect* e = shared.pool.Fetch();
        if (!e) return nullptr;
        if (e->IsAlive()) return e;
    }
}

void Effect::PlayEffect(Engine::Vector3 position, std::function<void()> onComplete) {
    GetTransform().SetPosition(position);
    GetObject().SetActive(true);
    // Without a clip or an animation component there is no tween. Finish then runs at once, so
    // onComplete is called before PlayEffect returns.
    animTweener = useAnimation && animationComponent
                      ? KVT::UI::KVTClipAnimationTweener::GetPooledTween(animationComponent,
                                                                         useAnimation, 0.0f)
                      : nullptr;
    if (!animTweener) {
        Finish(onComplete);
        return;
    }
    // The callback holds a handle, not a bare pointer, because the effect may be destroyed while
    // its clip still runs.
    Engine::Handle<Effect> self(this);
    animTweener->cleanupCallbacks.Add(
        [self, onComplete = std::move(onComplete)](KVT::UI::KVTTweenerBase&) {
            if (auto* e = self.Get()) e->Finish(onComplete);
        });
    animTweener->Start();
}

void Effect::Finish(const std::function<void()>& onComplete) {
    // The order matters: the effect goes back only after onComplete, so a completion that fetches
    // another effect cannot be handed this one. The tween is dropped last, after which EndEffect
    // has nothing to end.
    if (auto* board = KVTRoyalGardenBoardView::instance()) board->WateringCanEffectFinished(this);
    GetObject().SetActive(false);
    if (onComplete) onComplete();
    ReturnToPool();
    animTweener.reset();
}

void Effect::EndEffect() {
    if (animTweener) animTweener->EndTween(true, true);
}

void Effect::ReturnToPool() {
    // The pool's return hook sets the flag, so a second call, for instance from onComplete before
    // Finish makes its own, does nothing.
    if (!isEffectInPool) Shared().pool.Return(this);
}

}  // namespace KVT::Events::RoyalGarden
