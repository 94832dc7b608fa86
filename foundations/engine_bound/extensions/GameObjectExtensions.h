#pragma once
// Layers, children and components of scene objects.
#include <string_view>

#include "engine/core/Object.h"

namespace KVT::Extensions {

// Puts the object and everything below it on the layer (0 to 31), stopping
// at an object already on it, whose children are left as they are. An absent
// object does nothing; a layer outside the range logs
// "Layer {n} does not exist. Check or add layer." and changes nothing.
void SetLayerRecursively(Engine::Object* gameObject, int argNewLayer);
// The same by the layer's name; a name the engine does not know logs
// "Layer {name} does not exist. Check or add layer." and changes nothing.
void SetLayerRecursively(Engine::Object* gameObject, std::string_view argNewLayer);
// Destroys every child: at once when asked, else at the end of the frame.
void DestroyAllChildren(Engine::Object& gameObject, bool argDestoryImmediate);
// The object's component of the type, added first when it has none.
template <typename ComponentType>
ComponentType& AddOrGetComponentIfExists(Engine::Object& gameObject) {
    if (ComponentType* existing = gameObject.Find<ComponentType>()) return *existing;
    return gameObject.Add<ComponentType>();
}

}  // namespace KVT::Extensions
