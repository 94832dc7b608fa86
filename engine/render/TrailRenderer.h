#pragma once
// A band left behind a moving object: while emitting, each frame records the
// object's world position; a point lives `time` seconds, and the band
// narrows and fades from the newest point to the oldest. Clear drops the
// recorded points (a trail moved to a new start draws nothing behind it).
//
// Data fields: those of Renderer, "time" (seconds), "width" (world units at
// the head), "emitting".
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class TrailRenderer : public Renderer {
public:
    static void DescribeFields(FieldTable<TrailRenderer>& t);

    float time = 0.5f;
    float width = 0.25f;
    bool emitting = true;
    Color colour = Color::White();

    void Clear();
    // Records the present position (also called every frame while emitting).
    void AddPosition(Vector3 world);
    // Ages the points by a step and drops those past their time.
    void Advance(float seconds);
    std::size_t PositionCount() const { return points_.size(); }

    void OnFrame() override;
    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    void Rebuild() const;

    std::vector<Point> points_;  // oldest first
    mutable bool dirty_ = true;
    mutable std::vector<Vector3> positions_;
    mutable std::vector<Color> colours_;
    mutable std::vector<int> indices_;
};

}  // namespace Engine
