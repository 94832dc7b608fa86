#pragma once
// The trail camera of the bounce trail, a component on the camera template
// (results/winning_animations/cameras/BounceTrailCamera). Its camera draws
// only the tracked cards, on its object's render layer, into a screen-sized
// image that is never cleared, once every so many seconds of game time; a
// full-screen picture of that image, drawn with the blit material, lies
// behind the live cards, so every moving card leaves a trail of its earlier
// images. The picture is a child of the camera's object and goes with it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

namespace Engine {
class Camera;
class Material;
class RenderTarget;
class World;
}  // namespace Engine

namespace KVT::Common {

class KVTWinningAnimationBounceTrailCamera : public Engine::Component {
public:
    // The picture lies just behind the thrown cards (their z is 0 or less)
    // and in front of the rest of the table, its felt included: as if copied
    // onto the frame before the live cards are drawn.
    static constexpr float TRAIL_PICTURE_Z = 1.0f;

    struct TrackedItem {
        Engine::Handle<Engine::Object> gameObject;
    };

    // Data fields: "renderBlitMaterial" (a material resource path) and
    // "ourCamera" (the id of the template object holding the camera).
    static void DescribeFields(Engine::FieldTable<KVTWinningAnimationBounceTrailCamera>& t);
    // Makes the type known to the world's templates; again does nothing.
    static void RegisterType(Engine::World& world);

    // Stores the interval and starts with no tracked item and an empty
    // image of the screen's pixel size; the camera sees `screenRect` (world
    // units), which the table's camera shows.
    void Initialize(float timeBetweenSnapshotsSeconds, Engine::Rect screenRect);

    // The object (a card's) moves to this camera object's render layer, so
    // that this camera draws it.
    void AddTrackingItem(Engine::Object& object);
    void RemoveItem(const Engine::Object& object);
    void ClearAll();
    std::size_t trackedCount() const { return activeItems.size(); }
    // Once more than the interval has passed since the last snapshot, the
    // next drawn frame adds one.
    void Update(float gameDeltaTime);
    bool snapshotThisFrame() const { return snapshotThisFrame_; }
    const std::shared_ptr<Engine::RenderTarget>& accumulationBuffer() const { return buffer_; }
    Engine::Camera* camera() const;

    Engine::ResourceHandle<Engine::Material> renderBlitMaterial;
    Engine::Handle<Engine::Camera> ourCamera;
    float timeBetweenAccumulate = 0.04f;
    // The game time of the last snapshot, on the camera's own clock (game
    // time since Initialize).
    float lastTimeAccumulated = 0.0f;
    std::vector<TrackedItem> activeItems;
    bool hasRendered = false;

protected:
    void OnDestroyed() override;

private:
    std::shared_ptr<Engine::RenderTarget> buffer_;
    Engine::Handle<Engine::Object> pictureObject_;
    float gameTime_ = 0.0f;
    bool snapshotThisFrame_ = false;
};

}  // namespace KVT::Common
