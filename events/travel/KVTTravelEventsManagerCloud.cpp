// The travel manager's cloud merge, account reset, support restore of past
// weeks, and what it reports to analytics.
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTCulture.h"
#include "game/base/services/KVTLinkManager.h"

namespace KVT::Events::Travel {

using Common::KVTDateTime;
using Common::KVTLogger;
using Goals::GoalState;
using S = KVTTravelEventsServices;
using System::DateTime;

// ---------------------------------------------------------------------------
// Cloud merge

void KVTTravelEventsManager::PlaceMapAtCloudProgress(KVTTravelEventInstance& local) {
    auto* map = sagaMapWorldSpaceController();
    // map is tested before active() is called, so the last argument is false for a missing map as
    // well as for an inactive one; in the first case a null map is passed on too.
    PlaceConfiguredMap(map, local.GetNumberOfLevelsInEvent(), map && map->active());
}

// Does nothing while the map screen is displayed. Otherwise it fires the merge link, provided a
// link manager exists.
void KVTTravelEventsManager::OnCloudProgressTakenMidDeal() {
    if (IsEventViewDisplayed()) return;
    if (auto* links = Common::KVTLinkManager::instance())
        links->TriggerInternalLink(MERGE_LINK_KEY, "1");
}

void KVTTravelEventsManager::CopyBlockerFromCloudData(
    const KVTSagaMapBlockerDefinition& cloudBlocker) {
    CopyCloudBlocker(cloudBlocker);
}

// ---------------------------------------------------------------------------
// Restore of past weeks

bool KVTTravelEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto weeks = ParseRestoreWeeks(parameters, MULTI_RESTORE_KEY);
    // False means only that parsing gave no value. A parsed count of 0 is refused by
    // RestoreEventWeeks and still returns true here, so the result does not tell whether a week
    // was restored.
    if (!weeks) return false;
    RestoreEventWeeks(*weeks, 0);
    return true;
}

// Both limits are checked before anything is restored: weeks must be at least 1 and the offset at
// least 0. So (1, 0) goes through, while (0, 0) and (3, -1) are logged and dropped.
void KVTTravelEventsManager::RestoreEventWeeks(std::int32_t weeksToRestore,
                                               std::int32_t weeksToOffset) {
    if (weeksToRestore < 1) {
        KVTLogger::LogErrorFormat(RESTORE_WEEKS_OUT_OF_RANGE, weeksToRestore);
        return;
    }
    if (weeksToOffset < 0) {
        KVTLogger::LogErrorFormat(
            "Skipping Reward Collection Restore: Number of reward collection weeks to offset the "
            "restore is out of range. Restore weeks offset = {0}.",
            weeksToOffset);
        return;
    }
    // The callback is empty because the travel kind adds no step of its own here.
    RestoreCompletedWeeks(weeksToRestore, weeksToOffset,
                          static_cast<std::int32_t>(KVTTravelEventBadgeStatus::ThirdBadge),
                          [](std::int32_t) {});
}

// ---------------------------------------------------------------------------
// Reports

void KVTTravelEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    auto e = activeEvent();
    // Without an active event, data is left as it came.
    if (!e) return;
    PopulatePatternPlayerData(
        data, "TravelEvent", static_cast<std::int32_t>(e->GetEventStartTime().DayOfWeek()),
        std::string("Null"), std::string("Null"), true, false,
        {"parameter_travel_event_start_date", "stat_total_travel_events_completed",
         "stat_travel_badges", "stat_total_travel_deals_completed", "setting_travel_event_popup"});
}

KVTTravelEventsManager::Params KVTTravelEventsManager::GetTravelEventsRVTreasureData() const {
    return RewardedVideoData("TravelEvent");
}

}  // namespace KVT::Events::Travel
