/*
 * Moves object trees between layers and clears an object's children. Both SetLayerRecursively
 * overloads check the layer before ApplyLayer touches anything, so a bad layer never leaves a tree
 * half changed.
 */
#include "foundations/engine_bound/extensions/GameObjectExtensions.h"

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/LayerNames.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Extensions {
namespace {

void ApplyLayer(Engine::Object& object, int layer) {
    if (object.Layer() == layer) return;
    object.SetLayer(layer);
    for (Engine::Object& child : object.Children()) ApplyLayer(child, layer);
}

}  // namespace

void SetLayerRecursively(Engine::Object* gameObject, int argNewLayer) {
    if (gameObject == nullptr) return;
    // ApplyLayer does no range check of its own, so it must happen here; LayerCount itself is
    // already one too high.
    if (argNewLayer < 0 || argNewLayer >= Engine::Object::LayerCount) {
        Common::KVTLogger::LogError("Layer " + Common::ToFormatText(argNewLayer) +
                                    " does not exist. Check or add layer.");
        return;
    }
    ApplyLayer(*gameObject, argNewLayer);
}

void SetLayerRecursively(Engine::Object* gameObject, std::string_view argNewLayer) {
    if (gameObject == nullptr) return;
    const int layer = Engine::LayerNames::NameToLayer(argNewLayer);
    // An unknown name comes back as a negative number, which must not reach ApplyLayer.
    if (layer < 0) {
        Common::KVTLogger::LogError("Layer " + std::string(argNewLayer) +
                                    " does not exist. Check or add layer.");
        return;
    }
    ApplyLayer(*gameObject, layer);
}

void DestroyAllChildren(Engine::Object& gameObject, bool argDestoryImmediate) {
    // Handles, because destroying one child at once changes the list.
    std::vector<Engine::Handle<Engine::Object>> children;
    children.reserve(gameObject.ChildCount());
    // The whole list is taken before the first destruction, so the loop below never walks the live
    // child list.
    for (Engine::Object& child : gameObject.Children()) children.push_back(child.GetHandle());
    Engine::World& world = gameObject.GetWorld();
    for (const auto& handle : children) {
        Engine::Object* child = handle.Get();
        // A handle yields null once its object is gone, for instance when destroying an earlier
        // sibling also removed this one.
        if (child == nullptr) continue;
        if (argDestoryImmediate) {
            world.DestroyNow(*child);
        } else {
            world.Destroy(*child);
        }
    }
}

}  // namespace KVT::Extensions
