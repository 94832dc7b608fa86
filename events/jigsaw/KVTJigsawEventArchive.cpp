/*
 * Fills, stores, compares and merges the records of jigsaw events. An archive takes its figures
 * from an instance or from storage, where an older total may be migrated, and the collection
 * matches cloud records to local ones and merges each pair. Status, piece total and progress only
 * rise in a merge.
 */
#include "events/jigsaw/KVTJigsawEventArchive.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::Jigsaw {
namespace {

int Sign(std::int32_t a, std::int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

void KVTJigsawEventArchive::SetDataTyped(const KVTJigsawEventInstance& instance) {
    KVTEventArchive::SetDataTyped(instance);
    eventProgress = instance.GetEventProgress();
    if (auto* s = rewardsStatusTyped())
        s->totalPuzzlePiecesCompleted = instance.GetTotalCompletedPieces();
}

void KVTJigsawEventArchive::SaveMyData(Common::KVTIStorageWriter& writer) {
    KVTEventArchive::SaveMyData(writer);
    writer.SetInt(EVENT_PROGRESS_KEY, eventProgress);
}

void KVTJigsawEventArchive::LoadMyData(Common::KVTIStorageReader& reader) {
    KVTEventArchive::LoadMyData(reader);
    eventProgress = reader.GetInt(EVENT_PROGRESS_KEY, 0);
    // In the single-puzzle format the progress counted its only puzzle's
    // placed pieces.
    auto* s = rewardsStatusTyped();
    // A progress of 7 with no stored total becomes a total of 7. Clearing the flag keeps the
    // migration from running again on this status.
    if (s && s->isPendingMigration && s->totalPuzzlePiecesCompleted == 0) {
        s->totalPuzzlePiecesCompleted = eventProgress;
        s->isPendingMigration = false;
    }
}

void KVTJigsawEventArchive::MergeNewDataFromCloud(const KVTJigsawEventArchive& cloud) {
    auto* local = rewardsStatusTyped();
    const auto* remote = cloud.rewardsStatusTyped();
    // Each figure is raised on its own, so the result can hold the status of one record and the
    // progress of the other. Equal or lower cloud values change nothing.
    if (local && remote && local->status() < remote->status()) local->SetStatus(remote->status());
    if (eventProgress < cloud.eventProgress) {
        eventProgress = cloud.eventProgress;
        // The badge mark travels with the higher progress.
        if (local && remote) local->newlyEarnedBadge = remote->newlyEarnedBadge;
    }
    if (local && remote) {
        // When the cloud has no more pieces than this record, a mark already cleared there is
        // cleared here too. With 20 pieces on both sides and the mark set only locally, it ends up
        // cleared.
        if (local->totalPuzzlePiecesCompleted < remote->totalPuzzlePiecesCompleted)
            local->totalPuzzlePiecesCompleted = remote->totalPuzzlePiecesCompleted;
        else if (!remote->newlyEarnedBadge)
            local->newlyEarnedBadge = false;
    }
    if (cloud.eventCompleted()) MarkCompleted();
}

bool KVTJigsawEventArchiveCollection::IsSameEventArchive(const KVTJigsawEventArchive& a,
                                                         const KVTJigsawEventArchive& b) const {
    return a.eventDefinitionId() == b.eventDefinitionId() &&
           a.startTime().Year() == b.startTime().Year() && a.endTime().Year() == b.endTime().Year();
}

int KVTJigsawEventArchiveCollection::CompareArchiveProgress(const KVTJigsawEventArchive& a,
                                                            const KVTJigsawEventArchive& b) const {
    const auto* sa = a.rewardsStatusTyped();
    const auto* sb = b.rewardsStatusTyped();
    if (sa && sb) {
        // The first difference decides: status 1 with 30 pieces ranks below status 2 with 5 and
        // gives -1. If either record lacks a jigsaw status, progress alone is compared.
        if (sa->status() != sb->status()) return Sign(sa->status(), sb->status());
        if (sa->totalPuzzlePiecesCompleted != sb->totalPuzzlePiecesCompleted)
            return Sign(sa->totalPuzzlePiecesCompleted, sb->totalPuzzlePiecesCompleted);
    }
    return Sign(a.eventProgress, b.eventProgress);
}

std::int32_t KVTJigsawEventArchiveCollection::GetNumPiecesCollected() const {
    std::int32_t n = 0;
    for (const auto& a : GetEventArchivesTyped()) n += a->GetTotalNumPiecesCollected();
    return n;
}

std::int32_t KVTJigsawEventArchiveCollection::GetNumPuzzlesCompleted() const {
    std::int32_t n = 0;
    // The status value is itself a number of puzzles, so it is added whole: archives at 3 and 1
    // give 4.
    for (const auto& a : GetEventArchivesTyped())
        if (a->rewardsStatus() && a->rewardsStatus()->IsRewardEarned())
            n += a->rewardsStatus()->GetCurrentRewardStatusValue();
    return n;
}

void KVTJigsawEventArchiveCollection::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                                            Common::KVTIStorageReader&) {
    KVTJigsawEventArchiveCollection cloud(EVENTS_TYPE_PREFIX);
    cloud.LoadMyData(newData);
    for (const auto& remote : cloud.GetEventArchivesTyped()) {
        bool merged = false;
        for (const auto& local : GetEventArchivesTyped()) {
            if (!IsSameEventArchive(*local, *remote)) continue;
            local->MergeNewDataFromCloud(*remote);
            merged = true;
            break;
        }
        // Adding waits until the inner loop has ended, so the local list does not grow while it is
        // walked.
        if (!merged) AddOrUpdateEventArchive(remote);  // matches none: appended
    }
}

}  // namespace KVT::Events::Jigsaw
