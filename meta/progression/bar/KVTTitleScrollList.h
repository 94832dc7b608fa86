#pragma once
// The titles list the XP bar drops down: the player's titles in table order
// up to and including the first locked one (its name masked, the level that
// unlocks it shown), the selected one checked, the new ones marked. A tap
// picks an unlocked title; the gender tabs, where shown, switch the titles
// between their female and male forms. Rows are recycled by the scroll list;
// the list's height follows its rows up to a fixed number, past which one
// more row is teased.
//
// Data fields: "tabAreaParent", "scrollAreaParent", "resizeTransform"
// (RectTransform ids), "toggleGender" (KVTToggleGroup id),
// "enhancedScrollView" (KVTRecyclingScrollList id), "cellPrefab"
// (KVTTitleScrollListCell id, a hidden row), "minimumHeight",
// "tabAreaHeight", "maxItemsBeforeScrolling", "nextItemTeasePercentage".
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "meta/progression/bar/KVTIProgressionTitlesSource.h"
#include "meta/progression/bar/KVTTitleScrollListCell.h"
#include "ui/controls/toggles/KVTToggleGroup.h"

namespace KVT::Progression {

class KVTTitleScrollList : public Engine::Component, public UI::KVTIRecyclingScrollListDelegate {
public:
    using TitleState = KVTTitleScrollListCell::TitleState;
    using CellViewData = KVTTitleScrollListCell::CellViewData;
    static constexpr int NUM_LOCKED_TITLES_TO_DISPLAY = 1;

    static void DescribeFields(Engine::FieldTable<KVTTitleScrollList>& t);

    // Where the titles and the selection live; set before Init.
    KVTIProgressionTitlesSource* progressionManager = nullptr;

    // Once, on the list's first opening.
    void Init();
    void GenerateListData();
    void ReloadListData();
    void ScrollToSelectedItem();
    void ScrollToPercent(float percent);
    void StopScrolling();
    void SetTabAreaVisible(bool visible);
    // True while the list scrolls: the frame rate stays full.
    bool TitlesListFrameRateBlocker() const;
    float ScrollPercent() const;

    int GetNumberOfCells(UI::KVTRecyclingScrollList& list) override;
    float GetCellViewSize(UI::KVTRecyclingScrollList& list, int dataIndex) override;
    UI::KVTRecyclingCellView* GetCellView(UI::KVTRecyclingScrollList& list, int dataIndex,
                                          int cellIndex) override;

    static int GetToggleIndexForGender(UI::KVTGender gender) {
        return gender == UI::KVTGender::Male;
    }
    static UI::KVTGender GetGenderForToggleIndex(int index) {
        return index == 0 ? UI::KVTGender::Female : UI::KVTGender::Male;
    }
    // Every character but white space becomes the locked character.
    static std::string ObfuscateLockedTitleName(const std::string& name,
                                                const std::string& lockedChar);

    void HandleCellClicked(KVTTitleScrollListCell& cell);
    void HandleGenderToggleChanged(int index);

    const std::vector<CellViewData>& rows() const { return listData; }
    UI::KVTGender gender() const { return currentGender; }
    bool IsInitialized() const { return initialized; }

    Engine::Handle<Engine::UI::RectTransform> tabAreaParent;
    Engine::Handle<UI::KVTToggleGroup> toggleGender;
    Engine::Handle<Engine::UI::RectTransform> scrollAreaParent;
    Engine::Handle<UI::KVTRecyclingScrollList> enhancedScrollView;
    Engine::Handle<KVTTitleScrollListCell> cellPrefab;
    Engine::Handle<Engine::UI::RectTransform> resizeTransform;
    float minimumHeight = 0.0f;
    float tabAreaHeight = 0.0f;
    int maxItemsBeforeScrolling = 5;
    float nextItemTeasePercentage = 0.5f;

    std::function<void(const KVTTitleData&)> titleSelected;
    std::function<void(UI::KVTGender)> genderSelected;
    std::function<void(float)> scrollPercentChanged;

protected:
    void OnFrame() override;

private:
    void UpdateMinHeight();
    float RowHeight() const;
    void RefreshVisibleRows();

    float currMinHeight = 0.0f;
    std::vector<CellViewData> listData;
    int selectedIndex = -1;
    UI::KVTGender currentGender = UI::KVTGender::Female;
    bool initialized = false;
    float lastScrollPosition = 0.0f;
};

}  // namespace KVT::Progression
