#pragma once
// The reward collection's rows and tiles: a row holds up to rewardsInGroup
// tiles side by side; a tile shows one earned reward. The badge tile shows
// an event badge with the event's name and start date.
//
// Row data fields: "rewardsInGroup", "layoutElement" (LayoutElement id),
// "rewardContainer" (RectTransform id). Badge tile data fields:
// "badgeWidget" (KVTEventHubBadgeWidget id), "eventNameText", "dateText"
// (Label ids).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "ui/controls/layout/KVTRecyclingScrollList.h"

namespace KVT::Events {
class KVTRewardCollectionData;
}

namespace KVT::Events::UI {

class KVTEventsRewardCollectionRewardBase : public Engine::Component {
public:
    virtual void Init(const KVTRewardCollectionData& record) = 0;
};

class KVTEventsRewardCollectionBadgeReward : public KVTEventsRewardCollectionRewardBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventsRewardCollectionBadgeReward>& t);
    // Only an events record whose rewards carry a badge changes the tile.
    void Init(const KVTRewardCollectionData& record) override;

    Engine::Handle<KVTEventHubBadgeWidget> badgeWidget;
    Engine::Handle<Engine::UI::Label> eventNameText, dateText;
};

class KVTEventsRewardCollectionGroup : public KVT::UI::KVTRecyclingCellView {
public:
    using ReturnRewardPrefabInstanceToPool =
        std::function<void(KVTEventsRewardCollectionRewardBase&)>;
    static void DescribeFields(Engine::FieldTable<KVTEventsRewardCollectionGroup>& t);

    int GetNumRewardsInGroup() const { return rewardsInGroup; }
    float GetCellSize() const;
    // Gives the row's tiles back, then places one tile per record.
    void SetRewardsInGroup(const std::vector<const KVTRewardCollectionData*>& records,
                           const std::vector<KVTEventsRewardCollectionRewardBase*>& tiles,
                           ReturnRewardPrefabInstanceToPool delReturnRewardPrefabInstanceToPool);
    void ReturnAllRewardPrefabInstancesToPool();
    const std::vector<Engine::Handle<KVTEventsRewardCollectionRewardBase>>& tiles() const {
        return rewardPrefabInstances;
    }

    int rewardsInGroup = 2;
    Engine::Handle<Engine::UI::LayoutElement> layoutElement;
    Engine::Handle<Engine::UI::RectTransform> rewardContainer;

protected:
    void OnDisabled() override { ReturnAllRewardPrefabInstancesToPool(); }

private:
    std::vector<Engine::Handle<KVTEventsRewardCollectionRewardBase>> rewardPrefabInstances;
    ReturnRewardPrefabInstanceToPool delReturnRewardPrefabInstanceToPool;
};

}  // namespace KVT::Events::UI
