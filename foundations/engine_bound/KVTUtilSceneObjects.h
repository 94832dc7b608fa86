#pragma once
// The scene-object family of KVTUtil: small operations on the object tree of
// the running app's world. Main thread only.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Common::KVTUtil {

// Every object active in the hierarchy, across the loaded scenes, in tree
// order (not only the roots). Empty without a world.
std::vector<Engine::Object*> GetAllRootGameObjectsInScene();
// Every object below an active root, itself and inactive descendants included,
// each once, in tree order. Empty without a world.
std::vector<Engine::Object*> GetAllGameObjectsInScene();
// "root/child/.../object"; empty for no object.
std::string GetFullPath(const Engine::Object* argTransform);
// The topmost ancestor (the object itself for a root); null for no object.
Engine::Object* GetRootTransform(Engine::Object* argTransform);

namespace Detail {
inline Engine::Object* ObjectOf(Engine::Object* o) {
    return o;
}
inline Engine::Object* ObjectOf(const Engine::Handle<Engine::Object>& h) {
    return h.Get();
}
}  // namespace Detail

// Sets each present object (an object pointer or handle) active or inactive;
// missing and destroyed ones are skipped.
template <typename Objects>
void SetObjectsActive(const Objects& argObjects, bool argIsActive) {
    for (const auto& entry : argObjects) {
        if (Engine::Object* o = Detail::ObjectOf(entry)) o->SetActive(argIsActive);
    }
}
// The flag to the first collection, its negation to the second.
template <typename ToActivate, typename ToDeactivate>
void SetActiveAndInactiveObjects(const ToActivate& argToActivateObjects,
                                 const ToDeactivate& argToDeactivateObjects, bool argIsActive) {
    SetObjectsActive(argToActivateObjects, argIsActive);
    SetObjectsActive(argToDeactivateObjects, !argIsActive);
}

// A new object of that name with a new component of the type; under the
// parent (its world placement unchanged) when one is given, else a root of
// the running app's world. Throws std::logic_error without a parent or world.
template <typename ComponentType, typename... Args>
ComponentType& NewGameObjectWithComponent(std::string objectName, Engine::Object* parent,
                                          Args&&... args) {
    Engine::World* world = parent ? &parent->GetWorld() : KVTEngineContext::World();
    if (world == nullptr) throw std::logic_error("NewGameObjectWithComponent: no world");
    Engine::Object& object = world->CreateObject(std::move(objectName));
    if (parent) object.SetParent(parent, true);
    return object.Add<ComponentType>(std::forward<Args>(args)...);
}

}  // namespace KVT::Common::KVTUtil
