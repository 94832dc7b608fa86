#include "events/jigsaw/KVTJigsawEventRewardsStatus.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::Jigsaw {

void KVTJigsawEventRewardsStatus::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(PUZZLE_STATUS_KEY, status());
    writer.SetInt(TOTAL_PIECES_KEY, totalPuzzlePiecesCompleted);
    writer.SetBool(NEWLY_EARNED_KEY, newlyEarnedBadge);
}

void KVTJigsawEventRewardsStatus::LoadMyData(Common::KVTIStorageReader& reader) {
    // A negative stored status or total is no progress.
    SetStatus(std::max(0, reader.GetInt(PUZZLE_STATUS_KEY, 0)));
    totalPuzzlePiecesCompleted = std::max(0, reader.GetInt(TOTAL_PIECES_KEY, 0));
    newlyEarnedBadge = reader.GetBool(NEWLY_EARNED_KEY, false);
    if (reader.HasKey(PUZZLE_COMPLETED_KEY)) {
        isPendingMigration = true;
        if (reader.GetBool(PUZZLE_COMPLETED_KEY, false) &&
            puzzleStatus == KVTJigsawEventPuzzleStatus::NONE)
            puzzleStatus = KVTJigsawEventPuzzleStatus::FirstPuzzle;
    }
}

}  // namespace KVT::Events::Jigsaw
