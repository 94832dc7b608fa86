#pragma once
// Draws straight lines in the object's xy plane, each a flat band of the
// renderer's width centred on its segment, in its own colour (multiplied by
// the material's). Meant for overlays: the lines are replaced as a whole.
//
// Data fields: those of Renderer and "width" (local units).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color colour = Color::White();
    };

    static void DescribeFields(FieldTable<LineRenderer>& t);

    const std::vector<Line>& Lines() const { return lines_; }
    void SetLines(const std::vector<Line>& lines);
    void AddLine(Vector3 from, Vector3 to, Color colour);
    void ClearLines();
    float Width() const { return width_; }
    // Widths below zero count as zero (nothing is drawn).
    void SetWidth(float width);

    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

private:
    void Rebuild() const;

    std::vector<Line> lines_;
    float width_ = 1.0f;
    // Four corners a line (a line of no length adds none), rebuilt on change.
    mutable bool dirty_ = true;
    mutable std::vector<Vector3> positions_;
    mutable std::vector<Color> colours_;
    mutable std::vector<int> indices_;
};

}  // namespace Engine
