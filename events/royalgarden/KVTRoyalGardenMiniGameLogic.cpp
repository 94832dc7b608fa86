/*
 * Fills a board either by copying a randomly chosen hand-made level or by running a random
 * generator within a grid size config. CreateNewGame clears the board, settles its size and then
 * hands over to one of the two, since piece placement and mirroring both read the size from the
 * board. The generator makes repeated attempts, each testing a random position and its mirror
 * images against the pieces already placed. Its counters live in a GenerationRun that lasts for
 * one board.
 */
#include "events/royalgarden/KVTRoyalGardenMiniGameLogic.h"

#include <algorithm>
#include <vector>

#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::RoyalGarden {
namespace {

using Logic = KVTRoyalGardenMiniGameLogic;
using Sym = Logic::GardenSymmetryTypes;

// The upper bound is excluded, as the callers rely on: Draw(0, 3) yields an index into a list of
// three.
std::int32_t Draw(std::int32_t lower, std::int32_t upper) {
    return Common::KVTUtil::GetSharedRandom().Next(lower, upper);
}

// The state of one generation run.
class GenerationRun {
public:
    // Keeps references to all three arguments, so they must outlive the run.
    GenerationRun(const KVTRoyalGardenDefinition& def, KVTRoyalGardenMiniGameData& board,
                  const KVTRoyalGardenGridSizeConfig& config)
        : def_(def),
          board_(board),
          config_(config),
          shapeAllowedUsages(config.shapeIndicesAllowed.size(), 0),
          limit_(config.totalNumFlowerSpots) {}

    void Run() {
        // With no allowed shapes the board stays without pieces, and the shape choice below never
        // calls front() on an empty list.
        if (shapeAllowedUsages.empty()) return;
        for (std::int32_t attempt = 0; attempt < Logic::MAX_ATTEMPTS; ++attempt) {
            // The counter restarts with each new shape. After ten attempts without a placement of
            // the original piece, another shape gets its turn.
            if (attempt == 0 || attemptsForCurrShape >= Logic::MAX_ATTEMPTS_PER_SHAPE)
                RetrieveANewRandomShape();
            ++attemptsForCurrShape;
            // A false result means that nothing was placed, so the stop test could not have
            // changed.
            if (!Attempt()) continue;
            // The piece maximum is a stopping mark tested between attempts. One attempt can place
            // up to four pieces, so a run at 4 of 5 may end with 8.
            if (static_cast<std::int32_t>(board_.boardPieces.size()) >= config_.maxNumPieces ||
                (HasLimit() && placed_ >= limit_))
                return;
        }
    }

private:
    bool HasLimit() const { return limit_ >= 1; }
    // With a limit of 10 and 8 cells placed, a shape of 2 cells is admitted and one of 3 is not. A
    // limit below 1 admits every size.
    bool Admits(std::size_t n) const {
        return !HasLimit() || placed_ + static_cast<std::int32_t>(n) <= limit_;
    }
    bool ShapeKnown() const {
        return currShapeIndex >= 0 &&
               currShapeIndex < static_cast<std::int32_t>(def_.shapes.size());
    }

    // One attempt; false when it ends before the stop test.
    bool Attempt() {
        // The config may name a shape that the definition lacks. Such a shape uses up its attempts
        // without placing anything until another is chosen.
        if (!ShapeKnown()) return true;
        // Every position at which the shape lies inside the grid, the last
        // column and row included.
        const std::int32_t x = Draw(0, board_.gridWidth - currShapeSize.x + 1);
        // In a grid 6 high, a shape 2 high draws from 0 to 4; at 4 it fills rows 4 and 5.
        const std::int32_t y = Draw(0, board_.gridHeight - currShapeSize.y + 1);
        Logic::Piece p = Logic::CreateGamePiece(def_, {x, y}, currShapeIndex);
        const std::size_t n = p.positions.size();
        const bool fits = Logic::CanAddPieceToBoard(p, board_);
        if (!fits && Admits(n)) return false;
        const bool open = fits;
        const std::int32_t mirror = def_.shapes[currShapeIndex].mirrorDirections;
        // True when the shape has equal room left and right: in a grid 6 wide, a shape 2 wide is
        // centred at x = 2, as 2 * 2 + 2 = 6. Doubling x avoids a division that would round.
        const bool centred = 2 * x + currShapeSize.x == board_.gridWidth;
        // The original is not on the board yet, so overlap with it needs its own test beside the
        // board test. An accepted mirror image is placed at once, so the next one is tested
        // against it too.
        auto tryPlace = [&](Sym type, bool allowed) {
            if (!open || !allowed || (mirror & static_cast<std::int32_t>(type)) == 0) return false;
            Logic::Piece m = Logic::GetMirroredGamePiece(board_, p, type, currShapeIndex);
            if (!Logic::CanAddPieceToBoard(m, board_) || Logic::DoPiecesOverlap(m, p) || !Admits(n))
                return false;
            Place(std::move(m));
            return true;
        };
        const bool v = tryPlace(Sym::Vertical, true);
        // Flipping rows keeps the columns, so this image balances left and right only when the
        // original is centred.
        const bool h = tryPlace(Sym::Horizontal, centred);
        // The doubly mirrored image is tried when both single ones were placed, completing a set
        // of four, or when neither was, serving as the sole partner.
        const bool b = (v == h) && tryPlace(Sym::VerticalAndHorizontal, true);
        // An off-centre original without a partner is dropped. The limit is asked again because
        // the images have just raised the count: with limit 10, 4 cells placed and a shape of 3,
        // one image makes 7 and the original 10.
        if (open && (v || h || b || centred) && Admits(n)) {
            Place(std::move(p));
            RetrieveANewRandomShape();
        }
        return true;
    }

    void Place(Logic::Piece piece) {
        // The size is read before the piece is moved from on the next line. Each placement of the
        // run passes through here, which keeps the cell count in step with the board.
        placed_ += static_cast<std::int32_t>(piece.positions.size());
        board_.boardPieces.push_back(std::make_shared<const Logic::Piece>(std::move(piece)));
    }

    void RetrieveANewRandomShape() {
        std::vector<std::size_t> used, candidates;
        std::int32_t minCount = shapeAllowedUsages.front();
        for (std::size_t i = 0; i < shapeAllowedUsages.size(); ++i) {
            if (shapeAllowedUsages[i] >= 1) used.push_back(i);
            minCount = std::min(minCount, shapeAllowedUsages[i]);
        }
        // Until enough different shapes have been drawn, the least drawn are preferred; after
        // that, the choice stays among those already drawn. Counts of 1, 0, 2 with a maximum of 3
        // leave the second entry, with a maximum of 2 the first and third.
        if (static_cast<std::int32_t>(used.size()) < config_.maxUniquePieces) {
            for (std::size_t i = 0; i < shapeAllowedUsages.size(); ++i)
                if (shapeAllowedUsages[i] == minCount) candidates.push_back(i);
        } else {
            candidates = std::move(used);
        }
        const std::size_t k = candidates[static_cast<std::size_t>(
            Draw(0, static_cast<std::int32_t>(candidates.size())))];
        // Counts draws, not placements, so a shape that never found room still uses one of the
        // unique places.
        ++shapeAllowedUsages[k];
        attemptsForCurrShape = 0;
        currShapeIndex = config_.shapeIndicesAllowed[k];
        currShapeSize = ShapeKnown() ? def_.shapes[currShapeIndex].GetSize() : KVTVector2Int{};
    }

    const KVTRoyalGardenDefinition& def_;
    KVTRoyalGardenMiniGameData& board_;
    const KVTRoyalGardenGridSizeConfig& config_;
    // Runs parallel to config_.shapeIndicesAllowed: entry k counts the draws of the k-th allowed
    // entry, not of shape number k.
    std::vector<std::int32_t> shapeAllowedUsages;
    std::int32_t attemptsForCurrShape = -1;
    std::int32_t currShapeIndex = -1;
    KVTVector2Int currShapeSize;
    // Counts cells, not pieces, to be comparable with limit_.
    std::int32_t placed_ = 0;
    std::int32_t limit_;
};

}  // namespace

void Logic::CreateNewGame(const KVTRoyalGardenDefinition& definition,
                          KVTRoyalGardenMiniGameData* board, std::int32_t currentTierIndex) {
    if (board == nullptr) return;
    board->Clear();
    const KVTRoyalGardenLevelData* level = nullptr;
    const auto& tiers = definition.tierDatas();
    // Hand-made levels take precedence: a tier that has any never reaches the generator.
    if (currentTierIndex >= 0 && currentTierIndex < static_cast<std::int32_t>(tiers.size()) &&
        !tiers[currentTierIndex].levelDatas().empty()) {
        const auto& levels = tiers[currentTierIndex].levelDatas();
        level = levels[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(levels.size())))]
                    .get();
    }
    const KVTRoyalGardenGridSizeConfig* config = nullptr;
    KVTVector2Int size;
    if (level) {
        size = level->gridSize;
    } else {
        std::vector<const KVTRoyalGardenGridSizeConfig*> allowed;
        // The configs count tiers from 1 while currentTierIndex starts at 0, so index 0 looks for
        // tier 1.
        for (const auto& c : definition.gridSizeConfigs)
            if (std::find(c.tiersAllowed.begin(), c.tiersAllowed.end(), currentTierIndex + 1) !=
                c.tiersAllowed.end())
                allowed.push_back(&c);
        if (allowed.empty()) {
            Common::KVTLogger::LogErrorFormat("No royal garden grid size allows tier {0}",
                                              currentTierIndex + 1);
            // Together with the earlier Clear this leaves a 0 x 0 board without pieces, for which
            // IsValid is false.
            board->gridWidth = board->gridHeight = 0;
            return;
        }
        config =
            allowed[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(allowed.size())))];
        size = {config->width, config->height};
    }
    board->gridWidth = size.x;
    board->gridHeight = size.y;
    board->revealedSpots = KVT2DBoolArray(size.x, size.y);
    if (level)
        LoadGardenFromData(*level, *board);
    else
        CreateNewGeneratedGarden(definition, *board, *config);
}

// Appends to the lists, so the caller has to clear the board and set its size first. Pieces and
// decorations are copied into new objects, and null entries are skipped.
void Logic::LoadGardenFromData(const KVTRoyalGardenLevelData& level,
                               KVTRoyalGardenMiniGameData& board) {
    for (const auto& p : level.boardPieces)
        if (p) board.boardPieces.push_back(std::make_shared<const Piece>(*p));
    for (const auto& d : level.boardDecorations)
        if (d)
            board.boardDecorations.push_back(
                std::make_shared<const KVTRoyalGardenMiniGameDecoration>(*d));
}

void Logic::CreateNewGeneratedGarden(const KVTRoyalGardenDefinition& definition,
                                     KVTRoyalGardenMiniGameData& board,
                                     const KVTRoyalGardenGridSizeConfig& config) {
    GenerationRun(definition, board, config).Run();
}

// Follows the same steps as a hand-made level in CreateNewGame, but with the given level and
// without a random draw.
void Logic::DebugCreateGame(KVTRoyalGardenMiniGameData& board,
                            const KVTRoyalGardenLevelData& level) {
    board.Clear();
    board.gridWidth = level.gridSize.x;
    board.gridHeight = level.gridSize.y;
    board.revealedSpots = KVT2DBoolArray(level.gridSize.x, level.gridSize.y);
    LoadGardenFromData(level, board);
}

Logic::Piece Logic::CreateGamePiece(const KVTRoyalGardenDefinition& definition,
                                    KVTVector2Int position, std::int32_t shapeIndex) {
    Piece piece;
    piece.shapeIndex = shapeIndex;
    // An unknown shape yields a piece without cells. That piece overlaps nothing, so
    // CanAddPieceToBoard would accept it; the generator checks the shape beforehand.
    if (shapeIndex < 0 || shapeIndex >= static_cast<std::int32_t>(definition.shapes.size()))
        return piece;
    definition.shapes[shapeIndex].ForEachCellInShape([&](std::int32_t cx, std::int32_t cy) {
        piece.positions.push_back({position.x + cx, position.y + cy});
    });
    return piece;
}

// Tests overlap alone, not the grid's edges. The generator draws positions inside the grid, and
// mirroring maps the grid onto itself.
bool Logic::CanAddPieceToBoard(const Piece& piece, const KVTRoyalGardenMiniGameData& board) {
    return std::none_of(board.boardPieces.begin(), board.boardPieces.end(),
                        [&](const PiecePtr& p) { return DoPiecesOverlap(piece, *p); });
}

bool Logic::DoPiecesOverlap(const Piece& a, const Piece& b) {
    for (const auto& ca : a.positions)
        for (const auto& cb : b.positions)
            if (ca == cb) return true;
    return false;
}

// The image keeps the original's shape index although its cells are flipped, so read its layout
// from positions and not from the shape.
Logic::Piece Logic::GetMirroredGamePiece(const KVTRoyalGardenMiniGameData& board,
                                         const Piece& piece, GardenSymmetryTypes type,
                                         std::int32_t shapeIndex) {
    Piece m;
    m.shapeIndex = shapeIndex;
    m.positions.reserve(piece.positions.size());
    for (const auto& c : piece.positions)
        m.positions.push_back(GetMirroredPosition(board, c, type));
    return m;
}

KVTVector2Int Logic::GetMirroredPosition(const KVTRoyalGardenMiniGameData& board, KVTVector2Int p,
                                         GardenSymmetryTypes type) {
    switch (type) {
        case Sym::Vertical:
            // In a grid 6 wide, x = 1 becomes 4. With an odd width of 5, the middle column x = 2
            // maps to itself.
            return {board.gridWidth - 1 - p.x, p.y};
        case Sym::Horizontal:
            return {p.x, board.gridHeight - 1 - p.y};
        case Sym::VerticalAndHorizontal:
            return {board.gridWidth - 1 - p.x, board.gridHeight - 1 - p.y};
    }
    return p;
}

// The returned pointer shares ownership, so the piece outlives a later Clear of the board.
Logic::PiecePtr Logic::GetPieceAtPosition(const KVTRoyalGardenMiniGameData& board,
                                          KVTVector2Int position) {
    return board.GetPieceAtPosition(position.x, position.y);
}

KVTRoyalGardenMiniGameData::DecorationPtr Logic::GetDecorationAtPosition(
    const KVTRoyalGardenMiniGameData& board, KVTVector2Int position) {
    return board.GetDecorationAtPosition(position.x, position.y);
}

std::vector<Logic::PiecePtr> Logic::GetAllGamePiecesForShapeIndex(
    const KVTRoyalGardenMiniGameData& board, std::int32_t shapeIndex) {
    return board.GetAllGamePiecesForShapeIndex(shapeIndex);
}

}  // namespace KVT::Events::RoyalGarden
