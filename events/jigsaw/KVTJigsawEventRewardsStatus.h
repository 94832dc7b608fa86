#pragma once
// The reward status of a jigsaw event: how many of its puzzles are done, the
// pieces placed over the whole event, and the unseen-badge mark. It reads the
// earlier single-puzzle format's completion key and marks itself for
// migration when that key is stored.
#include <cstdint>

#include "events/framework/KVTIEventRewardsStatus.h"
#include "events/jigsaw/KVTJigsawEventDefinition.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEventRewardsStatus : public KVTIEventRewardsStatus {
public:
    static constexpr const char* PUZZLE_STATUS_KEY = "PuzzleStatus";
    static constexpr const char* TOTAL_PIECES_KEY = "totalPuzzlePiecesCollected";
    static constexpr const char* NEWLY_EARNED_KEY = "NewlyEarnedBadge";
    // The earlier single-puzzle format; read, never written.
    static constexpr const char* PUZZLE_COMPLETED_KEY = "PuzzleCompleted";

    bool IsRewardEarned() const override {
        return puzzleStatus != KVTJigsawEventPuzzleStatus::NONE;
    }
    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(puzzleStatus);
    }
    bool IsNewlyEarned() const override { return newlyEarnedBadge; }
    void SetNewlyEarned(bool value) override { newlyEarnedBadge = value; }
    System::DateTime GetRewardEarnedDateTime() const override { return earnedDate; }
    void SetRewardEarnedDateTime(System::DateTime date) override { earnedDate = date; }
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
    bool newlyEarnedBadge = false;
    System::DateTime earnedDate{};
    bool isPendingMigration = false;
};

}  // namespace KVT::Events::Jigsaw
