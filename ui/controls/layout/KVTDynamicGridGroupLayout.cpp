/*
 * Lays children out in a grid whose cells divide the group's own rectangle evenly. The constraints
 * and the number of children give the columns and rows, these give the cell size, and the layout
 * passes apply it. The horizontal pass sets anchors and size, the vertical pass the positions on
 * both axes. The sizes reported to the parent layout come from the children's own sizes instead,
 * not from the cells. Setters mark the layout dirty only when a value really changes.
 */
#include "ui/controls/layout/KVTDynamicGridGroupLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

using Engine::UI::RectTransform;

void KVTDynamicGridGroupLayout::DescribeFields(Engine::FieldTable<KVTDynamicGridGroupLayout>& t) {
    LayoutGroup::DescribeFields(t.As<LayoutGroup>());
    t.Property("startCorner", &KVTDynamicGridGroupLayout::startCorner,
               &KVTDynamicGridGroupLayout::setStartCorner)
        .Property("spacing", &KVTDynamicGridGroupLayout::spacing,
                  &KVTDynamicGridGroupLayout::setSpacing)
        .Property("rowConstraint", &KVTDynamicGridGroupLayout::rowConstraint,
                  &KVTDynamicGridGroupLayout::setRowConstraint)
        .Property("columnConstraint", &KVTDynamicGridGroupLayout::columnConstraint,
                  &KVTDynamicGridGroupLayout::setColumnConstraint);
}

void KVTDynamicGridGroupLayout::setStartCorner(Corner corner) {
    // Values outside 0 to 3, which data can supply through the cast enum, fall back to the upper
    // left.
    if (static_cast<int>(corner) < 0 || static_cast<int>(corner) > 3) corner = Corner::UpperLeft;
    if (corner == m_StartCorner) return;
    m_StartCorner = corner;
    SetDirty();
}

void KVTDynamicGridGroupLayout::setSpacing(Engine::Vector2 spacing) {
    if (spacing == m_Spacing) return;
    m_Spacing = spacing;
    SetDirty();
}

void KVTDynamicGridGroupLayout::setRowConstraint(int rows) {
    if (rows == m_rowConstraint) return;
    m_rowConstraint = rows;
    SetDirty();
}

void KVTDynamicGridGroupLayout::setColumnConstraint(int columns) {
    if (columns == m_columnConstraint) return;
    m_columnConstraint = columns;
    SetDirty();
}

namespace {

// Division rounded up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines. A divisor of zero or
// less means no constraint and returns the count itself.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

int KVTDynamicGridGroupLayout::GetNumColumns() const {
    const int n = static_cast<int>(children_.size());
    // The constraint is an upper limit: 2 children under a constraint of 3 make 2 columns, so
    // their cells grow to fill the width.
    if (m_columnConstraint > 0) return std::min(m_columnConstraint, n);
    return CeilDiv(n, m_rowConstraint);
}

int KVTDynamicGridGroupLayout::GetNumRows() const {
    const int n = static_cast<int>(children_.size());
    // With both constraints set, rows and columns each follow their own; otherwise the free one is
    // derived from the other.
    if (m_rowConstraint > 0) return std::min(m_rowConstraint, n);
    return CeilDiv(n, m_columnConstraint);
}

float KVTDynamicGridGroupLayout::CalculateCellWidth() const {
    // At least 1, so an empty group neither divides by zero nor counts a negative gap.
    const int columns = std::max(GetNumColumns(), 1);
    const float space = OwnRect().GetRect().width - static_cast<float>(Padding().Horizontal()) -
                        m_Spacing.x * static_cast<float>(columns - 1);
    // Width 320, padding 20, spacing 10 and 3 columns leave 280, or 93.3 each, rounded up to 94.
    // Rounding up means a row can exceed the inner width by less than one unit per column.
    return std::ceil(space / static_cast<float>(columns));
}

float KVTDynamicGridGroupLayout::CalculateCellHeight() const {
    const int rows = std::max(GetNumRows(), 1);
    const float space = OwnRect().GetRect().height - static_cast<float>(Padding().Vertical()) -
                        m_Spacing.y * static_cast<float>(rows - 1);
    return std::ceil(space / static_cast<float>(rows));
}

// Takes the children in consecutive runs of perLine, sums each run and reports the largest sums.
// Minimum, preferred and flexible sizes are compared separately, so they may come from different
// runs.
void KVTDynamicGridGroupLayout::CalculateLayoutInputForAxis(int axis) {
    const float spacing = axis == 0 ? m_Spacing.x : m_Spacing.y;
    const float padding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const int perLine = axis == 0 ? GetNumColumns() : GetNumRows();
    const int lines = axis == 0 ? GetNumRows() : GetNumColumns();
    const std::size_t count = children_.size();
    float min = padding, preferred = padding, flexible = 0.0f;
    for (int line = 0; line < lines && perLine > 0; ++line) {
        float lineMin = padding, linePreferred = padding, lineFlexible = 0.0f;
        for (int k = 0; k < perLine; ++k) {
            const std::size_t index = static_cast<std::size_t>(line * perLine + k);
            // The last run may be short.
            if (index >= count) break;
            const RectTransform& child = *children_[index];
            lineMin += Engine::UI::LayoutUtility::GetMinSize(child, axis) + spacing;
            linePreferred += Engine::UI::LayoutUtility::GetPreferredSize(child, axis) + spacing;
            lineFlexible += Engine::UI::LayoutUtility::GetFlexibleSize(child, axis);
        }
        min = std::max(min, lineMin);
        preferred = std::max(preferred, linePreferred);
        flexible = std::max(flexible, lineFlexible);
    }
    // Each child added one spacing, one more than there are gaps. Padding 20, spacing 10 and
    // children of 50, 60 and 70 sum to 230, corrected to 220. Without children only the padding is
    // reported.
    if (count > 0) {
        min -= spacing;
        preferred -= spacing;
    }
    SetLayoutInputForAxis(min, preferred, flexible, axis);
}

void KVTDynamicGridGroupLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateLayoutInputForAxis(0);
}

void KVTDynamicGridGroupLayout::CalculateLayoutInputVertical() {
    CalculateLayoutInputForAxis(1);
}

void KVTDynamicGridGroupLayout::SetLayoutHorizontal() {
    const Engine::Vector2 cell = CalculateCellSize();
    for (RectTransform* child : children_) {
        // With both anchors at one point, the size delta is the full cell size and does not depend
        // on the parent's size.
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cell);
    }
}

void KVTDynamicGridGroupLayout::SetLayoutVertical() {
    const int columns = std::max(GetNumColumns(), 1);
    const int rows = std::max(GetNumRows(), 1);
    const Engine::Vector2 cell = CalculateCellSize();
    const Engine::Rect own = OwnRect().GetRect();
    // Offsets for content filling the whole inner rectangle: the first cell
    // sits at the left and top padding whatever the alignment.
    const float startX = GetStartOffset(0, own.width - static_cast<float>(Padding().Horizontal()));
    const float startY = GetStartOffset(1, own.height - static_cast<float>(Padding().Vertical()));
    const bool right = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool bottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;
    for (std::size_t k = 0; k < children_.size(); ++k) {
        const int i = static_cast<int>(k);
        int column = 0, row = 0;
        // The column constraint decides the fill order even when both are set. With 3 columns,
        // child 4 lands in column 1, row 1; with only a row constraint of 2, it lands in row 0,
        // column 2.
        if (m_columnConstraint >= 1) {
            column = i % columns;
            row = i / columns;
        } else {
            row = i % rows;
            column = i / rows;
        }
        // Offsets are measured from the left and top, so other corners mirror the index: with 3
        // columns, column 0 becomes 2. An incomplete last line therefore ends up on the side away
        // from the start corner.
        if (right) column = columns - 1 - column;
        if (bottom) row = rows - 1 - row;
        RectTransform& child = *children_[k];
        // With a left padding of 10, cells of 94 and spacing 10, column 2 starts at 10 + 2 * 104 =
        // 218.
        SetChildAlongAxis(child, 0, startX + (m_Spacing.x + cell.x) * static_cast<float>(column),
                          cell.x);
        SetChildAlongAxis(child, 1, startY + (m_Spacing.y + cell.y) * static_cast<float>(row),
                          cell.y);
    }
}

}  // namespace KVT::UI
