#pragma once
// A rectangle of the given size around the collider's offset.
#include "engine/core/FieldTable.h"
#include "engine/physics2d/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    static void DescribeFields(FieldTable<BoxCollider2D>& t) {
        t.Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
    }

    Vector2 size{1.0f, 1.0f};

protected:
    bool ContainsLocalPoint(Vector2 localPoint) const override;
    Vector2 LocalHalfSize() const override { return size * 0.5f; }
};

}  // namespace Engine
