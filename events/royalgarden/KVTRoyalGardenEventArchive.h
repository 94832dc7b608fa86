#pragma once
// The archive of a finished royal garden event (the tier index reached on
// top of the base record) and the kind's archive collection.
#include <memory>

#include "events/framework/KVTEventArchive.h"
#include "events/framework/KVTEventArchiveCollection.h"
#include "events/royalgarden/KVTRoyalGardenEventInstance.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventArchive : public KVTEventArchive<KVTRoyalGardenEventInstance> {
public:
    static constexpr const char* EVENT_PROGRESS_KEY = "EventProgress";

    KVTRoyalGardenEventArchive() = default;
    // The base record, shared rewards status, then the tier index and status.
    void SetDataTyped(const KVTRoyalGardenEventInstance& instance) override {
        KVTEventArchive::SetDataTyped(instance);
        eventProgress = instance.GetEventProgress();
        if (auto* s = rewardsStatusTyped()) s->gardenStatus = instance.gardenStatus();
    }
    KVTRoyalGardenEventRewardsStatus* rewardsStatusTyped() const {
        return dynamic_cast<KVTRoyalGardenEventRewardsStatus*>(rewardsStatus());
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        KVTEventArchive::SaveMyData(writer);
        writer.SetInt(EVENT_PROGRESS_KEY, eventProgress);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        KVTEventArchive::LoadMyData(reader);
        eventProgress = reader.GetInt(EVENT_PROGRESS_KEY, 0);
    }

    std::int32_t eventProgress = 0;

protected:
    std::unique_ptr<KVTIEventRewardsStatus> CreateEventRewardStatus() const override {
        return std::make_unique<KVTRoyalGardenEventRewardsStatus>();
    }
};

class KVTRoyalGardenEventArchiveCollection
    : public KVTEventArchiveCollection<KVTRoyalGardenEventArchive, KVTRoyalGardenEventInstance> {
public:
    using KVTEventArchiveCollection::KVTEventArchiveCollection;

    std::shared_ptr<KVTRoyalGardenEventArchive> CreatEventArchive() const override {
        return std::make_shared<KVTRoyalGardenEventArchive>();
    }
    // Garden statuses decide when both are of this kind; then the tier index.
    int CompareArchiveProgress(const KVTRoyalGardenEventArchive& a,
                               const KVTRoyalGardenEventArchive& b) const override {
        const auto* sa = a.rewardsStatusTyped();
        const auto* sb = b.rewardsStatusTyped();
        if (sa && sb && sa->gardenStatus != sb->gardenStatus)
            return static_cast<int>(sa->gardenStatus) - static_cast<int>(sb->gardenStatus);
        return a.eventProgress - b.eventProgress;
    }
    // The same definition in the same calendar years of start and end.
    bool IsSameEventArchive(const KVTRoyalGardenEventArchive& a,
                            const KVTRoyalGardenEventArchive& b) const override {
        return a.eventDefinitionId() == b.eventDefinitionId() &&
               a.startTime().Year() == b.startTime().Year() &&
               a.endTime().Year() == b.endTime().Year();
    }
    std::int32_t GetNumGardensCompleted() const {
        std::int32_t n = 0;
        for (const auto& a : GetEventArchivesTyped())
            if (a->rewardsStatus()) n += a->rewardsStatus()->GetCurrentRewardStatusValue();
        return n;
    }
};

}  // namespace KVT::Events::RoyalGarden
