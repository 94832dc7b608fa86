#pragma once
// One layout of the reward collection: one calendar year per page of earned
// rewards, two tiles to a row in a recycling list, arrows to the older and
// newer years and the bands over the safe-area insets. Tiles are pooled per
// template; rows are recycled by the list.
//
// Data fields: those of the layout element base, "rewardScreenEmptyContainer"
// (Object id), "rewardPageLeftArrowButton", "rewardPageRightArrowButton"
// (Button ids), "rewardScreenYearText" (Label id), "rewardsCollectionGroupPrefab"
// (the row's template path), "rewardScreenScroller" (KVTRecyclingScrollList id),
// "rewardScreenScrollRect" (RectTransform id of the masked view it scrolls in),
// "buttonClose" (KVTTMPButton id), "topMaskRect", "bottomMaskRect"
// (RectTransform ids).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/hub/KVTEventsRewardCollectionPrefabsSO.h"
#include "events/hub/KVTEventsRewardCollectionTiles.h"
#include "foundations/time/DateTime.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/layout/KVTRecyclingScrollList.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Events::UI {

class KVTEventsRewardCollectionElements : public KVT::UI::KVTMultiLayoutElementBase,
                                          public KVT::UI::KVTIRecyclingScrollListDelegate {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventsRewardCollectionElements>& t);

    // Only earned records, by the calendar year of their start; the viewable
    // range spans them and now.
    void SetRewardCollectionData(std::shared_ptr<const KVTEventsRewardCollectionPrefabsSO> prefabs,
                                 std::vector<KVTEventsRewardCollectionData> records);
    void SetRewardsPageYearToShow(System::DateTime year);
    void SetSafeAreaInsets(float top, float bottom);
    void ReloadList();

    int GetNumberOfCells(KVT::UI::KVTRecyclingScrollList& list) override;
    float GetCellViewSize(KVT::UI::KVTRecyclingScrollList& list, int dataIndex) override;
    KVT::UI::KVTRecyclingCellView* GetCellView(KVT::UI::KVTRecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    System::DateTime currentYearShown() const { return currentYearShown_; }
    System::DateTime oldestViewableYear() const { return oldestViewableYear_; }
    System::DateTime newestViewableYear() const { return newestViewableYear_; }
    std::size_t rowCount() const { return currentYearGroupsOfRewardData.size(); }
    std::size_t rowSize(std::size_t row) const {
        return currentYearGroupsOfRewardData.at(row).size();
    }

    Engine::Handle<Engine::Object> rewardScreenEmptyContainer;
    Engine::Handle<Engine::UI::Button> rewardPageLeftArrowButton, rewardPageRightArrowButton;
    Engine::Handle<Engine::UI::Label> rewardScreenYearText;
    Engine::ResourceHandle<Engine::ObjectTemplate> rewardsCollectionGroupPrefab;
    Engine::Handle<KVT::UI::KVTRecyclingScrollList> rewardScreenScroller;
    // The list's scroll view: the masked rectangle the rows scroll in.
    Engine::Handle<Engine::UI::RectTransform> rewardScreenScrollRect;
    Engine::Handle<KVT::UI::KVTTMPButton> buttonClose;
    Engine::Handle<Engine::UI::RectTransform> topMaskRect, bottomMaskRect;

protected:
    void OnDestroyed() override;

private:
    KVTEventsRewardCollectionRewardBase* FetchTile(const std::string& templatePath);
    // Gives a tile back to the pool of its template.
    void ReturnRewardPrefabInstanceToPool(KVTEventsRewardCollectionRewardBase& tile);
    KVTEventsRewardCollectionGroup* RowTemplate() const;

    std::shared_ptr<const KVTEventsRewardCollectionPrefabsSO> rewardCollectionPrefabs;
    std::vector<KVTEventsRewardCollectionData> records_;
    std::map<int, std::vector<std::size_t>> rewardsPerYear;
    std::vector<std::vector<std::size_t>> currentYearGroupsOfRewardData;
    std::vector<std::vector<std::string>> currentYearGroupsOfRewardPrefabs;
    std::map<std::string, std::vector<Engine::Handle<KVTEventsRewardCollectionRewardBase>>>
        rewardsPool;
    std::map<const Engine::Object*, std::string> tileTemplates_;
    System::DateTime currentYearShown_{}, oldestViewableYear_{}, newestViewableYear_{};
    Engine::Object* rowTemplateObject_ = nullptr;
};

}  // namespace KVT::Events::UI
