#pragma once
// How a saga map's scene takes the engine's pointer: the map's camera gets
// a Physics2DRaycaster, so the event system (made when the world has none)
// casts each pointer into the 2-D colliders of the nodes and of a touch
// area behind them, below any UI over the map. The touch area is one
// collider with an event trigger; presses, drags and releases that land on
// no node reach the map through its handlers.
#include <functional>
#include <string>

#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class Object;
class World;
}  // namespace Engine

namespace KVT::SagaMap {

// Gives the camera its raycaster and the world an event system reading the
// world's input, each unless it has one.
void ReachMapThroughEventSystem(Engine::Camera& camera);

struct KVTSagaMapTouchAreaHandlers {
    std::function<void(KVTScreenPoint)> pointerDown, drag, pointerUp;
};

// An object named `name` under `parent` whose collider (sized by the
// caller) hands the pointer to the handlers; an absent handler is skipped.
Engine::BoxCollider2D& MakeTouchArea(Engine::World& world, Engine::Object& parent,
                                     const std::string& name, KVTSagaMapTouchAreaHandlers handlers);

}  // namespace KVT::SagaMap
