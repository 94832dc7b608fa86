#pragma once
// Stand-ins for the few UI pieces the table's buttons and input blocker use
// until the engine has its UI canvas: a UI image (colour, catches touches), a
// world-space text label (colour), a 2D box collider, and an event trigger
// that hands the engine's pointer events to registered handlers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {
class World;
}

namespace KVT::UI {

// A full-rectangle UI image: its colour, and whether it catches touches.
class KVTUIImage : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTUIImage>& t) {
        t.Field("color", &KVTUIImage::color).Field("raycastTarget", &KVTUIImage::raycastTarget);
    }
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;
};

// A text label in the 2D world, as far as tinting goes.
class KVTWorldText : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTWorldText>& t) {
        t.Field("text", &KVTWorldText::text).Field("color", &KVTWorldText::color);
    }
    std::string text;
    Engine::Color color = Engine::Color::White();
};

// A box in the object's plane: size and offset in its local units.
class KVTBoxCollider2D : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTBoxCollider2D>& t) {
        t.Field("size", &KVTBoxCollider2D::size).Field("offset", &KVTBoxCollider2D::offset);
    }
    // The world box around the transformed rectangle.
    Engine::Bounds bounds() const;
    Engine::Vector2 size{1.0f, 1.0f};
    Engine::Vector2 offset;
};

struct KVTPointerEventData {
    Engine::Vector2 position;
};

// Handlers by pointer event; the UI event system raises them.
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
    void Raise(EventType type, const KVTPointerEventData& data) const {
        const auto list = handlers[static_cast<std::size_t>(type)];
        for (const auto& h : list) h(data);
    }

private:
    std::array<std::vector<Handler>, static_cast<std::size_t>(EventType::Count)> handlers;
};

// Makes the stand-ins known to a world (scene data and Clone).
void RegisterUIStandInTypes(Engine::World& world);

}  // namespace KVT::UI
