#pragma once
// A grid whose cells share the group's own rectangle evenly: a fixed number
// of columns (or rows), cells sized from the rectangle, filled from any
// corner. With a column constraint the children go row by row, otherwise
// column by column.
//
// Data fields: those of LayoutGroup, "startCorner" (0 upper left, 1 upper
// right, 2 lower left, 3 lower right), "spacing", "rowConstraint",
// "columnConstraint".
#include <cstdint>

#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace KVT::UI {

class KVTDynamicGridGroupLayout : public Engine::UI::LayoutGroup {
public:
    enum class Corner : std::int32_t {
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3
    };

    static void DescribeFields(Engine::FieldTable<KVTDynamicGridGroupLayout>& t);

    Corner startCorner() const { return m_StartCorner; }
    void setStartCorner(Corner corner);
    Engine::Vector2 spacing() const { return m_Spacing; }
    void setSpacing(Engine::Vector2 spacing);
    int rowConstraint() const { return m_rowConstraint; }
    void setRowConstraint(int rows);
    int columnConstraint() const { return m_columnConstraint; }
    void setColumnConstraint(int columns);

    bool areRowsConstrained() const { return m_rowConstraint > 0; }
    bool areColumnsConstrained() const { return m_columnConstraint > 0; }
    // Columns x rows with both constraints set, else -1.
    int maxNumElements() const {
        return m_columnConstraint >= 1 && m_rowConstraint >= 1
                   ? m_columnConstraint * m_rowConstraint
                   : -1;
    }

    int GetNumColumns() const;
    int GetNumRows() const;
    float CalculateCellWidth() const;
    float CalculateCellHeight() const;
    Engine::Vector2 CalculateCellSize() const {
        return {CalculateCellWidth(), CalculateCellHeight()};
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void CalculateLayoutInputForAxis(int axis);

    Corner m_StartCorner = Corner::UpperLeft;
    Engine::Vector2 m_Spacing;
    int m_rowConstraint = 0;
    int m_columnConstraint = 3;
};

}  // namespace KVT::UI
