/*
 * Keeps the list of placed pieces for one puzzle, picks the next piece at random in three phases,
 * and stores the result. The descriptor's shape gives the number of pieces and tells inner pieces
 * from edge pieces, so without a descriptor the puzzle has no pieces and awards nothing.
 */
#include "meta/puzzles/KVTPuzzleProgress.h"

#include <algorithm>
#include <string>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/logic/KVTStoredLookId.h"

namespace KVT::Common {

void KVTPuzzleProgress::InitWithPuzzleDescriptor(DescriptorPtr descriptor,
                                                 bool setAllPiecesCompleted) {
    puzzleDescriptor = std::move(descriptor);
    completedPieceList.clear();
    if (!setAllPiecesCompleted) return;
    for (std::int32_t piece = 0; piece < numPieces(); ++piece) completedPieceList.push_back(piece);
}

bool KVTPuzzleProgress::IsPieceCompleted(std::int32_t piece) const {
    return std::find(completedPieceList.begin(), completedPieceList.end(), piece) !=
           completedPieceList.end();
}

// Returns 0 when nothing could be placed, but 0 is also the first piece's number, so the result
// alone does not show whether a piece was added.
std::int32_t KVTPuzzleProgress::AwardNewPiece(KVTRandom& random) {
    const KVTPuzzleShape* shape = puzzleShape();
    if (shape == nullptr) return 0;
    std::vector<std::int32_t> inner, edge;
    for (std::int32_t piece = 0; piece < shape->numPieces(); ++piece) {
        if (IsPieceCompleted(piece)) continue;
        (shape->IsInnerPiece(piece) ? inner : edge).push_back(piece);
    }
    if (inner.empty() && edge.empty()) return 0;
    const auto innerCount = static_cast<std::int32_t>(inner.size());
    const auto edgeCount = static_cast<std::int32_t>(edge.size());
    std::int32_t chosen = 0;
    // Both counts are of pieces still missing. With 6 inner and 14 edge pieces the first two
    // awards are inner; then 4 inner are left, more than 2, and the draw is open to all. Once only
    // 2 inner remain, edge pieces go first until none is left.
    if ((GetNumPiecesCompleted() < std::min(innerCount, NUM_INNER_PIECES_TO_UNLOCK_FIRST) ||
         edge.empty()) &&
        !inner.empty()) {
        chosen = Extensions::SelectRandom(inner, random);
    } else if (innerCount > NUM_INNER_PIECES_TO_LEAVE_FOR_LAST) {
        // One draw over both lists gives each piece the same chance: with 4 inner and 14 edge
        // pieces, 3 picks inner[3] and 4 picks edge[0].
        const std::int32_t r = random.Next(0, innerCount + edgeCount);
        chosen = r < innerCount ? inner[static_cast<std::size_t>(r)]
                                : edge[static_cast<std::size_t>(r - innerCount)];
    } else {
        chosen = Extensions::SelectRandom(edge, random);
    }
    completedPieceList.push_back(chosen);
    return chosen;
}

void KVTPuzzleProgress::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(PUZZLE_DESCRIPTOR_ID_KEY, puzzleDescriptor ? puzzleDescriptor->uniqueId : 0);
    writer.SetString(COMPLETED_PIECE_LIST_KEY,
                     KVTUtil::SerializeIntArrayToString(completedPieceList));
}

void KVTPuzzleProgress::LoadMyData(KVTIStorageReader& reader) {
    const std::int32_t id = reader.GetInt(PUZZLE_DESCRIPTOR_ID_KEY, 0);
    // A puzzle the list does not hold (a damaged store, a puzzle of a later
    // build) is named; the lookup's stand-in (the list's first) is used.
    puzzleDescriptor = descriptorLookup ? descriptorLookup(id) : nullptr;
    CheckedLookId(puzzleDescriptor && puzzleDescriptor->uniqueId == id ? puzzleDescriptor : nullptr,
                  PUZZLE_DESCRIPTOR_ID_KEY, id, reader);
    // The descriptor has to be in place by now, since numPieces() is the limit for the stored
    // numbers; without one the limit is 0 and each stored piece is dropped.
    completedPieceList.clear();
    const auto text = reader.GetString(COMPLETED_PIECE_LIST_KEY, std::string());
    for (const std::int32_t piece : KVTUtil::DeserializeStringToIntArray(text.value_or(""))) {
        if (piece < 0 || piece >= numPieces() || IsPieceCompleted(piece)) {
            KVTLogger::LogWarning("Stored puzzle piece " + std::to_string(piece) +
                                  " is outside the puzzle or repeated; dropped");
            continue;
        }
        completedPieceList.push_back(piece);
    }
}

}  // namespace KVT::Common
