#pragma once
// The trail camera of the bounce trail: a camera drawing only the tracked
// cards into a screen-sized image that it never clears, once every so many
// seconds of game time, and a full-screen picture of that image behind the
// live cards, so every moving card leaves a trail of its earlier images.
// It owns the scene objects it makes and destroys them with itself.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

namespace Engine {
class Camera;
class Object;
class RenderTarget;
}  // namespace Engine

namespace KVT::Common {

class KVTCard;

class KVTWinningAnimationBounceTrailCamera {
public:
    // The render layer of the tracked cards.
    static constexpr int TRAIL_LAYER = 29;
    // The picture lies just behind the thrown cards (their z is 0 or less)
    // and in front of the rest of the table, its felt included: as if copied
    // onto the frame before the live cards are drawn.
    static constexpr float TRAIL_PICTURE_Z = 1.0f;

    // Sees the screen rectangle (world units) at the screen's pixel size,
    // with its objects made under `parent`.
    KVTWinningAnimationBounceTrailCamera(Engine::Object& parent, Engine::Rect screenRect,
                                         int pixelWidth, int pixelHeight,
                                         float timeBetweenSnapshotsSeconds);
    ~KVTWinningAnimationBounceTrailCamera();
    KVTWinningAnimationBounceTrailCamera(const KVTWinningAnimationBounceTrailCamera&) = delete;
    KVTWinningAnimationBounceTrailCamera& operator=(const KVTWinningAnimationBounceTrailCamera&) =
        delete;

    // The card moves to the trail layer; `originalLayer` is where it returns.
    void AddTrackingItem(KVTCard& card);
    void RemoveItem(KVTCard& card);
    void ClearAll();
    std::size_t trackedCount() const { return tracked_.size(); }
    // Once more than the interval has passed since the last snapshot, the
    // next drawn frame adds one.
    void Update(float gameDeltaTime);
    bool snapshotThisFrame() const { return snapshotThisFrame_; }
    const std::shared_ptr<Engine::RenderTarget>& accumulationBuffer() const { return buffer_; }

private:
    Engine::Handle<Engine::Object> cameraObject_, pictureObject_;
    Engine::Camera* camera_ = nullptr;
    std::shared_ptr<Engine::RenderTarget> buffer_;
    std::vector<Engine::Handle<KVTCard>> tracked_;
    float timeBetweenAccumulate_ = 0.04f;
    float sinceLast_ = 0.0f;
    bool snapshotThisFrame_ = false;
};

}  // namespace KVT::Common
