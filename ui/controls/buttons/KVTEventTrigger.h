#pragma once
// An event trigger that hands pointer events to registered handlers, by
// pointer event. The engine's event system raises them on it when the
// pointer is over its object: a graphic on a canvas, or a 2-D collider that
// a Physics2DRaycaster reaches. Code may also raise them itself.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace KVT::UI {

struct KVTPointerEventData {
    Engine::Vector2 position;
};

class KVTEventTrigger : public Engine::Component,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler,
                        public Engine::UI::IPointerEnterHandler,
                        public Engine::UI::IPointerExitHandler,
                        public Engine::UI::IPointerClickHandler,
                        public Engine::UI::IBeginDragHandler,
                        public Engine::UI::IEndDragHandler,
                        public Engine::UI::IDragHandler {
public:
    enum class EventType : std::uint8_t {
        PointerDown,
        PointerUp,
        PointerEnter,
        PointerExit,
        PointerClick,
        BeginDrag,
        EndDrag,
        Drag,
        Count
    };
    using Handler = std::function<void(const KVTPointerEventData&)>;
    void AddListener(EventType type, Handler handler) {
        handlers[static_cast<std::size_t>(type)].push_back(std::move(handler));
    }
    // A copy: a handler may add listeners while the list runs.
    void Raise(EventType type, const KVTPointerEventData& data) const {
        const auto list = handlers[static_cast<std::size_t>(type)];
        for (const auto& h : list) h(data);
    }

    // The engine's pointer events, with the pointer's screen position.
    void OnPointerDown(Engine::UI::PointerEventData& d) override {
        From(EventType::PointerDown, d);
    }
    void OnPointerUp(Engine::UI::PointerEventData& d) override { From(EventType::PointerUp, d); }
    void OnPointerEnter(Engine::UI::PointerEventData& d) override {
        From(EventType::PointerEnter, d);
    }
    void OnPointerExit(Engine::UI::PointerEventData& d) override {
        From(EventType::PointerExit, d);
    }
    void OnPointerClick(Engine::UI::PointerEventData& d) override {
        From(EventType::PointerClick, d);
    }
    void OnBeginDrag(Engine::UI::PointerEventData& d) override { From(EventType::BeginDrag, d); }
    void OnEndDrag(Engine::UI::PointerEventData& d) override { From(EventType::EndDrag, d); }
    void OnDrag(Engine::UI::PointerEventData& d) override { From(EventType::Drag, d); }

private:
    void From(EventType type, const Engine::UI::PointerEventData& d) const {
        Raise(type, {d.position});
    }

    std::array<std::vector<Handler>, static_cast<std::size_t>(EventType::Count)> handlers;
};

}  // namespace KVT::UI
