#pragma once
// The kept scene: a scene of its own that no Single load ends, for objects
// that must outlive every scene change (they live until destroyed, or until
// that scene is unloaded by name). It is made when the first object is kept
// and never becomes the active scene while another is loaded.
#include <string_view>

namespace Engine {

class Object;
class Scene;
class World;

inline constexpr std::string_view KEPT_SCENE_NAME = "KeptAcrossSceneLoads";

// Moves the object, with everything below it, into the kept scene as a root.
// An object with a parent leaves it first; one being destroyed stays.
void KeepAcrossSceneLoads(Object& object);
bool IsKeptScene(const Scene& scene);

}  // namespace Engine
