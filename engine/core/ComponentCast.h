#pragma once
// dynamic_cast<T*> of a component, remembered per dynamic type, and the
// walks over a world's active components that use it. The frame's own walks
// (the renderer's cameras and renderers, the canvases, the event system's
// raycast targets) ask every component of every active object each frame,
// and a dynamic_cast that fails compares type names along the whole class
// tree: on a still screen those casts were most of a frame's work. Where a T
// lies inside an object depends only on the object's dynamic type, so the
// first cast of each type is kept as an offset (or as "not a T") and later
// ones are a lookup. One table per thread.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

template <typename T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component)
                 : kNotA;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + it->second);
}

// Object::CollectInChildren over active objects, cast through ComponentCast:
// the same components in the same order.
template <typename T>
void CollectActiveInChildren(const Object& object, std::vector<T*>& out) {
    if (!object.IsActiveInHierarchy()) return;
    for (Component& c : object.Components())
        if (T* t = ComponentCast<T>(&c)) out.push_back(t);
    for (Object& child : object.Children()) CollectActiveInChildren(child, out);
}

// World::CollectComponents of active objects, the same way.
template <typename T>
void CollectActiveComponents(const World& world, std::vector<T*>& out) {
    for (std::size_t s = 0; s < world.SceneCount(); ++s)
        for (Object& root : world.SceneAt(s).Roots()) CollectActiveInChildren(root, out);
}

// CollectActiveComponents kept between calls: the walk runs again only when
// the world's structure changed since the last one (World::StructureVersion),
// so a frame's walks over a screen that keeps its objects cost a comparison.
template <typename T>
class ActiveComponentsCache {
public:
    const std::vector<T*>& Get(const World& world) {
        if (!filled_ || version_ != world.StructureVersion()) {
            items_.clear();
            CollectActiveComponents(world, items_);
            version_ = world.StructureVersion();
            filled_ = true;
        }
        return items_;
    }

private:
    std::vector<T*> items_;
    std::uint64_t version_ = 0;
    bool filled_ = false;
};

}  // namespace Engine
