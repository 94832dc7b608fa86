/*
 * Answers lookups on the authored garden data by shape index, decoration index or grid size, and
 * copies a board into level data. A failed lookup gives a fallback value, so callers can pass an
 * index without checking it first.
 */
#include "events/royalgarden/KVTRoyalGardenDefinition.h"

#include <algorithm>

#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::RoyalGarden {

KVTVector2Int KVTRoyalGardenShape::GetSize() const {
    // Empty leading columns and rows count towards the size: a single set cell at (2, 0) gives 3
    // by 1.
    KVTVector2Int size;
    ForEachCellInShape([&](std::int32_t x, std::int32_t y) {
        size.x = std::max(size.x, x + 1);
        size.y = std::max(size.y, y + 1);
    });
    return size;
}

void KVTRoyalGardenLevelData::PopulateFromGameData(const KVTRoyalGardenMiniGameData& board) {
    gridSize = {board.gridWidth, board.gridHeight};
    // The lists are copied but their elements are shared pointers, so the level and the board
    // refer to the same pieces and decorations.
    boardPieces = board.boardPieces;
    boardDecorations = board.boardDecorations;
}

const KVTRoyalGardenGridSizeConfig* KVTRoyalGardenDefinition::GetGridSizeConfig(
    std::int32_t width, std::int32_t height) const {
    // Width and height are not interchangeable: 5 x 7 does not match 7 x 5. The pointer returned
    // is into gridSizeConfigs and lasts only while that vector is unchanged.
    for (const auto& c : gridSizeConfigs)
        if (c.width == width && c.height == height) return &c;
    Common::KVTLogger::LogErrorFormat("Could not find grid size config for size : {0} x {1}", width,
                                      height);
    return nullptr;
}

std::string KVTRoyalGardenDefinition::GetProgressViewSpriteForShapeIndex(std::int32_t i) const {
    if (i < 0 || i >= static_cast<std::int32_t>(shapes.size())) return {};
    return shapes[i]._progressViewSprite;
}

std::string KVTRoyalGardenDefinition::GetCellViewPrefabForShapeIndex(std::int32_t i) const {
    // With three shapes, 0 to 2 are valid, while -1 and 3 give the empty-cell template.
    if (i < 0 || i >= static_cast<std::int32_t>(shapes.size())) return _emptyCellViewPrefab;
    return shapes[i]._boardPieceCellViewPrefab;
}

std::string KVTRoyalGardenDefinition::GetCellViewPrefabForDecorationIndex(std::int32_t i) const {
    if (i < 0 || i >= static_cast<std::int32_t>(decorations.size())) return _emptyCellViewPrefab;
    return decorations[i]._boardDecorationCellViewPrefab;
}

const KVTRoyalGardenDecorationConfig* KVTRoyalGardenDefinition::GetConfigDataForDecorationIndex(
    std::int32_t i) const {
    if (i < 0 || i >= static_cast<std::int32_t>(decorations.size())) return nullptr;
    return &decorations[i];
}

}  // namespace KVT::Events::RoyalGarden
