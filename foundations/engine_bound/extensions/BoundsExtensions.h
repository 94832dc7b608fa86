#pragma once
// Axis-aligned boxes on screen, and boxes grown around the origin.
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace Engine {
class Camera;
class Renderer;
}  // namespace Engine

namespace KVT::Extensions {

// The box's front face in top-down screen pixels (y from the top of the
// screen): x, y the top-left corner. With no camera the main camera (the first
// live camera tagged "MainCamera" of the running app's world) is used; with no
// camera at all the rectangle is empty.
Engine::Rect ToScreenSpace(const Engine::Bounds& bounds, const Engine::Camera* camera = nullptr);
// The same for the world box of what the renderer draws.
Engine::Rect ToScreenSpace(const Engine::Renderer& renderer,
                           const Engine::Camera* camera = nullptr);
// The smallest box centred on the origin that still holds the whole box (the
// box itself when already centred there).
Engine::Bounds ExpandToZeroCenter(const Engine::Bounds& bounds);

}  // namespace KVT::Extensions
