#include "events/sagamap/KVTSagaMapTouchArea.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace KVT::SagaMap {

void ReachMapThroughEventSystem(Engine::Camera& camera) {
    Engine::Object& object = camera.GetObject();
    if (!object.Find<Engine::UI::Physics2DRaycaster>())
        object.Add<Engine::UI::Physics2DRaycaster>();
    Engine::World& world = object.GetWorld();
    if (!Engine::UI::EventSystem::Find(world))
        world.CreateObject("EventSystem")
            .Add<Engine::UI::EventSystem>()
            .SetInput(&world.GetInput());
}

Engine::BoxCollider2D& MakeTouchArea(Engine::World& world, Engine::Object& parent,
                                     const std::string& name,
                                     KVTSagaMapTouchAreaHandlers handlers) {
    using Trigger = UI::KVTEventTrigger;
    auto& area = world.CreateObject(name, parent);
    auto& collider = area.Add<Engine::BoxCollider2D>();
    auto& trigger = area.Add<Trigger>();
    const auto forward = [&trigger](Trigger::EventType type,
                                    std::function<void(KVTScreenPoint)> to) {
        if (to)
            trigger.AddListener(type, [to = std::move(to)](const UI::KVTPointerEventData& d) {
                to({d.position.x, d.position.y});
            });
    };
    forward(Trigger::EventType::PointerDown, std::move(handlers.pointerDown));
    forward(Trigger::EventType::Drag, std::move(handlers.drag));
    forward(Trigger::EventType::PointerUp, std::move(handlers.pointerUp));
    return collider;
}

}  // namespace KVT::SagaMap
