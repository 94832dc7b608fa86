#pragma once
// The dirt over one garden cell: weeds until the cell is watered, cleared
// soil after, and grass under a complete garden (not under path tiles).
#include "events/royalgarden/KVTRoyalGardenCellViewBase.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenDirtCellView : public KVTRoyalGardenCellViewBase {
public:
    using KVTRoyalGardenCellViewBase::KVTRoyalGardenCellViewBase;

    void Init() override;
    void ResetVisualState() override;
    void ForceCellToCompletedState() override;
    void PerformRevealTween(float delay) override;
    Tween GetBoardCompletedTween(float delay) override;
    void PerformInvalidTapTween(float delay) override;
    void OnReturnedToPool() override;
    // The weed-clearing tween, not started; none without its clip.
    Tween GetClearWeedsTween(float delay);
    // The hint tween, made current, not started.
    Tween GetHintTween(float delay);

    Engine::Object* weedsLayerContainer = nullptr;
    Engine::Object* grassLayerContainer = nullptr;
    Animation* weedsLayerAnimationController = nullptr;
    Clip clearWeedsAnimClip, invalidTapAnimClip, hintAnimClip;
    Animation* grassLayerAnimationController = nullptr;
    Clip boardCompletedGrassAnimClip;
};

}  // namespace KVT::Events::RoyalGarden
