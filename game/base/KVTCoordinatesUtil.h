#pragma once
// Conversions between canvas points (from the lower-left corner of the UI
// root, in canvas units), screen points (pixels) and world points of the game
// camera, to place UI elements over table objects and back. They need the
// game manager with its camera and the UI manager; without them they log an
// error and give the zero point.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace KVT::Utility {

class KVTCoordinatesUtil {
public:
    static Engine::Vector2 CanvasPointToScreenPoint(Engine::Vector2 canvasPoint);
    static Engine::Vector3 ScreenPointToWorldPoint(Engine::Vector2 screenPoint);
    static Engine::Vector2 WorldPointToScreenPoint(Engine::Vector3 worldPoint);
    // Through the given camera, the UI camera when none.
    static Engine::Vector2 ScreenPointToCanvasPoint(Engine::Vector2 screenPoint,
                                                    const Engine::Camera* camera = nullptr);
    static Engine::Vector3 CanvasPointToWorldPoint(Engine::Vector2 canvasPoint) {
        return ScreenPointToWorldPoint(CanvasPointToScreenPoint(canvasPoint));
    }
    static Engine::Vector3 WorldPointToCanvasPoint(Engine::Vector3 worldPoint) {
        return Engine::Vector3(ScreenPointToCanvasPoint(WorldPointToScreenPoint(worldPoint)), 0.0f);
    }
};

}  // namespace KVT::Utility
