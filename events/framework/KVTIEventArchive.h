#pragma once
// The record of a finished event, and a kind's collection of them.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTIEventInstance;
class KVTIEventRewardsStatus;

class KVTIEventArchive : public Common::KVTISaveable {
public:
    virtual std::int32_t eventDefinitionId() const = 0;
    virtual System::DateTime startTime() const = 0;
    virtual System::DateTime endTime() const = 0;
    virtual bool eventCompleted() const = 0;
    virtual KVTIEventRewardsStatus* rewardsStatus() const = 0;
    // Fills the archive from an instance of the kind (std::bad_cast for another kind's).
    virtual void SetData(const KVTIEventInstance& argEventInstance) = 0;
};

class KVTIEventArchiveCollection : public Common::KVTISaveable {
public:
    using ArchivePtr = std::shared_ptr<KVTIEventArchive>;
    virtual std::vector<ArchivePtr> GetEventArchives() const = 0;
    // The archives that started in the calendar year of argYear.
    virtual std::vector<ArchivePtr> GetEventArchivesForYear(System::DateTime argYear) const = 0;
    // The archives whose event ran at argDate (both ends included).
    virtual std::vector<ArchivePtr> GetEventArchivesForDate(System::DateTime argDate) const = 0;
    virtual std::int32_t GetTotalNumCompletedEvents() const = 0;
    virtual System::DateTime GetOldestViewableYear(System::DateTime argCurrentTime) const = 0;
    virtual System::DateTime GetNewestViewableYear(System::DateTime argCurrentTime) const = 0;
};

}  // namespace KVT::Events
