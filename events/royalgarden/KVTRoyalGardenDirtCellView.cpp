/*
 * Switches one cell between weeds, bare soil and grass, either at once from the garden state or
 * through clips. Tweens change visibility in their callbacks: weeds or grass appear when a clip
 * starts, and clearing or an invalid tap hides the weeds at cleanup. Some tweens are started here
 * and others are handed to the caller, so the clearing and board-completed ones make themselves
 * current when they start.
 */
#include "events/royalgarden/KVTRoyalGardenDirtCellView.h"

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events::RoyalGarden {

void KVTRoyalGardenDirtCellView::Init() {
    const auto& t = viewTemplate();
    weedsLayerContainer = BuildLayer("weeds", "Weeds");
    grassLayerContainer = BuildLayer("grass", "Grass");
    weedsLayerAnimationController = AddAnimation(weedsLayerContainer);
    grassLayerAnimationController = AddAnimation(grassLayerContainer);
    clearWeedsAnimClip = t.ClipFor("clearWeedsAnimClip");
    invalidTapAnimClip = t.ClipFor("invalidTapAnimClip");
    hintAnimClip = t.ClipFor("hintAnimClip");
    boardCompletedGrassAnimClip = t.ClipFor("boardCompletedGrassAnimClip");
    SetShown(grassLayerContainer, false);
}

void KVTRoyalGardenDirtCellView::ResetVisualState() {
    if (InCompletedGardenMode()) {
        ForceCellToCompletedState();
        return;
    }
    const auto* g = ActiveGarden();
    const KVTVector2Int p = gridPos();
    // With no active garden the cell counts as unwatered and shows its weeds. Grass is not touched
    // here; Init and OnReturnedToPool hide it.
    const bool watered = g && g->revealedSpots.Contains(p.x, p.y) && g->IsRevealed(p.x, p.y);
    SetShown(weedsLayerContainer, !watered);
}

void KVTRoyalGardenDirtCellView::ForceCellToCompletedState() {
    SetShown(weedsLayerContainer, false);
    const auto* shown = ShownGarden();
    const auto d = shown ? shown->GetDecorationAtPosition(gridPos().x, gridPos().y) : nullptr;
    // Grass is the default, and only a decoration whose config is found and belongs to the path
    // group removes it. A missing definition or config therefore still gives grass.
    bool grass = true;
    if (d) {
        const auto* definition = KVTRoyalGardenDefinition::instance();
        const auto* c =
            definition ? definition->GetConfigDataForDecorationIndex(d->decorationIndex) : nullptr;
        grass = !c || c->groupID != KVTRoyalGardenDefinition::PATH_DECORATION_GROUP_ID;
    }
    SetShown(grassLayerContainer, grass);
}

void KVTRoyalGardenDirtCellView::PerformRevealTween(float delay) {
    CancelCurrentStateTween();
    const Tween t = GetClearWeedsTween(delay);
    // Made current before it starts, so that the start callback finds itself current and does not
    // cancel the tween that is just beginning.
    MakeCurrent(t);
    if (!t) return;
    // A clip that begins at once keeps the weeds up until it does, with no
    // frame of bare soil before the weeds shrink away.
    if (delay <= 0.0f) SetShown(weedsLayerContainer, true);
    t->Start();
}

KVTRoyalGardenDirtCellView::Tween KVTRoyalGardenDirtCellView::GetClearWeedsTween(float delay) {
    const Tween t = ClipTween(weedsLayerAnimationController, clearWeedsAnimClip, delay);
    if (!t) return nullptr;
    Engine::Handle<KVTRoyalGardenDirtCellView> self(this);
    // A raw pointer is captured because a shared one, stored in the tween's own callback list,
    // would keep the tween alive for good.
    KVT::UI::KVTTweenerBase* raw = t.get();
    t->startCallbacks.Add([self, raw] {
        auto* v = self.Get();
        if (!v) return;
        // A caller may start this tween itself, for instance after a delay. Whatever the cell is
        // playing by then is cancelled, and this tween takes its place.
        if (v->currentStateTweener_.get() != raw) {
            v->CancelCurrentStateTween();
            v->MakeCurrent(raw->shared_from_this());
        }
        SetShown(v->weedsLayerContainer, true);
        if (auto* m = KVTRoyalGardenEventsManager::instance())
            PlayRandomHook(m->royalGardenAudioHooks.royalGardenGrassGrow);
    });
    t->cleanupCallbacks.Add([self](KVT::UI::KVTTweenerBase&) {
        if (auto* v = self.Get()) SetShown(v->weedsLayerContainer, false);
    });
    return t;
}

KVTRoyalGardenDirtCellView::Tween KVTRoyalGardenDirtCellView::GetBoardCompletedTween(float delay) {
    // The grass is hidden even when there is no clip, in which case nothing here shows it again.
    SetShown(grassLayerContainer, false);
    const Tween t = ClipTween(grassLayerAnimationController, boardCompletedGrassAnimClip, delay);
    if (!t) return nullptr;
    Engine::Handle<KVTRoyalGardenDirtCellView> self(this);
    KVT::UI::KVTTweenerBase* raw = t.get();
    t->startCallbacks.Add([self, raw] {
        auto* v = self.Get();
        if (!v) return;
        // The same takeover as in GetClearWeedsTween, for a tween started by the caller.
        if (v->currentStateTweener_.get() != raw) {
            v->CancelCurrentStateTween();
            v->MakeCurrent(raw->shared_from_this());
        }
        SetShown(v->grassLayerContainer, true);
    });
    return t;
}

void KVTRoyalGardenDirtCellView::PerformInvalidTapTween(float delay) {
    CancelCurrentStateTween();
    const Tween t = ClipTween(weedsLayerAnimationController, invalidTapAnimClip, delay);
    if (!t) return;
    Engine::Handle<KVTRoyalGardenDirtCellView> self(this);
    t->startCallbacks.Add([self] {
        if (auto* v = self.Get()) SetShown(v->weedsLayerContainer, true);
    });
    // The weeds are up only for the length of the clip and end hidden, whatever they were before.
    t->cleanupCallbacks.Add([self](KVT::UI::KVTTweenerBase&) {
        if (auto* v = self.Get()) SetShown(v->weedsLayerContainer, false);
    });
    MakeCurrent(t);
    if (delay <= 0.0f) SetShown(weedsLayerContainer, true);
    t->Start();
}

KVTRoyalGardenDirtCellView::Tween KVTRoyalGardenDirtCellView::GetHintTween(float delay) {
    // Cancelling comes before the clip check, so asking for a hint stops the current tween even if
    // none is returned. With no cleanup callback here, the weeds stay visible after the hint.
    CancelCurrentStateTween();
    const Tween t = ClipTween(weedsLayerAnimationController, hintAnimClip, delay);
    if (!t) return nullptr;
    Engine::Handle<KVTRoyalGardenDirtCellView> self(this);
    t->startCallbacks.Add([self] {
        if (auto* v = self.Get()) SetShown(v->weedsLayerContainer, true);
    });
    MakeCurrent(t);
    return t;
}

void KVTRoyalGardenDirtCellView::OnReturnedToPool() {
    // Rewinds the clearing clip to its first pose, since a played clip leaves the weeds shrunk and
    // showing them alone would not restore their size.
    SampleNormalizedTime(weedsLayerAnimationController, clearWeedsAnimClip, 0.0f, false);
    SetShown(weedsLayerContainer, true);
    SetShown(grassLayerContainer, false);
}

}  // namespace KVT::Events::RoyalGarden
