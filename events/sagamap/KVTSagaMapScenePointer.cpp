/*
 * Reduces each frame's touch or mouse state to one phase and passes it to Press, Move or Release.
 * Press settles who owns the gesture and records it in pressedNode_ or pressedArea_; the other two
 * only follow that record, so a press taken by the UI leaves them nothing to do. Bind has to come
 * first: OnFrame stops without a scroller and its camera, which is why the helpers use scroller_
 * unchecked.
 */
#include "events/sagamap/KVTSagaMapScenePointer.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "events/sagamap/KVTSagaMapProceduralVerticalScroller.h"

namespace KVT::SagaMap {

void KVTSagaMapScenePointer::Bind(KVTSagaMapProceduralVerticalScroller& scroller,
                                  NodeLookup lookup) {
    scroller_ = &scroller;
    lookup_ = std::move(lookup);
}

void KVTSagaMapScenePointer::Unbind() {
    scroller_ = nullptr;
    lookup_ = nullptr;
    pressedNode_.reset();
    pressedArea_ = false;
}

void KVTSagaMapScenePointer::OnFrame() {
    Engine::Camera* camera = scroller_ ? scroller_->referenceCamera() : nullptr;
    if (!camera) return;
    const Engine::Input& input = GetWorld().GetInput();
    Phase phase = Phase::None;
    KVTScreenPoint point;
    if (input.TouchCount() > 0) {
        // Touch 0 is the fallback while no touch carries fingerId_. If finger 3 pressed and finger
        // 5 now sits at index 0, the loop still picks finger 3.
        const Engine::Touch* touch = &input.GetTouch(0);
        // The finger that pressed keeps the pointer until it lifts.
        for (int i = 0; i < input.TouchCount(); ++i)
            if (input.GetTouch(i).fingerId == fingerId_) touch = &input.GetTouch(i);
        point = {touch->x, touch->y};
        switch (touch->phase) {
            case Engine::TouchPhase::Began:
                phase = Phase::Down;
                fingerId_ = touch->fingerId;
                break;
            case Engine::TouchPhase::Moved:
                phase = Phase::Move;
                break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled:
                phase = Phase::Up;
                fingerId_ = -1;
                break;
            // A resting finger leaves the phase at None, so no handler runs.
            case Engine::TouchPhase::Stationary:
                break;
        }
    } else {
        using Engine::MouseButton;
        point = {input.MouseX(), input.MouseY()};
        if (input.GetMouseButtonDown(MouseButton::Left))
            phase = Phase::Down;
        else if (input.GetMouseButtonUp(MouseButton::Left))
            phase = Phase::Up;
        else if (input.GetMouseButton(MouseButton::Left) &&
                 (point.x != last_.x || point.y != last_.y))
            phase = Phase::Move;
    }
    switch (phase) {
        case Phase::Down:
            Press(*camera, point);
            break;
        case Phase::Move:
            Move(point);
            break;
        case Phase::Up:
            Release(*camera, point);
            break;
        case Phase::None:
            break;
    }
    // Updated on idle frames too, so a held mouse button counts as a move only if the point
    // changed since the previous frame.
    last_ = point;
}

bool KVTSagaMapScenePointer::IsOverUi(KVTScreenPoint point) {
    auto* events = Engine::UI::EventSystem::Find(GetWorld());
    // Without an event system no point counts as UI and the press goes on to the map.
    if (!events) return false;
    events->RaycastAll({point.x, point.y}, uiHits_);
    return !uiHits_.empty();
}

Engine::Collider2D* KVTSagaMapScenePointer::NodeCollider(Engine::Camera& camera,
                                                         KVTScreenPoint point) {
    if (!physics_) physics_.emplace(GetWorld());
    const Engine::Vector3 w = camera.ScreenToWorldPoint({point.x, point.y, 0.0f});
    return physics_->OverlapPoint({w.x, w.y});
}

void KVTSagaMapScenePointer::Press(Engine::Camera& camera, KVTScreenPoint point) {
    // The old record is cleared before the UI test, so a refused press cannot leave an earlier
    // gesture active.
    pressedNode_.reset();
    pressedCollider_ = nullptr;
    pressedArea_ = false;
    // The screen's header and footer lie over the map and take their own taps.
    if (IsOverUi(point)) return;
    if (Engine::Collider2D* hit = NodeCollider(camera, point); hit && lookup_) {
        if (auto spot = lookup_(hit->GetObject())) {
            if (auto* element = scroller_->ElementInSlot(static_cast<int>(spot->slot))) {
                pressedNode_ = spot;
                pressedCollider_ = hit;
                element->NodePointerDown(spot->node, point);
                return;
            }
        }
    }
    // Reached as well when the collider is unknown to the lookup or its slot has no element, so
    // such a press still scrolls the map.
    pressedArea_ = true;
    scroller_->OnPointerDown(point);
}

void KVTSagaMapScenePointer::Move(KVTScreenPoint point) {
    if (pressedNode_) {
        if (auto* element = scroller_->ElementInSlot(static_cast<int>(pressedNode_->slot)))
            element->NodeDrag(pressedNode_->node, point);
    } else if (pressedArea_) {
        scroller_->OnDrag(point);
    }
}

void KVTSagaMapScenePointer::Release(Engine::Camera& camera, KVTScreenPoint point) {
    if (pressedNode_) {
        // Copied because the reset below ends the stored value, while slot and node are still
        // needed.
        const auto spot = *pressedNode_;
        pressedNode_.reset();
        if (auto* element = scroller_->ElementInSlot(static_cast<int>(spot.slot))) {
            // Let go off the node it pressed: no tap.
            if (NodeCollider(camera, point) != pressedCollider_.Get())
                element->CancelPossibleButtonClicks();
            // Sent after a cancel as well, so a node that got the down also gets its up.
            element->NodePointerUp(spot.node, point);
        }
    } else if (pressedArea_) {
        scroller_->OnPointerUp(point);
    }
    pressedArea_ = false;
    pressedCollider_ = nullptr;
}

}  // namespace KVT::SagaMap
