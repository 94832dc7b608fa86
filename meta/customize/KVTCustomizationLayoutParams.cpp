#include "meta/customize/KVTCustomizationLayoutParams.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

namespace {
template <typename V>
void ReadMember(const nlohmann::json& j, const char* key, V& out, Engine::FieldReadContext& c) {
    auto it = j.find(key);
    if (it == j.end()) return;
    Engine::FieldReadContext::Scope s(c, key);
    Engine::ReadValue(*it, out, c);
}
}  // namespace

void ReadValue(const nlohmann::json& j, CustomizationLayoutParams& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a customization layout is an object");
    ReadMember(j, "editorName", out.editorName, c);
    ReadMember(j, "Type", out.Type, c);
    ReadMember(j, "tabNameLocKey", out.tabNameLocKey, c);
    ReadMember(j, "gridCellSize", out.gridCellSize, c);
    ReadMember(j, "gridCellSpacing", out.gridCellSpacing, c);
    ReadMember(j, "columnCount", out.columnCount, c);
    ReadMember(j, "selectRow", out.selectRow, c);
    ReadMember(j, "roundedItems", out.roundedItems, c);
    ReadMember(j, "cropImageForView", out.cropImageForView, c);
    ReadMember(j, "customAddGraphic", out.customAddGraphic, c);
    if (out.selectRow && out.columnCount < 1) {
        Common::KVTLogger::LogErrorFormat(
            "{0}: the row layout \"{1}\" needs a column count of at least 1; drawn as a plain grid",
            c.Where(), out.editorName);
        out.selectRow = false;
    }
}

}  // namespace KVT::UI
