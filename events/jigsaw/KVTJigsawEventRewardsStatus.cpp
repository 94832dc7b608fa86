/*
 * Stores the count of finished puzzles and placed pieces and reads them back, accepting the older
 * completion key too.
 */
#include "events/jigsaw/KVTJigsawEventRewardsStatus.h"

#include <algorithm>

namespace KVT::Events::Jigsaw {

void KVTJigsawEventRewardsStatus::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(PUZZLE_STATUS_KEY, status());
    writer.SetInt(TOTAL_PIECES_KEY, totalPuzzlePiecesCompleted);
    SaveNewlyEarned(writer);
}

void KVTJigsawEventRewardsStatus::LoadMyData(Common::KVTIStorageReader& reader) {
    // A negative stored status or total is no progress.
    SetStatus(std::max(0, reader.GetInt(PUZZLE_STATUS_KEY, 0)));
    totalPuzzlePiecesCompleted = std::max(0, reader.GetInt(TOTAL_PIECES_KEY, 0));
    LoadNewlyEarned(reader);
    // The key's presence alone sets the migration mark, even when it holds false. A true value
    // raises only a NONE status, so a stored status of 2 stays 2.
    if (reader.HasKey(PUZZLE_COMPLETED_KEY)) {
        isPendingMigration = true;
        if (reader.GetBool(PUZZLE_COMPLETED_KEY, false) &&
            puzzleStatus == KVTJigsawEventPuzzleStatus::NONE)
            puzzleStatus = KVTJigsawEventPuzzleStatus::FirstPuzzle;
    }
}

}  // namespace KVT::Events::Jigsaw
