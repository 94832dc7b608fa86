// The holiday manager's cloud merge and blocker copy, the progress-sync box,
// account reset, support restore of past weeks, and what it reports to
// analytics.
#include <charconv>

#include "events/framework/KVTEventTexts.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTCulture.h"

namespace KVT::Events::Holiday {

using Common::KVTLogger;
using S = KVTHolidayEventsServices;
using System::DateTime;

// ---------------------------------------------------------------------------
// Cloud merge

void KVTHolidayEventsManager::PlaceMapAtCloudProgress(KVTHolidayEventInstance& local) {
    PlaceConfiguredMap(sagaMapWorldSpaceController_.get(), local.GetNumberOfLevelsInEvent(),
                       IsEventViewDisplayed());
}

void KVTHolidayEventsManager::OnCloudProgressTakenMidDeal() {
    if (!IsEventViewDisplayed() && holidayServices.triggerInternalLink)
        holidayServices.triggerInternalLink(MERGE_LINK_KEY);
}

void KVTHolidayEventsManager::CopyBlockerFromCloudData(const KVTSagaMapBlockerDefinition& cloud) {
    auto active = activeEvent();
    if (!active) return;
    active->blockerDefinition.CopyFromCloudBlocker(cloud);
    RefreshBlockerLevel();
    if (auto* map = sagaMapWorldSpaceController_.get(); map && map->IsSagaMapConfigured()) {
        map->RefreshLevelBlocker();
        RefreshLevelMarker();
    }
}

KVTHolidayMessageBox KVTHolidayEventsManager::ShowCloudProgressSyncPopup() {
    KVTHolidayMessageBox box;
    box.title = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_TITLE");
    box.body = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_BODY");
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_";
    box.cancelable = false;
    box.button1 = {KVTEventTexts::Get("CLOSE"), "Close", "Blue",
                   [this] { OnCloseCloudProgressSyncPopupPressed(); }};
    box.button2Shown = false;
    if (holidayServices.showMessageBox) holidayServices.showMessageBox(box);
    return box;
}

void KVTHolidayEventsManager::OnCloseCloudProgressSyncPopupPressed() {
    HandleShowSagaMap(false);
}

// ---------------------------------------------------------------------------
// Account reset and restore

bool KVTHolidayEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto weeks = Travel::ParseRestoreWeeks(parameters, MULTI_RESTORE_KEY);
    if (!weeks) return false;
    RestoreCompletedWeeks(*weeks, 0,
                          static_cast<std::int32_t>(KVTHolidayEventBadgeStatus::FifthBadge),
                          [](std::int32_t) {});
    return true;
}

// ---------------------------------------------------------------------------
// Reports

void KVTHolidayEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    auto e = activeEvent();
    if (!e) return;
    using Value = Common::KVTPlayerDataValue;
    const auto addIfAbsent = [&data](const std::string& key, Value value) {
        if (data.find(key) == data.end()) data[key] = std::move(value);
    };
    if (IsPlayingEventDeal()) {
        const Goal* goal = CurrentGoal();
        addIfAbsent("parameter_current_event", EventNameAndYear());
        addIfAbsent("parameter_current_event_type", std::string(POPUP_PREFIX));
        addIfAbsent("parameter_objective_event_deal_number", GetEventDealNumberForAnalytics());
        addIfAbsent("parameter_is_objective_event_tutorial_deal", IsTutorialActive());
        addIfAbsent("parameter_rv_watched_current_session",
                    holidayServices.rewardedVideosWatchedThisSession
                        ? holidayServices.rewardedVideosWatchedThisSession()
                        : 0);
        addIfAbsent("parameter_event_start_day_of_week",
                    static_cast<std::int32_t>(GetEventRefreshDayOfWeek()));
        data["parameter_deal_objective_type"] = goal ? goal->name : std::string();
        addIfAbsent("parameter_current_event_week",
                    "Week " + std::to_string(GetCurrentWeekIndex()));
        addIfAbsent("parameter_num_objectives_in_event", e->GetNumberOfLevelsInEvent());
        data["parameter_deal_objective_details"] =
            goal ? goal->GetGoalDisplayDescription(false) : std::string();
        addIfAbsent("parameter_objective_event_deals_available",
                    currentBlockerLevel() - highestUnlockedLevel());
    }
    data["parameter_holiday_event_start_date"] =
        Common::KVTCulture::Current().FormatShortDate(e->GetEventStartTime());
    const auto* archives = holidayEventArchiveCollection();
    data["stat_total_holiday_events_completed"] =
        archives ? archives->GetTotalNumCompletedEvents() : 0;
    data["stat_holiday_badges"] = GetNumRewardsEarned();
    data["stat_total_holiday_event_deals_completed"] = GetNumDealsCompleted();
    if (auto setting = PopupSettingForAnalytics()) data["setting_holiday_event_popup"] = *setting;
}

KVTHolidayEventsManager::Params KVTHolidayEventsManager::GetHolidayEventsRVTreasureData() const {
    Params p = RewardedVideoData(POPUP_PREFIX);
    if (p.empty()) return p;
    p["parameter_is_objective_event_tutorial_deal"] = IsTutorialActive() ? "True" : "False";
    return p;
}

}  // namespace KVT::Events::Holiday
