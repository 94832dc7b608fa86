// The souvenir manager's cloud merge, account reset, support restore of past
// weeks (older ones go to the travel kind), and its analytics.
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;
using System::DateTime;

// ---------------------------------------------------------------------------
// Cloud merge

void KVTTravelSouvenirEventsManager::CopyBlockerFromCloudData(
    const KVTTravelSouvenirSagaMapBlockerDefinition& cloudBlocker) {
    if (auto e = activeEvent()) e->blockerDefinition.CopyFromCloudBlocker(cloudBlocker);
}

void KVTTravelSouvenirEventsManager::ShowCloudProgressSyncPopup() {
    if (souvenirServices.showCloudProgressSyncPopup)
        souvenirServices.showCloudProgressSyncPopup(
            [this] { OnCloseCloudProgressSyncPopupPressed(); });
}

void KVTTravelSouvenirEventsManager::OnCloseCloudProgressSyncPopupPressed() {
    HandleShowSagaMap(false, true);
}

void KVTTravelSouvenirEventsManager::OnCloudProgressTakenMidDeal() {
    S::Call(travelServices.dismissAllViewsImmediately);
    ShowCloudProgressSyncPopup();
}

// ---------------------------------------------------------------------------
// Restore of past weeks

bool KVTTravelSouvenirEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto weeks = Travel::ParseRestoreWeeks(parameters, MULTI_RESTORE_KEY);
    if (!weeks) return false;
    RestoreWeeks(*weeks);
    return true;
}

void KVTTravelSouvenirEventsManager::RestoreWeeks(std::int32_t weeks) {
    RestoreCompletedWeeks(weeks, 0,
                          static_cast<std::int32_t>(KVTTravelSouvenirEventBadgeStatus::ThirdBadge),
                          [weeks](std::int32_t restored) {
                              // The weeks before the souvenir kind are the travel kind's.
                              if (auto* travel = Travel::KVTTravelEventsManager::instance())
                                  travel->RestoreEventWeeks(weeks - restored, restored);
                          });
}

// ---------------------------------------------------------------------------
// Reports

void KVTTravelSouvenirEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    auto e = activeEvent();
    if (!e) return;
    using Value = Common::KVTPlayerDataValue;
    const auto addIfAbsent = [&data](const std::string& key, Value value) {
        if (data.find(key) == data.end()) data[key] = std::move(value);
    };
    if (IsPlayingEventDeal()) {
        addIfAbsent("parameter_current_event", EventNameAndYear());
        addIfAbsent("parameter_current_event_type", std::string(ANALYTICS_EVENT_TYPE));
        addIfAbsent("parameter_objective_event_deal_number", GetEventDealNumberForAnalytics());
        addIfAbsent("parameter_rv_watched_current_session",
                    travelServices.rewardedVideosWatchedThisSession
                        ? travelServices.rewardedVideosWatchedThisSession()
                        : 0);
        addIfAbsent("parameter_event_start_day_of_week",
                    static_cast<std::int32_t>(e->GetEventStartTime().DayOfWeek()));
        data["parameter_deal_objective_type"] = std::string("Null");
        addIfAbsent("parameter_current_event_week",
                    "Week " + std::to_string(GetCurrentWeekIndex()));
        addIfAbsent("parameter_num_objectives_in_event", e->GetNumberOfLevelsInEvent());
        data["parameter_deal_objective_details"] = std::string("Null");
        addIfAbsent("parameter_objective_event_deals_available",
                    currentBlockerLevel() - highestUnlockedLevel());
        if (const Goal* goal = CurrentGoal())
            addIfAbsent("parameter_num_golden", goal->GetProgressMaxValue());
    }
    const auto* archives = travelSouvenirEventArchiveCollection();
    data["stat_total_travel_souvenir_events_completed"] =
        archives ? archives->GetTotalNumCompletedEvents() : 0;
    data["stat_travel_souvenir_badges"] = GetNumRewardsEarned();
    data["stat_total_travel_souvenir_deals_completed"] = GetNumDealsCompleted();
    if (auto setting = PopupSettingForAnalytics())
        data["setting_travel_souvenir_event_popup"] = *setting;
}

KVTTravelSouvenirEventsManager::Params
KVTTravelSouvenirEventsManager::GetTravelEventsRVTreasureData() const {
    return RewardedVideoData(ANALYTICS_EVENT_TYPE);
}

}  // namespace KVT::Events::TravelSouvenir
