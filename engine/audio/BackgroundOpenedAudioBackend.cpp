/*
 * Passes sound calls on to a backend that another thread opens. The thread leaves its result in a
 * future; Take moves it out on the caller's thread, puts in the fallback if there is no backend,
 * and reports the outcome. Until then a load blocks, an update only polls, and the other calls do
 * nothing or answer that there is no clip or voice.
 */
#include "engine/audio/BackgroundOpenedAudioBackend.h"

#include <chrono>
#include <exception>
#include <utility>

namespace Engine::Audio {

BackgroundOpenedAudioBackend::BackgroundOpenedAudioBackend(Opener open, Fallback fallback,
                                                           Settled settled)
    : fallback_(std::move(fallback)), settled_(std::move(settled)) {
    // The task owns the opener and touches no member, so the future is all the two threads share.
    opening_ = std::async(std::launch::async, [open = std::move(open)] {
        Opened result;
        const auto begin = std::chrono::steady_clock::now();
        try {
            result.backend = open(result.outcome.error);
        } catch (const std::exception& e) {
            result.backend.reset();
            result.outcome.error = e.what();
        }
        result.outcome.opened = result.backend != nullptr;
        result.outcome.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return result;
    });
}

BackgroundOpenedAudioBackend::~BackgroundOpenedAudioBackend() {
    // The future is no longer valid once Take has emptied it, and waiting on it then would be
    // undefined.
    if (opening_.valid()) opening_.wait();
}

AudioBackend& BackgroundOpenedAudioBackend::Take() {
    if (backend_) return *backend_;
    // Blocks until the opening ends. A future gives its result only once, which the check above
    // ensures.
    Opened opened = opening_.get();
    backend_ = std::move(opened.backend);
    if (!backend_) backend_ = fallback_();
    // Called with the backend already in place, so the callback sees a settled object. The
    // fallback must not return null, as the result is dereferenced below.
    if (settled_) settled_(opened.outcome);
    return *backend_;
}

ClipId BackgroundOpenedAudioBackend::LoadClip(const std::string& path) {
    return Take().LoadClip(path);
}

void BackgroundOpenedAudioBackend::UnloadClip(ClipId clip) {
    if (backend_) backend_->UnloadClip(clip);
}

double BackgroundOpenedAudioBackend::ClipSeconds(ClipId clip) const {
    return backend_ ? backend_->ClipSeconds(clip) : 0.0;
}

VoiceId BackgroundOpenedAudioBackend::Play(ClipId clip, int repetitions, float volume) {
    return backend_ ? backend_->Play(clip, repetitions, volume) : kNoVoice;
}

bool BackgroundOpenedAudioBackend::IsPlaying(VoiceId voice) const {
    return backend_ && backend_->IsPlaying(voice);
}

void BackgroundOpenedAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (backend_) backend_->SetVolume(voice, volume);
}

void BackgroundOpenedAudioBackend::Stop(VoiceId voice) {
    if (backend_) backend_->Stop(voice);
}

void BackgroundOpenedAudioBackend::Update(double seconds) {
    // The test of backend_ must come first, because the future cannot be polled after Take has
    // emptied it. A backend taken here gets this same update.
    if (!backend_ && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Take();
    if (backend_) backend_->Update(seconds);
}

}  // namespace Engine::Audio
