/*
 * Turns pointer input into map input and works out where, on the screen and in the world, that
 * input counts. One call gives the camera its raycaster and the world its event system, another
 * builds the collider whose trigger passes plain screen points to the handlers. The input
 * rectangle is found or made first, then fitted to the safe area; the same rectangle and UI camera
 * afterwards decide whether a point lies inside it. Nothing is kept here between calls: the state
 * lives in the world's objects and components.
 */
#include "events/sagamap/KVTSagaMapTouchArea.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/engine_bound/extensions/KVTUtilScreenUI.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace KVT::SagaMap {
namespace {

// Depth first, the object itself before its children, so a match higher up hides those below it.
// An object with the right name that fails the test is passed over, and its children are still
// searched.
template <typename Test>
Engine::Object* FindUnder(Engine::Object& object, std::string_view name, const Test& test) {
    if (object.Name() == name && test(object)) return &object;
    for (Engine::Object& child : object.Children())
        if (Engine::Object* found = FindUnder(child, name, test)) return found;
    return nullptr;
}

template <typename Test>
Engine::Object* FindInWorld(const Engine::World& world, std::string_view name, const Test& test) {
    // Scenes and roots are taken in index order and the first match wins, so of two matching
    // objects the one in the earlier scene is returned.
    for (std::size_t s = 0; s < world.SceneCount(); ++s)
        for (Engine::Object& root : world.SceneAt(s).Roots())
            if (Engine::Object* found = FindUnder(root, name, test)) return found;
    return nullptr;
}

}  // namespace

void ReachMapThroughEventSystem(Engine::Camera& camera) {
    Engine::Object& object = camera.GetObject();
    if (!object.Find<Engine::UI::Physics2DRaycaster>())
        object.Add<Engine::UI::Physics2DRaycaster>();
    Engine::World& world = object.GetWorld();
    // SetInput is reached only for a new event system; one already in the world keeps the input it
    // has.
    if (!Engine::UI::EventSystem::Find(world))
        world.CreateObject("EventSystem")
            .Add<Engine::UI::EventSystem>()
            .SetInput(&world.GetInput());
}

void InitializePointerEvents(UI::KVTEventTrigger& trigger, KVTSagaMapTouchAreaHandlers handlers) {
    using Trigger = UI::KVTEventTrigger;
    // The reference to the trigger is used only while this function runs; the listener left behind
    // owns its handler and refers to nothing here.
    const auto forward = [&trigger](Trigger::EventType type,
                                    std::function<void(KVTScreenPoint)> to) {
        // Calling an empty std::function throws, so an absent handler must not become a listener.
        if (to)
            trigger.AddListener(type, [to = std::move(to)](const UI::KVTPointerEventData& d) {
                to({d.position.x, d.position.y});
            });
    };
    forward(Trigger::EventType::PointerDown, std::move(handlers.pointerDown));
    forward(Trigger::EventType::PointerUp, std::move(handlers.pointerUp));
    forward(Trigger::EventType::Drag, std::move(handlers.drag));
}

Engine::BoxCollider2D& MakeTouchArea(Engine::World& world, Engine::Object& parent,
                                     const std::string& name,
                                     KVTSagaMapTouchAreaHandlers handlers) {
    auto& area = world.CreateObject(name, parent);
    auto& collider = area.Add<Engine::BoxCollider2D>();
    InitializePointerEvents(area.Add<UI::KVTEventTrigger>(), std::move(handlers));
    return collider;
}

Engine::UI::RectTransform* CreateInputScrollRect(Engine::World& world,
                                                 Engine::UI::RectTransform* inputTransform,
                                                 std::string_view name) {
    // Only a UI rectangle: the weekly map's world-space touch area shares
    // the name.
    Engine::Object* object = FindInWorld(world, name, [](const Engine::Object& o) {
        return o.Find<Engine::UI::RectTransform>() != nullptr;
    });
    if (!object) {
        // Tested only after the search has failed: an existing rectangle is reset and returned
        // even when the input transform is null.
        if (!inputTransform) return nullptr;
        object = &world.CreateObject(std::string(name), inputTransform->GetObject());
    }
    auto* rect = object->Find<Engine::UI::RectTransform>();
    if (!rect) rect = &object->Add<Engine::UI::RectTransform>();
    // Anchors at the parent's corners with zero offsets make the rectangle follow the parent's
    // size. Scale and position are reset as well, since an object that was found may carry other
    // values.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->GetTransform().SetLocalPosition({0, 0, 0});
    return rect;
}

Engine::Rect FitTouchAreaToSafeArea(Engine::UI::RectTransform& rect, const Engine::Camera* uiCamera,
                                    const Engine::Camera& mapCamera) {
    // The fit has to come first, as the world rectangle is read from the fitted one.
    Common::KVTUtil::UpdateFullscreenRectTransformToSafeAreaSize(rect);
    return Extensions::GetWorldSpaceRectRelativeToCamera(rect, uiCamera, &mapCamera);
}

bool TouchAreaContains(const Engine::UI::RectTransform& rect, KVTScreenPoint point,
                       const Engine::Camera* uiCamera) {
    return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(rect, {point.x, point.y},
                                                                          uiCamera);
}

float CanvasDistanceToWorld(const Engine::Camera& mapCamera, const Engine::Rect& scrollRect,
                            float pixelsPerCanvasUnitY, float canvasDistance) {
    // With 2 pixels per canvas unit a distance of 50 puts the second point 100 pixels higher;
    // under an orthographic camera that shows 10 world units over 1000 pixels the result is 1. The
    // length is taken over both axes, so a camera rolled about its view axis gives the same value,
    // and a negative distance comes out positive.
    const Engine::Vector3 q =
        mapCamera.WorldToScreenPoint({scrollRect.x + scrollRect.width / 2, scrollRect.y, 0});
    const Engine::Vector3 a = mapCamera.ScreenToWorldPoint({q.x, q.y, 0});
    const Engine::Vector3 b =
        mapCamera.ScreenToWorldPoint({q.x, q.y + canvasDistance * pixelsPerCanvasUnitY, 0});
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace KVT::SagaMap
