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
    PlaceConfiguredMap(map, local.GetNumberOfLevelsInEvent(), map && map->active());
}

void KVTTravelEventsManager::OnCloudProgressTakenMidDeal() {
    if (IsEventViewDisplayed()) return;
    if (auto* links = Common::KVTLinkManager::instance())
        links->TriggerInternalLink(MERGE_LINK_KEY, "1");
}

void KVTTravelEventsManager::CopyBlockerFromCloudData(
    const KVTSagaMapBlockerDefinition& cloudBlocker) {
    auto active = activeEvent();
    if (!active) return;
    active->blockerDefinition.CopyFromCloudBlocker(cloudBlocker);
    RefreshBlockerLevel();
    auto* map = sagaMapWorldSpaceController();
    if (!map || !map->IsSagaMapConfigured()) return;
    map->RefreshLevelBlocker();
    RefreshLevelMarker();
}

// ---------------------------------------------------------------------------
// Restore of past weeks

bool KVTTravelEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto weeks = ParseRestoreWeeks(parameters, MULTI_RESTORE_KEY);
    if (!weeks) return false;
    RestoreEventWeeks(*weeks, 0);
    return true;
}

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
    RestoreCompletedWeeks(weeksToRestore, weeksToOffset,
                          static_cast<std::int32_t>(KVTTravelEventBadgeStatus::ThirdBadge),
                          [](std::int32_t) {});
}

// ---------------------------------------------------------------------------
// Reports

void KVTTravelEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    auto e = activeEvent();
    if (!e) return;
    using Value = Common::KVTPlayerDataValue;
    const auto addIfAbsent = [&data](const std::string& key, Value value) {
        if (data.find(key) == data.end()) data[key] = std::move(value);
    };
    if (IsPlayingEventDeal()) {
        data["parameter_current_event"] = EventNameAndYear();
        data["parameter_current_event_type"] = std::string("TravelEvent");
        data["parameter_objective_event_deal_number"] = GetEventDealNumberForAnalytics();
        data["parameter_rv_watched_current_session"] =
            travelServices.rewardedVideosWatchedThisSession
                ? travelServices.rewardedVideosWatchedThisSession()
                : 0;
        data["parameter_event_start_day_of_week"] =
            static_cast<std::int32_t>(e->GetEventStartTime().DayOfWeek());
        addIfAbsent("parameter_deal_objective_type", std::string("Null"));
        data["parameter_current_event_week"] = "Week " + std::to_string(GetCurrentWeekIndex());
        data["parameter_num_objectives_in_event"] = e->GetNumberOfLevelsInEvent();
        addIfAbsent("parameter_deal_objective_details", std::string("Null"));
        data["parameter_objective_event_deals_available"] =
            currentBlockerLevel() - highestUnlockedLevel();
    }
    addIfAbsent("parameter_travel_event_start_date",
                Common::KVTCulture::Current().FormatShortDate(e->GetEventStartTime()));
    const auto* archives = travelEventArchiveCollection();
    addIfAbsent("stat_total_travel_events_completed",
                archives ? archives->GetTotalNumCompletedEvents() : 0);
    addIfAbsent("stat_travel_badges", GetNumRewardsEarned());
    addIfAbsent("stat_total_travel_deals_completed", GetNumDealsCompleted());
    if (auto setting = PopupSettingForAnalytics())
        addIfAbsent("setting_travel_event_popup", *setting);
}

KVTTravelEventsManager::Params KVTTravelEventsManager::GetTravelEventsRVTreasureData() const {
    return RewardedVideoData("TravelEvent");
}

}  // namespace KVT::Events::Travel
