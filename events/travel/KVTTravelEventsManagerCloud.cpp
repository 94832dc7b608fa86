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

KVTTravelEventsManager::InstanceRef KVTTravelEventsManager::LoadCloudInstance(
    Common::KVTIStorageReader& reader, const char* listPart) const {
    auto e =
        CreateEventInstance([this](std::int32_t id) { return GetEventDefinitionByIdTyped(id); });
    reader.LoadMyDataWithPrefix(*e, AppendEventsTypePrefix(listPart) + "0");
    return e->IsValid() ? e : nullptr;
}

bool KVTTravelEventsManager::IsAnyEventDealPlaying() const {
    return IsPlayingAnyEventDeal();
}

void KVTTravelEventsManager::MergeActiveEvent(KVTTravelEventInstance& local,
                                              KVTTravelEventInstance& cloud) {
    TakeCloudPopupFlags(local, cloud);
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
                map->active());
        }
        CopyBlockerFromCloudData(cloud.blockerDefinition);
        if (IsAnyEventDealPlaying()) {
            currentDealObjective_.reset();
            AssignNextDealObjective();
            ClearCurrDeal();
            if (!IsEventViewDisplayed())
                if (auto* links = Common::KVTLinkManager::instance())
                    links->TriggerInternalLink(MERGE_LINK_KEY, "1");
        }
    } else if (IsPlayingEventDeal()) {
        ClearCurrDeal();
        S::Call(travelServices.dismissAllViewsImmediately);
    }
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

void KVTTravelEventsManager::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                                   Common::KVTIStorageReader& previousData) {
    if (auto* archives = travelEventArchiveCollection())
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

// ---------------------------------------------------------------------------
// Account reset

void KVTTravelEventsManager::ResetPlayerAccountData() {
    ResetEventArchives();
    ResetEventPopupSuppression();
    if (auto e = activeEvent()) e->ResetEventProgress();
    if (auto e = expiredEvent()) {
        e->ResetEventEndedPopupSeenFlag();
        e->ResetEventAttemptedFlag();
    }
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
    auto* archives = travelEventArchiveCollection();
    if (!archives) return;
    const std::int32_t badges = static_cast<std::int32_t>(GetBadgeLevelsForCurrentEvent().size());
    DateTime start =
        GetNextRefreshDate(latestDateTimeEver().AddDays(-(schedule.eventDurationInDays + 7)))
            .AddDays(-7.0 * weeksToOffset);
    // Bounded by the weeks asked for and by the feature's first week.
    for (std::int32_t restored = 0; restored < weeksToRestore;
         ++restored, start = start.AddDays(-7)) {
        if (start < dateFeatureIntroduced()) break;
        auto e = CreateInstanceForWindow({start, start.AddDays(schedule.eventDurationInDays)});
        if (!e) continue;
        e->SetEventProgress(e->GetNumberOfLevelsInEvent());
        e->rewardsStatusTyped()->SetCurrentRewardStatusValue(
            std::min(badges, static_cast<std::int32_t>(KVTTravelEventBadgeStatus::ThirdBadge)));
        RecordEventArchive(*e);
    }
}

// ---------------------------------------------------------------------------
// Reports

std::int32_t KVTTravelEventsManager::GetEventDealNumberForAnalytics() const {
    auto e = activeEvent();
    const std::int32_t progress = e ? e->GetEventProgress() : 0;
    return HasCompletedCurrentEventDeal() ? progress : progress + 1;
}

std::string KVTTravelEventsManager::EventNameAndYear() const {
    auto e = activeEvent();
    if (!e) return {};
    std::string key;
    if (e->eventDefinition()) key = e->eventDefinition()->GetEventName().kvtKey;
    const std::string name = travelServices.englishText ? travelServices.englishText(key) : key;
    return name + "-" + std::to_string(e->GetEventStartTime().Year());
}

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
    if (const auto* suppression = eventPopupSuppression()) {
        std::string setting = suppression->doNotShowEventPromptsChecked() ? "Off" : "On";
        if (S::Ask(travelServices.hasUserSettings) && !S::Ask(travelServices.eventsEnabled))
            setting = "Null";
        addIfAbsent("setting_travel_event_popup", setting);
    }
}

KVTTravelEventsManager::Params KVTTravelEventsManager::GetTravelEventsRVTreasureData() const {
    Params p;
    if (!activeEvent()) return p;
    p["parameter_current_event"] = EventNameAndYear();
    p["parameter_current_event_type"] = "TravelEvent";
    p["parameter_objective_event_deal_number"] = std::to_string(GetEventDealNumberForAnalytics());
    return p;
}

}  // namespace KVT::Events::Travel
