/*
 * Holds one garden board in memory, answers questions about its pieces and converts it to and from
 * numbered storage keys. Loading first empties the board, then checks the size, because the piece,
 * decoration and watered-cell checks all depend on it. Entries that fail a check are logged and
 * left out while the rest still load. The queries walk the piece list in order and combine it with
 * revealedSpots to tell which flowers are uncovered.
 */
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"

#include <algorithm>
#include <string>

#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Events::RoyalGarden {
namespace {

using Common::KVTLogger;

// Turns "boardPiece{0}" and 7 into "boardPiece7". The format must contain "{0}", since replace
// throws when find reports no match.
std::string Numbered(const char* format, std::int32_t i) {
    std::string key(format);
    key.replace(key.find("{0}"), 3, std::to_string(i));
    return key;
}

// Inside the board and, with a definition at hand, a known shape.
bool PieceFits(const KVTRoyalGardenMiniGamePiece& piece, std::int32_t w, std::int32_t h) {
    // Without a definition the upper limit of the shape index goes untested, so a board can still
    // load. A piece without positions passes the cell test, because all_of is true for an empty
    // list.
    const auto* def = KVTRoyalGardenMiniGameData::definition();
    if (piece.shapeIndex < 0) return false;
    if (def && piece.shapeIndex >= static_cast<std::int32_t>(def->shapes.size())) return false;
    return std::all_of(piece.positions.begin(), piece.positions.end(),
                       [&](KVTVector2Int p) { return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h; });
}

bool DecorationFits(const KVTRoyalGardenMiniGameDecoration& d, std::int32_t w, std::int32_t h) {
    const auto* def = KVTRoyalGardenMiniGameData::definition();
    if (d.decorationIndex < 0) return false;
    if (def && d.decorationIndex >= static_cast<std::int32_t>(def->decorations.size()))
        return false;
    // Just the top-left cell is tested; how far the decoration reaches from there plays no part.
    return d.topLeftPosition.x >= 0 && d.topLeftPosition.y >= 0 && d.topLeftPosition.x < w &&
           d.topLeftPosition.y < h;
}

}  // namespace

const KVTRoyalGardenDefinition* KVTRoyalGardenMiniGameData::definition() {
    return KVTRoyalGardenDefinition::instance();
}

// The pieces and decorations are held as pointers to const, so neither board can change them
// through its lists. The watered cells are copied, which lets the two boards be watered
// separately.
std::shared_ptr<KVTRoyalGardenMiniGameData> KVTRoyalGardenMiniGameData::Clone() const {
    auto copy = std::make_shared<KVTRoyalGardenMiniGameData>();
    copy->gridWidth = gridWidth;
    copy->gridHeight = gridHeight;
    copy->boardPieces = boardPieces;
    copy->boardDecorations = boardDecorations;
    KVT2DBoolArray::CopyArrayData(copy->revealedSpots, revealedSpots);
    copy->rewardCollected = rewardCollected;
    return copy;
}

void KVTRoyalGardenMiniGameData::Clear() {
    boardPieces.clear();
    boardDecorations.clear();
    revealedSpots = KVT2DBoolArray(0, 0);
}

// Takes over the size and the two lists and nothing else: revealedSpots and rewardCollected keep
// what they held before.
void KVTRoyalGardenMiniGameData::PopulateFromLevelData(const KVTRoyalGardenLevelData& level) {
    gridWidth = level.gridSize.x;
    gridHeight = level.gridSize.y;
    boardPieces = level.boardPieces;
    boardDecorations = level.boardDecorations;
}

void KVTRoyalGardenMiniGameData::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(GRID_WIDTH_KEY, gridWidth);
    writer.SetInt(GRID_HEIGHT_KEY, gridHeight);
    auto pieces = static_cast<std::int32_t>(boardPieces.size());
    // LoadMyData reads at most this many piece keys, so further ones would not be read back. The
    // list in memory keeps all its pieces.
    if (pieces > MAX_BOARD_PIECES) {
        KVTLogger::LogErrorFormat("There are too many board pieces to save them all ({0})!",
                                  pieces);
        pieces = MAX_BOARD_PIECES;
    }
    // Numbers run from 0 without gaps, which matters because loading stops at the first missing
    // key.
    for (std::int32_t i = 0; i < pieces; ++i)
        writer.SetString(Numbered(BOARD_PIECE_KEY_FORMAT, i), boardPieces[i]->ToJson());
    for (std::size_t i = 0; i < boardDecorations.size(); ++i)
        writer.SetString(Numbered(BOARD_DECORATION_KEY_FORMAT, static_cast<std::int32_t>(i)),
                         boardDecorations[i]->ToJson());
    // One character per cell in the array's own storage order, which loading relies on when it
    // hands the values back. Four cells with just the first watered become "1000".
    std::string spots;
    spots.reserve(revealedSpots.GetData().size());
    for (bool b : revealedSpots.GetData()) spots.push_back(b ? '1' : '0');
    writer.SetString(REVEALED_SPOTS_KEY, spots);
    writer.SetBool(REWARD_COLLECTED_KEY, rewardCollected);
}

// A stored size outside 1 to the board view's largest side loads as an empty
// board (never a huge grid); pieces and decorations outside the grid or of
// unknown index, and a watered-cells text of the wrong length or with other
// characters than "0" and "1", are refused with a log line.
void KVTRoyalGardenMiniGameData::LoadMyData(Common::KVTIStorageReader& reader) {
    // Emptying first means that each early return below leaves no pieces or watered cells of the
    // previous board behind.
    Clear();
    gridWidth = reader.GetInt(GRID_WIDTH_KEY, 0);
    gridHeight = reader.GetInt(GRID_HEIGHT_KEY, 0);
    // No board at all is stored as 0 x 0.
    if (gridWidth == 0 && gridHeight == 0) return;
    const bool widthFits = Common::StoredInRange("gridWidth", gridWidth, 1, MAX_GRID_SIDE);
    // The height is tested only once the width has passed. Both sides are zeroed together, so a
    // stored 5 x 9 becomes 0 x 0 and not 5 x 0.
    if (!widthFits || !Common::StoredInRange("gridHeight", gridHeight, 1, MAX_GRID_SIDE)) {
        gridWidth = 0;
        gridHeight = 0;
        return;
    }
    for (std::int32_t i = 0; i < MAX_BOARD_PIECES; ++i) {
        const std::string key = Numbered(BOARD_PIECE_KEY_FORMAT, i);
        // A missing key ends the list, whereas a refused entry is merely skipped. If boardPiece1
        // is refused, boardPiece2 is still read and becomes the second entry in memory, so list
        // positions can differ from stored numbers.
        if (!reader.HasKey(key)) break;
        const std::string text = reader.GetString(key, std::string()).value_or(std::string());
        auto piece = KVTRoyalGardenMiniGamePiece::FromJson(text);
        if (!piece) {
            KVTLogger::LogError("Unable to deserialize board piece from json string " + text);
            continue;
        }
        if (!PieceFits(*piece, gridWidth, gridHeight)) {
            KVTLogger::LogError("Refused board piece outside the grid or of unknown shape: " +
                                text);
            continue;
        }
        boardPieces.push_back(std::make_shared<const KVTRoyalGardenMiniGamePiece>(*piece));
    }
    for (std::int32_t i = 0; i < MAX_BOARD_DECORATIONS; ++i) {
        const std::string key = Numbered(BOARD_DECORATION_KEY_FORMAT, i);
        if (!reader.HasKey(key)) break;
        const std::string text = reader.GetString(key, std::string()).value_or(std::string());
        auto decoration = KVTRoyalGardenMiniGameDecoration::FromJson(text);
        if (!decoration) {
            KVTLogger::LogError("Unable to deserialize board decoration from json string " + text);
            continue;
        }
        if (!DecorationFits(*decoration, gridWidth, gridHeight)) {
            KVTLogger::LogError("Refused board decoration outside the grid or of unknown index: " +
                                text);
            continue;
        }
        boardDecorations.push_back(
            std::make_shared<const KVTRoyalGardenMiniGameDecoration>(*decoration));
    }
    // Built from the checked size, so its cell count is the length the stored text must have. When
    // the text is refused, this new grid stays in place.
    revealedSpots = KVT2DBoolArray(gridWidth, gridHeight);
    const std::string spots =
        reader.GetString(REVEALED_SPOTS_KEY, std::string()).value_or(std::string());
    // A 3 x 2 board needs exactly six characters, each "0" or "1". A text that fails is refused
    // whole, never applied in part.
    if (spots.size() != revealedSpots.GetData().size() ||
        spots.find_first_not_of("01") != std::string::npos) {
        if (!spots.empty() || !revealedSpots.GetData().empty())
            KVTLogger::LogError("Refused revealedSpots text \"" + spots + "\" for a " +
                                std::to_string(gridWidth) + " x " + std::to_string(gridHeight) +
                                " board");
    } else {
        std::vector<bool> values;
        values.reserve(spots.size());
        for (char c : spots) values.push_back(c == '1');
        revealedSpots.SetData(std::move(values));
    }
    rewardCollected = reader.GetBool(REWARD_COLLECTED_KEY, false);
}

// Scans the pieces in list order, so if two share a cell the earlier one is returned. An empty
// cell or one outside the grid gives null.
KVTRoyalGardenMiniGameData::PiecePtr KVTRoyalGardenMiniGameData::GetPieceAtPosition(
    std::int32_t x, std::int32_t y) const {
    for (const auto& p : boardPieces)
        for (const auto& c : p->positions)
            if (c.x == x && c.y == y) return p;
    return nullptr;
}

// Matches the top-left cell alone; a decoration is not found through any other cell.
KVTRoyalGardenMiniGameData::DecorationPtr KVTRoyalGardenMiniGameData::GetDecorationAtPosition(
    std::int32_t x, std::int32_t y) const {
    for (const auto& d : boardDecorations)
        if (d->topLeftPosition.x == x && d->topLeftPosition.y == y) return d;
    return nullptr;
}

// Mirror images carry the same shape index as their original, so they are returned together with
// it, in board order.
std::vector<KVTRoyalGardenMiniGameData::PiecePtr>
KVTRoyalGardenMiniGameData::GetAllGamePiecesForShapeIndex(std::int32_t shapeIndex) const {
    std::vector<PiecePtr> list;
    for (const auto& p : boardPieces)
        if (p->shapeIndex == shapeIndex) list.push_back(p);
    return list;
}

// A single dry cell makes this false. A piece without cells counts as revealed.
bool KVTRoyalGardenMiniGameData::IsRevealedFully(const KVTRoyalGardenMiniGamePiece& piece) const {
    return std::all_of(piece.positions.begin(), piece.positions.end(),
                       [&](KVTVector2Int c) { return IsRevealed(c.x, c.y); });
}

bool KVTRoyalGardenMiniGameData::IsPieceFullyRevealed(
    const KVTRoyalGardenMiniGamePiece* piece) const {
    if (piece == nullptr) return false;
    // Membership goes by address, not by equal contents. A piece taken from a Clone is accepted
    // because clones share the objects, while an equal piece loaded again from storage is not.
    const bool own = std::any_of(boardPieces.begin(), boardPieces.end(),
                                 [&](const PiecePtr& p) { return p.get() == piece; });
    return own && IsRevealedFully(*piece);
}

// Each shape is listed once, in the order of its first piece: shapes 3, 1, 3 give 3, 1.
std::vector<std::int32_t> KVTRoyalGardenMiniGameData::GetAllGamePieceShapeIndicesForCurrentBoard()
    const {
    std::vector<std::int32_t> list;
    for (const auto& p : boardPieces)
        if (std::find(list.begin(), list.end(), p->shapeIndex) == list.end())
            list.push_back(p->shapeIndex);
    return list;
}

// True for a board without pieces, so ask IsValid as well where an empty board must not count as
// finished.
bool KVTRoyalGardenMiniGameData::AreAllPiecesRevealed() const {
    return std::all_of(boardPieces.begin(), boardPieces.end(),
                       [&](const PiecePtr& p) { return IsRevealedFully(*p); });
}

bool KVTRoyalGardenMiniGameData::AreAllPiecesForShapeIndexRevealed(std::int32_t shapeIndex) const {
    // No loaded piece has a negative index, so without this test the search below would find
    // nothing to object to and answer true. A non-negative shape that is absent from the board
    // does give true.
    if (shapeIndex < 0) return false;
    return std::all_of(boardPieces.begin(), boardPieces.end(), [&](const PiecePtr& p) {
        return p->shapeIndex != shapeIndex || IsRevealedFully(*p);
    });
}

// Adds up piece sizes rather than distinct cells: pieces of 3 and 4 cells give 7, even if they
// overlap.
std::int32_t KVTRoyalGardenMiniGameData::GetTotalNumBoardPiecePositions() const {
    std::int32_t n = 0;
    for (const auto& p : boardPieces) n += static_cast<std::int32_t>(p->positions.size());
    return n;
}

}  // namespace KVT::Events::RoyalGarden
