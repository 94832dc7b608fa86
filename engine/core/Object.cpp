/*
 * Keeps the object tree in order: parents, sibling order, scene membership, active and layer
 * settings, and attached components. An object is owned by its parent's child list or, as a root,
 * by its scene's root list, and SiblingStorage picks the list from parent_. Changes to the tree,
 * activation or components are passed on to the World.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine {

using KVT::Common::KVTLogger;

Object::Object(PassKey, World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        KVTLogger::LogErrorFormat("Object \"{0}\": layer {1} is outside 0..31", name_, layer);
        layer = std::clamp(layer, 0, LayerCount - 1);
    }
    layer_ = layer;
}

// Changes only this object's own flag; the World then works out what follows from it.
void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshActivation(*this);
}

std::vector<std::unique_ptr<Object>>& Object::SiblingStorage() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

bool Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent_) return true;
    const char* refusal = nullptr;
    // Accepting such a parent would make a cycle in which the subtree owns itself.
    if (newParent == this || (newParent && newParent->IsChildOf(*this)))
        refusal = "the new parent is the object itself or below it";
    else if (newParent && newParent->world_ != world_)
        refusal = "the new parent belongs to another world";
    else if (destroying_ || (newParent && newParent->destroying_))
        refusal = "it or the new parent is being destroyed";
    if (refusal) {
        KVTLogger::LogErrorFormat("Object \"{0}\": cannot change parent: {1}", name_, refusal);
        return false;
    }

    // The world pose is read while the old parent is still in place, because it depends on that
    // parent.
    const Vector3 worldPosition = transform_.Position();
    const Quaternion worldRotation = transform_.Rotation();
    const Vector3 worldScale = transform_.LossyScale();

    // From here until the push below, this local pointer is the object's only owner.
    std::unique_ptr<Object> self = world_->TakeFromParent(*this);
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        if (newParent->scene_ != scene_) {
            // The whole subtree moves to the parent's scene.
            struct Walk {
                static void Run(Object& o, Scene& s) {
                    o.scene_ = &s;
                    for (auto& c : o.children_) Run(*c, s);
                }
            };
            Walk::Run(*this, *newParent->scene_);
        }
    } else {
        // The object becomes a root of the scene it is in now, not of the active one.
        // KeepAcrossSceneLoads relies on this when it takes an object off its carrier.
        scene_->roots_.push_back(std::move(self));
    }

    if (keepWorldPose) {
        if (newParent) {
            const Transform& pt = newParent->transform_;
            const Vector3 ps = pt.LossyScale();
            transform_.localPosition_ = pt.InverseTransformPoint(worldPosition);
            transform_.localRotation_ = (pt.Rotation().Inverse() * worldRotation).Normalized();
            // Scale is divided per axis: world scale 2 under a parent scale of 4 gives local 0.5.
            // An axis where the parent's scale is 0 gets 0 instead of a division by zero.
            transform_.localScale_ = {ps.x != 0.0f ? worldScale.x / ps.x : 0.0f,
                                      ps.y != 0.0f ? worldScale.y / ps.y : 0.0f,
                                      ps.z != 0.0f ? worldScale.z / ps.z : 0.0f};
        } else {
            transform_.localPosition_ = worldPosition;
            transform_.localRotation_ = worldRotation;
            transform_.localScale_ = worldScale;
        }
    }
    // Needed even when the local pose was kept, since the new parent can change the world pose.
    transform_.MarkChanged();
    world_->RefreshActivation(*this);
    return true;
}

std::size_t Object::SiblingIndex() const {
    const auto& siblings = const_cast<Object*>(this)->SiblingStorage();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// Moves the object within its list and keeps the others in order: in A, B, C, D, moving A to 2
// gives B, C, A, D. An index past the end means the last place.
void Object::SetSiblingIndex(std::size_t index) {
    auto& siblings = SiblingStorage();
    const std::size_t from = SiblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from != to) world_->NoteStructureChange();
    if (from < to)
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1,
                    siblings.begin() + to + 1);
    else if (to < from)
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(SiblingStorage().size());
}

// Each part takes the first direct child of that name, without backtracking: if two children are
// called "A" and only the second has a "B", "A/B" gives null. An empty path also gives null.
Object* Object::FindChild(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Object*>(current);
}

// The walk starts at the object itself, so an object counts as its own child here.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("Object::AddComponent: null component");
    if (component->owner_)
        throw std::logic_error("Object::AddComponent: component already attached");
    // A destroyed object's memory may still be reachable from a running
    // callback; nothing may be attached to it any more.
    if (!IsAlive()) throw std::logic_error("Object::AddComponent: the object has been destroyed");
    // The reference is taken before the move empties the pointer. Owner and list entry are set
    // before Attach, so the World gets a component that is already in place.
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    world_->Attach(ref);
    return ref;
}

}  // namespace Engine
