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
    // The level count comes from the local instance passed in, not from activeEvent(), so the map
    // is laid out for the event being merged.
    PlaceConfiguredMap(sagaMapWorldSpaceController(), local.GetNumberOfLevelsInEvent(),
                       IsEventViewDisplayed());
}

void KVTHolidayEventsManager::OnCloudProgressTakenMidDeal() {
    // The link fires only while the event view is closed. With the view open, or with no handler
    // set, nothing happens here.
    if (!IsEventViewDisplayed() && holidayServices.triggerInternalLink)
        holidayServices.triggerInternalLink(MERGE_LINK_KEY);
}

// Takes the cloud's blocker into the active event and then brings the level and the map into line
// with it. Without an active event the cloud blocker is dropped.
void KVTHolidayEventsManager::CopyBlockerFromCloudData(const KVTSagaMapBlockerDefinition& cloud) {
    auto active = activeEvent();
    if (!active) return;
    active->blockerDefinition.CopyFromCloudBlocker(cloud);
    // This has to follow the copy: run earlier, it would still work from the blocker values the
    // copy replaces.
    RefreshBlockerLevel();
    // A map that is absent or not yet configured is left alone; the copied blocker stays in the
    // event either way.
    if (auto* map = sagaMapWorldSpaceController(); map && map->IsSagaMapConfigured()) {
        map->RefreshLevelBlocker();
        RefreshLevelMarker();
    }
}

// Builds the box, shows it if a handler is set, and returns it in both cases, so a caller can read
// the contents even when nothing was displayed.
KVTHolidayMessageBox KVTHolidayEventsManager::ShowCloudProgressSyncPopup() {
    KVTHolidayMessageBox box;
    box.title = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_TITLE");
    box.body = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_BODY");
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_";
    // With cancelling off and the second button hidden below, the close button is the one choice
    // the box offers, and it leads on to the saga map.
    box.cancelable = false;
    // The callback holds a plain pointer to this manager, so the manager must still exist when the
    // button is pressed.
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
    // False tells the caller that the parameters gave no weeks to restore, and in that case no
    // progress is touched.
    if (!weeks) return false;
    // The restored badge status is bounded by 0 and FifthBadge. The empty callback means this path
    // does nothing extra for a restored week.
    RestoreCompletedWeeks(*weeks, 0,
                          static_cast<std::int32_t>(KVTHolidayEventBadgeStatus::FifthBadge),
                          [](std::int32_t) {});
    return true;
}

// ---------------------------------------------------------------------------
// Reports

void KVTHolidayEventsManager::PopulatePlayerData(Common::KVTPlayerData& data) const {
    if (!activeEvent()) return;
    // The goal is looked up only during an event deal. Otherwise it stays null, and the goal name
    // and description are reported as empty strings.
    const Goal* goal = IsPlayingEventDeal() ? CurrentGoal() : nullptr;
    PopulatePatternPlayerData(
        data, POPUP_PREFIX, static_cast<std::int32_t>(GetEventRefreshDayOfWeek()),
        goal ? goal->name : std::string(),
        goal ? goal->GetGoalDisplayDescription(false) : std::string(), false, true,
        {"parameter_holiday_event_start_date", "stat_total_holiday_events_completed",
         "stat_holiday_badges", "stat_total_holiday_event_deals_completed",
         "setting_holiday_event_popup"});
    // Outside an event deal the key is left out instead of being sent as false, and try_emplace
    // keeps a value already stored under it.
    if (IsPlayingEventDeal())
        data.try_emplace("parameter_is_objective_event_tutorial_deal", IsTutorialActive());
}

KVTHolidayEventsManager::Params KVTHolidayEventsManager::GetHolidayEventsRVTreasureData() const {
    Params p = RewardedVideoData(POPUP_PREFIX);
    // An empty result stays empty, so the tutorial flag is never sent on its own.
    if (p.empty()) return p;
    p["parameter_is_objective_event_tutorial_deal"] = IsTutorialActive() ? "True" : "False";
    return p;
}

}  // namespace KVT::Events::Holiday
