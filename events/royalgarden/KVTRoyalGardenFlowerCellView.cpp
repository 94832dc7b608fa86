/*
 * Shows the grass and flowers of one garden cell and plays their reveal, completion and
 * invalid-tap animations. Init builds the layers, small flowers and animation players and leaves
 * both layers hidden. UpdateCellData then binds the view to a grid position, and ResetVisualState
 * poses it from the garden's data without playing anything. The piece and decoration found while
 * binding later decide which layer, clip and sound are used, so a cell has to be bound before it
 * is posed or animated. The Perform methods start their tweens themselves, while the Get methods
 * hand one back for the caller to start.
 */
#include "events/royalgarden/KVTRoyalGardenFlowerCellView.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "foundations/util/KVTUtil.h"
#include "ui/framework/tween/KVTSequenceTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenFlowerCellView::Init() {
    const auto& t = viewTemplate();
    grassLayerContainer = BuildLayer("grass", "Grass");
    flowerLayerContainer = BuildLayer("flower", "Flower");
    // Small flowers need a parent even when BuildLayer gives no flower layer. The loop below
    // dereferences the container without a check and relies on this fallback.
    if (!flowerLayerContainer && !t.smallFlowers.empty()) {
        Engine::Object& root = GetObject();
        flowerLayerContainer = &root.GetWorld().CreateObject("[Flower]", root);
        flowerLayerContainer->SetLayer(root.Layer());
    }
    // The template's ranges replace the defaults from the header, so they must be copied before
    // the random draws below.
    flowerRandomScaleRange = t.flowerRandomScaleRange;
    flowerRandomRotationRange = t.flowerRandomRotationRange;
    for (std::size_t i = 0; i < t.smallFlowers.size(); ++i)
        smallFlowerContainers.push_back(&BuildSpriteNode(
            *flowerLayerContainer, "SmallFlower" + std::to_string(i), t.smallFlowers[i]));
    flowerLayerAnimationController = AddAnimation(flowerLayerContainer);
    grassLayerAnimationController = AddAnimation(grassLayerContainer);
    revealFlowerAnimClip = t.ClipFor("revealFlowerAnimClip");
    pieceCompletedFlowerAnimClip = t.ClipFor("pieceCompletedFlowerAnimClip");
    boardCompletedFlowerAnimClip = t.ClipFor("boardCompletedFlowerAnimClip");
    invalidTapFlowerAnimClip = t.ClipFor("invalidTapFlowerAnimClip");
    revealGrassAnimClip = t.ClipFor("revealGrassAnimClip");
    boardCompletedGrassAnimClip = t.ClipFor("boardCompletedGrassAnimClip");
    // Each small flower its own size and turn about the vertical axis, drawn
    // once for the life of the view; the template's scale is the base.
    for (Engine::Object* f : smallFlowerContainers) {
        const float s = Common::KVTUtil::GetRandomFloatInclusive(flowerRandomScaleRange.x,
                                                                 flowerRandomScaleRange.y);
        const float angle = Common::KVTUtil::GetRandomFloatInclusive(flowerRandomRotationRange.x,
                                                                     flowerRandomRotationRange.y);
        auto& tr = f->GetTransform();
        // The x scale serves as the base for all three axes: a base of 0.5 and a draw of 1.2 give
        // 0.6 on x, y and z. The turn replaces the template's rotation instead of adding to it.
        const float base = tr.LocalScale().x;
        tr.SetLocalScale({base * s, base * s, base * s});
        tr.SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
    SetShown(grassLayerContainer, false);
    SetShown(flowerLayerContainer, false);
}

// Changes the bound data but neither layer, so a view moved to another cell needs ResetVisualState
// afterwards. Without a garden both pointers become null and the cell counts as empty.
void KVTRoyalGardenFlowerCellView::UpdateCellData(KVTVector2Int pos) {
    setGridPos(pos);
    const auto* data = InCompletedGardenMode() ? ShownGarden() : ActiveGarden();
    gamePiece_ = data ? data->GetPieceAtPosition(pos.x, pos.y) : nullptr;
    gameDecoration_ = data ? data->GetDecorationAtPosition(pos.x, pos.y) : nullptr;
}

void KVTRoyalGardenFlowerCellView::ResetVisualState() {
    if (InCompletedGardenMode()) {
        ForceCellToCompletedState();
        return;
    }
    const auto* g = ActiveGarden();
    const KVTVector2Int p = gridPos();
    if (g && g->revealedSpots.Contains(p.x, p.y) && g->IsRevealed(p.x, p.y)) {
        SetShown(grassLayerContainer, true);
        SetShown(flowerLayerContainer, !isEmptyCell());
        if (!isEmptyCell()) {
            // A decoration counts as complete as soon as its cell is revealed, while a piece must
            // be revealed in full. With two of a piece's three cells revealed, those two hold the
            // end pose of the reveal clip; after the third, a reset gives them the piece-completed
            // pose. Normalized time 1.0 is the end of the clip.
            const bool complete =
                (gamePiece_ && g->IsPieceFullyRevealed(gamePiece_.get())) || gameDecoration_;
            SampleNormalizedTime(flowerLayerAnimationController,
                                 complete ? pieceCompletedFlowerAnimClip : revealFlowerAnimClip,
                                 1.0f, false);
        }
        SampleNormalizedTime(grassLayerAnimationController, revealGrassAnimClip, 1.0f, false);
    } else {
        SetShown(grassLayerContainer, false);
        SetShown(flowerLayerContainer, false);
    }
}

// Shows both layers without asking isEmptyCell or the revealed spots, and jumps straight to the
// last pose of the board-completed clips.
void KVTRoyalGardenFlowerCellView::ForceCellToCompletedState() {
    SetShown(grassLayerContainer, true);
    SetShown(flowerLayerContainer, true);
    SampleNormalizedTime(flowerLayerAnimationController, boardCompletedFlowerAnimClip, 1.0f, false);
    SampleNormalizedTime(grassLayerAnimationController, boardCompletedGrassAnimClip, 1.0f, false);
}

KVTRoyalGardenFlowerCellView::Tween KVTRoyalGardenFlowerCellView::GetRevealGrassTween(float delay) {
    return ClipTween(grassLayerAnimationController, revealGrassAnimClip, delay);
}

KVTRoyalGardenFlowerCellView::Tween KVTRoyalGardenFlowerCellView::GetRevealFlowerTween(
    float delay) {
    return ClipTween(flowerLayerAnimationController, revealFlowerAnimClip, delay);
}

void KVTRoyalGardenFlowerCellView::PerformRevealTween(float delay) {
    CancelCurrentStateTween();
    auto inner = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    // The inner tweens get no delay because the sequence around them already waits; passing it on
    // would make the cell wait twice. A missing clip just leaves its tween out.
    if (auto t = GetRevealGrassTween(0.0f)) inner->AddTweener(t);
    if (!isEmptyCell())
        if (auto t = GetRevealFlowerTween(0.0f)) inner->AddTweener(t);
    auto s = std::make_shared<KVT::UI::KVTSequenceTweener>(inner, delay);
    Engine::Handle<KVTRoyalGardenFlowerCellView> self(this);
    // The sound is chosen when the sequence starts, from the data bound at that moment. The handle
    // covers a view destroyed during the delay.
    s->startCallbacks.Add([self] {
        auto* v = self.Get();
        auto* m = KVTRoyalGardenEventsManager::instance();
        if (!v || !m) return;
        PlayRandomHook(v->isEmptyCell() ? m->royalGardenAudioHooks.royalGardenGrassGrow
                                        : m->royalGardenAudioHooks.royalGardenFlowerGrow);
    });
    s->completeCallbacks.Add([self] {
        if (auto* v = self.Get()) v->StopAllAnimations();
    });
    MakeCurrent(s);
    s->Start();
}

KVTRoyalGardenFlowerCellView::Tween KVTRoyalGardenFlowerCellView::GetPieceCompletedTween(
    float delay) {
    // The running tween is cancelled on this call, not when the returned one starts, so ask for
    // this tween only when it is about to be used. The result can be null.
    CancelCurrentStateTween();
    const Tween t = ClipTween(flowerLayerAnimationController, pieceCompletedFlowerAnimClip, delay);
    MakeCurrent(t);
    return t;
}

KVTRoyalGardenFlowerCellView::Tween KVTRoyalGardenFlowerCellView::GetBoardCompletedTween(
    float delay) {
    // Only one layer animates: flowers on a planted cell, grass on an empty one. Unlike
    // GetPieceCompletedTween, this leaves the current tween alone.
    if (!isEmptyCell())
        return ClipTween(flowerLayerAnimationController, boardCompletedFlowerAnimClip, delay);
    return ClipTween(grassLayerAnimationController, boardCompletedGrassAnimClip, delay);
}

void KVTRoyalGardenFlowerCellView::PerformBoardCompletedTween(float delay) {
    auto inner = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    if (auto t = GetBoardCompletedTween(0.0f)) inner->AddTweener(t);
    auto s = std::make_shared<KVT::UI::KVTSequenceTweener>(inner, delay);
    Engine::Handle<KVTRoyalGardenFlowerCellView> self(this);
    s->completeCallbacks.Add([self] {
        if (auto* v = self.Get()) v->StopAllAnimations();
    });
    MakeCurrent(s);
    s->Start();
}

void KVTRoyalGardenFlowerCellView::PerformInvalidTapTween(float delay) {
    // Checked before cancelling, so without the clip an invalid tap does not interrupt a tween
    // that is still running.
    if (!invalidTapFlowerAnimClip) return;
    CancelCurrentStateTween();
    const Tween t = ClipTween(flowerLayerAnimationController, invalidTapFlowerAnimClip, delay);
    MakeCurrent(t);
    if (t) t->Start();
}

void KVTRoyalGardenFlowerCellView::StopAllAnimations() {
    CancelCurrentStateTween();
    // Either player can be null, so both are checked. The reveal and board-completed sequences
    // also end here, through their complete callbacks.
    if (flowerLayerAnimationController) flowerLayerAnimationController->Player().Stop();
    if (grassLayerAnimationController) grassLayerAnimationController->Player().Stop();
}

}  // namespace KVT::Events::RoyalGarden
