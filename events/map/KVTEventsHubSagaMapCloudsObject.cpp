#include "events/map/KVTEventsHubSagaMapCloudsObject.h"

#include <initializer_list>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/map/KVTEventsHubSagaMapClouds.h"

namespace KVT::Events {
namespace {

Engine::Object& Part(Engine::World& world, Engine::Object& parent, const char* name,
                     const std::shared_ptr<const Engine::Texture>& picture, float w, float h,
                     int order) {
    auto& o = world.CreateObject(name, parent);
    auto& s = o.Add<Engine::SpriteRenderer>();
    if (picture)
        s.SetSprite(Engine::Sprite::FromTexture(picture, static_cast<float>(picture->Width())));
    s.SetSize({w, h});
    s.SetSortingOrder(order);
    return o;
}

// A curve through (time, value) keys with flat slopes at each: a smooth
// sway that rests a moment at each turn, and loops without a kink.
Engine::Anim::AnimationCurve Smooth(std::initializer_list<std::pair<float, float>> keys) {
    Engine::Anim::AnimationCurve curve;
    for (const auto& [t, v] : keys) curve.AddKey({t, v, 0.0f, 0.0f});
    return curve;
}

// The picture under a bank, which the idle drift moves.
Engine::SpriteRenderer* BankPicture(Engine::Object* bank) {
    if (!bank) return nullptr;
    auto* drift = bank->FindChild("Drift");
    return drift ? drift->Find<Engine::SpriteRenderer>() : nullptr;
}

}  // namespace

std::shared_ptr<const Engine::Anim::AnimationClip> KVTEventsHubSagaMapCloudsObject::IdleDriftClip(
    float period, float sway, float bob) {
    using Engine::Anim::AnimProperty;
    auto clip =
        std::make_shared<Engine::Anim::AnimationClip>(IDLE_CLIP, Engine::Anim::ClipWrap::Loop);
    const float p = period;
    // The left bank sways right and back, bobbing up first; the right bank
    // the mirror of it, bobbing down first.
    for (const float side : {1.0f, -1.0f}) {
        clip->AddTrack(side > 0 ? "LeftClouds/Drift" : "RightClouds/Drift",
                       AnimProperty::LocalPosition,
                       {Smooth({{0, 0}, {p / 2, side * sway}, {p, 0}}),
                        Smooth({{0, 0}, {p / 4, side * bob}, {p * 3 / 4, -side * bob}, {p, 0}}),
                        Smooth({{0, 0}, {p, 0}})});
    }
    clip->SetLength(p);
    return clip;
}

KVTEventsHubSagaMapCloudsObject& KVTEventsHubSagaMapCloudsObject::Create(Engine::World& world,
                                                                         Engine::Object& parent,
                                                                         const Pictures& pictures,
                                                                         int sortingOrder) {
    auto& object = world.CreateObject("Clouds", parent);
    auto& clouds = object.Add<KVTEventsHubSagaMapCloudsObject>();
    // The sky is one unit square, stretched by its scale; it hangs above
    // the banks' line, behind them.
    auto& sky = Part(world, object, "Sky", pictures.sky, 1, 1, sortingOrder - 1);
    // Each bank's place is its object's; its picture drifts under it.
    auto& left = world.CreateObject("LeftClouds", object);
    Part(world, left, "Drift", pictures.cloud, clouds.bankWidth, clouds.bankHeight, sortingOrder);
    auto& right = world.CreateObject("RightClouds", object);
    Part(world, right, "Drift", pictures.cloud, clouds.bankWidth, clouds.bankHeight, sortingOrder);
    clouds.animator = &object.Add<Engine::Anim::ClipAnimationComponent>();
    clouds.animator->playAutomatically = false;
    clouds.animator->Player().AddClip(IdleDriftClip(5.0f, 0.5f, 0.15f));
    clouds.skyParentTransform = Engine::Handle<Engine::Object>(&sky);
    clouds.leftCloudsParent = Engine::Handle<Engine::Object>(&left);
    clouds.rightCloudsParent = Engine::Handle<Engine::Object>(&right);
    object.SetActive(false);
    return clouds;
}

void KVTEventsHubSagaMapCloudsObject::Fade(Engine::Object* part, float alpha) {
    if (!part) return;
    auto* sprite = part->Find<Engine::SpriteRenderer>();
    if (!sprite) sprite = BankPicture(part);
    if (sprite) {
        Engine::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

void KVTEventsHubSagaMapCloudsObject::Follow(const KVTEventsHubSagaMapClouds* clouds) {
    Engine::Object& object = GetObject();
    const bool shown = clouds && clouds->active && !clouds->destroyed;
    object.SetActive(shown);
    if (!shown) return;
    // The idle clip plays while the clouds idle; the parting takes over
    // from it where it stands.
    auto& player = animator->Player();
    const bool idle = clouds->idlePlaying && !clouds->parting;
    if (idle && !player.IsPlaying(IDLE_CLIP))
        player.Play(IDLE_CLIP);
    else if (!idle && player.IsPlaying())
        player.Stop();
    object.GetTransform().SetLocalPosition({clouds->position.x, clouds->position.y, -2});
    const float part = clouds->partProgress();
    const float offset = bankOffset + (partedBankOffset - bankOffset) * part;
    const float alpha = 1.0f - part;
    if (auto* left = leftCloudsParent.Get()) {
        left->SetActive(clouds->leftCloudsParent);
        left->GetTransform().SetLocalPosition({-offset, bankLift, 0});
        Fade(left, alpha);
    }
    if (auto* right = rightCloudsParent.Get()) {
        right->SetActive(clouds->rightCloudsParent);
        right->GetTransform().SetLocalPosition({offset, bankLift, 0});
        Fade(right, alpha);
    }
    if (auto* sky = skyParentTransform.Get()) {
        const bool hasSky = clouds->skyWidth > 0 && clouds->skyHeight > 0;
        sky->SetActive(hasSky);
        // From the banks' middle upward, one view high.
        sky->GetTransform().SetLocalPosition({0, bankLift + clouds->skyHeight / 2, 0.1f});
        sky->GetTransform().SetLocalScale({clouds->skyWidth, clouds->skyHeight, 1});
        Fade(sky, alpha);
    }
}

}  // namespace KVT::Events
