#pragma once
// The generic collection of a kind's archives: records a finished event as a
// new archive or as a strictly better record of one it holds, answers the
// queries of the reward collection, and saves under the kind's prefix. A
// kind chooses how archives of the same event are matched and ranked.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/KVTEventStoredKeys.h"
#include "events/framework/KVTEventStoredList.h"
#include "events/framework/KVTIEventArchive.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events {

template <typename TEventArchive, typename TEventInstance>
class KVTEventArchiveCollection : public KVTIEventArchiveCollection {
public:
    static constexpr const char* NUM_EVENT_ARCHIVES_KEY = "NumArchives";
    static constexpr const char* EVENT_ARCHIVE_PREFIX = "Archive_";

    explicit KVTEventArchiveCollection(std::string argEventsTypePrefix)
        : EVENTS_TYPE_PREFIX(std::move(argEventsTypePrefix)) {}

    // --- Queries (new lists; changing them leaves the collection as it is)
    std::vector<ArchivePtr> GetEventArchives() const final {
        return {eventArchives.begin(), eventArchives.end()};
    }
    std::vector<ArchivePtr> GetEventArchivesForYear(System::DateTime argYear) const final {
        std::vector<ArchivePtr> list;
        for (const auto& a : eventArchives)
            if (a->startTime().Year() == argYear.Year()) list.push_back(a);
        return list;
    }
    std::vector<ArchivePtr> GetEventArchivesForDate(System::DateTime argDate) const final {
        std::vector<ArchivePtr> list;
        for (const auto& a : eventArchives)
            if (a->startTime() <= argDate && argDate <= a->endTime()) list.push_back(a);
        return list;
    }
    std::int32_t GetTotalNumCompletedEvents() const final {
        return static_cast<std::int32_t>(
            std::count_if(eventArchives.begin(), eventArchives.end(),
                          [](const auto& a) { return a->eventCompleted(); }));
    }
    std::int32_t GetNumRewardsEarned() const {
        return static_cast<std::int32_t>(
            std::count_if(eventArchives.begin(), eventArchives.end(), [](const auto& a) {
                return a->rewardsStatus() && a->rewardsStatus()->IsRewardEarned();
            }));
    }
    bool HasEventArchives() const { return !eventArchives.empty(); }
    // The collection's own list.
    const std::vector<std::shared_ptr<TEventArchive>>& GetEventArchivesTyped() const {
        return eventArchives;
    }
    // The first day of the year of the earliest archive (argCurrentTime
    // without archives), but never later than now.
    System::DateTime GetOldestViewableYear(System::DateTime argCurrentTime) const final {
        System::DateTime t = argCurrentTime;
        if (!eventArchives.empty()) {
            t = eventArchives.front()->startTime();
            for (const auto& a : eventArchives)
                if (a->startTime() < t) t = a->startTime();
        }
        const System::DateTime y = Common::KVTUtil::GetFirstDayOfYear(t);
        const System::DateTime now = Common::KVTDateTime::Now();
        return y < now ? y : now;
    }
    System::DateTime GetNewestViewableYear(System::DateTime argCurrentTime) const final {
        return argCurrentTime;
    }

    // Adds the archive of a new event, or replaces the stored record of the
    // same event by a strictly better one; true when the collection changed.
    bool AddOrUpdateEventArchive(std::shared_ptr<TEventArchive> argEventArchive) {
        for (auto& stored : eventArchives) {
            if (!IsSameEventArchive(*stored, *argEventArchive)) continue;
            if (CompareArchiveProgress(*argEventArchive, *stored) < 1) return false;
            stored = std::move(argEventArchive);
            return true;
        }
        eventArchives.push_back(std::move(argEventArchive));
        return true;
    }

    virtual std::shared_ptr<TEventArchive> CreatEventArchive() const = 0;
    // Same definition, start tick and end tick.
    virtual bool IsSameEventArchive(const TEventArchive& archiveA,
                                    const TEventArchive& archiveB) const {
        return archiveA.eventDefinitionId() == archiveB.eventDefinitionId() &&
               archiveA.startTime() == archiveB.startTime() &&
               archiveA.endTime() == archiveB.endTime();
    }
    // A completed archive beats an uncompleted one; otherwise equal.
    virtual int CompareArchiveProgress(const TEventArchive& archiveA,
                                       const TEventArchive& archiveB) const {
        return static_cast<int>(archiveA.eventCompleted()) -
               static_cast<int>(archiveB.eventCompleted());
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        writer.SetInt(AppendEventsTypePrefix(NUM_EVENT_ARCHIVES_KEY),
                      static_cast<std::int32_t>(eventArchives.size()));
        const std::string list = AppendEventsTypePrefix(EVENT_ARCHIVE_PREFIX);
        for (std::size_t i = 0; i < eventArchives.size(); ++i)
            writer.SaveMyDataWithPrefix(*eventArchives[i], list + std::to_string(i));
    }
    // Archives listed beyond the stored entries, or without both times, are
    // left out with a log line; the rest loads in its order.
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        eventArchives.clear();
        const std::string what = EVENTS_TYPE_PREFIX + " archives";
        StoredList::ForEachStored(
            reader, what, AppendEventsTypePrefix(EVENT_ARCHIVE_PREFIX),
            EventStoredKeys::StoredCount(reader, AppendEventsTypePrefix(NUM_EVENT_ARCHIVES_KEY)),
            TEventArchive::START_TIME_KEY, [&](std::int32_t i, const std::string& prefix) {
                auto archive = CreatEventArchive();
                reader.LoadMyDataWithPrefix(*archive, prefix);
                if (archive->startTime().Ticks() == 0 || archive->endTime().Ticks() == 0) {
                    StoredList::ReportRefusedEntry(what, i, "no start or end time");
                    return;
                }
                eventArchives.push_back(std::move(archive));
            });
    }

    const std::string EVENTS_TYPE_PREFIX;

protected:
    std::string AppendEventsTypePrefix(std::string_view argKey) const {
        return EVENTS_TYPE_PREFIX + std::string(argKey);
    }

private:
    std::vector<std::shared_ptr<TEventArchive>> eventArchives;
};

}  // namespace KVT::Events
