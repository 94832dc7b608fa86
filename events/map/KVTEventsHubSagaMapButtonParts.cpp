/*
 * Runs one clip at a time as a tween and hands its end to the waiting callback. Play, Stop and
 * Ended release that callback through CutOff, while Halt only silences the tween, so destroying
 * the player drops the callback unrun.
 */
#include "events/map/KVTEventsHubSagaMapButtonParts.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::Events {
using SagaMap::RunClipCallback;

// The shop's clips on the tween engine.

KVTSagaMapClipTweenPlayer::~KVTSagaMapClipTweenPlayer() {
    Halt();
}

bool KVTSagaMapClipTweenPlayer::IsCurrent(std::string_view name) const {
    return current_ && current_->Name() == name;
}

float KVTSagaMapClipTweenPlayer::time() const {
    if (!tween_ || !current_) return heldTime_;
    // A factor of 0.25 in a 2 second clip gives 0.5 seconds.
    return tween_->tweenFactor() * current_->Length();
}

void KVTSagaMapClipTweenPlayer::Halt() {
    if (!tween_) return;
    const auto tween = std::move(tween_);
    tween_ = nullptr;
    heldTime_ = current_ ? tween->tweenFactor() * current_->Length() : 0.0f;
    // Cleared before Remove, so the removed tween cannot reach Ended.
    tween->ClearOnTweenCompleted();
    tween->Remove(false, false);
}

void KVTSagaMapClipTweenPlayer::CutOff() {
    auto done = std::move(done_);
    // Emptied before the call, because the callback may start a clip that stores its own done_.
    done_ = nullptr;
    RunClipCallback(done);
}

bool KVTSagaMapClipTweenPlayer::Play(Engine::Anim::ClipAnimationComponent* on,
                                     std::string_view name, bool loop, std::function<void()> done) {
    const auto* state = on ? on->Player().FindState(name) : nullptr;
    if (!state || !state->clip) return false;
    // Copied now, so state is not read again after the callback in CutOff has run.
    const KVTSagaMapClip clip = state->clip;
    Halt();
    CutOff();
    // The cut-off callback may have played a clip of its own: this one
    // replaces it.
    Halt();
    // If play 1 ends after play 2 has begun, Ended sees 1 against 2 and ignores it.
    const unsigned play = ++plays_;
    current_ = clip;
    looping_ = loop;
    heldTime_ = 0.0f;
    done_ = loop ? nullptr : std::move(done);
    using Tween = ::KVT::UI::KVTClipAnimationTweener;
    auto tween = Tween::Create(
        on, clip, 0.0f, Tween::TweenEasing::Linear, [this, play] { Ended(play); },
        loop ? Tween::PlayStyle::Loop : Tween::PlayStyle::Once);
    if (!::KVT::UI::KVTTweenManager::instance()) {
        tween->ClearOnTweenCompleted();
        tween->SetCurrentTweenFactor(loop ? 0.0f : 1.0f, true);
        if (!loop) {
            heldTime_ = clip->Length();
            CutOff();
        }
        return true;
    }
    tween_ = std::move(tween);
    tween_->Start();
    return true;
}

void KVTSagaMapClipTweenPlayer::Ended(unsigned play) {
    if (play != plays_) return;
    // Held at its end; the callback may play the next clip.
    tween_ = nullptr;
    heldTime_ = current_ ? current_->Length() : 0.0f;
    CutOff();
}

void KVTSagaMapClipTweenPlayer::Stop() {
    Halt();
    // Cleared after Halt, which needs the clip's length, and before CutOff, whose callback may set
    // a new clip.
    current_ = nullptr;
    CutOff();
}

}  // namespace KVT::Events
