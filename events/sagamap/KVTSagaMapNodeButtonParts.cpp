/*
 * Runs a button's clips and its glow on time handed in by the caller, with helpers for level
 * numbers and the lock. A clip tween keeps its own clock: Play or Pose chooses the clip, Advance
 * moves the time, and Apply writes it into the component's state and samples the pose;
 * ClipProgress reads that state back. A callback waiting on a clip runs when the clip ends or when
 * the next Play, Pose or Stop cuts it off. The glow counts its requests so that a delayed hide can
 * tell it has been overtaken.
 */
#include "events/sagamap/KVTSagaMapNodeButtonParts.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {

std::string FormatLevelNumber(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: 1234567 gets
        // one with 6 left and one with 3 left, giving 1,234,567. The test on i keeps 123 from
        // starting with a comma.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return value < 0 ? "-" + out : out;
}

// A standard exception from a waiter is logged and stops here, so it can't break off the animation
// step that called it.
void RunClipCallback(const std::function<void()>& done) {
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(e.what());
    }
}

void KVTSagaMapClipTween::CutOff() {
    // Who waits for the clip's end (the map's unlock walk, a token award)
    // goes on: its callback runs now. It may play the next clip itself.
    auto done = std::move(done_);
    // Emptied before the call, because a callback that plays a clip comes back into CutOff and
    // would otherwise run a second time.
    done_ = nullptr;
    RunClipCallback(done);
}

// Still true after a clip has ended or was only posed; Stop is what clears the current clip.
bool KVTSagaMapClipTween::IsCurrent(std::string_view name) const {
    return current_ && current_->Name() == name;
}

bool KVTSagaMapClipTween::Play(Engine::Anim::ClipAnimationComponent* on, std::string_view name,
                               bool loop, std::function<void()> done) {
    const auto* state = on ? on->Player().FindState(name) : nullptr;
    // On false the callback has neither run nor been kept, and the clip in progress goes on, so
    // the caller must deal with its waiter itself.
    if (!state || !state->clip) return false;
    Play(on, state->clip, loop, std::move(done));
    return true;
}

void KVTSagaMapClipTween::Play(Engine::Anim::ClipAnimationComponent* on, const KVTSagaMapClip& clip,
                               bool loop, std::function<void()> done) {
    if (!clip) {
        if (done) done();
        return;
    }
    // The earlier waiter runs before the fields are set, so a clip it starts is replaced by this
    // one and not the other way round.
    CutOff();
    if (on && !on->Player().FindState(clip->Name())) on->Player().AddClip(clip);
    current_ = clip;
    time_ = 0.0f;
    playing_ = true;
    looping_ = loop;
    // A loop has no end to report, so its callback is dropped without running.
    done_ = loop ? nullptr : std::move(done);
    Apply(on);
}

void KVTSagaMapClipTween::Pose(Engine::Anim::ClipAnimationComponent* on, const KVTSagaMapClip& clip,
                               float time) {
    if (!clip) return;
    CutOff();
    if (on && !on->Player().FindState(clip->Name())) on->Player().AddClip(clip);
    current_ = clip;
    time_ = time;
    playing_ = false;
    done_ = nullptr;
    Apply(on);
}

void KVTSagaMapClipTween::Stop(Engine::Anim::ClipAnimationComponent* on) {
    // The objects hold their pose; only the component's state stops.
    if (on && current_)
        if (auto* state = on->Player().FindState(current_->Name())) state->enabled = false;
    // Cleared before CutOff, unlike in Play: a clip that the callback starts must survive the
    // stop.
    current_ = nullptr;
    playing_ = false;
    CutOff();
}

void KVTSagaMapClipTween::Apply(Engine::Anim::ClipAnimationComponent* on) const {
    if (!on || !current_) return;
    auto& player = on->Player();
    auto* state = player.FindState(current_->Name());
    if (!state) return;
    if (!state->enabled) player.Play(current_->Name());
    // Written after Play so that the tween's clock decides the sampled pose.
    state->time = time_;
    on->Sample();
    // A posed or finished clip leaves its state disabled, but the state's time stays for
    // ClipProgress to read.
    state->enabled = playing_;
}

void KVTSagaMapClipTween::Advance(Engine::Anim::ClipAnimationComponent* on, float seconds) {
    if (!playing_ || !current_) return;
    const float length = current_->Length();
    time_ += seconds;
    if (looping_) {
        // The overshoot carries into the next pass: 1.9 + 0.3 s on a 2 s clip goes on at 0.2. A
        // clip without length stays at 0, as fmod by zero gives no number.
        time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
        Apply(on);
        return;
    }
    if (time_ < length) {
        Apply(on);
        return;
    }
    // Held at the end so that a long frame still lands on the last pose: 0.45 + 0.1 s on a 0.5 s
    // clip samples 0.5.
    time_ = length;
    playing_ = false;
    Apply(on);
    // The callback may play the next clip: it is taken out first.
    auto done = std::move(done_);
    done_ = nullptr;
    RunClipCallback(done);
}

float ClipProgress(const Engine::Anim::ClipAnimationComponent* on, const KVTSagaMapClip& clip) {
    if (!on || !clip) return 0.0f;
    const auto* state = on->Player().FindState(clip->Name());
    const float length = clip->Length();
    if (!state) return 0.0f;
    // A clip without length counts as finished, while a missing component, clip or state counts as
    // not begun.
    return length > 0.0f ? std::clamp(state->time / length, 0.0f, 1.0f) : 1.0f;
}

void KVTSagaMapHighestLevelEffect::Advance(float seconds) {
    if (!active) return;
    playTime += seconds;
    if (loops)
        playTime = duration > 0.0f ? std::fmod(playTime, duration) : 0.0f;
    else if (playTime > duration)
        playTime = duration;
}

void ShowPart(const KVTSagaMapTransform& object, bool& shown, bool show) {
    // The flag is kept even with no object bound; the lock's Bind uses such a flag to set the
    // object's first state.
    shown = show;
    if (auto* o = object.Get()) o->SetActive(show);
}

void KVTSagaMapHighestLevelEffect::Apply() {
    auto* emitter = particles.Get();
    if (!emitter) return;
    Engine::Object& o = emitter->GetObject();
    const bool on = exists && active;
    // Acts only on a change, so repeated calls don't restart a running emitter.
    if (on == o.IsActiveSelf()) return;
    o.SetActive(on);
    if (on)
        emitter->Play();
    else
        emitter->Stop(true, true);
}

void ToggleEffect(KVTSagaMapHighestLevelEffect& effect, bool show, bool hideImmediately,
                  const std::function<void(float, std::function<void()>)>& after) {
    if (!effect.exists) return;
    // Counted for shows and immediate hides too, since either must overrule a hide that is still
    // waiting: a hide holding request 4 does nothing once a show has made it 5.
    const unsigned request = ++effect.requests;
    if (show) {
        // Showing a glow that is still on keeps its place in the pass.
        if (!effect.active) effect.playTime = 0.0f;
        effect.active = true;
        effect.Apply();
    } else if (hideImmediately || !after) {
        effect.active = false;
        effect.Apply();
    } else {
        // It finishes the pass it is in, then goes.
        const float rest = effect.duration - effect.playTime;
        // With a 2 s pass and 1.4 s played, the hide waits 0.6 s. The callback holds the effect by
        // reference, so the effect must stay in place until the wait is over.
        after(rest > 0.0f ? rest : 0.0f, [&effect, request] {
            // Shown again (or hidden at once) meanwhile: that request stands.
            if (effect.requests != request) return;
            effect.active = false;
            effect.Apply();
        });
    }
}

KVTSagaMapClip PlayLockOpening(KVTSagaMapClipTween& lock, const KVTSagaMapAnimation& animation,
                               const KVTSagaMapClip& clip) {
    auto* component = animation.Get();
    const auto& playing =
        component && component->Player().DefaultClip() ? component->Player().DefaultClip() : clip;
    lock.Play(component, playing, false, nullptr);
    // The clip that was chosen is returned, as it may differ from the one passed in; it is null
    // when there was neither.
    return playing;
}

void PoseLock(KVTSagaMapClipTween& lock, const KVTSagaMapAnimation& animation,
              const KVTSagaMapClip& clip, bool open) {
    // Closed is the clip's first moment and open its last. Posing also cuts off an opening in
    // progress.
    lock.Pose(animation.Get(), clip, open && clip ? clip->Length() : 0.0f);
}

}  // namespace KVT::SagaMap
