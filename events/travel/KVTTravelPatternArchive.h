#pragma once
// The archive records of the travel pattern, shared by the travel, souvenir
// and holiday kinds with their own instance and rewards-status types: an
// archive adds the event's progress to the framework's record and merges a
// cloud copy field by field; the collection matches archives of the same
// event by definition id and calendar years, ranks them by progress, counts
// the deals completed and merges a cloud collection into the local one.
//
// The status type offers GetCurrentRewardStatusValue, SetCurrentRewardStatusValue,
// IsNewlyEarned and SetNewlyEarned; the instance type GetEventProgress.
#include <cstdint>
#include <memory>
#include <string>

#include "events/framework/KVTEventArchive.h"
#include "events/framework/KVTEventArchiveCollection.h"
#include "events/travel/KVTTravelLevelList.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Events::Travel {

template <typename TEventInstance, typename TRewardsStatus>
class KVTTravelPatternArchive : public KVTEventArchive<TEventInstance> {
public:
    static constexpr const char* EVENT_PROGRESS_KEY = "EventProgress";

    // The framework's fill (sharing the instance's status object), then the
    // progress.
    void SetDataTyped(const TEventInstance& instance) override {
        KVTEventArchive<TEventInstance>::SetDataTyped(instance);
        eventProgress = instance.GetEventProgress();
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        KVTEventArchive<TEventInstance>::SaveMyData(writer);
        writer.SetInt(EVENT_PROGRESS_KEY, eventProgress);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        KVTEventArchive<TEventInstance>::LoadMyData(reader);
        // The collection ranks and sums the progress of its archives.
        eventProgress =
            Common::StoredClamp(EVENT_PROGRESS_KEY, reader.GetInt(EVENT_PROGRESS_KEY, 0), 0,
                                MAX_STORED_NUMBER_OF_NODES);
    }

    // The status as the kind's type, or none when it is of another type.
    TRewardsStatus* rewardsStatusTyped() const {
        return dynamic_cast<TRewardsStatus*>(this->rewardsStatus());
    }

    // A higher cloud badge status is taken; more cloud progress is taken
    // with the cloud's newly-earned flag, otherwise a cloud flag that is off
    // clears the local one; a completed cloud archive completes this one.
    void MergeNewDataFromCloud(const KVTTravelPatternArchive& cloud) {
        auto* local = rewardsStatusTyped();
        const auto* remote = cloud.rewardsStatusTyped();
        if (local && remote &&
            remote->GetCurrentRewardStatusValue() > local->GetCurrentRewardStatusValue())
            local->SetCurrentRewardStatusValue(remote->GetCurrentRewardStatusValue());
        if (cloud.eventProgress > eventProgress) {
            eventProgress = cloud.eventProgress;
            if (local && remote) local->SetNewlyEarned(remote->IsNewlyEarned());
        } else if (local && remote && !remote->IsNewlyEarned()) {
            local->SetNewlyEarned(false);
        }
        if (cloud.eventCompleted()) this->SetEventCompleted(true);
    }

    std::int32_t eventProgress = 0;

protected:
    std::unique_ptr<KVTIEventRewardsStatus> CreateEventRewardStatus() const override {
        return std::make_unique<TRewardsStatus>();
    }
};

template <typename TEventArchive, typename TEventInstance>
class KVTTravelPatternArchiveCollection
    : public KVTEventArchiveCollection<TEventArchive, TEventInstance>,
      public Common::KVTICloudSaveable {
public:
    using Base = KVTEventArchiveCollection<TEventArchive, TEventInstance>;
    using Base::Base;

    std::shared_ptr<TEventArchive> CreatEventArchive() const override {
        return std::make_shared<TEventArchive>();
    }
    // Progress against progress: negative, 0 or positive.
    int CompareArchiveProgress(const TEventArchive& a, const TEventArchive& b) const override {
        return a.eventProgress < b.eventProgress ? -1 : (a.eventProgress > b.eventProgress ? 1 : 0);
    }
    // The same definition id, starts in the same calendar year and ends in
    // the same calendar year; the days do not count.
    bool IsSameEventArchive(const TEventArchive& a, const TEventArchive& b) const override {
        return a.eventDefinitionId() == b.eventDefinitionId() &&
               a.startTime().Year() == b.startTime().Year() &&
               a.endTime().Year() == b.endTime().Year();
    }
    // The progress of every archive added up.
    std::int32_t GetNumDealsCompleted() const {
        std::int32_t sum = 0;
        for (const auto& a : this->GetEventArchivesTyped()) sum += a->eventProgress;
        return sum;
    }
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        this->SaveMyData(writer);
    }
    // Loads the cloud's archives under this prefix; each merges into the
    // first local archive of the same event or is appended. The previous
    // cloud data takes no part.
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader&) override {
        KVTTravelPatternArchiveCollection cloud(this->EVENTS_TYPE_PREFIX);
        cloud.LoadMyData(newDataFromCloud);
        for (const auto& remote : cloud.GetEventArchivesTyped()) {
            bool merged = false;
            for (const auto& local : this->GetEventArchivesTyped()) {
                if (!IsSameEventArchive(*local, *remote)) continue;
                local->MergeNewDataFromCloud(*remote);
                merged = true;
                break;
            }
            // Matches none, so the framework's add appends it.
            if (!merged) this->AddOrUpdateEventArchive(remote);
        }
    }
};

}  // namespace KVT::Events::Travel
