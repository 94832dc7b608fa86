#pragma once
// Presets, one-component edits and rectangles of UI elements in world,
// canvas and screen space, and the moves that align one element's pivot
// point with a point or with another element.
//
// World corners come bottom-left, top-left, top-right, bottom-right. The
// "world rect" is y-down (y is minus the top edge); the "world space rect"
// is y-up (y is the bottom edge). The UI root is the root rectangle of the
// main canvas registered through KVTIUICanvas, and the screen size is the
// game camera's pixel size (KVTIGameCamera). With no canvas registered
// canvas units are world units; with no game camera the screen is used.
// Main thread only.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/engine_bound/extensions/UIPresets.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class RectTransform;
}

namespace KVT::Extensions {

// BottomStretch and values outside the enumeration leave the anchors as they
// are; values outside the pivot enumeration leave the pivot as it is.
void SetAnchor(Engine::UI::RectTransform& transform, AnchorPreset align);
void SetPivot(Engine::UI::RectTransform& source, PivotPreset preset);
// A new pivot with the element left where it was (rotation and scale aside).
void SetPivotAndKeepPosition(Engine::UI::RectTransform& transform, Engine::Vector2 pivot);

void SetAnchoredPosition(Engine::UI::RectTransform& transform, float x, float y);
void SetAnchoredPositionX(Engine::UI::RectTransform& transform, float x);
void SetAnchoredPositionY(Engine::UI::RectTransform& transform, float y);
void SetSizeDelta(Engine::UI::RectTransform& transform, float x, float y);
void SetSizeDeltaX(Engine::UI::RectTransform& transform, float x);
void SetSizeDeltaY(Engine::UI::RectTransform& transform, float y);

// From the world corners: y-down (x, y the top-left corner with y negated).
Engine::Rect GetWorldRect(const Engine::UI::RectTransform& transform);
// From the world corners: y-up (x, y the bottom-left corner).
Engine::Rect GetWorldSpaceRect(const Engine::UI::RectTransform& transform);
// GetWorldRect in canvas units (divided by the UI root's x scale), y down.
Engine::Rect GetCanvasSpaceRect(const Engine::UI::RectTransform& transform);
// The world space rect's corners in screen pixels as the UI camera sees them
// (null: world units are pixels).
Engine::Rect GetScreenSpaceRect(const Engine::UI::RectTransform& transform,
                                const Engine::Camera* argUiCamera);
// The world corners scaled from the UI root's world rect to the screen's
// pixel size: x, y the top-left corner with y negated, as the world rect.
Engine::Rect GetScreenSpaceRect(const Engine::UI::RectTransform& transform);
// The screen space rect (UI camera) turned back into world points by the
// world camera at depth 0 (null cameras: world units are pixels).
Engine::Rect GetWorldSpaceRectRelativeToCamera(const Engine::UI::RectTransform& transform,
                                               const Engine::Camera* argUiCamera,
                                               const Engine::Camera* argWorldCamera);

// The preset's point of the canvas space rect (y down). Values outside the
// enumeration log "Unable to find PivotPreset: {0}" and give the centre.
Engine::Vector2 GetCanvasSpacePivotPoint(const Engine::UI::RectTransform& transform,
                                         PivotPreset pivot);
// Pivot points become world points as the card table's coordinates do: the
// canvas point scaled to the game camera's pixels, turned into a world point
// by the UI camera, taken relative to the UI root's world rect with y
// negated, and pushed by the canvas's plane distance. Without a registered
// canvas the canvas point is the world point (z = 0).
//
// The move that puts the element's pivot point on `worldPoint`.
Engine::Vector3 AlignToPoint(const Engine::UI::RectTransform& transform, Engine::Vector3 worldPoint,
                             PivotPreset pivot);
// The move that puts the element's pivot point on the target's.
Engine::Vector3 AlignToContainer(const Engine::UI::RectTransform& transform,
                                 const Engine::UI::RectTransform& targetTransform,
                                 PivotPreset myPivot, PivotPreset targetPivot);

}  // namespace KVT::Extensions
