/*
 * Gathers colours and picture names for one badge status into a look, starting from the look's
 * defaults and replacing what the weekly data supplies.
 */
#include "events/sagamap/KVTSagaMapBadgeNodeLooks.h"

#include "events/weekly/KVTWeeklyEventsData.h"

namespace KVT::SagaMap {
namespace {

void TakePicture(const Assets::KVTAssetBundleSpriteResourceDefinition* definition,
                 std::string& picture) {
    // A missing definition, or one with neither name, leaves the picture untouched, which is how a
    // default survives.
    if (!definition) return;
    // The asset path wins; the resource name is used when the path is empty.
    const std::string& path =
        definition->assetPath().empty() ? definition->resourceName() : definition->assetPath();
    if (!path.empty()) picture = path;
}

}  // namespace

KVTSagaMapBadgeNodeLook BadgeNodeLookFromData(const Events::KVTWeeklyEventsData& data,
                                              Events::KVTWeeklyEventBadgeStatus status) {
    KVTSagaMapBadgeNodeLook look;
    // The flag selects the locked tint: false for the badge, true for the padlock.
    look.badgeColor = data.GetBadgeColorForStatus(status, false);
    look.lockedColor = data.GetBadgeColorForStatus(status, true);
    look.borderColor = data.GetBorderColorForStatus(status);
    TakePicture(data.GetBadgePathFillOutlineForStatus(status), look.outline);
    TakePicture(data.GetBadgeBorderSpriteForStatus(status), look.border);
    TakePicture(data.GetBadgeBorderShadowForStatus(status), look.shadow);
    TakePicture(data.GetBadgeLockedImageForStatus(status), look.locked);
    return look;
}

}  // namespace KVT::SagaMap
