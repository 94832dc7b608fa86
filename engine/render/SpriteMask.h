#pragma once
// An area that cuts what other renderers draw: renderers set to draw inside
// masks show only where some mask of their camera lies, those set to draw
// outside only where none does. The area is the mask's rectangle ("size",
// centred on its transform) unless code gives it a shape of its own
// (triangles in local space), such as the swept band of a path being filled.
// A mask draws nothing itself.
//
// Data fields: those of Renderer, "size" ([width, height], local units).
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SpriteMask : public Renderer {
public:
    static void DescribeFields(FieldTable<SpriteMask>& t);

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    // Replaces the rectangle with these triangles; empty lists give back the rectangle.
    void SetShape(std::span<const Vector3> positions, std::span<const int> indices);
    bool HasCustomShape() const { return custom_; }

    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

private:
    void BuildRectangle();

    Vector2 size_{1, 1};
    bool custom_ = false;
    std::vector<Vector3> positions_;
    std::vector<int> indices_;
};

}  // namespace Engine
