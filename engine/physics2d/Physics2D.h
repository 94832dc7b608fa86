#pragma once
// Queries against the active, enabled 2-D colliders of a world, filtered by
// the layer of their objects (bit n of the mask selects layer n). Hits come
// nearest first; colliders at the same distance keep their scene order.
// Keep one Physics2D per user: its scratch list makes queries allocation-free
// once warmed up.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace Engine {

class TransformSync2D;
class World;

class Physics2D {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(World& world) : world_(&world) {}

    // The mask that selects one layer; none for a layer outside 0..31.
    static std::uint32_t LayerMask(int layer);

    // Fills results with the nearest hits within maxDistance and returns
    // how many it wrote (at most results.size(); farther hits are dropped).
    int GetRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results,
                                   float maxDistance = kInfinity,
                                   std::uint32_t layerMask = kAllLayers);
    // The nearest hit, or an empty hit.
    RaycastHit2D GetRayIntersection(const Ray& ray, float maxDistance = kInfinity,
                                    std::uint32_t layerMask = kAllLayers);
    // The collider nearest the viewer (lowest world z) that holds the point.
    Collider2D* OverlapPoint(Vector2 worldPoint, std::uint32_t layerMask = kAllLayers);
    // Casts the touch's ray and tells every Touchable2D on the nearest hit's
    // object. Returns the hit (empty when nothing was hit).
    RaycastHit2D SendTouchDown(const Ray& ray, float maxDistance = kInfinity,
                               std::uint32_t layerMask = kAllLayers);
    // Has every active, enabled TransformSync2D of the world place its
    // colliders now, in the order they were enabled.
    void SyncTransforms();

private:
    void CollectColliders(std::uint32_t layerMask);

    World* world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Handle<TransformSync2D>> syncs_;
    std::vector<RaycastHit2D> hits_;
};

}  // namespace Engine
