#pragma once
// The reward status of a jigsaw event: how many of its puzzles are done, the
// pieces placed over the whole event, and the unseen-badge mark. It reads the
// earlier single-puzzle format's completion key and marks itself for
// migration when that key is stored.
#include <cstdint>

#include "events/framework/KVTEventRewardsStatusBase.h"
#include "events/jigsaw/KVTJigsawEventDefinition.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEventRewardsStatus : public KVTEventRewardsStatusBase {
public:
    static constexpr const char* PUZZLE_STATUS_KEY = "PuzzleStatus";
    static constexpr const char* TOTAL_PIECES_KEY = "totalPuzzlePiecesCollected";
    // The earlier single-puzzle format; read, never written.
    static constexpr const char* PUZZLE_COMPLETED_KEY = "PuzzleCompleted";

    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(puzzleStatus);
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    std::int32_t GetTotalNumPiecesCollected() const { return totalPuzzlePiecesCompleted; }
    void SetTotalNumPiecesCompleted(std::int32_t count) { totalPuzzlePiecesCompleted = count; }
    std::int32_t status() const { return static_cast<std::int32_t>(puzzleStatus); }
    void SetStatus(std::int32_t value) {
        puzzleStatus = static_cast<KVTJigsawEventPuzzleStatus>(value);
    }

    KVTJigsawEventPuzzleStatus puzzleStatus = KVTJigsawEventPuzzleStatus::NONE;
    std::int32_t totalPuzzlePiecesCompleted = 0;
    bool isPendingMigration = false;
};

}  // namespace KVT::Events::Jigsaw
