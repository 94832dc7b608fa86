#pragma once
// Draws an events map's background behind the map, far back where the
// background places itself and covering the rectangle it fills: the holiday
// picture under its vignette (renderers made here and handed to the holiday
// background, which shows its configuration's picture on them and scrolls
// the picture through the renderer's own material), a travel kind's base and
// gradient in the colours and cover scale its background keeps, and, behind
// a map of no kind, a plain untinted ground.
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Object;
class SpriteRenderer;
class Texture;
class World;
}  // namespace Engine

namespace KVT::Events {

class KVTEventsHubSagaMapBackground;
class KVTEventsHubSagaMapConfigData;
class KVTHolidayEventsSagaMapBackground;
struct KVTSagaMapCoverSprite;

class KVTEventsHubSagaMapSceneBackground {
public:
    using Picture = std::shared_ptr<const Engine::Texture>;
    struct Pictures {
        // The holiday template's own pattern (it repeats) and its vignette;
        // the travel kinds' base and gradient.
        Picture holiday, vignette, base, gradient;
    };
    // A picture by a configuration's name; none when there is no such one.
    using PictureNamed = std::function<Picture(const std::string&)>;
    // The holiday pattern's tile, in world units.
    static constexpr float HOLIDAY_TILE_SIZE = 3.4f;

    // Under `parent`, drawn at sorting order `order` and the next one up.
    KVTEventsHubSagaMapSceneBackground(Engine::World& world, Engine::Object& parent,
                                       Pictures pictures, PictureNamed pictureNamed, int order);

    // Copies `background` onto the drawing; a background seen for the first
    // time gets its renderers (a holiday one) or its sprites' sizes (a travel
    // one) and is brought up to date with `config`.
    void Sync(KVTEventsHubSagaMapBackground& background,
              const KVTEventsHubSagaMapConfigData* config);

    Engine::Object& root() { return *root_; }
    Engine::SpriteRenderer& pictureRenderer() { return *picture_; }
    Engine::SpriteRenderer& vignetteRenderer() { return *vignette_; }
    Engine::SpriteRenderer& baseRenderer() { return *base_; }
    Engine::SpriteRenderer& gradientRenderer() { return *gradient_; }

private:
    enum class Look { Plain, Holiday, Travel };
    void Bind(KVTEventsHubSagaMapBackground& background,
              const KVTEventsHubSagaMapConfigData* config);
    void BindHoliday(KVTHolidayEventsSagaMapBackground& holiday,
                     const KVTEventsHubSagaMapConfigData* config);
    static void Follow(Engine::SpriteRenderer& renderer, const KVTSagaMapCoverSprite& sprite);

    Pictures pictures_;
    PictureNamed pictureNamed_;
    Engine::Object* root_ = nullptr;
    Engine::SpriteRenderer *picture_ = nullptr, *vignette_ = nullptr, *base_ = nullptr,
                           *gradient_ = nullptr;
    const KVTEventsHubSagaMapBackground* bound_ = nullptr;
    Look look_ = Look::Plain;
    // A travel background's base and gradient, or none.
    KVTSagaMapCoverSprite *travelBase_ = nullptr, *travelGradient_ = nullptr;
};

}  // namespace KVT::Events
