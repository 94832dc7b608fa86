/*
 * Turns each segment into a flat quad and hands them all to the draw list as loose geometry. Edits
 * only mark the quads stale; the next bounds query or draw rebuilds them. They stay in local
 * space, so moving the object needs no rebuild.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/WorldBounds.h"

namespace Engine {

void LineRenderer::DescribeFields(FieldTable<LineRenderer>& t) {
    Renderer::DescribeFields(t.As<Renderer>());
    t.Property("width", &LineRenderer::Width, &LineRenderer::SetWidth);
}

void LineRenderer::SetLines(const std::vector<Line>& lines) {
    lines_ = lines;
    dirty_ = true;
}

void LineRenderer::AddLine(Vector3 from, Vector3 to, Color colour) {
    lines_.push_back({from, to, colour});
    dirty_ = true;
}

void LineRenderer::ClearLines() {
    lines_.clear();
    dirty_ = true;
}

void LineRenderer::SetWidth(float width) {
    // NaN fails the comparison too and becomes zero.
    width_ = width > 0.0f ? width : 0.0f;
    dirty_ = true;
}

void LineRenderer::Rebuild() const {
    dirty_ = false;
    positions_.clear();
    colours_.clear();
    indices_.clear();
    if (width_ <= 0.0f) return;
    const float half = width_ * 0.5f;
    for (const Line& line : lines_) {
        const float dx = line.to.x - line.from.x;
        const float dy = line.to.y - line.from.y;
        // Measured in xy alone, so a segment running purely along z is skipped, which also keeps
        // the division below from zero.
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0.0f) continue;
        // The band's half width across the segment, in the xy plane.
        const Vector3 side(-dy / length * half, dx / length * half, 0.0f);
        // From (0, 0) to (4, 0) at width 2, side is (0, 1) and the corners go round as (0, -1),
        // (0, 1), (4, 1), (4, -1).
        const int first = static_cast<int>(positions_.size());
        positions_.push_back(line.from - side);
        positions_.push_back(line.from + side);
        positions_.push_back(line.to + side);
        positions_.push_back(line.to - side);
        for (int i = 0; i < 4; ++i) colours_.push_back(line.colour);
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
}

Bounds LineRenderer::WorldBounds() const {
    if (dirty_) Rebuild();
    if (positions_.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Starts at a real corner, since a box begun at the origin would always include it.
    Bounds local(positions_[0], Vector3::Zero());
    for (const Vector3& p : positions_) local.Encapsulate(p);
    return TransformBounds(local, GetTransform().LocalToWorld());
}

bool LineRenderer::AddTo(DrawList& list) const {
    if (dirty_) Rebuild();
    if (positions_.empty()) return false;
    return list.AddGeometry(positions_, {}, colours_, indices_, GetTransform().LocalToWorld(),
                            MaterialForDrawing(), Key());
}

}  // namespace Engine
