#pragma once
// What the event system knows of one pointer (the mouse or one touch) while
// it raises events, handed to every handler.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

struct PointerEventData {
    // The mouse is kMouse; a touch uses its finger id.
    static constexpr int kMouse = -1;
    int pointerId = kMouse;

    // Screen pixels from the bottom-left corner.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    // The mouse wheel's movement this frame.
    Vector2 scrollDelta;

    // What the pointer is over, what it pressed (the object that took the
    // press), the object actually under it when pressed, what it drags.
    Handle<Object> pointerEnter;
    Handle<Object> pointerPress;
    Handle<Object> rawPointerPress;
    Handle<Object> pointerDrag;
    Handle<Object> lastPress;
    UiRaycastHit pointerCurrentRaycast;
    UiRaycastHit pointerPressRaycast;
    // The canvases those hits belong to, for turning screen points into their
    // rectangles' space.
    Handle<Canvas> currentCanvas;
    Handle<Canvas> pressCanvas;

    bool eligibleForClick = false;
    bool dragging = false;
    // A drag starts only once the pointer has moved the event system's drag
    // threshold from where it was pressed; a handler that wants every
    // movement (a slider) clears this when the drag may start.
    bool useDragThreshold = true;
    // Time of the last press on the same object, and how many presses came
    // in quick succession.
    double clickTime = 0;
    int clickCount = 0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace Engine::UI
