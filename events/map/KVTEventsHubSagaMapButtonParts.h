#pragma once
// The drawn parts of a node button: sprites with a tint, the level label,
// the clips of an animation component (the lock's on the map's clock, the
// shop's as clip tweens of the tween engine), and the current-level effect.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "events/map/KVTEventsHubSagaMapNodeButtonBase.h"
#include "events/sagamap/KVTSagaMapNodeButtonParts.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::Events {

// Plays the clips of an animation component one at a time through the
// tween engine: each clip runs as a clip tween over the clip's length, no
// delay, linear, once or looping, and a clip played once calls back at its
// end. The tween poses the component's own objects as it steps. Without a
// tween engine to run it, a clip played once is posed at its end and calls
// back at once (a loop holds its first frame).
class KVTSagaMapClipTweenPlayer {
public:
    KVTSagaMapClipTweenPlayer() = default;
    KVTSagaMapClipTweenPlayer(const KVTSagaMapClipTweenPlayer&) = delete;
    KVTSagaMapClipTweenPlayer& operator=(const KVTSagaMapClipTweenPlayer&) = delete;
    // The running tween calls back here: it goes first.
    ~KVTSagaMapClipTweenPlayer();

    // Plays the component's clip of that name from its start. False, with
    // `done` left to the caller, when the component or its clip is missing.
    // A clip cut off before its end, by this or by Stop, runs its callback
    // then, so that nothing waiting for it waits for ever.
    bool Play(Engine::Anim::ClipAnimationComponent* on, std::string_view name, bool loop,
              std::function<void()> done);
    // Stops the clip where it is (its objects hold their pose); it is no
    // longer current, and its callback runs now and is dropped.
    void Stop();

    const KVTSagaMapClip& current() const { return current_; }
    bool IsCurrent(std::string_view name) const;
    // Seconds into the current clip.
    float time() const;
    bool playing() const { return tween_ != nullptr; }
    bool looping() const { return looping_; }
    // The clip tween running now, else none.
    const std::shared_ptr<::KVT::UI::KVTClipAnimationTweener>& tween() const { return tween_; }

private:
    // Ends the running tween without its callbacks.
    void Halt();
    void CutOff();
    void Ended(unsigned play);

    std::shared_ptr<::KVT::UI::KVTClipAnimationTweener> tween_;
    KVTSagaMapClip current_;
    float heldTime_ = 0.0f;
    bool looping_ = false;
    std::function<void()> done_;
    // Counts the clips played: a tween's end counts only for the latest.
    unsigned plays_ = 0;
};

}  // namespace KVT::Events
