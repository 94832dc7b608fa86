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
    CopyCloudBlocker(cloudBlocker);
}

// The popup is an optional service. When it is not set, nothing is shown and the map is not
// reopened from here either, because only the popup's close callback leads to HandleShowSagaMap.
void KVTTravelSouvenirEventsManager::ShowCloudProgressSyncPopup() {
    if (souvenirServices.showCloudProgressSyncPopup)
        souvenirServices.showCloudProgressSyncPopup(
            [this] { OnCloseCloudProgressSyncPopupPressed(); });
}

void KVTTravelSouvenirEventsManager::OnCloseCloudProgressSyncPopupPressed() {
    // Reopens the map behind the airplane without unlocking a level, since the progress came from
    // the cloud and no deal has just been won.
    HandleShowSagaMap(false, true);
}

void KVTTravelSouvenirEventsManager::OnCloudProgressTakenMidDeal() {
    // Has to come before the popup: a sweep of all views made afterwards would take the popup down
    // as well.
    S::Call(travelServices.dismissAllViewsImmediately);
    ShowCloudProgressSyncPopup();
}

// ---------------------------------------------------------------------------
// Restore of past weeks

bool KVTTravelSouvenirEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto weeks = Travel::ParseRestoreWeeks(parameters, MULTI_RESTORE_KEY);
    // False tells the caller that these parameters held no usable restore request. Past this check
    // the optional holds a value and can be dereferenced.
    if (!weeks) return false;
    RestoreWeeks(*weeks);
    return true;
}

// The souvenir kind restores what it can first, and the callback passes the remainder on. With 10
// weeks asked for and 6 restored here, the travel manager gets RestoreEventWeeks(4, 6). The count
// is captured by value, so the callback does not depend on this call's stack.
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
    // The two "Null" arguments are literal text that ends up in the report, not missing values.
    PopulatePatternPlayerData(
        data, ANALYTICS_EVENT_TYPE, static_cast<std::int32_t>(e->GetEventStartTime().DayOfWeek()),
        std::string("Null"), std::string("Null"), false, true,
        {"", "stat_total_travel_souvenir_events_completed", "stat_travel_souvenir_badges",
         "stat_total_travel_souvenir_deals_completed", "setting_travel_souvenir_event_popup"});
    // The goal's maximum is reported only while an event deal is being played; elsewhere the
    // parameter is left out rather than sent as zero.
    if (!IsPlayingEventDeal()) return;
    if (const Goal* goal = CurrentGoal())
        data.try_emplace("parameter_num_golden", goal->GetProgressMaxValue());
}

KVTTravelSouvenirEventsManager::Params
KVTTravelSouvenirEventsManager::GetTravelEventsRVTreasureData() const {
    return RewardedVideoData(ANALYTICS_EVENT_TYPE);
}

}  // namespace KVT::Events::TravelSouvenir
