#include "events/map/KVTEventsHubSagaMapCloudsObject.h"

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

}  // namespace

KVTEventsHubSagaMapCloudsObject& KVTEventsHubSagaMapCloudsObject::Create(Engine::World& world,
                                                                         Engine::Object& parent,
                                                                         const Pictures& pictures,
                                                                         int sortingOrder) {
    auto& object = world.CreateObject("Clouds", parent);
    auto& clouds = object.Add<KVTEventsHubSagaMapCloudsObject>();
    // The sky is one unit square, stretched by its scale; it hangs above
    // the banks' line, behind them.
    auto& sky = Part(world, object, "Sky", pictures.sky, 1, 1, sortingOrder - 1);
    auto& left = Part(world, object, "LeftClouds", pictures.cloud, clouds.bankWidth,
                      clouds.bankHeight, sortingOrder);
    auto& right = Part(world, object, "RightClouds", pictures.cloud, clouds.bankWidth,
                       clouds.bankHeight, sortingOrder);
    clouds.skyParentTransform = Engine::Handle<Engine::Object>(&sky);
    clouds.leftCloudsParent = Engine::Handle<Engine::Object>(&left);
    clouds.rightCloudsParent = Engine::Handle<Engine::Object>(&right);
    object.SetActive(false);
    return clouds;
}

void KVTEventsHubSagaMapCloudsObject::Fade(Engine::Object* part, float alpha) {
    if (!part) return;
    if (auto* sprite = part->Find<Engine::SpriteRenderer>()) {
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
