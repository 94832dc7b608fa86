/*
 * Builds the lock's objects under a node button and tints them while it opens. Make creates the
 * tree with its pictures and gives it an animation component that holds the opening clip but is
 * switched off, so the pose changes only when someone sets the clip's time and samples it. Sync
 * reads that same time back through ClipProgress and derives the fade from it, so it belongs after
 * the clip's step in a frame.
 */
#include "events/sagamap/KVTSagaMapLockObjects.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace KVT::SagaMap {

Engine::SpriteRenderer& AddSpritePart(Engine::Object& o, const KVTSagaMapTexture& picture, float w,
                                      float h, int order) {
    auto& s = o.Add<Engine::SpriteRenderer>();
    SetSpritePicture(s, picture, w, h);
    s.SetSortingOrder(order);
    return s;
}

void SetSpritePicture(Engine::SpriteRenderer& renderer, const KVTSagaMapTexture& picture, float w,
                      float h) {
    if (picture)
        renderer.SetSprite(
            Engine::Sprite::FromTexture(picture, static_cast<float>(picture->Width())));
    else
        renderer.SetSprite(std::nullopt);
    // The size is set with or without a picture, so a part that has none yet already has its
    // measures.
    renderer.SetSize({w, h});
}

// The lock.

KVTSagaMapLockObjects KVTSagaMapLockObjects::Make(Engine::World& world, Engine::Object& button,
                                                  const Look& look) {
    KVTSagaMapLockObjects l;
    l.parent = &world.CreateObject("LockParent", button);
    l.shackle = &world.CreateObject("LockShackle", *l.parent);
    l.shackle->GetTransform().SetLocalPosition({0, 0.12f, 0});
    l.shackleSprite = &AddSpritePart(*l.shackle, look.shackle, 0.36f, 0.36f, look.shackleOrder);
    auto& body = world.CreateObject("LockBody", *l.parent);
    body.GetTransform().SetLocalPosition({0, -0.09f, 0});
    l.body = &AddSpritePart(body, look.body, 0.5f, 0.42f, look.bodyOrder);
    // The button plays the clip on the map's clock: the world must not
    // step the component as well.
    l.animation = &l.parent->Add<Engine::Anim::ClipAnimationComponent>();
    l.animation->playAutomatically = false;
    l.animation->SetEnabled(false);
    l.clip = MakeOpeningClip();
    // PlayLockOpening prefers the component's default clip to the one it is given, while Sync
    // measures progress on l.clip, so the two must stay the same clip.
    l.animation->Player().SetDefaultClip(l.clip);
    return l;
}

KVTSagaMapClip KVTSagaMapLockObjects::MakeOpeningClip() {
    using Engine::Anim::AnimationCurve;
    using Engine::Anim::AnimProperty;
    const float t = OPENING_LENGTH;
    auto clip = std::make_shared<Engine::Anim::AnimationClip>("anim_lock_opening");
    const auto line = [t](float from, float to) { return AnimationCurve::Linear(0, from, t, to); };
    // The empty path poses the object that carries the component, LockParent; the other tracks
    // find their object by the name Make gave it.
    clip->AddTrack("", AnimProperty::LocalScale, {line(1, 1.15f), line(1, 1.15f), line(1, 1)});
    // The lift starts at Make's rest height of 0.12, so the shackle doesn't jump when the clip
    // begins.
    clip->AddTrack("LockShackle", AnimProperty::LocalPosition,
                   {line(0, 0.07f), line(0.12f, 0.28f), line(0, 0)});
    clip->AddTrack("LockShackle", AnimProperty::LocalEulerAngles,
                   {line(0, 0), line(0, 0), line(0, -30.0f)});
    clip->SetLength(t);
    return clip;
}

void KVTSagaMapLockObjects::Sync(bool shown, const std::vector<KVTSagaMapSpritePart>& colours) {
    if (!shown) return;
    const Engine::Color bodyColour =
        colours.empty() ? Engine::Color::White() : colours.front().color;
    const Engine::Color shackleColour = colours.empty() ? bodyColour : colours.back().color;
    const float f = ClipProgress(animation, clip);
    // Opaque for the first 0.7 of the clip, then down to nothing: at f = 0.85 the fade is 1 - 0.15
    // / 0.3 = 0.5. A clip with no state reports 0 and stays opaque.
    const float fade = f < 0.7f ? 1.0f : 1.0f - (f - 0.7f) / 0.3f;
    const auto faded = [fade](Engine::Color c) { return Engine::Color(c.r, c.g, c.b, c.a * fade); };
    body->SetColor(faded(bodyColour));
    shackleSprite->SetColor(faded(shackleColour));
}

}  // namespace KVT::SagaMap
