/*
 * Decides which sprite and tint a garden cell shows and plays short clips when something happens
 * to it. UpdateCellData caches flags from the garden data, ResetVisualState turns them into a
 * look, and Show writes that look to the renderer. The Perform methods end the running tween, set
 * a look and hand a clip to PlayStateClip, whose callbacks settle the final pose.
 * PerformRevealTween and PerformBoardCompleted also set the cached flags themselves, so these can
 * run ahead of the last data read.
 */
#include "events/royalgarden/KVTRoyalGardenCellViews.h"

#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::Events::RoyalGarden {

// The view adds its renderer and clip component to the object and keeps plain pointers to them, so
// the object must outlive any use of the view.
KVTRoyalGardenCellViewBase::KVTRoyalGardenCellViewBase(Kind kind, std::int32_t poolKey,
                                                       Engine::Object& object,
                                                       std::optional<Engine::Sprite> sprite)
    : kind_(kind),
      poolKey_(poolKey),
      object_(&object),
      renderer_(&object.Add<Engine::SpriteRenderer>()),
      animation_(&object.Add<Engine::Anim::ClipAnimationComponent>()),
      sprite_(std::move(sprite)) {
    animation_->playAutomatically = false;
    // Dirt sorts at 2 and the other kinds at 3, which puts plants and decorations in front of the
    // soil.
    renderer_->SetSortingOrder(kind == Kind::Dirt ? 2 : 3);
}

// Refreshes the cached flags only; the picture stays as it was until ResetVisualState or a Perform
// method runs.
void KVTRoyalGardenCellViewBase::UpdateCellData(KVTVector2Int pos,
                                                const KVTRoyalGardenMiniGameData& shown) {
    gridPos_ = pos;
    revealed_ = shown.IsRevealed(pos.x, pos.y);
    boardCompleted_ = shown.IsValid() && shown.AreAllPiecesRevealed();
    const auto piece = shown.GetPieceAtPosition(pos.x, pos.y);
    gamePiece_ = piece.get();
    isPath_ = false;
    const auto* definition = KVTRoyalGardenDefinition::instance();
    // A path is looked for only where no piece lies. Without a definition, a decoration or its
    // config, isPath_ stays false and the completed board shows grass here.
    if (definition && !piece)
        if (const auto d = shown.GetDecorationAtPosition(pos.x, pos.y))
            if (const auto* c = definition->GetConfigDataForDecorationIndex(d->decorationIndex))
                isPath_ = c->groupID == KVTRoyalGardenDefinition::PATH_DECORATION_GROUP_ID;
}

void KVTRoyalGardenCellViewBase::ResetVisualState() {
    switch (kind_) {
        case Kind::Flower:
            Show(revealed_ ? Look::Flower : Look::Hidden);
            break;
        case Kind::Decoration:
            Show(boardCompleted_ ? Look::Decoration : Look::Hidden);
            break;
        case Kind::Dirt:
            // Completion outranks the revealed flag: an unrevealed dirt cell on a completed board
            // still shows grass, or bare soil on a path.
            if (boardCompleted_)
                Show(isPath_ ? Look::Cleared : Look::Grass);
            else
                Show(revealed_ ? Look::Cleared : Look::Weeds);
            break;
    }
}

void KVTRoyalGardenCellViewBase::SampleNormalizedTime(
    Engine::Anim::ClipAnimationComponent& animation,
    const std::shared_ptr<const Engine::Anim::AnimationClip>& clip, float t, bool playAfterSample) {
    if (!clip) return;
    auto& player = animation.Player();
    player.Stop();
    // States are found by clip name, so clips used on one component need distinct names; a second
    // clip with a known name would pose the first one's state.
    if (!player.FindState(clip->Name())) player.AddClip(clip);
    auto* state = player.FindState(clip->Name());
    if (!state) return;
    state->SetNormalizedTime(t);
    state->weight = 1.0f;
    state->enabled = true;
    animation.Sample();
    state->enabled = playAfterSample;
}

void KVTRoyalGardenCellViewBase::CancelCurrentStateTween() {
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, true);
    ResetVisualState();
}

// Without a clip or a tween, `after` runs at once, so the closing look is reached with no
// animation.
void KVTRoyalGardenCellViewBase::PlayStateClip(
    const std::shared_ptr<const Engine::Anim::AnimationClip>& clip, float restTime,
    std::function<void()> after) {
    if (!clip) {
        if (after) after();
        return;
    }
    auto tween = KVT::UI::KVTClipAnimationTweener::GetPooledTween(animation_, clip);
    if (!tween) {
        if (after) after();
        return;
    }
    // Its end, or an early end that runs the completions, poses the view at
    // rest and shows what follows.
    Engine::Handle<Engine::Anim::ClipAnimationComponent> animation(animation_);
    // The view has no handle of its own, so the component's handle stands for its lifetime and
    // must be tested before any member is touched.
    tween->completeCallbacks.Add([this, animation, clip, restTime, after = std::move(after)] {
        if (!animation.Get()) return;  // the view is gone
        SampleNormalizedTime(*animation.Get(), clip, restTime, false);
        if (after) after();
    });
    tween->cleanupCallbacks.Add([this, animation](KVT::UI::KVTTweenerBase& t) {
        if (animation.Get() && currentStateTweener_.get() == &t) currentStateTweener_.reset();
    });
    // Stored before Start, so that a clean-up running inside Start would still recognise it as
    // current and clear it.
    currentStateTweener_ = tween;
    tween->Start();
}

// The tween ends here without its completions, so the rest pose they would have written is set by
// hand. Otherwise a view pooled halfway through a clear would come back with shrunken weeds.
void KVTRoyalGardenCellViewBase::OnReturnedToPool() {
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, false);
    if (clips_) SampleNormalizedTime(*animation_, clips_->clearWeeds, 0.0f, false);
}

void KVTRoyalGardenCellViewBase::PerformRevealTween() {
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, true);
    // Set here without waiting for UpdateCellData, so the reset below already shows the flower.
    revealed_ = true;
    if (kind_ == Kind::Dirt) {
        PerformClearWeeds();
        return;
    }
    ResetVisualState();
    if (clips_) PlayStateClip(clips_->reveal, 1.0f);
}

void KVTRoyalGardenCellViewBase::PerformBoardCompleted() {
    // The old tween's completion still runs on the old flags: an unfinished weed clear shows
    // cleared soil. The reset after the flags change then replaces that with grass, except on a
    // path.
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, true);
    revealed_ = true;
    boardCompleted_ = true;
    ResetVisualState();
    if (clips_) PlayStateClip(clips_->boardCompleted, 1.0f);
}

// The weeds shrink away, then the cleared soil (or what the data shows).
void KVTRoyalGardenCellViewBase::PerformClearWeeds() {
    if (kind_ != Kind::Dirt) return;
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, true);
    if (!clips_ || !clips_->clearWeeds) {
        Show(boardCompleted_ ? (isPath_ ? Look::Cleared : Look::Grass) : Look::Cleared);
        return;
    }
    Show(Look::Weeds);
    // Rests at 0 where the other clips rest at 1: the same node draws the soil next, so it must
    // leave the shrunken last pose.
    PlayStateClip(clips_->clearWeeds, 0.0f, [this] {
        // Read when the clip ends, so a completion that UpdateCellData picked up meanwhile counts.
        if (boardCompleted_)
            ResetVisualState();
        else
            Show(Look::Cleared);
    });
}

// Nothing follows the clip, so the hint tint stays until a cancel, a reset or another moment
// changes the look.
void KVTRoyalGardenCellViewBase::PerformHint() {
    if (kind_ != Kind::Dirt || revealed_) return;
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, true);
    Show(Look::HintWeeds);
    if (clips_) PlayStateClip(clips_->hint, 1.0f);
}

void KVTRoyalGardenCellViewBase::PerformInvalidTap() {
    if (kind_ != Kind::Dirt) return;
    if (auto t = std::exchange(currentStateTweener_, nullptr)) t->EndTween(false, true);
    Show(Look::InvalidTap);
    // The reset after the clip removes the tint and brings back the look of the cached flags.
    if (clips_ && clips_->invalidTap)
        PlayStateClip(clips_->invalidTap, 1.0f, [this] { ResetVisualState(); });
}

// Sprite, tint and enabled flag are all rewritten on each call, so no tint lingers from the
// previous look. A look whose sprite is missing turns the renderer off.
void KVTRoyalGardenCellViewBase::Show(Look look) {
    look_ = look;
    std::optional<Engine::Sprite> s;
    Engine::Color tint = Engine::Color::White();
    switch (look) {
        case Look::Hidden:
            break;
        case Look::Weeds:
            s = weeds;
            break;
        case Look::HintWeeds:
            s = weeds;
            tint = {1.25f, 1.25f, 0.8f, 1.0f};
            break;
        case Look::InvalidTap:
            s = revealed_ ? cleared : weeds;
            tint = {1.0f, 0.7f, 0.7f, 1.0f};
            break;
        case Look::Cleared:
            s = cleared;
            break;
        case Look::Grass:
            s = grass;
            break;
        case Look::Flower:
        case Look::Decoration:
            s = sprite_;
            break;
    }
    renderer_->SetSprite(s);
    renderer_->SetColor(tint);
    renderer_->SetEnabled(s.has_value());
}

}  // namespace KVT::Events::RoyalGarden
