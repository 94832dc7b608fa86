#pragma once
// Stand-in for an event trigger that hands the engine's pointer events to
// registered handlers, by pointer event.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace KVT::UI {

struct KVTPointerEventData {
    Engine::Vector2 position;
};

class KVTEventTrigger : public Engine::Component {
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

private:
    std::array<std::vector<Handler>, static_cast<std::size_t>(EventType::Count)> handlers;
};

}  // namespace KVT::UI
