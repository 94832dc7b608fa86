#pragma once
// The map's pointer in the scene: each frame it reads the first touch (or
// the left mouse button) from the engine's input, and a press that no UI
// graphic takes and that lands on a node's collider goes to that node's
// button; any other press goes to the scroller's input area. Drags and the
// release follow the press. A release off the pressed node is no tap.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace Engine {
class Camera;
class Collider2D;
class Object;
}  // namespace Engine

namespace KVT::SagaMap {

class KVTSagaMapProceduralVerticalScroller;

class KVTSagaMapScenePointer : public Engine::Component {
public:
    // Where a collider's object stands in the map: its element's slot and
    // the node's place in that element.
    struct NodeSpot {
        std::size_t slot = 0;
        std::size_t node = 0;
    };
    using NodeLookup = std::function<std::optional<NodeSpot>(const Engine::Object&)>;

    // The scroller must outlive the binding; Unbind before it goes.
    void Bind(KVTSagaMapProceduralVerticalScroller& scroller, NodeLookup lookup);
    void Unbind();

protected:
    void OnFrame() override;

private:
    enum class Phase { None, Down, Move, Up };
    void Press(Engine::Camera& camera, KVTScreenPoint point);
    void Move(KVTScreenPoint point);
    void Release(Engine::Camera& camera, KVTScreenPoint point);
    bool IsOverUi(KVTScreenPoint point);
    Engine::Collider2D* NodeCollider(Engine::Camera& camera, KVTScreenPoint point);

    KVTSagaMapProceduralVerticalScroller* scroller_ = nullptr;
    NodeLookup lookup_;
    std::optional<Engine::Physics2D> physics_;
    std::vector<Engine::UI::UiRaycastHit> uiHits_;
    // The press in progress: on a node, on the input area, or none.
    std::optional<NodeSpot> pressedNode_;
    Engine::Handle<Engine::Collider2D> pressedCollider_;
    bool pressedArea_ = false;
    KVTScreenPoint last_;
    int fingerId_ = -1;
};

}  // namespace KVT::SagaMap
