#pragma once
// How a saga map's scene takes the engine's pointer: the map's camera gets
// a Physics2DRaycaster, so the event system (made when the world has none)
// casts each pointer into the 2-D colliders of the nodes and of a touch
// area behind them, below any UI over the map. The touch area is one
// collider with an event trigger; presses, drags and releases that land on
// no node reach the map through its handlers.
//
// The touch area also has a UI rectangle on the screen's input layer: it is
// fitted to the device's safe area, its rectangle seen through the UI camera
// and the map camera gives the map's touch and scroll area in world units,
// and a pointer counts only inside it (a press under a notch or a system
// bar does not scroll the map).
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class Object;
class World;
}  // namespace Engine

namespace Engine::UI {
class RectTransform;
}

namespace KVT::UI {
class KVTEventTrigger;
}

namespace KVT::SagaMap {

// Gives the camera its raycaster and the world an event system reading the
// world's input, each unless it has one.
void ReachMapThroughEventSystem(Engine::Camera& camera);

struct KVTSagaMapTouchAreaHandlers {
    std::function<void(KVTScreenPoint)> pointerDown, drag, pointerUp;
};

// Adds an entry per handler to the trigger: pointer down, drag and pointer
// up hand the event's screen position on; an absent handler is skipped.
void InitializePointerEvents(UI::KVTEventTrigger& trigger, KVTSagaMapTouchAreaHandlers handlers);

// An object named `name` under `parent` whose collider (sized by the
// caller) hands the pointer to the handlers; an absent handler is skipped.
Engine::BoxCollider2D& MakeTouchArea(Engine::World& world, Engine::Object& parent,
                                     const std::string& name, KVTSagaMapTouchAreaHandlers handlers);

// The touch area's UI rectangle: the object named `name` with a UI
// rectangle anywhere in the world's scenes, else a new one under
// `inputTransform`;
// either way stretched over its parent, at scale one and position zero.
// Null when there is neither such an object nor an input transform.
Engine::UI::RectTransform* CreateInputScrollRect(Engine::World& world,
                                                 Engine::UI::RectTransform* inputTransform,
                                                 std::string_view name);

// Fits the rectangle to the device's safe area and gives it in world units
// as the map camera sees what the UI camera shows of it (y up).
Engine::Rect FitTouchAreaToSafeArea(Engine::UI::RectTransform& rect, const Engine::Camera* uiCamera,
                                    const Engine::Camera& mapCamera);

// Whether the rectangle, as the UI camera shows it, holds the screen point.
bool TouchAreaContains(const Engine::UI::RectTransform& rect, KVTScreenPoint point,
                       const Engine::Camera* uiCamera);

// A distance in canvas units as a height in world units at the bottom
// centre of the scroll area: that point on the screen moved up by the
// distance in pixels (canvas units times the pixels per canvas unit), both
// turned back into world points by the map camera at depth 0.
float CanvasDistanceToWorld(const Engine::Camera& mapCamera, const Engine::Rect& scrollRect,
                            float pixelsPerCanvasUnitY, float canvasDistance);

}  // namespace KVT::SagaMap
