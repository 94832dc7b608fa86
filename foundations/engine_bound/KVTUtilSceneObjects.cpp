#include "foundations/engine_bound/KVTUtilSceneObjects.h"

#include <functional>

#include "engine/core/Scene.h"

namespace KVT::Common::KVTUtil {
namespace {

void ForEachRoot(const std::function<void(Engine::Object&)>& visit) {
    Engine::World* world = KVTEngineContext::World();
    if (world == nullptr) return;
    for (std::size_t s = 0; s < world->SceneCount(); ++s) {
        for (Engine::Object& root : world->SceneAt(s).Roots()) visit(root);
    }
}

void CollectSubtree(Engine::Object& object, bool activeOnly, std::vector<Engine::Object*>& out) {
    if (activeOnly && !object.IsActiveInHierarchy()) return;
    out.push_back(&object);
    for (Engine::Object& child : object.Children()) CollectSubtree(child, activeOnly, out);
}

}  // namespace

std::vector<Engine::Object*> GetAllRootGameObjectsInScene() {
    std::vector<Engine::Object*> out;
    ForEachRoot([&](Engine::Object& root) { CollectSubtree(root, true, out); });
    return out;
}

std::vector<Engine::Object*> GetAllGameObjectsInScene() {
    std::vector<Engine::Object*> out;
    ForEachRoot([&](Engine::Object& root) {
        if (root.IsActiveInHierarchy()) CollectSubtree(root, false, out);
    });
    return out;
}

std::string GetFullPath(const Engine::Object* argTransform) {
    if (argTransform == nullptr) return {};
    std::string path = argTransform->Name();
    for (const Engine::Object* o = argTransform->Parent(); o != nullptr; o = o->Parent()) {
        path.insert(0, o->Name() + "/");
    }
    return path;
}

Engine::Object* GetRootTransform(Engine::Object* argTransform) {
    Engine::Object* o = argTransform;
    while (o != nullptr && o->Parent() != nullptr) o = o->Parent();
    return o;
}

}  // namespace KVT::Common::KVTUtil
