/*
 * CreateNewGame is the usual entry and picks between LoadGardenFromData and
 * CreateNewGeneratedGarden, which add to a board already cleared and sized. The remaining
 * functions are the building blocks for making, mirroring and testing pieces, plus lookups that
 * pass straight to the board.
 */
#pragma once
// The garden generator: fills one board for a tier, either with a copy of one
// of the tier's hand-made levels or with flower pieces of the allowed shapes
// at random positions, mostly in mirror-image pairs. Keeps no state; draws
// from the app's shared random source.
#include <cstdint>
#include <memory>

#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"
#include "events/royalgarden/KVTVector2Int.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenDefinition;
struct KVTRoyalGardenGridSizeConfig;
struct KVTRoyalGardenLevelData;

class KVTRoyalGardenMiniGameLogic {
public:
    // Each value is a separate bit tested against a shape's mirrorDirections. A mask of 3 allows
    // both single mirrors but not the double one, which needs the 4.
    enum class GardenSymmetryTypes : std::int32_t {
        Vertical = 1,
        Horizontal = 2,
        VerticalAndHorizontal = 4,
    };
    // Bounds the run, so a grid too crowded for further pieces still ends with those placed so
    // far.
    static constexpr std::int32_t MAX_ATTEMPTS = 500;
    static constexpr std::int32_t MAX_ATTEMPTS_PER_SHAPE = 10;

    using Piece = KVTRoyalGardenMiniGamePiece;
    using PiecePtr = KVTRoyalGardenMiniGameData::PiecePtr;

    // The tier index counts from 0. A null board is ignored, and rewardCollected is left as it
    // was.
    static void CreateNewGame(const KVTRoyalGardenDefinition& definition,
                              KVTRoyalGardenMiniGameData* board, std::int32_t currentTierIndex);
    static void LoadGardenFromData(const KVTRoyalGardenLevelData& level,
                                   KVTRoyalGardenMiniGameData& board);
    // Positions are drawn from the board's own size, not the config's, so the two must agree
    // beforehand.
    static void CreateNewGeneratedGarden(const KVTRoyalGardenDefinition& definition,
                                         KVTRoyalGardenMiniGameData& board,
                                         const KVTRoyalGardenGridSizeConfig& config);
    static void DebugCreateGame(KVTRoyalGardenMiniGameData& board,
                                const KVTRoyalGardenLevelData& level);
    static Piece CreateGamePiece(const KVTRoyalGardenDefinition& definition, KVTVector2Int position,
                                 std::int32_t shapeIndex);
    static bool CanAddPieceToBoard(const Piece& piece, const KVTRoyalGardenMiniGameData& board);
    // Sharing one cell is enough; pieces that merely touch do not overlap.
    static bool DoPiecesOverlap(const Piece& a, const Piece& b);
    static Piece GetMirroredGamePiece(const KVTRoyalGardenMiniGameData& board, const Piece& piece,
                                      GardenSymmetryTypes type, std::int32_t shapeIndex);
    static KVTVector2Int GetMirroredPosition(const KVTRoyalGardenMiniGameData& board,
                                             KVTVector2Int position, GardenSymmetryTypes type);
    static PiecePtr GetPieceAtPosition(const KVTRoyalGardenMiniGameData& board,
                                       KVTVector2Int position);
    static KVTRoyalGardenMiniGameData::DecorationPtr GetDecorationAtPosition(
        const KVTRoyalGardenMiniGameData& board, KVTVector2Int position);
    static std::vector<PiecePtr> GetAllGamePiecesForShapeIndex(
        const KVTRoyalGardenMiniGameData& board, std::int32_t shapeIndex);
};

}  // namespace KVT::Events::RoyalGarden
