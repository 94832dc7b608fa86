/*
 * Keeps four sprite renderers under one root object and makes them match whichever background
 * model is passed to Sync. The first Sync for a given background goes through Bind, which settles
 * on one of three looks, chooses the pair of renderers to show and writes into the model what it
 * lacks: renderers for a holiday background, sprite names and sizes for a travel one. Later calls
 * copy just the active flag, the depth and the scale, tiling or colours that the look needs. The
 * bound background and the travel sprites are held as raw pointers into the caller's object.
 */
#include "events/map/KVTEventsHubSagaMapSceneBackground.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"

namespace KVT::Events {
namespace {

// The vignette stands just before the picture it darkens.
constexpr float kVignetteZ = -1.0f;

// A null picture still yields an object and a renderer, just without a sprite, so the constructor
// can store the result without checking. The object starts inactive and stays so until Bind picks
// a look.
Engine::SpriteRenderer& MakeSprite(Engine::World& world, Engine::Object& parent, const char* name,
                                   const KVTEventsHubSagaMapSceneBackground::Picture& picture,
                                   int order) {
    auto& o = world.CreateObject(name, parent);
    auto& s = o.Add<Engine::SpriteRenderer>();
    // One unit wide, as tall as the picture's shape.
    if (picture)
        s.SetSprite(Engine::Sprite::FromTexture(picture, static_cast<float>(picture->Width())));
    s.SetSortingOrder(order);
    o.SetActive(false);
    return s;
}

// A travel background's sprite before it has one: the template's picture,
// whose size the cover scale needs.
void NameSprite(KVTSagaMapCoverSprite& sprite, const char* name,
                const KVTEventsHubSagaMapSceneBackground::Picture& picture) {
    // A sprite that already has a name keeps its own sizes. Without a picture the name stays
    // empty, and Follow then hides the renderer.
    if (!sprite.sprite.empty() || !picture) return;
    sprite.sprite = name;
    sprite.pixelWidth = static_cast<float>(picture->Width());
    sprite.pixelHeight = static_cast<float>(picture->Height());
    // Pixels per unit equal the width here as in MakeSprite, so the model's size agrees with the
    // drawn one: 800 by 600 pixels come to 1 by 0.75 units in both.
    sprite.pixelsPerUnit = static_cast<float>(picture->Width());
}

}  // namespace

KVTEventsHubSagaMapSceneBackground::KVTEventsHubSagaMapSceneBackground(Engine::World& world,
                                                                       Engine::Object& parent,
                                                                       Pictures pictures,
                                                                       PictureNamed pictureNamed,
                                                                       int order)
    : pictures_(std::move(pictures)), pictureNamed_(std::move(pictureNamed)) {
    root_ = &world.CreateObject("SagaMapBackground", parent);
    picture_ = &MakeSprite(world, *root_, "Background", pictures_.holiday, order);
    // The vignette and the gradient share one sorting order, as do the picture and the base. They
    // don't compete, because Bind shows either the first pair or the second.
    vignette_ = &MakeSprite(world, *root_, "BackgroundVignette", pictures_.vignette, order + 1);
    vignette_->GetObject().GetTransform().SetLocalPosition({0, 0, kVignetteZ});
    base_ = &MakeSprite(world, *root_, "BackgroundBase", pictures_.base, order);
    gradient_ = &MakeSprite(world, *root_, "BackgroundGradient", pictures_.gradient, order + 1);
}

void KVTEventsHubSagaMapSceneBackground::Bind(KVTEventsHubSagaMapBackground& background,
                                              const KVTEventsHubSagaMapConfigData* config) {
    bound_ = &background;
    // These point into the background bound before, so they are dropped ahead of the type tests. A
    // non-null travelBase_ further down therefore means that this background is a travel kind.
    travelBase_ = travelGradient_ = nullptr;
    look_ = Look::Plain;
    if (auto* holiday = dynamic_cast<KVTHolidayEventsSagaMapBackground*>(&background)) {
        look_ = Look::Holiday;
        BindHoliday(*holiday, config);
    } else if (auto* travel = dynamic_cast<KVTTravelEventsSagaMapBackground*>(&background)) {
        travelBase_ = &travel->baseSpriteRenderer;
        travelGradient_ = &travel->gradientSpriteRenderer;
    } else if (auto* souvenir =
                   dynamic_cast<KVTTravelSouvenirEventsSagaMapBackground*>(&background)) {
        travelBase_ = &souvenir->baseSpriteRenderer;
        travelGradient_ = &souvenir->gradientSpriteRenderer;
    }
    if (travelBase_) {
        look_ = Look::Travel;
        NameSprite(*travelBase_, "eventsmap_background_base", pictures_.base);
        NameSprite(*travelGradient_, "eventsmap_background_gradient", pictures_.gradient);
        // The cover scale, now that the sprites' sizes are known.
        background.ResizeWithRect(background.width, background.height);
    }
    const bool holidayLook = look_ == Look::Holiday;
    picture_->GetObject().SetActive(holidayLook);
    vignette_->GetObject().SetActive(holidayLook);
    base_->GetObject().SetActive(!holidayLook);
    gradient_->GetObject().SetActive(!holidayLook);
    if (look_ == Look::Plain) {
        // Unit squares scaled to the rectangle each frame.
        base_->SetSize({1, 1});
        gradient_->SetSize({1, 1});
    }
}

// The renderers and the picture lookup are handed over first, since the calls at the end work on
// them. The template's picture is shown before the configuration is applied, so a configuration's
// choice comes last.
void KVTEventsHubSagaMapSceneBackground::BindHoliday(KVTHolidayEventsSagaMapBackground& holiday,
                                                     const KVTEventsHubSagaMapConfigData* config) {
    holiday.backgroundSpriteRenderer = picture_;
    holiday.backgroundVignette = vignette_;
    holiday.pictureNamed = pictureNamed_;
    // A drawing made again carries on the scroll where the last one was.
    picture_->GetMaterial().SetTextureOffset(Engine::Material::kMainTexture, holiday.textureOffset);
    holiday.backgroundSprite.clear();
    holiday.ShowPicture(pictures_.holiday);
    holiday.InitBackground();
    holiday.UpdateBackgroundWithConfigData(config);
    holiday.ResizeWithRect(holiday.width, holiday.height);
}

// An empty name hides the renderer, overriding the active state that Bind gave it. Colour and
// scale are copied even while it is hidden.
void KVTEventsHubSagaMapSceneBackground::Follow(Engine::SpriteRenderer& renderer,
                                                const KVTSagaMapCoverSprite& sprite) {
    renderer.GetObject().SetActive(!sprite.sprite.empty());
    renderer.SetColor(sprite.color);
    renderer.GetObject().GetTransform().SetLocalScale({sprite.scaleX, sprite.scaleY, 1});
}

void KVTEventsHubSagaMapSceneBackground::Sync(KVTEventsHubSagaMapBackground& background,
                                              const KVTEventsHubSagaMapConfigData* config) {
    // Backgrounds are told apart by address. The configuration is read during binding alone, so
    // passing another one with the same background changes nothing here.
    if (&background != bound_) Bind(background, config);
    root_->SetActive(background.active);
    root_->GetTransform().SetLocalPosition({0, 0, background.z});
    switch (look_) {
        case Look::Holiday: {
            // The holiday background keeps its renderers up to date itself;
            // its pattern repeats in tiles of one size whatever the view's
            // shape.
            const Engine::Vector2 tiling(background.width / HOLIDAY_TILE_SIZE,
                                         background.height / HOLIDAY_TILE_SIZE);
            auto& material = picture_->GetMaterial();
            if (material.GetTextureScale(Engine::Material::kMainTexture) != tiling)
                material.SetTextureScale(Engine::Material::kMainTexture, tiling);
            break;
        }
        case Look::Travel:
            // Bind sets both travel pointers together before choosing this look, so neither is
            // null here.
            Follow(*base_, *travelBase_);
            Follow(*gradient_, *travelGradient_);
            break;
        case Look::Plain:
            for (auto* r : {base_, gradient_})
                r->GetObject().GetTransform().SetLocalScale(
                    {background.width, background.height, 1});
            break;
    }
}

}  // namespace KVT::Events
