/*
 * Turns the pointer events its object receives into calls to listeners: each handler override
 * passes its event type to Raise, which finds that type's UiEvent through On and invokes it with
 * the same event data.
 */
#pragma once
// Pointer events of an object as listener lists, for code that wants to hear
// a tap or a drag on a graphic without a control of its own (a dimmer behind
// a popup).
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

enum class EventTriggerType : std::uint8_t {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    // Sizes events_, so it must stay last. It is no event itself: On(Count) throws
    // std::out_of_range from at().
    Count
};

// Handlers are found by interface, not by whether anyone listens: with this component active on an
// object, events such as drags and scrolls stop here even when their list is empty, and a handler
// on a parent does not get them.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    using Event = UiEvent<PointerEventData&>;

    static void DescribeFields(FieldTable<EventTrigger>&) {}

    // The reference points into this component's own array, so it must not be used once the
    // component is gone.
    Event& On(EventTriggerType type) { return events_.at(static_cast<std::size_t>(type)); }

    void OnPointerEnter(PointerEventData& d) override { Raise(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Raise(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Raise(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Raise(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Raise(EventTriggerType::PointerClick, d); }
    void OnBeginDrag(PointerEventData& d) override { Raise(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Raise(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Raise(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Raise(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Raise(EventTriggerType::Scroll, d); }

private:
    void Raise(EventTriggerType type, PointerEventData& d) { On(type).Invoke(d); }

    std::array<Event, static_cast<std::size_t>(EventTriggerType::Count)> events_;
};

}  // namespace Engine::UI
