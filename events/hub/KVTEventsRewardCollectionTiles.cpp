/*
 * Fills the rows of the reward collection and their badge tiles. A row takes a list of records and
 * a parallel list of tiles, gives its previous tiles back through a callback, then initialises,
 * parents and shows the new ones. It remembers them as handles until the next fill, a disable or a
 * direct call empties the row again. A badge tile reads its record once, in Init, and passes the
 * results on to its widget and labels.
 */
#include "events/hub/KVTEventsRewardCollectionTiles.h"

#include "engine/core/Object.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTIEventDefinition.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::UI {

void KVTEventsRewardCollectionBadgeReward::DescribeFields(
    Engine::FieldTable<KVTEventsRewardCollectionBadgeReward>& t) {
    using T = KVTEventsRewardCollectionBadgeReward;
    t.Field("badgeWidget", &T::badgeWidget)
        .Field("eventNameText", &T::eventNameText)
        .Field("dateText", &T::dateText);
}

void KVTEventsRewardCollectionBadgeReward::Init(const KVTRewardCollectionData& record) {
    const auto* events = dynamic_cast<const KVTEventsRewardCollectionData*>(&record);
    if (!events || !events->rewards || !events->rewards->hasBadgeReward()) return;
    const auto* badge = events->rewards->badgeReward();
    if (!badge) return;
    // Either may be null. A null definition gives an empty event name and a null status counts as
    // not newly earned, while the badge getters below receive both pointers as they are.
    const KVTIEventDefinition* definition = events->eventDefinition.get();
    const KVTIEventRewardsStatus* status = events->rewardsStatus.get();
    if (auto* w = badgeWidget.Get()) {
        w->SetEvent(badge->GetBadgeSprite(definition, status),
                    badge->GetBadgeBorderSprite(definition, status),
                    badge->GetBadgeColor(definition, status),
                    badge->GetBadgeBorderColor(definition, status),
                    std::to_string(events->startTime.Year()));
        w->SetEventIconAspectRatioFitterConfig(badge->GetBadgeIconAspectRatioMode(),
                                               badge->GetBadgeIconAspectRatioScale());
        w->SetBorderImageScale(badge->GetBadgeBorderRectTransformScale());
        w->SetNewlyEarned(status && status->IsNewlyEarned());
    }
    if (auto* l = eventNameText.Get())
        l->SetText(definition ? KVTEventTexts::Get(definition->GetEventName().kvtKey) : "");
    if (auto* l = dateText.Get())
        l->SetText(Common::KVTUtil::GetCultureAppropriateDateTimeString(events->startTime));
}

void KVTEventsRewardCollectionGroup::DescribeFields(
    Engine::FieldTable<KVTEventsRewardCollectionGroup>& t) {
    using G = KVTEventsRewardCollectionGroup;
    t.Field("rewardsInGroup", &G::rewardsInGroup)
        .Field("layoutElement", &G::layoutElement)
        .Field("rewardContainer", &G::rewardContainer);
}

float KVTEventsRewardCollectionGroup::GetCellSize() const {
    auto* e = layoutElement.Get();
    // A row without a layout element reports height 0.
    return e ? e->MinHeight() : 0.0f;
}

void KVTEventsRewardCollectionGroup::SetRewardsInGroup(
    const std::vector<const KVTRewardCollectionData*>& records,
    const std::vector<KVTEventsRewardCollectionRewardBase*>& tiles,
    ReturnRewardPrefabInstanceToPool giveBack) {
    // Stored before the old tiles are returned, so they go back through the new callback and not
    // the one they were placed with.
    delReturnRewardPrefabInstanceToPool = std::move(giveBack);
    ReturnAllRewardPrefabInstancesToPool();
    auto* container = rewardContainer.Get();
    // Stops at the shorter list: three records with two tiles fill two places.
    for (std::size_t i = 0; i < records.size() && i < tiles.size(); ++i) {
        auto* tile = tiles[i];
        if (!tile) continue;
        tile->Init(*records[i]);
        if (container) tile->GetObject().SetParent(&container->GetObject(), false);
        // A pooled tile may have stood elsewhere in its last row, so its place is set from the
        // record's index.
        tile->GetObject().SetSiblingIndex(i);
        tile->GetObject().GetTransform().SetLocalScale({1, 1, 1});
        tile->GetObject().SetActive(true);
        rewardPrefabInstances.emplace_back(tile);
    }
}

void KVTEventsRewardCollectionGroup::ReturnAllRewardPrefabInstancesToPool() {
    // The list is moved out before the callbacks run, so a callback that comes back to this row
    // finds it empty and no tile is returned twice.
    auto tiles = std::move(rewardPrefabInstances);
    rewardPrefabInstances.clear();
    for (auto& handle : tiles)
        if (auto* tile = handle.Get(); tile && delReturnRewardPrefabInstanceToPool)
            delReturnRewardPrefabInstanceToPool(*tile);
}

}  // namespace KVT::Events::UI
