#pragma once
// A decoration at its top-left cell: hidden until every piece of the active
// garden is revealed, then shown with its grass, drawn mirrored in the
// right (lower) half of the grid when its template asks for symmetry.
#include <vector>

#include "events/royalgarden/KVTRoyalGardenCellViewBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenDecorationCellView : public KVTRoyalGardenCellViewBase {
public:
    using KVTRoyalGardenCellViewBase::KVTRoyalGardenCellViewBase;

    void Init() override;
    void ResetVisualState() override;
    void ForceCellToCompletedState() override;
    std::vector<KVTVector2Int> GetAllOccupyingGridPositions() const override;
    void PerformRevealTween(float delay) override;
    Tween GetBoardCompletedTween(float delay) override;
    void PerformInvalidTapTween(float) override {}
    void OnReturnedToPool() override;
    void UpdateDecorationSymmetry();
    // None without its clip.
    Tween GetRevealDecorationTween(float delay);

    Engine::Object* decorationLayerContainer = nullptr;
    Engine::SpriteRenderer* decorationLayerSpriteRenderer = nullptr;
    Engine::Object* grassLayerContainer = nullptr;
    std::vector<KVTVector2Int> gridOffsetPositions;
    bool flipDecorationForSymmetryX = false;
    bool flipDecorationForSymmetryY = false;
    Animation* decorationLayerAnimationController = nullptr;
    Clip revealDecorationAnimClip;
    std::vector<Animation*> grassLayerAnimationControllers;
    Clip revealGrassAnimClip;
};

}  // namespace KVT::Events::RoyalGarden
