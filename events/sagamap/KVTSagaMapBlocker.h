#pragma once
// The barrier on the blocked level's node with its countdown. The zero-time
// callback fires once per unblock time (the owner unblocks in it), not on
// every frame the countdown stays on zero.
#include <functional>
#include <optional>
#include <string>

#include "events/sagamap/KVTSagaMapBlockerTheme.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/KVTSagaMapLevelMarker.h"
#include "events/sagamap/KVTSagaMapNodeButtonParts.h"
#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"
#include "foundations/time/DateTime.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::SagaMap {

class KVTSagaMapBlocker {
public:
    using Clock = std::function<System::DateTime()>;
    using BlockerTimerEvent = std::function<void()>;

    float blockAnimationDuration = 0.3f;
    // The appear animation's easing.
    UI::KVTTweenerBase::TweenEasing blockAnimationEasing = UI::KVTTweenerBase::TweenEasing::Linear;
    // The countdown's container: shown only while an unblock time is set.
    // Its object is the scene view's; without one the state is kept alone.
    KVTSagaMapTransform timerObjectContainer;
    // The break: the clip played on the animation component (bound by the
    // scene view) on the map's clock. No clip, no break: the unblock
    // completes at once.
    KVTSagaMapAnimation blockerAnimation;
    KVTSagaMapClip blockerDisappearAnimationClip;
    float blockerScale = 1.0f;

    // The weekly blocker keeps its own look.
    virtual void UpdateBlockerTheme(const KVTSagaMapBlockerTheme& /*theme*/) {}
    virtual ~KVTSagaMapBlocker() = default;

    void ConfigureBlocker(std::function<void()> onBlockerTimerFinished, Clock clock);
    void ResetBlocker();
    void SetUnblockTime(System::DateTime time);
    void CancelUnblockTimer() { ShowTimerContainer(false); }
    void OnSegmentUpdated(const std::optional<KVTSagaMapNodeSpot>& node);
    void PlayUnblockAnimation(std::function<void()> onComplete);
    void PlayBlockAnimation(std::function<void()> onComplete);
    // Every scroller frame: refresh the countdown, fire the zero event once.
    void UpdateTimer();
    void Update(float seconds);

    // Called when the countdown reaches zero (set by ConfigureBlocker).
    BlockerTimerEvent onBlockerTimerReachedZero;
    // Called with each sound the blocker plays.
    std::function<void(const char*)> playAudioHook;

    bool active() const { return active_; }
    bool timerObjectContainerShown() const { return timerContainerShown_; }
    // Whether the break clip is playing.
    bool broken() const { return breakTween_.playing(); }
    // How far the break clip has played, 0 to 1; 0 while not breaking.
    float breakProgress() const;
    float scale() const { return scale_; }
    KVTMapPoint position() const { return position_; }
    const std::string& timerText() const { return timerText_; }

private:
    void ShowTimerContainer(bool show);

    Clock clock_;
    System::DateTime unblockTime_{};
    KVTBlockerZeroLatch latch_;
    bool active_ = false, timerContainerShown_ = false;
    float scale_ = 1.0f;
    KVTMapPoint position_;
    std::string timerText_;
    KVTSagaMapValueTween scaleTween_;
    KVTSagaMapClipTween breakTween_;
};

}  // namespace KVT::SagaMap
