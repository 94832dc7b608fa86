#pragma once
// Finding the scene's main camera: the camera the game draws its table with,
// marked by the tag "MainCamera".
namespace Engine {
class Camera;
class World;
}  // namespace Engine

namespace KVT::Extensions {

inline constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

// The first live (active and enabled) camera of the world tagged
// "MainCamera", or null.
Engine::Camera* FindMainCamera(Engine::World& world);

}  // namespace KVT::Extensions
