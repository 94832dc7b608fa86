#pragma once
// How the customize picker lays out one customization type: the tab's text
// key, the grid's cells and columns, whether one definition fills a row of
// tiles, and the look of the tiles. One per type, set in the template.
//
// Template form (an object): "editorName", "Type" (the type's number),
// "tabNameLocKey", "gridCellSize", "gridCellSpacing" ([x, y]), "columnCount",
// "selectRow", "roundedItems", "cropImageForView", "customAddGraphic".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "ui/shell/screens/KVTICustomizePicker.h"

namespace KVT::UI {

struct CustomizationLayoutParams {
    std::string editorName;
    KVTICustomizePicker::CustomizationType Type = KVTICustomizePicker::CustomizationType::CardFace;
    std::string tabNameLocKey;
    Engine::Vector2 gridCellSize;
    Engine::Vector2 gridCellSpacing;
    // Below 1: a flexible grid.
    int columnCount = 0;
    // One definition fills a whole row of tiles and is chosen as a row;
    // only with a column count of at least 1 (refused at load otherwise).
    bool selectRow = false;
    bool roundedItems = false;
    bool cropImageForView = false;
    std::string customAddGraphic;

    bool IsRowLayout() const { return selectRow && columnCount >= 1; }
};

// A row layout without columns is refused with a log line and read as a
// plain grid, so the frame and row buttons never divide by zero.
void ReadValue(const nlohmann::json& j, CustomizationLayoutParams& out,
               Engine::FieldReadContext& c);

}  // namespace KVT::UI
