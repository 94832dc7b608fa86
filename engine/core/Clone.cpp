// Copying a subtree of objects with their registered components.
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine {

namespace {

// A copied component whose fields are still to be copied; the type is kept so its field list need
// not be looked up again.
struct ClonePair {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

}  // namespace

// Works in two passes: objects and components first, fields second. The copy goes into the
// parent's scene, or into the active scene when there is no parent.
Object& World::Clone(Object& original, Object* parent) {
    if (!original.IsAlive()) throw std::logic_error("cannot clone a destroyed object");
    Scene& scene = parent ? parent->GetScene() : *activeScene_;
    CloneMap map;
    std::vector<ClonePair> pairs;

    // The copy's root stays inactive until every field is copied, so no
    // callback sees a half-made copy.
    struct Copier {
        World& world;
        CloneMap& map;
        std::vector<ClonePair>& pairs;

        Object& Run(const Object& from, Scene& s, Object* under, bool isRoot) {
            // Descendants take their own active flag at once; the inactive root above them keeps
            // them inactive in the hierarchy.
            Object& to =
                world.NewObject(from.Name(), s, under, isRoot ? false : from.IsActiveSelf());
            map.Add(from, to);
            to.SetTag(from.Tag());
            to.layer_ = from.layer_;
            const Transform& ft = from.GetTransform();
            to.GetTransform().SetLocalPositionAndRotation(ft.LocalPosition(), ft.LocalRotation());
            to.GetTransform().SetLocalScale(ft.LocalScale());
            for (const auto& c : from.components_) {
                const ComponentType* type = world.Registry().FindFor(*c);
                if (!type) {
                    KVT::Common::KVTLogger::LogErrorFormat(
                        "Clone of \"{0}\": a component of an unregistered type is left out",
                        from.Name());
                    // The skipped component never enters the map, so a copied handle to it still
                    // points at the original.
                    continue;
                }
                Component& copy = to.AddComponent(type->create());
                // Written directly, since SetEnabled would make the world reconcile a component
                // whose fields are not copied yet.
                copy.enabled_ = c->enabled_;
                map.Add(*c, copy);
                pairs.push_back({c.get(), &copy, type});
            }
            for (const auto& child : from.children_) Run(*child, s, &to, false);
            return to;
        }
    };
    Object& root = Copier{*this, map, pairs}.Run(original, scene, parent, true);
    // Without a parent the copy takes the original's world pose. An original at local x 1 under an
    // unrotated, unscaled parent at x 10 gives a root at x 11.
    if (!parent) {
        const Transform& ot = original.GetTransform();
        root.GetTransform().SetLocalPositionAndRotation(ot.Position(), ot.Rotation());
        root.GetTransform().SetLocalScale(ot.LossyScale());
    }
    // Needs the complete map: a handle to an object copied later in the walk could not be
    // redirected during the walk itself.
    for (const ClonePair& p : pairs)
        for (const FieldInfo& f : p.type->fields) f.copy(*p.original, *p.copy, map);
    root.SetActive(original.IsActiveSelf());
    return root;
}

}  // namespace Engine
