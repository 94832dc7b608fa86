#pragma once
// The data source of the achievements page's recycling scroll list: a
// claim-all row on top while two or more achievements can be claimed, then
// one row per achievement, claimable ones first, and spacer rows where rows
// float outside the list while they animate.
//
// Data fields: "scrollList", "rowTemplate" (a TBXAchievementView id),
// "claimAllTemplate", "spacerTemplate" (cell view ids), "animationContainer".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/achievements/screens/TBXAchievementView.h"
#include "ui/controls/layout/KVTRecyclingScrollList.h"

namespace TBX::Goals {

class TBXAchievementsScreenPageView;

class TBXAchievementsListView : public Engine::Component,
                                public KVT::UI::KVTIRecyclingScrollListDelegate {
public:
    struct CellData {
        virtual ~CellData() = default;
        virtual const char* ID() const = 0;
    };
    struct CellDataClaimAll : CellData {
        const char* ID() const override { return "CLAIM_ALL"; }
    };
    struct CellDataAchievement : CellData {
        explicit CellDataAchievement(Achievements::TBXAchievement* m) : model(m) {}
        const char* ID() const override { return "ACHIEVEMENT"; }
        Achievements::TBXAchievement* model;
    };
    struct CellDataDummy : CellData {
        const char* ID() const override { return "DUMMY"; }
    };

    static void DescribeFields(Engine::FieldTable<TBXAchievementsListView>& t);

    void Init(TBXAchievementsScreenPageView* page);
    void RefreshCurrentList(bool disableClaim);
    void RefreshCurrentListAndResize();
    void ResortAndRefreshList();
    void MakeListOfCellData(bool disableClaim,
                            const std::vector<Achievements::TBXAchievement*>* sorted,
                            const std::vector<int>& replacedIndexes,
                            const std::vector<int>& insertedIndexes);
    // Rebuilds with the given spacer rows and reloads at the current scroll.
    void RebuildWithSpacers(const std::vector<int>& replacedIndexes,
                            const std::vector<int>& insertedIndexes);
    std::vector<KVT::UI::KVTRecyclingCellView*> GetVisibleViews() const;
    std::vector<TBXAchievementView*> GetVisibleAchievementViews() const;
    // A floating copy of a visible row in the animation container, at the
    // row's place; the list keeps its own row.
    TBXAchievementView* DetachVisibleViewAndMoveToAnimator(TBXAchievementView& view);
    void SetInteractable(bool interactable);
    float GetAchievementHeight() const;
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // The scroll position over the position of the last row (0 when the
    // list does not scroll).
    float ScrollPercentage() const;
    void TryClaimAllAchievements(bool shouldCloseGoalsScreenAfterCollectingAchievements);
    // The cell data shown at a data index ("CLAIM_ALL", "ACHIEVEMENT", "DUMMY").
    std::string CellIdentifierAt(int dataIndex) const;

    int GetNumberOfCells(KVT::UI::KVTRecyclingScrollList& list) override;
    float GetCellViewSize(KVT::UI::KVTRecyclingScrollList& list, int dataIndex) override;
    KVT::UI::KVTRecyclingCellView* GetCellView(KVT::UI::KVTRecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    Engine::Handle<KVT::UI::KVTRecyclingScrollList> scrollList;
    Engine::Handle<TBXAchievementView> rowTemplate;
    Engine::Handle<KVT::UI::KVTRecyclingCellView> claimAllTemplate, spacerTemplate;
    Engine::Handle<Engine::Object> animationContainer;
    bool isClaimButtonShowing = false;
    std::optional<std::vector<Achievements::TBXAchievement*>> cachedOrderedAchievements;
    std::vector<std::unique_ptr<CellData>> listData;
    TBXAchievementsScreenPageView* menu = nullptr;
    bool isCurrentlyInteractable = true;

protected:
    void OnEnabled() override;

private:
    void Reload(bool keepScroll);
    float TemplateHeight(const Engine::Component* cellTemplate) const;
};

}  // namespace TBX::Goals
