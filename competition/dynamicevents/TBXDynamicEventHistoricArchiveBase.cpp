/*
 * Keeps one kind's completed events in a map ordered by date, stores them as numbered entries and
 * merges in the cloud's history. The merge walks both histories in step and so relies on that
 * order. Loading needs a derived kind that creates archives: the base creates none, and the load
 * then ends without reading any entry.
 */
#include "competition/dynamicevents/TBXDynamicEventHistoricArchiveBase.h"

#include <limits>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::DynamicEvent {

namespace {
// The count of the history's entries: none below 0; the load stops at the
// first entry missing.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXDynamicEventHistoricArchiveBase",
    {{TBXDynamicEventHistoricArchiveBase::NUM_ENTRIES_KEY, 0,
      std::numeric_limits<std::int32_t>::max() - 1}}};
}  // namespace

std::string TBXDynamicEventHistoricArchiveBase::EntryKey(std::size_t index) {
    return "Entry_" + std::to_string(index);
}

bool TBXDynamicEventHistoricArchiveBase::AddIfDateFree(const CompletedArchivePtr& archive) {
    return completedArchives.emplace(archive->dateCompleted(), archive).second;
}

void TBXDynamicEventHistoricArchiveBase::Put(const CompletedArchivePtr& archive) {
    completedArchives[archive->dateCompleted()] = archive;
}

void TBXDynamicEventHistoricArchiveBase::MergeNewDataFromCloud(
    const TBXDynamicEventHistoricArchiveBase& cloud) {
    // Only the pointers are copied, so merging into an archive through this list changes the one
    // held in the map.
    std::vector<CompletedArchivePtr> local;
    for (const auto& [date, archive] : completedArchives) local.push_back(archive);
    std::vector<CompletedArchivePtr> remote;
    for (const auto& [date, archive] : cloud.completedArchives) remote.push_back(archive);

    std::vector<CompletedArchivePtr> missing;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < local.size() && j < remote.size()) {
        auto& a = *local[i];
        const auto& b = remote[j];
        // With local days 1 and 3 and cloud days 1, 2 and 4, day 1 merges, day 2 is noted as
        // missing because it precedes 3, day 3 is passed over, and day 4 is left for the final
        // loop.
        if (CloudMerge_IsCompletedArchiveDateEquivalent(a, *b)) {
            a.MergeNewDataFromCloud(*b);
            ++i;
            ++j;
        } else if (!(a.dateCompleted() < b->dateCompleted())) {
            missing.push_back(b);
            ++j;
        } else {
            ++i;
        }
    }
    // A date already taken keeps its local archive, which matters when a kind overrides what
    // counts as an equivalent date. Adopted archives are shared with the cloud history, not
    // copied.
    for (const auto& archive : missing) AddIfDateFree(archive);
    for (; j < remote.size(); ++j) AddIfDateFree(remote[j]);
}

void TBXDynamicEventHistoricArchiveBase::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(NUM_ENTRIES_KEY, static_cast<std::int32_t>(completedArchives.size()));
    std::size_t index = 0;
    for (const auto& [date, archive] : completedArchives) {
        const std::string key = EntryKey(index++);
        // Marks the entry as present; loading stops at the first index without this mark.
        writer.SetBool(key, true);
        writer.SaveMyDataWithPrefix(*archive, key + "_");
    }
}

void TBXDynamicEventHistoricArchiveBase::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    const std::int32_t count =
        kStoredKeys.Clamp(NUM_ENTRIES_KEY, reader.GetInt(NUM_ENTRIES_KEY, 0));
    for (std::int32_t i = 0; i < count; ++i) {
        auto archive = CreateCompletedArchive(std::nullopt);
        if (!archive) return;
        const std::string key = EntryKey(static_cast<std::size_t>(i));
        if (!reader.GetBool(key, false)) return;
        // The archive must be loaded before Put, which asks it for the completion date to use as
        // key. If two entries have the same date, the later one stays.
        reader.LoadMyDataWithPrefix(*archive, key + "_");
        Put(archive);
    }
}

}  // namespace TBX::DynamicEvent
