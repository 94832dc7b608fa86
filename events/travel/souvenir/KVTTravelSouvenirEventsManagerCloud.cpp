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

KVTTravelSouvenirEventsManager::InstanceRef KVTTravelSouvenirEventsManager::LoadCloudInstance(
    Common::KVTIStorageReader& reader, const char* listPart) const {
    auto e =
        CreateEventInstance([this](std::int32_t id) { return GetEventDefinitionByIdTyped(id); });
    reader.LoadMyDataWithPrefix(*e, AppendEventsTypePrefix(listPart) + "0");
    return e->IsValid() ? e : nullptr;
}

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

void KVTTravelSouvenirEventsManager::MergeCloudEventIntoActiveEvent(
    KVTTravelSouvenirEventInstance& cloud) {
    auto local = activeEvent();
    if (!local) return;
    Travel::TakeCloudPopupFlags(*local, cloud);
    const int compared = CompareProgress(*local, cloud);
    if (compared == 0) {
        if (KVTSagaMapBlockerDefinition::ShouldUseCloudBlocker(local->blockerDefinition,
                                                               cloud.blockerDefinition) &&
            !local->IsEventCompleted())
            CopyBlockerFromCloudData(cloud.blockerDefinition);
        return;
    }
    if (compared > 0) return;
    local->SetEventProgress(cloud.GetEventProgress());
    local->rewardsStatusTyped()->badgeStatus = GetBadgeStatusForLevel(local->GetEventProgress());
    if (!local->IsEventCompleted()) {
        CopyBlockerFromCloudData(cloud.blockerDefinition);
        if (IsPlayingAnyEventDeal()) {
            currentDealObjective_.reset();
            AssignNextDealObjective();
            ClearCurrDeal();
            S::Call(travelServices.dismissAllViewsImmediately);
            ShowCloudProgressSyncPopup();
        }
    } else if (IsPlayingEventDeal()) {
        ClearCurrDeal();
        S::Call(travelServices.dismissAllViewsImmediately);
    }
}

void KVTTravelSouvenirEventsManager::MergeNewDataFromCloud(
    Common::KVTIStorageReader& newData, Common::KVTIStorageReader& previousData) {
    if (auto* archives = travelSouvenirEventArchiveCollection())
        archives->MergeNewDataFromCloud(newData, previousData);
    if (auto* suppression = mutableEventPopupSuppression())
        suppression->MergeNewDataFromCloud(
            newData, previousData, KIND_PREFIX,
            KVTEventManagerServices::Ask(services.isPerformingFreeTransferMerge));

    if (auto cloud = LoadCloudInstance(newData, ACTIVE_EVENTS_PREFIX)) {
        auto local = activeEvent();
        if (local && local->IsEventInProgress() && IsSameEvent(*local, *cloud))
            MergeCloudEventIntoActiveEvent(*cloud);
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

void KVTTravelSouvenirEventsManager::ResetPlayerAccountData() {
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

bool KVTTravelSouvenirEventsManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    const auto weeks = Travel::ParseRestoreWeeks(parameters, MULTI_RESTORE_KEY);
    if (!weeks) return false;
    RestoreWeeks(*weeks);
    return true;
}

void KVTTravelSouvenirEventsManager::RestoreWeeks(std::int32_t weeks) {
    auto* archives = travelSouvenirEventArchiveCollection();
    if (!archives) return;
    const std::int32_t badges =
        std::min(static_cast<std::int32_t>(GetBadgeLevelsForCurrentEvent().size()),
                 static_cast<std::int32_t>(KVTTravelSouvenirEventBadgeStatus::ThirdBadge));
    const std::int32_t length = schedule.eventDurationInDays;
    const DateTime first =
        GetNextRefreshDate(latestDateTimeEver().AddDays(-(length + NUM_DAYS_IN_WEEK)));
    for (std::int32_t k = 0; k < weeks; ++k) {
        const DateTime start = first.AddDays(-static_cast<double>(NUM_DAYS_IN_WEEK) * k);
        if (start < dateFeatureIntroduced()) {
            // The weeks before the souvenir kind are the travel kind's.
            if (auto* travel = Travel::KVTTravelEventsManager::instance())
                travel->RestoreEventWeeks(weeks - k, k);
            return;
        }
        auto definition = GetEventDefinitionByDate(start.AddDays(GetOffsetDaysToStartOfWeek()));
        if (!definition) continue;
        auto e = CreateEventInstance(std::move(definition));
        e->SetEventStartTime(start);
        e->SetEventEndTime(start.AddDays(length));
        e->SetEventProgress(e->GetNumberOfLevelsInEvent());
        e->rewardsStatusTyped()->SetCurrentRewardStatusValue(badges);
        RecordEventArchive(*e);
    }
}

// ---------------------------------------------------------------------------
// Reports

std::int32_t KVTTravelSouvenirEventsManager::GetEventDealNumberForAnalytics() const {
    auto e = activeEvent();
    const std::int32_t progress = e ? e->GetEventProgress() : 0;
    return HasCompletedCurrentEventDeal() ? progress : progress + 1;
}

std::string KVTTravelSouvenirEventsManager::EventNameAndYear() const {
    auto e = activeEvent();
    if (!e) return {};
    std::string key;
    if (e->eventDefinition()) key = e->eventDefinition()->GetEventName().kvtKey;
    const std::string name = travelServices.englishText ? travelServices.englishText(key) : key;
    return name + "-" + std::to_string(e->GetEventStartTime().Year());
}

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
    if (const auto* suppression = eventPopupSuppression()) {
        std::string setting = suppression->doNotShowEventPromptsChecked() ? "Off" : "On";
        if (S::Ask(travelServices.hasUserSettings) && !S::Ask(travelServices.eventsEnabled))
            setting = "Null";
        data["setting_travel_souvenir_event_popup"] = setting;
    }
}

KVTTravelSouvenirEventsManager::Params
KVTTravelSouvenirEventsManager::GetTravelEventsRVTreasureData() const {
    Params p;
    if (!activeEvent()) return p;
    p["parameter_current_event"] = EventNameAndYear();
    p["parameter_current_event_type"] = ANALYTICS_EVENT_TYPE;
    p["parameter_objective_event_deal_number"] = std::to_string(GetEventDealNumberForAnalytics());
    return p;
}

}  // namespace KVT::Events::TravelSouvenir
