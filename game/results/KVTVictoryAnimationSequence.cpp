/*
 * Runs the victory banner from start to finish on a view: shows it with its texts, plays its clip
 * or the pop in, then hides it and calls back. The view is held by a handle and looked up again at
 * each step, since it may disappear while the banner plays. A normal end reports completion, while
 * a cancel only hides the view.
 */
#include "game/results/KVTVictoryAnimationSequence.h"

#include "engine/core/Object.h"

namespace KVT::UI {

KVTVictoryAnimationSequence::KVTVictoryAnimationSequence(KVTVictoryAnimation& view,
                                                         std::string header, std::string subheader,
                                                         bool gotNewRecord, bool isEventDeal,
                                                         FontSizes standardFontSize,
                                                         FontSizes smallFontSize)
    : view_(&view),
      headerText_(std::move(header)),
      subheaderText_(std::move(subheader)),
      color_(ColorFor(gotNewRecord, isEventDeal)),
      standardFontSize_(standardFontSize),
      smallFontSize_(smallFontSize) {}

KVTVictoryAnimationSequence::~KVTVictoryAnimationSequence() {
    // The tween's completion captures this object, so a running tween must not outlive it.
    if (sequenceTweener_ && !sequenceTweener_->tweenCompleted())
        sequenceTweener_->Remove(false, false);
}

KVTVictoryAnimation::VictoryColor KVTVictoryAnimationSequence::ColorFor(bool gotNewRecord,
                                                                        bool isEventDeal) {
    // Blue needs a new record outside an event deal; an event deal with a record stays golden.
    return gotNewRecord && !isEventDeal ? KVTVictoryAnimation::VictoryColor::Blue
                                        : KVTVictoryAnimation::VictoryColor::Golden;
}

void KVTVictoryAnimationSequence::StartSequence(std::function<void()> onComplete) {
    // Stored first, because without a view the sequence completes inside this very call.
    onSequenceComplete_ = std::move(onComplete);
    ShowVictoryUI();
    StartAnimation();
}

void KVTVictoryAnimationSequence::ShowVictoryUI() {
    KVTVictoryAnimation* view = view_.Get();
    if (!view) return;
    view->GetObject().SetActive(true);
    view->SetHeaderText(headerText_, color_, standardFontSize_.max, standardFontSize_.min);
    view->SetSubheaderText(subheaderText_, color_, smallFontSize_.max, smallFontSize_.min);
}

void KVTVictoryAnimationSequence::StartAnimation() {
    KVTVictoryAnimation* view = view_.Get();
    if (!view) {
        // The caller still gets its completion when there is nothing to show.
        OnAnimationComplete();
        return;
    }
    view->ShowForFullAnimations();
    sequenceTweener_ =
        view->PlayClip(view->victoryAnimationClip, [this] { OnAnimationComplete(); });
    // No clip was found, so GetDuration gives the view's animationDuration, 2.5 seconds by
    // default.
    if (!sequenceTweener_)
        sequenceTweener_ = view->PlayPopIn(GetDuration(), [this] { OnAnimationComplete(); });
}

void KVTVictoryAnimationSequence::OnAnimationComplete() {
    if (auto* view = view_.Get()) view->GetObject().SetActive(false);
    // Emptied before the call, so the completion runs once and may itself start a new sequence
    // without its callback being wiped.
    auto callback = std::move(onSequenceComplete_);
    onSequenceComplete_ = nullptr;
    if (callback) callback();
}

void KVTVictoryAnimationSequence::CancelSequence(bool, bool) {
    // Jumps to the end without the completion: a cancelled banner never
    // calls back.
    if (sequenceTweener_ && !sequenceTweener_->tweenCompleted()) {
        // Must come before Remove, so that the jump to the end cannot reach OnAnimationComplete.
        sequenceTweener_->ClearOnTweenCompleted();
        sequenceTweener_->Remove(true, false);
    }
    onSequenceComplete_ = nullptr;
    if (auto* view = view_.Get()) view->GetObject().SetActive(false);
}

// The clip's length wins when it is above 0; without a view the duration is 0.
float KVTVictoryAnimationSequence::GetDuration() const {
    const KVTVictoryAnimation* view = view_.Get();
    if (!view) return 0.0f;
    const float clip = view->ClipLength(view->victoryAnimationClip);
    return clip > 0.0f ? clip : view->animationDuration;
}

}  // namespace KVT::UI
