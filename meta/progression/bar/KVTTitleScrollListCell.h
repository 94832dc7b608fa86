#pragma once
// One row of the titles list: the title's name (masked while locked), the
// level that unlocks a locked title, the check mark of the selected title,
// the new mark and a button that picks the title.
//
// Data fields: "cellSize" (row height), "selectedCheck", "newBadge" (object
// ids), "selectedCellBG" (Image id), "buttonCell" (KVTButton id),
// "normalBGColor", "selectedBGColor", "textColorNormal", "textColorLocked",
// "titleName", "titleLvl" (Label ids).
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/progression/bar/KVTProgressionTitleData.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/layout/KVTRecyclingScrollList.h"

namespace KVT::Progression {

class KVTTitleScrollListCell : public UI::KVTRecyclingCellView {
public:
    enum class TitleState : int { Unlocked = 0, Selected = 1, Locked = 2 };

    struct CellViewData {
        CellViewData() = default;
        CellViewData(TitleState state, KVTTitleData data, std::string title, bool isNew)
            : cellStatus(state),
              titleName(std::move(title)),
              source(std::move(data)),
              isNew(isNew) {}
        CellViewData(TitleState state, KVTTitleData data, std::string title, bool isNew,
                     std::string unlockLevel)
            : cellStatus(state),
              titleName(std::move(title)),
              lvlUnlock(std::move(unlockLevel)),
              source(std::move(data)),
              isNew(isNew) {}
        TitleState cellStatus = TitleState::Unlocked;
        std::string titleName;
        std::string lvlUnlock;
        KVTTitleData source;
        bool isNew = false;
    };

    static void DescribeFields(Engine::FieldTable<KVTTitleScrollListCell>& t);

    const CellViewData* data() const { return _data; }
    // Binds the row to its data (kept by the list) and refreshes it.
    void SetData(CellViewData* value);

    virtual void RefreshCellView();
    virtual void RefreshTitleLevelTextColor();
    virtual void RefreshSelectedCell();

    float cellSize = 0.0f;
    Engine::Handle<Engine::Object> selectedCheck, newBadge;
    Engine::Handle<Engine::UI::Image> selectedCellBG;
    Engine::Handle<UI::KVTButton> buttonCell;
    Engine::Color normalBGColor = Engine::Color::White();
    Engine::Color selectedBGColor = Engine::Color::White();
    Engine::Color textColorNormal = Engine::Color::White();
    Engine::Color textColorLocked = Engine::Color::White();
    Engine::Handle<Engine::UI::Label> titleName, titleLvl;
    // The row was tapped; set once by the list.
    std::function<void(KVTTitleScrollListCell&)> viewClicked;

private:
    CellViewData* _data = nullptr;
};

}  // namespace KVT::Progression
