#pragma once
// What grows on a watered cell of a flower piece (or on an empty cell):
// grass, and the piece's flowers in their reveal, piece-complete and
// full-bloom poses. The small flowers get a random size and turn once, when
// the pool makes the view.
#include <vector>

#include "engine/math/Vector2.h"
#include "events/royalgarden/KVTRoyalGardenCellViewBase.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenFlowerCellView : public KVTRoyalGardenCellViewBase {
public:
    using KVTRoyalGardenCellViewBase::KVTRoyalGardenCellViewBase;
    using PiecePtr = KVTRoyalGardenMiniGameData::PiecePtr;
    using DecorationPtr = KVTRoyalGardenMiniGameData::DecorationPtr;

    void Init() override;
    void UpdateCellData(KVTVector2Int pos) override;
    void ResetVisualState() override;
    void ForceCellToCompletedState() override;
    void PerformRevealTween(float delay) override;
    Tween GetBoardCompletedTween(float delay) override;
    void PerformInvalidTapTween(float delay) override;
    void StopAllAnimations() override;
    // None when that clip is missing.
    Tween GetRevealGrassTween(float delay);
    Tween GetRevealFlowerTween(float delay);
    // Made current, not started.
    Tween GetPieceCompletedTween(float delay);
    void PerformBoardCompletedTween(float delay);

    const KVTRoyalGardenMiniGamePiece* gamePiece() const { return gamePiece_.get(); }
    const KVTRoyalGardenMiniGameDecoration* gameDecoration() const { return gameDecoration_.get(); }
    bool isEmptyCell() const { return !gamePiece_ && !gameDecoration_; }

    Engine::Object* flowerLayerContainer = nullptr;
    Engine::Object* grassLayerContainer = nullptr;
    std::vector<Engine::Object*> smallFlowerContainers;
    Engine::Vector2 flowerRandomScaleRange{0.9f, 1.2f};
    Engine::Vector2 flowerRandomRotationRange{-15.0f, 15.0f};
    Animation* flowerLayerAnimationController = nullptr;
    Clip revealFlowerAnimClip, pieceCompletedFlowerAnimClip, boardCompletedFlowerAnimClip,
        invalidTapFlowerAnimClip;
    Animation* grassLayerAnimationController = nullptr;
    Clip revealGrassAnimClip, boardCompletedGrassAnimClip;

private:
    PiecePtr gamePiece_;
    DecorationPtr gameDecoration_;
};

}  // namespace KVT::Events::RoyalGarden
