#pragma once
// Stand-in for a box collider in the object's plane: size and offset in its
// local units.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace KVT::UI {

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

}  // namespace KVT::UI
