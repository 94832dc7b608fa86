#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void GridLayoutGroup::DescribeFields(FieldTable<GridLayoutGroup>& t) {
    LayoutGroup::DescribeFields(t.As<LayoutGroup>());
    t.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .Property("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis)
        .Property("constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::ConstraintCount,
                  &GridLayoutGroup::SetConstraintCount);
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (size == cellSize_) return;
    cellSize_ = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(GridCorner corner) {
    corner = static_cast<int>(corner) <= 3 ? corner : GridCorner::UpperLeft;
    if (corner == corner_) return;
    corner_ = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(GridAxis axis) {
    axis = axis == GridAxis::Vertical ? axis : GridAxis::Horizontal;
    if (axis == axis_) return;
    axis_ = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    constraint = static_cast<int>(constraint) <= 2 ? constraint : GridConstraint::Flexible;
    if (constraint == constraint_) return;
    constraint_ = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    count = std::max(count, 1);
    if (count == constraintCount_) return;
    constraintCount_ = count;
    SetDirty();
}

namespace {

int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells of `cell` with `spacing` fit in `space` (at least 1).
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(children_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis(
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
        -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(children_.size());
    int minRows = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = OwnRect().GetRect().width;
        const int columns = CellsThatFit(width - static_cast<float>(Padding().Horizontal()),
                                         cellSize_.x, spacing_.x);
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(children_.size());
    if (axis == 0) {
        // Only sizes on the first round; places need the rows, which the
        // second round knows.
        for (RectTransform* child : children_) {
            child->PlaceFromTopLeft(Axis::Horizontal, 0, cellSize_.x);
            child->PlaceFromTopLeft(Axis::Vertical, 0, cellSize_.y);
        }
        return;
    }
    const Rect own = OwnRect().GetRect();
    int columns = 1, rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(own.width - static_cast<float>(Padding().Horizontal()), cellSize_.x,
                               spacing_.x);
        rows = CellsThatFit(own.height - static_cast<float>(Padding().Vertical()), cellSize_.y,
                            spacing_.y);
    }
    const int cornerX = static_cast<int>(corner_) % 2;
    const int cornerY = static_cast<int>(corner_) / 2;
    int perMainAxis = 0, actualColumns = 0, actualRows = 0;
    if (axis_ == GridAxis::Horizontal) {
        perMainAxis = columns;
        actualColumns = std::clamp(columns, 1, std::max(count, 1));
        actualRows = std::clamp(rows, 1, std::max(CeilDiv(count, perMainAxis), 1));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, std::max(count, 1));
        actualColumns = std::clamp(columns, 1, std::max(CeilDiv(count, perMainAxis), 1));
    }
    const Vector2 required{static_cast<float>(actualColumns) * cellSize_.x +
                               static_cast<float>(actualColumns - 1) * spacing_.x,
                           static_cast<float>(actualRows) * cellSize_.y +
                               static_cast<float>(actualRows - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        if (axis_ == GridAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *children_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace Engine::UI
