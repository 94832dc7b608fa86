#pragma once
// A badge node's look for the badge it gives, as the weekly data's badge
// node configuration sets it: the badge's tint (reached) and the padlock's
// (not reached), the path-fill outline, the border and its tint, the
// shadow and the locked picture. The badge picture itself is the week's.
#include "events/sagamap/KVTSagaMapLevelNodeButton.h"
#include "events/weekly/KVTWeeklyEventTypes.h"

namespace KVT::Events {
class KVTWeeklyEventsData;
}

namespace KVT::SagaMap {

// A picture the data does not give keeps the map's own.
KVTSagaMapBadgeNodeLook BadgeNodeLookFromData(const Events::KVTWeeklyEventsData& data,
                                              Events::KVTWeeklyEventBadgeStatus status);

}  // namespace KVT::SagaMap
