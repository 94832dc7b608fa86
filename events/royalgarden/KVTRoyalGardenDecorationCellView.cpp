/*
 * Builds a grass layer and a decoration layer for one cell, and shows, hides, flips and animates
 * them together. The garden state decides what a reset shows: a completed garden forces both
 * layers on, otherwise they appear once every piece is revealed. Reveal and board-completed
 * playback share one tween builder, which hides both layers first and lets start callbacks bring
 * them back. Returning to the pool undoes the flip and restores the visibility that Init leaves.
 */
#include "events/royalgarden/KVTRoyalGardenDecorationCellView.h"

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"
#include "ui/framework/tween/KVTSequenceTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenDecorationCellView::Init() {
    const auto& t = viewTemplate();
    grassLayerContainer = BuildLayer("grass", "Grass");
    decorationLayerContainer = BuildLayer("decoration", "Decoration");
    // The renderer stays null when the layer or its "Art" child is missing.
    if (decorationLayerContainer)
        if (Engine::Object* art = decorationLayerContainer->FindChild("Art"))
            decorationLayerSpriteRenderer = art->Find<Engine::SpriteRenderer>();
    gridOffsetPositions = t.gridOffsetPositions;
    flipDecorationForSymmetryX = t.flipDecorationForSymmetryX;
    flipDecorationForSymmetryY = t.flipDecorationForSymmetryY;
    decorationLayerAnimationController = AddAnimation(decorationLayerContainer);
    // The list takes only controllers that were really created, so it is empty when the grass has
    // none.
    if (Animation* a = AddAnimation(grassLayerContainer))
        grassLayerAnimationControllers.push_back(a);
    revealDecorationAnimClip = t.ClipFor("revealDecorationAnimClip");
    revealGrassAnimClip = t.ClipFor("revealGrassAnimClip");
    SetShown(grassLayerContainer, false);
}

void KVTRoyalGardenDecorationCellView::ResetVisualState() {
    if (InCompletedGardenMode()) {
        ForceCellToCompletedState();
        return;
    }
    // Without an active garden both layers stay hidden and the last scale is kept.
    bool visible = false;
    if (const auto* g = ActiveGarden()) {
        visible = g->AreAllPiecesRevealed();
        UpdateDecorationSymmetry();
    }
    SetShown(decorationLayerContainer, visible);
    SetShown(grassLayerContainer, visible);
}

// The middle column of an odd width counts as the right half.
void KVTRoyalGardenDecorationCellView::UpdateDecorationSymmetry() {
    const auto* g = ActiveGarden();
    if (!g || !decorationLayerContainer) return;
    const KVTVector2Int p = gridPos();
    // The division is whole-number: in a grid 4 wide, columns 2 and 3 flip; in one 5 wide, 5 / 2
    // is 2, so column 2 flips as well.
    const float sx = flipDecorationForSymmetryX && p.x + 1 > g->gridWidth / 2 ? -1.0f : 1.0f;
    const float sy = flipDecorationForSymmetryY && p.y + 1 > g->gridHeight / 2 ? -1.0f : 1.0f;
    decorationLayerContainer->GetTransform().SetLocalScale({sx, sy, 1.0f});
}

void KVTRoyalGardenDecorationCellView::ForceCellToCompletedState() {
    UpdateDecorationSymmetry();
    SetShown(decorationLayerContainer, true);
    SetShown(grassLayerContainer, true);
}

std::vector<KVTVector2Int> KVTRoyalGardenDecorationCellView::GetAllOccupyingGridPositions() const {
    // The cell's own position comes first, then each offset added to it: at (3, 2) an offset of
    // (1, 0) gives (4, 2).
    std::vector<KVTVector2Int> list{gridPos()};
    for (const KVTVector2Int o : gridOffsetPositions)
        list.push_back({gridPos().x + o.x, gridPos().y + o.y});
    return list;
}

void KVTRoyalGardenDecorationCellView::PerformRevealTween(float delay) {
    // The old tween is cancelled before the new one is built, so that two tweens never drive the
    // same layers.
    CancelCurrentStateTween();
    const Tween t = GetRevealDecorationTween(delay);
    MakeCurrent(t);
    if (t) t->Start();
}

KVTRoyalGardenDecorationCellView::Tween KVTRoyalGardenDecorationCellView::GetRevealDecorationTween(
    float delay) {
    // Leaving before the layers are hidden keeps the cell as it was when there is no clip to bring
    // it back.
    if (!revealDecorationAnimClip) return nullptr;
    SetShown(decorationLayerContainer, false);
    SetShown(grassLayerContainer, false);
    // The callbacks hold a handle and test it, since the view may be gone by the time they run.
    Engine::Handle<KVTRoyalGardenDecorationCellView> self(this);
    auto inner = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    if (auto t = ClipTween(decorationLayerAnimationController, revealDecorationAnimClip, 0.0f)) {
        t->startCallbacks.Add([self] {
            if (auto* v = self.Get()) SetShown(v->decorationLayerContainer, true);
        });
        inner->AddTweener(t);
    }
    for (Animation* a : grassLayerAnimationControllers)
        if (auto t = ClipTween(a, revealGrassAnimClip, 0.0f)) inner->AddTweener(t);
    // The delay belongs to the outer sequence alone; the clips inside get 0, or they would wait
    // twice.
    auto s = std::make_shared<KVT::UI::KVTSequenceTweener>(inner, delay);
    s->startCallbacks.Add([self] {
        if (auto* v = self.Get()) SetShown(v->grassLayerContainer, true);
    });
    return s;
}

KVTRoyalGardenDecorationCellView::Tween KVTRoyalGardenDecorationCellView::GetBoardCompletedTween(
    float delay) {
    // Unlike PerformRevealTween, this neither starts the tween nor makes it current; both are left
    // to the caller.
    CancelCurrentStateTween();
    return GetRevealDecorationTween(delay);
}

void KVTRoyalGardenDecorationCellView::OnReturnedToPool() {
    SetShown(decorationLayerContainer, true);
    SetShown(grassLayerContainer, false);
    // A mirrored view would otherwise carry its -1 scale into its next use.
    if (decorationLayerContainer)
        decorationLayerContainer->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace KVT::Events::RoyalGarden
