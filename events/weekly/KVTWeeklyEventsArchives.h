#pragma once
// The weeks in which the player took part in a weekly event: which event,
// the week's start and end, the badge earned and whether it was seen, the
// deals completed and whether the event was completed. Written at every won
// event deal and at a support restore; merged week by week from the cloud.
#include <cstdint>
#include <optional>
#include <vector>

#include "events/weekly/KVTWeeklyEventTypes.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTWeeklyEventsWeekArchive : public Common::KVTISaveable {
public:
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    // Same definition and the same start and end, to the tick.
    static bool IsSameWeek(const KVTWeeklyEventsWeekArchive& a,
                           const KVTWeeklyEventsWeekArchive& b);

    std::int32_t definitionId = 0;
    System::DateTime startDate;
    System::DateTime endDate;
    KVTWeeklyEventBadgeStatus badgeEarnedStatus = KVTWeeklyEventBadgeStatus::NONE;
    bool viewed = false;
    std::int32_t dealsCompleted = 0;
    KVTWeeklyEventType eventType = KVTWeeklyEventType::HOLIDAY;
    bool hasBeenCompleted = false;
};

class KVTWeeklyEventsArchives : public Common::KVTISaveable, public Common::KVTICloudSaveable {
public:
    static constexpr const char* NUM_WEEK_ARCHIVES_KEY = "KVTWeeklyEventsArchiveNumWeekArchives";

    // The earliest start of all weeks; none without weeks.
    std::optional<System::DateTime> oldestYearOnRecord() const;
    std::int32_t GetNumBadgesEarned() const;
    std::int32_t GetNumDealsCompleted() const;
    std::int32_t GetTotalNumCompletedEvents() const;
    // Writes the week containing startDate, or appends one. The badge only
    // rises; when it does, the viewed flag comes with it.
    void SetDataForWeek(System::DateTime startDate, System::DateTime endDate,
                        std::int32_t definitionId, KVTWeeklyEventBadgeStatus badgeEarnedStatus,
                        bool viewed, std::int32_t dealsCompleted, bool eventCompleted,
                        KVTWeeklyEventType eventType);
    // The last week whose start <= date <= end, or none.
    KVTWeeklyEventsWeekArchive* GetArchiveForWeek(System::DateTime date);
    const KVTWeeklyEventsWeekArchive* GetArchiveForWeek(System::DateTime date) const;
    void SetYearViewed(System::DateTime year);
    std::vector<KVTWeeklyEventsWeekArchive> GetWeekArchivesForYear(System::DateTime year) const;
    System::DateTime GetOldestViewableYear(System::DateTime currentTime) const;
    System::DateTime GetNewestViewableYear(System::DateTime currentTime) const {
        return currentTime;
    }
    const std::vector<KVTWeeklyEventsWeekArchive>& GetWeekArchives() const { return weekArchives; }

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader& prevDataFromCloud) override;

    // Definition ids at or above this are refused on load (0: no check).
    std::int32_t definitionCount = 0;
    std::vector<KVTWeeklyEventsWeekArchive> weekArchives;
};

}  // namespace KVT::Events
