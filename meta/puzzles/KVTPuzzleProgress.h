#pragma once
// The puzzle in progress: its descriptor and the pieces placed so far, and
// the choice of the next piece (a puzzle opens with two inner pieces, then
// every remaining piece is equally likely, and it closes with its last one or
// two inner pieces). Saved as the descriptor's id and the placed pieces.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "meta/puzzles/KVTPuzzleDescriptor.h"

namespace KVT::Common {

class KVTRandom;

class KVTPuzzleProgress : public KVTISaveable {
public:
    using DescriptorPtr = std::shared_ptr<const KVTPuzzleDescriptor>;
    // The descriptor of a stored id (the first one when the id is unknown).
    using DescriptorLookup = std::function<DescriptorPtr(std::int32_t uniqueId)>;

    static constexpr std::int32_t NUM_INNER_PIECES_TO_UNLOCK_FIRST = 2;
    static constexpr std::int32_t NUM_INNER_PIECES_TO_LEAVE_FOR_LAST = 2;
    static constexpr std::string_view PUZZLE_DESCRIPTOR_ID_KEY = "puzzleDescriptorIdKey";
    static constexpr std::string_view COMPLETED_PIECE_LIST_KEY = "completedPieceListKey";

    explicit KVTPuzzleProgress(DescriptorLookup lookup = {})
        : descriptorLookup(std::move(lookup)) {}

    virtual void InitWithPuzzleDescriptor(DescriptorPtr descriptor, bool setAllPiecesCompleted);
    virtual const KVTPuzzleShape* puzzleShape() const {
        return puzzleDescriptor ? puzzleDescriptor->puzzleShape.get() : nullptr;
    }
    std::int32_t numPieces() const { return puzzleShape() ? puzzleShape()->numPieces() : 0; }
    // Chooses a piece not yet placed, places it and returns its number; 0
    // (nothing placed) when every piece is placed.
    std::int32_t AwardNewPiece(KVTRandom& random);
    std::int32_t GetNumPiecesCompleted() const {
        return static_cast<std::int32_t>(completedPieceList.size());
    }
    bool IsCompleted() const { return GetNumPiecesCompleted() >= numPieces(); }
    bool IsPieceCompleted(std::int32_t piece) const;

    void SaveMyData(KVTIStorageWriter& writer) override;
    // Pieces outside the grid and repeated pieces are dropped with a log line.
    void LoadMyData(KVTIStorageReader& reader) override;

    DescriptorPtr puzzleDescriptor;
    // The placed pieces in the order they were placed, each once.
    std::vector<std::int32_t> completedPieceList;
    DescriptorLookup descriptorLookup;
};

}  // namespace KVT::Common
