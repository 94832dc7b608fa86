/*
 * Runs each query by gathering the world's matching colliders into a scratch list, asking each one
 * for its own test, then sorting or choosing among the answers. Touches and single-ray queries go
 * through the same buffer-filling ray query. Apart from that, a map shared by all Physics2D
 * objects lists the enabled mirrors of each world; the TransformSync2D hooks keep it up to date
 * and SyncTransforms walks it.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Touchable2D.h"
#include "engine/physics2d/TransformSync2D.h"

namespace Engine {
namespace {

// The enabled mirrors of each world, in the order they were enabled.
std::unordered_map<const World*, std::vector<TransformSync2D*>>& EnabledMirrors() {
    static std::unordered_map<const World*, std::vector<TransformSync2D*>> mirrors;
    return mirrors;
}

}  // namespace

void TransformSync2D::OnEnabled() {
    EnabledMirrors()[&GetWorld()].push_back(this);
}

void TransformSync2D::OnDisabled() {
    const auto mirrors = EnabledMirrors().find(&GetWorld());
    if (mirrors == EnabledMirrors().end()) return;
    std::erase(mirrors->second, this);
    // An empty list goes away with its key, so no entry stays behind for a world without enabled
    // mirrors.
    if (mirrors->second.empty()) EnabledMirrors().erase(mirrors);
}

Object* RaycastHit2D::GetObject() const {
    return collider ? &collider->GetObject() : nullptr;
}

std::uint32_t Physics2D::LayerMask(int layer) {
    // The range is checked first because shifting by a negative count or by the full width is
    // undefined. Layer 12 gives 4096.
    return layer >= 0 && layer < Object::LayerCount ? 1u << layer : 0u;
}

void Physics2D::CollectColliders(std::uint32_t layerMask) {
    colliders_.clear();
    world_->CollectComponents(colliders_);
    std::erase_if(colliders_, [layerMask](const Collider2D* c) {
        return !c->IsActiveAndEnabled() || !(layerMask & LayerMask(c->GetObject().Layer()));
    });
}

int Physics2D::GetRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results,
                                          float maxDistance, std::uint32_t layerMask) {
    CollectColliders(layerMask);
    hits_.clear();
    for (Collider2D* c : colliders_) {
        RaycastHit2D hit;
        if (c->IntersectRay(ray, maxDistance, hit.distance, hit.point)) {
            hit.collider = c;
            hits_.push_back(hit);
        }
    }
    // All hits are gathered and sorted before the cut, since colliders don't arrive by distance
    // and stopping at a full buffer could lose the nearest. The stable sort keeps ties in
    // collection order.
    std::stable_sort(hits_.begin(), hits_.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    const std::size_t n = std::min(hits_.size(), results.size());
    std::copy_n(hits_.begin(), n, results.begin());
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask) {
    RaycastHit2D hit;
    // A miss writes nothing, so hit keeps its null collider and reads as empty.
    GetRayIntersectionNonAlloc(ray, std::span(&hit, 1), maxDistance, layerMask);
    return hit;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, std::uint32_t layerMask) {
    CollectColliders(layerMask);
    Collider2D* best = nullptr;
    float bestZ = 0.0f;
    for (Collider2D* c : colliders_) {
        if (!c->OverlapPoint(worldPoint)) continue;
        const float z = c->GetTransform().Position().z;
        // Depth is that of the object's origin, not of the point on a tilted plane. The strict
        // comparison lets the first collider win a tie.
        if (!best || z < bestZ) best = c, bestZ = z;
    }
    return best;
}

void Physics2D::SyncTransforms() {
    const auto mirrors = EnabledMirrors().find(world_);
    if (mirrors == EnabledMirrors().end()) return;
    // A mirror's sync may enable, disable or destroy mirrors: go by handles
    // over the list as it was.
    syncs_.assign(mirrors->second.begin(), mirrors->second.end());
    // A mirror enabled during this loop is not in the copy and waits for the next call; one
    // disabled meanwhile is skipped.
    for (const Handle<TransformSync2D>& h : syncs_)
        if (TransformSync2D* s = h.Get(); s && s->IsActiveAndEnabled()) s->SyncTransforms2D();
}

RaycastHit2D Physics2D::SendTouchDown(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    const RaycastHit2D hit = GetRayIntersection(ray, maxDistance, layerMask);
    if (!hit) return hit;
    // A handler may destroy the object; the handles tell the rest to stop.
    std::vector<Handle<Component>> handlers;
    // Touchable2D is not a Component and has no handle of its own, so the component's handle is
    // kept and the cast is repeated at the call.
    for (Component& c : hit.collider->GetObject().Components())
        if (dynamic_cast<Touchable2D*>(&c)) handlers.push_back(c.GetHandle());
    for (const Handle<Component>& h : handlers)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled())
            dynamic_cast<Touchable2D*>(c)->OnTouchDown2D(hit);
    return hit;
}

}  // namespace Engine
