/*
 * Turns one row's data into what its widgets show. Binding goes through SetData, which keeps a
 * pointer and runs the full refresh; the colour and selection steps can also run alone once the
 * data's state has changed. The widgets are set for both outcomes, because a recycled row still
 * carries the look of its last title.
 */
#include "meta/progression/bar/KVTTitleScrollListCell.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"

namespace KVT::Progression {

void KVTTitleScrollListCell::DescribeFields(Engine::FieldTable<KVTTitleScrollListCell>& t) {
    using C = KVTTitleScrollListCell;
    // These strings are the keys the fields are filled by, so renaming a member must leave its
    // string alone.
    t.Field("cellSize", &C::cellSize)
        .Field("selectedCheck", &C::selectedCheck)
        .Field("newBadge", &C::newBadge)
        .Field("selectedCellBG", &C::selectedCellBG)
        .Field("buttonCell", &C::buttonCell)
        .Field("normalBGColor", &C::normalBGColor)
        .Field("selectedBGColor", &C::selectedBGColor)
        .Field("textColorNormal", &C::textColorNormal)
        .Field("textColorLocked", &C::textColorLocked)
        .Field("titleName", &C::titleName)
        .Field("titleLvl", &C::titleLvl);
}

// Keeps the pointer, not a copy, so the data must outlive the binding. Null leaves the previous
// title on screen, since the refresh returns early.
void KVTTitleScrollListCell::SetData(CellViewData* value) {
    _data = value;
    RefreshCellView();
}

void KVTTitleScrollListCell::RefreshCellView() {
    if (!_data) return;
    const bool locked = _data->cellStatus == TitleState::Locked;
    if (auto* l = titleName.Get()) l->SetText(_data->titleName);
    RefreshTitleLevelTextColor();
    if (auto* l = titleLvl.Get()) {
        l->GetObject().SetActive(locked);
        if (locked) l->SetText(_data->lvlUnlock);
    }
    if (auto* badge = newBadge.Get()) badge->SetActive(_data->isNew);
    RefreshSelectedCell();
    // Only Locked blocks the tap; the selected row stays pressable.
    if (auto* b = buttonCell.Get()) b->SetInteractable(!locked);
}

void KVTTitleScrollListCell::RefreshTitleLevelTextColor() {
    if (!_data) return;
    if (auto* l = titleName.Get())
        l->SetColor(_data->cellStatus == TitleState::Locked ? textColorLocked : textColorNormal);
}

void KVTTitleScrollListCell::RefreshSelectedCell() {
    if (!_data) return;
    const bool selected = _data->cellStatus == TitleState::Selected;
    if (auto* check = selectedCheck.Get()) check->SetActive(selected);
    if (auto* bg = selectedCellBG.Get()) bg->SetColor(selected ? selectedBGColor : normalBGColor);
}

}  // namespace KVT::Progression
