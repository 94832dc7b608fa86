#pragma once
// Lays its children out in a grid of equal cells, filling rows (or columns)
// from a start corner. The number of columns follows the width, or is fixed
// (or the number of rows is); the grid as a whole is placed by the alignment.
//
// Data fields: those of LayoutGroup, "cellSize", "spacing", "startCorner" (0
// upper left, 1 upper right, 2 lower left, 3 lower right), "startAxis" (0
// fill rows first, 1 fill columns first), "constraint" (0 flexible, 1 fixed
// column count, 2 fixed row count), "constraintCount".
#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

enum class GridCorner : std::uint8_t {
    UpperLeft = 0,
    UpperRight = 1,
    LowerLeft = 2,
    LowerRight = 3
};
enum class GridAxis : std::uint8_t { Horizontal = 0, Vertical = 1 };
enum class GridConstraint : std::uint8_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    static void DescribeFields(FieldTable<GridLayoutGroup>& t);

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    GridCorner StartCorner() const { return corner_; }
    void SetStartCorner(GridCorner corner);
    GridAxis StartAxis() const { return axis_; }
    void SetStartAxis(GridAxis axis);
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint);
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    GridCorner corner_ = GridCorner::UpperLeft;
    GridAxis axis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine::UI
