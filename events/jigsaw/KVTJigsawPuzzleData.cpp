/*
 * Keeps the progress of one puzzle and carries it to and from storage as two sides, three integer
 * lists and a flag. Loading replaces the whole state in a fixed order, since each step checks
 * against the one before: the grid gives the piece count, the count bounds the layout and the
 * placed pieces, and the placed pieces bound the pending ones. Bad entries are logged and dropped
 * or replaced, so loading carries on past them.
 */
#include "events/jigsaw/KVTJigsawPuzzleData.h"

#include <algorithm>
#include <string>

#include "events/jigsaw/KVTJigsawIntList.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::Jigsaw {
namespace {

// Only logs; the caller drops or replaces the value.
void Refuse(const std::string& what) {
    Common::KVTLogger::LogError("Jigsaw puzzle record: refused " + what);
}

std::vector<std::int32_t> ReadList(const Common::KVTIStorageReader& reader, const char* key) {
    std::int32_t skipped = 0;
    // A missing key reads as an empty list, and unreadable entries are counted in one log line.
    auto list =
        IntList::Read(reader.GetString(key, std::string()).value_or(std::string()), &skipped);
    if (skipped > 0)
        Refuse(std::to_string(skipped) + " unreadable entries of \"" + std::string(key) + "\"");
    return list;
}

}  // namespace

KVTJigsawPuzzleData::KVTJigsawPuzzleData(std::int32_t rows, std::int32_t cols,
                                         std::vector<std::int32_t> layout)
    : eventPuzzleRows(rows), eventPuzzleCols(cols), eventPuzzleLayout(std::move(layout)) {}

std::int32_t KVTJigsawPuzzleData::GetNumberPiecesAvailableToAward() const {
    // Of 9 pieces with 4 placed and 2 pending, 3 remain. A piece in both lists would be subtracted
    // twice, which is why loading refuses such a piece.
    return GetNumberOfPieces() - NumPlaced() - NumPending();
}

bool KVTJigsawPuzzleData::IsPuzzleCompleted() const {
    // The test for an empty set keeps a 0 x 0 grid from counting as completed, as 0 >= 0 would
    // hold.
    return completedPieceList && !completedPieceList->empty() && NumPlaced() >= GetNumberOfPieces();
}

float KVTJigsawPuzzleData::GetPuzzleProgress() const {
    const std::int32_t n = GetNumberOfPieces();
    if (!completedPieceList || n <= 0) return 0.0f;
    return std::clamp(static_cast<float>(NumPlaced()) / static_cast<float>(n), 0.0f, 1.0f);
}

bool KVTJigsawPuzzleData::IsPending(std::int32_t piece) const {
    return pendingAwardedPieces &&
           std::find(pendingAwardedPieces->begin(), pendingAwardedPieces->end(), piece) !=
               pendingAwardedPieces->end();
}

void KVTJigsawPuzzleData::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(ROWS_KEY, eventPuzzleRows);
    writer.SetInt(COLS_KEY, eventPuzzleCols);
    writer.SetString(LAYOUT_KEY, IntList::Write(eventPuzzleLayout));
    // The set hands out its pieces in ascending order; pending pieces keep their award order. A
    // collection that does not exist is written as an empty list and exists, empty, after loading.
    std::vector<std::int32_t> placedList;
    if (completedPieceList)
        placedList.assign(completedPieceList->begin(), completedPieceList->end());
    writer.SetString(COMPLETED_KEY, IntList::Write(placedList));
    writer.SetString(
        PENDING_KEY,
        IntList::Write(pendingAwardedPieces ? *pendingAwardedPieces : std::vector<std::int32_t>()));
    writer.SetBool(REWARD_COLLECTED_KEY, rewardCollected);
}

void KVTJigsawPuzzleData::LoadMyData(Common::KVTIStorageReader& reader) {
    eventPuzzleRows = reader.GetInt(ROWS_KEY, 0);
    eventPuzzleCols = reader.GetInt(COLS_KEY, 0);
    if (eventPuzzleRows < 0 || eventPuzzleCols < 0 || eventPuzzleRows > MAX_STORED_SIDE ||
        eventPuzzleCols > MAX_STORED_SIDE) {
        Refuse("a grid of " + std::to_string(eventPuzzleRows) + " x " +
               std::to_string(eventPuzzleCols));
        // Both sides fall to 0 together, so no piece is on the grid and the lists below end up
        // empty.
        eventPuzzleRows = eventPuzzleCols = 0;
    }
    const std::int32_t n = GetNumberOfPieces();
    eventPuzzleLayout = ReadList(reader, LAYOUT_KEY);
    if (static_cast<std::int32_t>(eventPuzzleLayout.size()) != n) {
        Refuse("a layout of " + std::to_string(eventPuzzleLayout.size()) + " cells for " +
               std::to_string(n) + " pieces");
        // A long list loses its tail and a short one is filled with cell 0: for a 3 x 3 grid, 7
        // cells gain two zeros.
        eventPuzzleLayout.resize(static_cast<std::size_t>(n), 0);
    }
    for (auto& cell : eventPuzzleLayout)
        if (cell < 0 || cell >= ATLAS_CELLS) {
            Refuse("atlas cell " + std::to_string(cell));
            cell = 0;
        }
    ResetCompletedPieces();
    // Inserting as it goes lets IsPlaced catch repeats: of 3, 5, 3 the second 3 is refused.
    for (std::int32_t piece : ReadList(reader, COMPLETED_KEY)) {
        if (!IsOnGrid(piece) || IsPlaced(piece))
            Refuse("placed piece " + std::to_string(piece));
        else
            completedPieceList->insert(piece);
    }
    // Runs after the placed pieces are in, so that a piece in both lists stays placed and is
    // refused here.
    ResetPendingPieces();
    for (std::int32_t piece : ReadList(reader, PENDING_KEY)) {
        if (!IsOnGrid(piece) || IsPlaced(piece) || IsPending(piece))
            Refuse("pending piece " + std::to_string(piece));
        else
            pendingAwardedPieces->push_back(piece);
    }
    rewardCollected = reader.GetBool(REWARD_COLLECTED_KEY, false);
}

}  // namespace KVT::Events::Jigsaw
