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

KVTHolidayEventsManager::InstanceRef KVTHolidayEventsManager::LoadCloudInstance(
    Common::KVTIStorageReader& reader, const char* listPart) const {
    auto e =
        CreateEventInstance([this](std::int32_t id) { return GetEventDefinitionByIdTyped(id); });
    reader.LoadMyDataWithPrefix(*e, AppendEventsTypePrefix(listPart) + "0");
    return e->IsValid() ? e : nullptr;
}

void KVTHolidayEventsManager::MergeActiveEvent(KVTHolidayEventInstance& local,
                                               KVTHolidayEventInstance& cloud) {
    if (cloud.HasSeenEventStartedPopup()) local.MarkEventStartedPopupSeen();
    if (cloud.HasSeenEventEndingSoonPopup()) local.MarkEventEndingSoonPopupSeen();
    if (cloud.HasEventBeenAttempted()) local.MarkEventAttempted();
    const std::int32_t mine = local.GetEventProgress(), theirs = cloud.GetEventProgress();
    if (mine == theirs) {
        if (KVTSagaMapBlockerDefinition::ShouldUseCloudBlocker(local.blockerDefinition,
                                                               cloud.blockerDefinition) &&
            !local.IsEventCompleted())
            CopyBlockerFromCloudData(cloud.blockerDefinition);
        return;
    }
    if (mine > theirs) return;
    local.SetEventProgress(theirs);
    local.rewardsStatusTyped()->badgeStatus = GetBadgeStatusForLevel(local.GetEventProgress());
    if (!local.IsEventCompleted()) {
        if (auto* map = sagaMapWorldSpaceController(); map && map->IsSagaMapConfigured()) {
            map->UpdateSagaMapCurrentLevel(highestUnlockedLevel());
            map->SetSagaMapToLevel(
                std::min(highestUnlockedLevel(), local.GetNumberOfLevelsInEvent()), true,
                IsEventViewDisplayed());
        }
        CopyBlockerFromCloudData(cloud.blockerDefinition);
        if (IsPlayingAnyEventDeal()) {
            currentDealObjective_.reset();
            AssignNextDealObjective();
            ClearCurrDeal();
            if (!IsEventViewDisplayed() && holidayServices.triggerInternalLink)
                holidayServices.triggerInternalLink(MERGE_LINK_KEY);
        }
    } else if (IsPlayingEventDeal()) {
        ClearCurrDeal();
        S::Call(holidayServices.dismissAllViewsImmediately);
    }
}

void KVTHolidayEventsManager::CopyBlockerFromCloudData(const KVTSagaMapBlockerDefinition& cloud) {
    auto active = activeEvent();
    if (!active) return;
    active->blockerDefinition.CopyFromCloudBlocker(cloud);
    RefreshBlockerLevel();
    if (auto* map = sagaMapWorldSpaceController(); map && map->IsSagaMapConfigured()) {
        map->RefreshLevelBlocker();
        RefreshLevelMarker();
    }
}

void KVTHolidayEventsManager::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                                    Common::KVTIStorageReader& previousData) {
    if (auto* archives = holidayEventArchiveCollection())
        archives->MergeNewDataFromCloud(newData, previousData);
    if (auto* suppression = mutableEventPopupSuppression())
        suppression->MergeNewDataFromCloud(
            newData, previousData, KIND_PREFIX,
            KVTEventManagerServices::Ask(services.isPerformingFreeTransferMerge));
    if (auto cloud = LoadCloudInstance(newData, ACTIVE_EVENTS_PREFIX)) {
        auto local = activeEvent();
        if (local && local->IsEventInProgress() && IsSameEvent(*local, *cloud))
            MergeActiveEvent(*local, *cloud);
        else if (cloud->IsEventExpired())
            RecordEventArchive(*cloud);
    }
    if (auto cloud = LoadCloudInstance(newData, EXPIRED_EVENTS_PREFIX)) {
        auto local = expiredEvent();
        if (local && local->IsEventExpired() && IsSameEvent(*local, *cloud)) {
            if (cloud->HasSeenEventEndedPopup()) local->MarkEventEndedPopupSeen();
            if (cloud->HasEventBeenAttempted()) local->MarkEventAttempted();
        }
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

void KVTHolidayEventsManager::ResetPlayerAccountData() {
    ResetEventArchives();
    ResetEventPopupSuppression();
    if (auto e = activeEvent()) e->ResetEventProgress();
    if (auto e = expiredEvent()) {
        e->ResetEventEndedPopupSeenFlag();
        e->ResetEventAttemptedFlag();
    }
}

bool KVTHolidayEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto it = parameters.find(MULTI_RESTORE_KEY);
    if (it == parameters.end()) return false;
    const std::string& text = it->second;
    std::int32_t weeks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), weeks);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        KVTLogger::LogError(
            "Skipping Reward Collection Restore: Number of weeks to restore is not an integer");
        return false;
    }
    if (weeks <= 0) {
        KVTLogger::LogErrorFormat(
            "Skipping Reward Collection Restore: Number of reward collection weeks to restore is "
            "out of range. Restore weeks = {0}.",
            weeks);
        return false;
    }
    const std::int32_t days = schedule.eventDurationInDays;
    const auto badges = static_cast<std::int32_t>(GetBadgeLevelsForCurrentEvent().size());
    const DateTime first = GetNextRefreshDate(latestDateTimeEver().AddDays(-(days + 7)));
    // Bounded by the weeks asked for and by the feature's first week.
    for (std::int32_t i = 0; i < weeks; ++i) {
        const DateTime start = first.AddDays(-7.0 * i);
        if (start < dateFeatureIntroduced()) break;
        auto e = CreateInstanceForWindow({start, start.AddDays(days)});
        if (!e) continue;
        e->SetEventProgress(e->GetNumberOfLevelsInEvent());
        e->rewardsStatusTyped()->SetCurrentRewardStatusValue(
            std::min(badges, static_cast<std::int32_t>(KVTHolidayEventBadgeStatus::FifthBadge)));
        RecordEventArchive(*e);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Reports

std::int32_t KVTHolidayEventsManager::GetEventDealNumberForAnalytics() const {
    auto e = activeEvent();
    const std::int32_t progress = e ? e->GetEventProgress() : 0;
    return HasCompletedCurrentEventDeal() ? progress : progress + 1;
}

std::int32_t KVTHolidayEventsManager::GetNumDealsCompleted() const {
    auto e = activeEvent();
    const std::int32_t active = e ? e->GetEventProgress() : 0;
    const auto* archives = holidayEventArchiveCollection();
    return active + (archives ? archives->GetNumDealsCompleted() : 0);
}

std::int32_t KVTHolidayEventsManager::GetNumRewardsEarned() const {
    auto e = activeEvent();
    const std::int32_t active = e && e->rewardsStatusTyped()->IsRewardEarned() ? 1 : 0;
    const auto* archives = holidayEventArchiveCollection();
    return active + (archives ? archives->GetNumRewardsEarned() : 0);
}

std::string KVTHolidayEventsManager::EventNameAndYear() const {
    auto e = activeEvent();
    if (!e) return {};
    std::string key;
    if (e->eventDefinition()) key = e->eventDefinition()->GetEventName().kvtKey;
    const std::string name = holidayServices.englishText ? holidayServices.englishText(key) : key;
    return name + "-" + std::to_string(e->GetEventStartTime().Year());
}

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
    if (const auto* suppression = eventPopupSuppression()) {
        std::string setting = suppression->doNotShowEventPromptsChecked() ? "Off" : "On";
        if (S::Ask(holidayServices.hasUserSettings) && !S::Ask(holidayServices.eventsEnabled))
            setting = "Null";
        data["setting_holiday_event_popup"] = setting;
    }
}

KVTHolidayEventsManager::Params KVTHolidayEventsManager::GetHolidayEventsRVTreasureData() const {
    Params p;
    if (!activeEvent()) return p;
    p["parameter_current_event"] = EventNameAndYear();
    p["parameter_current_event_type"] = POPUP_PREFIX;
    p["parameter_objective_event_deal_number"] = std::to_string(GetEventDealNumberForAnalytics());
    p["parameter_is_objective_event_tutorial_deal"] = IsTutorialActive() ? "True" : "False";
    return p;
}

}  // namespace KVT::Events::Holiday
