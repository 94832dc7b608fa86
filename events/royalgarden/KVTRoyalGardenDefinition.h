#pragma once
// The authored garden definition: flower shapes, decorations, the grid sizes
// generated gardens may take, the tiers with their hand-made levels, and the
// templates of the garden screen and its cells. Read only by the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/royalgarden/KVT2DArray.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameDecoration.h"
#include "events/royalgarden/KVTRoyalGardenMiniGamePiece.h"
#include "events/royalgarden/KVTVector2Int.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenMiniGameData;

struct KVTRoyalGardenShape {
    KVT2DBoolArray cells;
    std::string _progressViewSprite;
    std::string _boardPieceCellViewPrefab;
    // Bits of KVTRoyalGardenMiniGameLogic::GardenSymmetryTypes.
    std::int32_t mirrorDirections = 0;

    // Every set cell, column by column (x outer, y inner).
    template <typename F>
    void ForEachCellInShape(F&& action) const {
        for (std::int32_t x = 0; x < cells.width(); ++x)
            for (std::int32_t y = 0; y < cells.height(); ++y)
                if (cells.Get(x, y)) action(x, y);
    }
    // The bounding size of the set cells measured from (0, 0).
    KVTVector2Int GetSize() const;
};

struct KVTRoyalGardenGridSizeConfig {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int32_t> shapeIndicesAllowed;
    // 1-based tier numbers.
    std::vector<std::int32_t> tiersAllowed;
    std::int32_t maxNumPieces = 0;
    std::int32_t maxUniquePieces = 4;
    // Below 1: no limit.
    std::int32_t totalNumFlowerSpots = -1;
};

struct KVTRoyalGardenDecorationConfig {
    std::string _boardDecorationCellViewPrefab;
    KVTVector2Int size{1, 1};
    std::int32_t groupID = 0;
};

struct KVTRoyalGardenLevelData {
    KVTVector2Int gridSize;
    std::vector<std::shared_ptr<const KVTRoyalGardenMiniGamePiece>> boardPieces;
    std::vector<std::shared_ptr<const KVTRoyalGardenMiniGameDecoration>> boardDecorations;

    // Level-editing only: the board's size and its own lists.
    void PopulateFromGameData(const KVTRoyalGardenMiniGameData& board);
};

struct KVTRoyalGardenTierDefinition {
    // Empty: the tier's gardens are generated.
    std::vector<std::shared_ptr<const KVTRoyalGardenLevelData>> _levelDatas;
    const std::vector<std::shared_ptr<const KVTRoyalGardenLevelData>>& levelDatas() const {
        return _levelDatas;
    }
};

class KVTRoyalGardenDefinition {
public:
    static constexpr std::int32_t PATH_DECORATION_GROUP_ID = 3;

    // The definition the events manager holds, or none.
    static const KVTRoyalGardenDefinition* instance();

    const std::string& royalGardenScreenPrefab() const { return _royalGardenScreenPrefab; }
    const std::string& tooltipPrefab() const { return _tooltipPrefab; }
    const std::string& emptyCellViewPrefab() const { return _emptyCellViewPrefab; }
    const std::string& dirtCellViewPrefab() const { return _dirtCellViewPrefab; }
    const std::string& useWateringCanEffect() const { return _useWateringCanEffect; }
    const std::vector<KVTRoyalGardenTierDefinition>& tierDatas() const { return _tierDatas; }

    // The first configuration of exactly that size; none (logged) otherwise.
    const KVTRoyalGardenGridSizeConfig* GetGridSizeConfig(std::int32_t width,
                                                          std::int32_t height) const;
    std::string GetProgressViewSpriteForShapeIndex(std::int32_t i) const;
    // Out of range: the empty-cell template.
    std::string GetCellViewPrefabForShapeIndex(std::int32_t i) const;
    std::string GetCellViewPrefabForDecorationIndex(std::int32_t i) const;
    const KVTRoyalGardenDecorationConfig* GetConfigDataForDecorationIndex(std::int32_t i) const;

    std::string _royalGardenScreenPrefab;
    std::string _tooltipPrefab;
    std::vector<KVTRoyalGardenShape> shapes;
    std::vector<KVTRoyalGardenDecorationConfig> decorations;
    std::string _emptyCellViewPrefab;
    std::string _dirtCellViewPrefab;
    std::vector<KVTRoyalGardenGridSizeConfig> gridSizeConfigs;
    std::string _useWateringCanEffect;
    std::vector<KVTRoyalGardenTierDefinition> _tierDatas;
};

}  // namespace KVT::Events::RoyalGarden
