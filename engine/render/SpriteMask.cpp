#include "engine/render/SpriteMask.h"

namespace Engine {

void SpriteMask::DescribeFields(FieldTable<SpriteMask>& t) {
    Renderer::DescribeFields(t.As<Renderer>());
    t.Property("size", &SpriteMask::Size, &SpriteMask::SetSize);
}

void SpriteMask::SetSize(Vector2 size) {
    size_ = size;
    if (!custom_) BuildRectangle();
}

void SpriteMask::BuildRectangle() {
    const float w = size_.x / 2, h = size_.y / 2;
    positions_ = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
    indices_ = {0, 1, 2, 0, 2, 3};
}

void SpriteMask::SetShape(std::span<const Vector3> positions, std::span<const int> indices) {
    custom_ = !positions.empty() && indices.size() >= 3;
    if (!custom_) {
        BuildRectangle();
        return;
    }
    // Reused buffers: a shape that changes every frame allocates only when it grows.
    positions_.assign(positions.begin(), positions.end());
    indices_.assign(indices.begin(), indices.end());
}

Bounds SpriteMask::WorldBounds() const {
    const Matrix4x4 m = GetTransform().LocalToWorld();
    if (positions_.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    Bounds b(m.MultiplyPoint3x4(positions_[0]), Vector3::Zero());
    for (const Vector3& p : positions_) b.Encapsulate(m.MultiplyPoint3x4(p));
    return b;
}

bool SpriteMask::AddTo(DrawList& list) const {
    if (positions_.empty()) {
        // Built on first use, so a mask read from a template needs no call.
        const_cast<SpriteMask*>(this)->BuildRectangle();
    }
    return list.AddSpriteMask(positions_, indices_, GetTransform().LocalToWorld());
}

}  // namespace Engine
