#pragma once
// One puzzle of a running jigsaw event: its grid, the atlas cell of each
// piece's cut, the pieces placed, the pieces awarded and waiting (in award
// order), and whether the finished puzzle was collected. Pieces are numbered
// row by row from the top-left.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawPuzzleData : public Common::KVTISaveable {
public:
    static constexpr const char* ROWS_KEY = "PuzzleEventRows";
    static constexpr const char* COLS_KEY = "PuzzleEventCols";
    static constexpr const char* LAYOUT_KEY = "PuzzleEventPieces";
    static constexpr const char* COMPLETED_KEY = "completedPieceListKey";
    static constexpr const char* PENDING_KEY = "PendingAwardedPieces";
    static constexpr const char* REWARD_COLLECTED_KEY = "RewardCollected";
    // A stored side beyond this is refused (the manager makes 3 to 9).
    static constexpr std::int32_t MAX_STORED_SIDE = 9;
    static constexpr std::int32_t ATLAS_CELLS = 25;

    KVTJigsawPuzzleData() = default;
    KVTJigsawPuzzleData(std::int32_t rows, std::int32_t cols, std::vector<std::int32_t> layout);

    std::int32_t GetNumberOfPieces() const { return eventPuzzleRows * eventPuzzleCols; }
    // Pieces neither placed nor pending (the holding area is the instance's).
    std::int32_t GetNumberPiecesAvailableToAward() const;
    bool IsPuzzleCompleted() const;
    float GetPuzzleProgress() const;
    std::int32_t NumPlaced() const { return completedPieceList ? Size(*completedPieceList) : 0; }
    std::int32_t NumPending() const {
        return pendingAwardedPieces ? Size(*pendingAwardedPieces) : 0;
    }
    bool IsPlaced(std::int32_t piece) const {
        return completedPieceList && completedPieceList->count(piece) > 0;
    }
    bool IsPending(std::int32_t piece) const;
    bool IsOnGrid(std::int32_t piece) const { return piece >= 0 && piece < GetNumberOfPieces(); }

    void ResetCompletedPieces() { completedPieceList.emplace(); }
    void ResetPendingPieces() { pendingAwardedPieces.emplace(); }
    void SetCompletedPuzzlePieces(const std::set<std::int32_t>& pieces) {
        completedPieceList = pieces;
    }
    void SetPendingPuzzlePieces(const std::vector<std::int32_t>& pieces) {
        pendingAwardedPieces = pieces;
    }
    void SetRewardCollectedStatus(bool collected) { rewardCollected = collected; }
    // The collections, created when first needed.
    std::set<std::int32_t>& placed() {
        if (!completedPieceList) completedPieceList.emplace();
        return *completedPieceList;
    }
    std::vector<std::int32_t>& pending() {
        if (!pendingAwardedPieces) pendingAwardedPieces.emplace();
        return *pendingAwardedPieces;
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    // Bad stored input is refused entry by entry with a log line: a side
    // beyond 9, a layout of the wrong length or a cell outside the atlas,
    // pieces off the grid, repeated, or both placed and pending.
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    std::int32_t eventPuzzleRows = 0;
    std::int32_t eventPuzzleCols = 0;
    std::vector<std::int32_t> eventPuzzleLayout;
    std::optional<std::set<std::int32_t>> completedPieceList;
    std::optional<std::vector<std::int32_t>> pendingAwardedPieces;
    bool rewardCollected = false;

private:
    template <typename C>
    static std::int32_t Size(const C& c) {
        return static_cast<std::int32_t>(c.size());
    }
};

}  // namespace KVT::Events::Jigsaw
