/*
 * Turns a moving object's recent positions into a flat band of quads facing along z. Each frame
 * ages the points, drops expired ones and, while emitting, records the current position. These
 * changes only mark the mesh stale; WorldBounds and AddTo rebuild it when asked, so both use the
 * same vertices.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldBounds.h"

namespace Engine {

void TrailRenderer::DescribeFields(FieldTable<TrailRenderer>& t) {
    Renderer::DescribeFields(t.As<Renderer>());
    t.Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::Clear() {
    points_.clear();
    dirty_ = true;
}

void TrailRenderer::AddPosition(Vector3 world) {
    // A point on the newest one would make a band of no length.
    if (!points_.empty() && (points_.back().position - world).Magnitude() < 1e-5f) {
        // Restarting the age keeps a resting object's head at full width while older points
        // expire; as the newest point, it can return to zero without breaking the age order.
        points_.back().age = 0.0f;
    } else {
        points_.push_back({world, 0.0f});
    }
    dirty_ = true;
}

void TrailRenderer::Advance(float seconds) {
    if (points_.empty()) return;
    for (auto& p : points_) p.age += seconds;
    const float life = std::max(time, 0.0f);
    const auto alive = std::find_if(points_.begin(), points_.end(),
                                    [life](const Point& p) { return p.age <= life; });
    // Ages never rise from front to back, so everything before the first live point has expired;
    // with none alive the list empties.
    points_.erase(points_.begin(), alive);
    dirty_ = true;
}

void TrailRenderer::OnFrame() {
    // Ageing comes first so that the point added next starts the frame at age zero.
    Advance(GetWorld().Clock().RealStepF());
    if (emitting) AddPosition(GetTransform().Position());
}

void TrailRenderer::Rebuild() const {
    dirty_ = false;
    positions_.clear();
    colours_.clear();
    indices_.clear();
    if (points_.size() < 2 || width <= 0.0f || time <= 0.0f) return;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Point& a = points_[i];
        const Point& b = points_[i + 1];
        const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Avoids dividing by zero below; points differing only in z give no quad.
        if (length <= 0.0f) continue;
        // Narrower and fainter with age: full at the head, nothing at the end of life.
        const float la = std::clamp(1.0f - a.age / time, 0.0f, 1.0f);
        const float lb = std::clamp(1.0f - b.age / time, 0.0f, 1.0f);
        // With width 0.25, time 0.5 and age 0.125, la is 0.75 and the band reaches 0.09375 to each
        // side.
        const Vector3 side(-dy / length * 0.5f * width, dx / length * 0.5f * width, 0.0f);
        // Skipped segments add no vertices, so the base index comes from the vertex count, not
        // from i.
        const int first = static_cast<int>(positions_.size());
        positions_.push_back(a.position - side * la);
        positions_.push_back(a.position + side * la);
        positions_.push_back(b.position + side * lb);
        positions_.push_back(b.position - side * lb);
        Color ca = colour, cb = colour;
        ca.a *= la;
        cb.a *= lb;
        for (const Color& c : {ca, ca, cb, cb}) colours_.push_back(c);
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
    }
}

Bounds TrailRenderer::WorldBounds() const {
    if (dirty_) Rebuild();
    if (positions_.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Starting at a vertex keeps the world origin out of the box.
    Bounds b(positions_[0], Vector3::Zero());
    for (const Vector3& p : positions_) b.Encapsulate(p);
    return b;
}

bool TrailRenderer::AddTo(DrawList& list) const {
    if (dirty_) Rebuild();
    if (positions_.empty()) return false;
    // The points are recorded in world space.
    return list.AddGeometry(positions_, {}, colours_, indices_, Matrix4x4::Identity(),
                            MaterialForDrawing(), Key());
}

}  // namespace Engine
