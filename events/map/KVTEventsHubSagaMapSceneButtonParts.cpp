/*
 * Makes the drawn parts of node buttons: the object a level marker stands at, and the souvenir
 * shop's tree of sprites. LoadFolder gathers pictures and clips into one record, which the shop's
 * constructor reads through its Look to build the parts and fill an animation component. After
 * that the shop's Sync does no more than turn the button's object.
 */
#include "events/map/KVTEventsHubSagaMapSceneButtonParts.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipField.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

// Looks for a markerPosition by trying five button types in turn. A button of none of these types
// is left alone, and so is one whose position is already bound, so a repeated call adds no second
// object.
void MakeMarkerPosition(Engine::World& world, Engine::Object& buttonObject,
                        KVTEventsHubSagaMapNodeButtonBase& button) {
    KVTSagaMapTransform* field = nullptr;
    // The pointer argument serves only to name the button type for the template. It is null and
    // never read.
    const auto take = [&field, &button]<typename Button>(Button*) {
        if (auto* b = dynamic_cast<Button*>(&button); b && !field) field = &b->markerPosition;
    };
    take(static_cast<KVTHolidayEventsSagaMapLevelNodeButton*>(nullptr));
    take(static_cast<KVTEventsHubSagaMapLevelNodeButtonBadge*>(nullptr));
    take(static_cast<KVTTravelEventsSagaMapBaseLevelNode*>(nullptr));
    take(static_cast<KVTTravelSouvenirEventsSagaMapBaseLevelNode*>(nullptr));
    take(static_cast<KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge*>(nullptr));
    if (!field || field->Get()) return;
    *field = KVTSagaMapTransform(&world.CreateObject("MarkerPosition", buttonObject));
}

namespace {

// Gives the clips of a file or none at all: if parsing fails or "clips" is absent, the exception
// is logged and the clips read so far are dropped, so a shop never gets half a set.
std::vector<KVTSagaMapClip> LoadClips(const std::string& path) {
    std::vector<KVTSagaMapClip> clips;
    // No file is no clips, as a missing picture is none.
    std::ifstream in(path);
    if (!in) return clips;
    try {
        const auto j = nlohmann::json::parse(in);
        Engine::FieldReadContext context(path, nullptr);
        for (const auto& entry : j.at("clips")) {
            std::shared_ptr<const Engine::Anim::AnimationClip> clip;
            Engine::Anim::ReadValue(entry, clip, context);
            // An entry that reads as no clip is skipped without failing the rest.
            if (clip) clips.push_back(std::move(clip));
        }
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(std::string("The shop clips do not read: ") + e.what());
        clips.clear();
    }
    return clips;
}

}  // namespace

KVTEventsHubSagaMapButtonPartSprites KVTEventsHubSagaMapButtonPartSprites::LoadFolder(
    const std::string& folder) {
    KVTEventsHubSagaMapButtonPartSprites s;
    const auto load = [&folder](const std::string& name) {
        return Engine::Texture::LoadFile(folder + "/eventsmap_" + name + ".png");
    };
    for (const char* name :
         {"badge_star", "badge_fill", "badge_locked", "badge_border", "badge_shadow"})
        s.badges.emplace_back(name, load(name));
    s.shopBody = load("shop_body");
    s.shopDoor = load("shop_door");
    s.shopAwning = load("shop_awning");
    s.shopSign = load("shop_sign");
    s.shopCoin = load("shop_coin");
    s.shopShadow = load("badge_shadow");
    s.shopClips = LoadClips(folder + "/eventsmap_shop_clips.json");
    return s;
}

// The souvenir shop.

KVTEventsHubSagaMapShopNodeObjects::KVTEventsHubSagaMapShopNodeObjects(Engine::World& world,
                                                                       Engine::Object& button,
                                                                       const Look& look)
    : button_(&button), root_(&world.CreateObject("Shop", button)) {
    // The look must carry sprites, as the pointer is used unchecked. It is needed only during
    // construction.
    const auto& art = *look.sprites;
    const auto part = [&world](Engine::Object& parent, const char* name, Engine::Vector3 at,
                               const KVTSagaMapTexture& picture, float w, float h, int order) {
        auto& o = world.CreateObject(name, parent);
        o.GetTransform().SetLocalPosition(at);
        AddSpritePart(o, picture, w, h, order);
        return &o;
    };
    const float w = WIDTH;
    // Sizes are multiples of the body's width: at 1.2 the shadow is 1.26 by 0.384 units and the
    // body 1.2 by 0.9. The clips find these objects by path, so a changed name or parent must be
    // matched in the clips.
    part(*root_, "Shadow", {0, -0.52f, 0}, art.shopShadow, w * 1.05f, w * 0.32f, look.shadowOrder);
    auto* body = part(*root_, "Body", {0, -0.12f, 0}, art.shopBody, w, w * 0.75f, look.bodyOrder);
    body_ = body->Find<Engine::SpriteRenderer>();
    // The door swings on its hinge: the panel hangs right of it.
    auto& hinge = world.CreateObject("Door", *body);
    hinge.GetTransform().SetLocalPosition({-0.15f, -0.2f, 0});
    // The panel's offset cancels the hinge's, so the closed door is centred on the body. Being 0.3
    // wide, it has its left edge exactly on the hinge.
    part(hinge, "DoorPanel", {0.15f, 0, 0}, art.shopDoor, 0.3f, 0.5f, look.doorOrder);
    part(*body, "Awning", {0, 0.42f, 0}, art.shopAwning, w * 1.17f, w * 0.38f, look.awningOrder);
    part(*body, "Sign", {0, 0.78f, 0}, art.shopSign, 0.45f, 0.45f, look.signOrder);
    auto& coins = world.CreateObject("Coins", *root_);
    for (int i = 0; i < COINS; ++i) {
        auto* coin = part(coins, ("Coin" + std::to_string(i)).c_str(), {0, -0.3f, 0}, art.shopCoin,
                          0.32f, 0.32f, look.coinOrder);
        // Zero scale hides a coin while its object stays active, so a clip can bring it out by
        // scale alone.
        coin->GetTransform().SetLocalScale({0, 0, 0});
    }
    // The shop's clip tweens pose the component: the world must not step
    // it as well.
    animation_ = &root_->Add<Engine::Anim::ClipAnimationComponent>();
    animation_->playAutomatically = false;
    animation_->SetEnabled(false);
    for (const auto& clip : art.shopClips) animation_->Player().AddClip(clip);
}

void KVTEventsHubSagaMapShopNodeObjects::Sync(
    const KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge& shop) {
    // The turn is the button's own, on its object.
    if (shop.yRotation != facing_) {
        facing_ = shop.yRotation;
        button_->GetTransform().SetLocalEulerAngles({0, facing_, 0});
    }
}

}  // namespace KVT::Events
