#pragma once
// A scene object: a named node of a scene tree with a Transform, an active
// flag, a layer and a tag, and the components attached to it. Objects are
// made by World (CreateObject, Clone, scene and template loading) and owned
// by their parent, or by their scene when they are roots. Keep a
// Handle<Object> rather than a pointer across frames.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/PointerRange.h"
#include "engine/core/Tracked.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

class Object final : public Tracked {
public:
    static constexpr int LayerCount = 32;

    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Empty unless set.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    // 0 .. LayerCount-1; cameras choose layers by a bit mask. Out-of-range
    // values are clamped and logged.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return activeSelf_; }
    // Active itself and every parent active (and not being destroyed).
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy has been asked for; the object goes at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    World& GetWorld() const { return *world_; }
    Handle<Object> GetHandle() { return Handle<Object>(this); }

    // --- Tree ---
    Object* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Object& Child(std::size_t index) const { return *children_.at(index); }
    PointerRange<Object> Children() const { return PointerRange<Object>(children_); }
    // Moves this object under newParent (null: a root of its scene), last
    // among its new siblings. keepWorldPose keeps the world position,
    // rotation and scale; otherwise the local values stay. Refused (false,
    // logged) when newParent is this object or below it, belongs to another
    // world, or either side is being destroyed.
    bool SetParent(Object* newParent, bool keepWorldPose = true);
    // Index among the siblings (roots of the scene for a root).
    std::size_t SiblingIndex() const;
    // Moves among the siblings; indices past the end mean last.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a path of child names separated by '/', or null.
    Object* FindChild(std::string_view path) const;
    // True when ancestor is this object or above it.
    bool IsChildOf(const Object& ancestor) const;

    // --- Components ---
    // Adds a new T built from args. Its OnCreated/OnEnabled run at once when
    // this object is active in the hierarchy.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AddComponent(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    PointerRange<Component> Components() const { return PointerRange<Component>(components_); }

    // The first component of type T on this object, or null.
    template <typename T>
    T* Find() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void Collect(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // This object first, then its descendants depth first in sibling order.
    // Inactive objects (and all below them) are skipped unless asked for.
    template <typename T>
    T* FindInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = Find<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends every match in the same order as FindInChildren.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        Collect(out);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    // This object first, then each parent in turn.
    template <typename T>
    T* FindInParents(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->Find<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Scene;
    friend class Transform;

    struct PassKey {};

public:
    Object(PassKey, World& world, Scene& scene, std::string name);

private:
    std::vector<std::unique_ptr<Object>>& SiblingStorage();

    World* world_;
    Scene* scene_;
    Object* parent_ = nullptr;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool destroyPending_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace Engine
