#pragma once
// The board of one garden: its size, hidden flower pieces, decorations,
// watered cells and whether its reward was collected; saved under the
// caller's key prefix.
#include <cstdint>
#include <memory>
#include <vector>

#include "events/royalgarden/KVT2DArray.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameDecoration.h"
#include "events/royalgarden/KVTRoyalGardenMiniGamePiece.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenDefinition;
struct KVTRoyalGardenLevelData;

class KVTRoyalGardenMiniGameData : public Common::KVTISaveable {
public:
    using PiecePtr = std::shared_ptr<const KVTRoyalGardenMiniGamePiece>;
    using DecorationPtr = std::shared_ptr<const KVTRoyalGardenMiniGameDecoration>;

    static constexpr const char* GRID_WIDTH_KEY = "gridWidth";
    static constexpr const char* GRID_HEIGHT_KEY = "gridHeight";
    static constexpr const char* BOARD_PIECE_KEY_FORMAT = "boardPiece{0}";
    static constexpr const char* BOARD_DECORATION_KEY_FORMAT = "boardDecoration{0}";
    static constexpr const char* REVEALED_SPOTS_KEY = "revealedSpots";
    static constexpr const char* REWARD_COLLECTED_KEY = "RewardCollected";
    static constexpr std::int32_t MAX_BOARD_PIECES = 100;
    static constexpr std::int32_t MAX_BOARD_DECORATIONS = 100;
    // The largest side the board view lays out.
    static constexpr std::int32_t MAX_GRID_SIDE = 8;

    // The garden definition of the events manager, or none.
    static const KVTRoyalGardenDefinition* definition();

    // A copy with new lists sharing the same pieces and decorations.
    std::shared_ptr<KVTRoyalGardenMiniGameData> Clone() const;
    // Both lists emptied and a 0 x 0 watered grid; size and reward stay.
    void Clear();
    void PopulateFromLevelData(const KVTRoyalGardenLevelData& level);
    void SetRewardCollectedStatus(bool collected) { rewardCollected = collected; }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    bool IsValid() const { return !boardPieces.empty(); }
    std::int32_t GetNumberOfBoardCells() const { return gridWidth * gridHeight; }
    PiecePtr GetPieceAtPosition(std::int32_t x, std::int32_t y) const;
    DecorationPtr GetDecorationAtPosition(std::int32_t x, std::int32_t y) const;
    std::vector<PiecePtr> GetAllGamePiecesForShapeIndex(std::int32_t shapeIndex) const;
    // False for a piece that is not one of this board's own objects.
    bool IsPieceFullyRevealed(const KVTRoyalGardenMiniGamePiece* piece) const;
    std::vector<std::int32_t> GetAllGamePieceShapeIndicesForCurrentBoard() const;
    bool AreAllPiecesRevealed() const;
    bool AreAllPiecesForShapeIndexRevealed(std::int32_t shapeIndex) const;
    std::int32_t GetTotalNumBoardPiecePositions() const;
    bool IsRevealed(std::int32_t x, std::int32_t y) const {
        return revealedSpots.SafeGetOrDefault(x, y, false);
    }

    std::int32_t gridWidth = 0;
    std::int32_t gridHeight = 0;
    std::vector<PiecePtr> boardPieces;
    std::vector<DecorationPtr> boardDecorations;
    KVT2DBoolArray revealedSpots;
    bool rewardCollected = false;

private:
    bool IsRevealedFully(const KVTRoyalGardenMiniGamePiece& piece) const;
};

}  // namespace KVT::Events::RoyalGarden
