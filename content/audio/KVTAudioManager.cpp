/*
 * Plays sound hooks through an audio backend, with requests and sources taken from pools that grow
 * but never shrink. A play enters requestsToAdd, the next DoUpdate moves it to activeRequests, and
 * later updates start it if it was delayed and notice when its voice has ended. Completion hands
 * back the source at once but only queues the request, which becomes free for reuse in a following
 * update. A hook whose last request has ended and that is not kept in memory then waits in
 * pendingTimeoutKeys until its clips are unloaded or it is played again. All of this relies on
 * DoUpdate being called regularly.
 */
#include "content/audio/KVTAudioManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "content/assets/KVTLoadingScreenController.h"
#include "foundations/extensions/ArrayExtensions.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Audio {

namespace {

// Removes the first match and keeps the order of the rest; an item that is not in the list is
// ignored, so callers need not check first.
template <typename T>
void Erase(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// ---- hooks -----------------------------------------------------------------

KVTAudioClip* KVTAudioHook::clip() const {
    // Without a manager the normal clip is used. With reduced audio on, a hook that has no reduced
    // clip gives null and is silent; it does not fall back to the normal one.
    auto* manager = KVTAudioManager::instance();
    const bool reduced = manager != nullptr && manager->isReducedAudioEnabled();
    return reduced ? _reducedAudioClip.get() : _clip.get();
}

KVTAudioHook::~KVTAudioHook() {
    // With no unfinished request and no unload wait, the manager holds nothing that needs undoing,
    // so it is not asked.
    if (requests_.empty() && unloadWait_ < 0.0f) return;
    if (auto* manager = KVTAudioManager::instance()) manager->ForgetAudioHook(this);
}

bool KVTAudioHook::IsClipLoaded() const {
    const KVTAudioClip* c = clip();
    return c != nullptr && c->isLoaded();
}

void KVTAudioHook::LoadClip() {
    auto* manager = KVTAudioManager::instance();
    // Loads just the clip that the current reduced-audio setting picks, not both.
    if (KVTAudioClip* c = clip(); c != nullptr && manager != nullptr) c->Load(manager->backend());
}

void KVTAudioHook::UnloadClip() {
    auto* manager = KVTAudioManager::instance();
    if (manager == nullptr) return;
    // Both clips: the reduced-audio setting may have changed since loading.
    if (_clip) _clip->Unload(manager->backend());
    if (_reducedAudioClip) _reducedAudioClip->Unload(manager->backend());
}

KVTAudioRequest* KVTAudioHook::Play(Completion onPlayed, float delay, int timesToPlay,
                                    float pitch) {
    auto* manager = KVTAudioManager::instance();
    // The completion still runs, at once, so code that waits for a sound to end carries on without
    // a manager.
    if (manager == nullptr) {
        if (onPlayed) onPlayed();
        return nullptr;
    }
    return manager->PlayAudioHook(this, std::move(onPlayed), delay, timesToPlay, pitch);
}

void KVTAudioHook::Preload(bool loadEvenWhenSoundIsOff) {
    if (auto* manager = KVTAudioManager::instance())
        manager->PreloadAudioHook(this, loadEvenWhenSoundIsOff);
}

// ---- manager ---------------------------------------------------------------

KVTAudioManager::KVTAudioManager(std::unique_ptr<Engine::Audio::AudioBackend> backend)
    : backend_(std::move(backend)) {}

// Voices still sounding are stopped while the backend exists. Completions of unfinished requests
// are not called.
KVTAudioManager::~KVTAudioManager() {
    for (auto& source : sources_)
        if (source->voice != Engine::Audio::kNoVoice) backend_->Stop(source->voice);
}

// A visible loading screen silences new plays even when the setting is on; sounds already playing
// are not stopped by it.
bool KVTAudioManager::isAudioEnabled() const {
    return audioSetting_ && !Assets::KVTLoadingScreenController::isLoadingScreenVisible();
}

// Each source is owned through a unique_ptr, so the pointers held by requests stay valid when the
// list grows. The reserve gives every source a place in the free list, so returning one allocates
// nothing.
KVTAudioSource* KVTAudioManager::TakeSource() {
    if (freeSources_.empty()) {
        sources_.push_back(std::make_unique<KVTAudioSource>());
        freeSources_.reserve(sources_.size());
        return sources_.back().get();
    }
    KVTAudioSource* source = freeSources_.back();
    freeSources_.pop_back();
    CleanSource(*source);
    return source;
}

void KVTAudioManager::CleanSource(KVTAudioSource& source) {
    // The voice has to be stopped before the reset below, which forgets its id. The reset also
    // clears loop, pitch and volume, so nothing carries over to the next sound.
    if (source.voice != Engine::Audio::kNoVoice) backend_->Stop(source.voice);
    source = KVTAudioSource{};
}

void KVTAudioManager::ReturnSource(KVTAudioSource* source) {
    if (source == nullptr) return;
    CleanSource(*source);
    freeSources_.push_back(source);
}

KVTAudioRequest* KVTAudioManager::TakeRequest() {
    if (freeRequests_.empty()) {
        requests_.push_back(std::make_unique<KVTAudioRequest>());
        // Room for every request at once, so later plays and completions
        // move pointers without growing the lists.
        const std::size_t n = requests_.size();
        freeRequests_.reserve(n);
        requestsToAdd.reserve(n);
        activeRequests.reserve(n);
        requestsToRemove.reserve(n);
        return requests_.back().get();
    }
    // A reused request comes back with its old contents; PlayAudioHook overwrites it before use.
    KVTAudioRequest* request = freeRequests_.back();
    freeRequests_.pop_back();
    return request;
}

KVTAudioRequest* KVTAudioManager::PlayAudioHook(KVTAudioHook* hook, Completion onPlayed,
                                                float delay, int timesToPlay, float pitch) {
    KVTAudioClip* clip = hook != nullptr ? hook->clip() : nullptr;
    // A file that could not be read once stays silent without a new attempt.
    if (!isAudioEnabled() || clip == nullptr || clip->loadFailed()) {
        // Here the completion runs before this call returns, and the null result tells the caller
        // that there is no request to follow or stop.
        if (onPlayed) onPlayed();
        return nullptr;
    }
    // A hook played again during its unload wait must leave the wait, or the timeout would unload
    // the clip under the new sound.
    CancelUnloadWait(hook);
    KVTAudioRequest* request = TakeRequest();
    *request = KVTAudioRequest{};
    request->requestedHook = hook;
    request->usedAudioSource = TakeSource();
    request->timesToPlay = timesToPlay;
    request->onAudioHookPlayed = std::move(onPlayed);
    request->remainingDelay = delay;
    request->pitch = pitch;
    // Each play gets a new number, so a recycled request can be told from the play it served
    // before. Counting starts at 1, which leaves 0 to mean no playback.
    request->playbackSerial = ++nextPlaybackSerial_;
    hook->requests_.push_back(request);
    requestsToAdd.push_back(request);
    // Without a delay the sound starts inside this call and does not wait for the next update.
    if (delay <= 0.0f) DoPlayRequest(*request);
    return request;
}

KVTAudioRequest* KVTAudioManager::PlayNextRandomAudioHook(const std::vector<KVTAudioHook*>& hooks,
                                                          bool reshuffleOnRestart,
                                                          Completion onPlayed, float delay,
                                                          int timesToPlay) {
    KVTAudioHook* hook = Extensions::GetNextRandomElement(hooks, reshuffleOnRestart, false);
    return PlayAudioHook(hook, std::move(onPlayed), delay, timesToPlay, 1.0f);
}

void KVTAudioManager::DoPlayRequest(KVTAudioRequest& request) {
    request.started = true;
    KVTAudioClip* clip = request.requestedHook->clip();
    KVTAudioSource* source = request.usedAudioSource;
    if (clip == nullptr || !clip->Load(*backend_))
        return;  // ends as not playing in the next update
    source->loop = request.timesToPlay == KVTAudioRequest::INFINITE_LOOP || request.timesToPlay > 1;
    // The loop is let go of halfway through the last repetition: a 2 s clip played 3 times gives 2
    // * 2.5 = 5 s, inside the third run from 4 s to 6 s.
    if (request.timesToPlay > 1)
        request.timeRemainingUntilLoopClear =
            static_cast<float>(clip->length() * (request.timesToPlay - 0.5));
    source->pitch = request.pitch;
    // The backend counts the repetitions itself; looping is let go of by the
    // request's loop-clear time as well, so both agree on the last one.
    const int repetitions = request.timesToPlay == KVTAudioRequest::INFINITE_LOOP
                                ? -1
                                : std::max(1, request.timesToPlay);
    source->voice = backend_->Play(clip->id(), repetitions, source->volume);
    // Listeners hear only of sounds that got a voice; a clip that failed to load has already
    // returned above.
    if (onHookStarted && source->voice != Engine::Audio::kNoVoice)
        onHookStarted(*request.requestedHook);
}

void KVTAudioManager::PreloadAudioHook(KVTAudioHook* hook, bool loadEvenWhenSoundIsOff) {
    if (hook != nullptr && (isAudioEnabled() || loadEvenWhenSoundIsOff)) hook->LoadClip();
}

void KVTAudioManager::UnloadAudioHook(KVTAudioHook* hook) {
    if (hook != nullptr) hook->UnloadClip();
}

// A hook already waiting starts over from zero and is not listed twice.
void KVTAudioManager::StartUnloadWait(KVTAudioHook* hook) {
    hook->unloadWait_ = 0.0f;
    if (!Contains(pendingTimeoutKeys, hook)) pendingTimeoutKeys.push_back(hook);
}

void KVTAudioManager::CancelUnloadWait(KVTAudioHook* hook) {
    if (hook->unloadWait_ < 0.0f) return;
    hook->unloadWait_ = -1.0f;
    Erase(pendingTimeoutKeys, hook);
}

bool KVTAudioManager::IsWaitingToUnload(const KVTAudioHook* hook) const {
    return hook != nullptr && hook->unloadWait_ >= 0.0f;
}

void KVTAudioManager::ForgetAudioHook(KVTAudioHook* hook) {
    if (hook == nullptr) return;
    // The order matters: stopping the last request may itself start an unload wait, which the next
    // line then cancels. The other way round, the hook would stay in pendingTimeoutKeys.
    StopRequestsForAudioHook(hook, false);
    CancelUnloadWait(hook);
}

KVTAudioPlayback KVTAudioManager::PlaybackOf(const KVTAudioRequest* request) {
    if (!request || request->playbackSerial == 0) return {};
    return KVTAudioPlayback(this, request, request->playbackSerial);
}

KVTAudioRequest* KVTAudioManager::LiveRequest(const KVTAudioRequest* request,
                                              std::uint64_t serial) const {
    if (!request || serial == 0) return nullptr;
    // The address is compared with the owned requests before anything is read from it, and the
    // serial must match too. A request reused for another play therefore gives null.
    for (const auto& owned : requests_)
        if (owned.get() == request && owned->playbackSerial == serial) return owned.get();
    return nullptr;
}

void KVTAudioManager::OnRequestCompleted(KVTAudioRequest* request, bool callCompletion) {
    if (request == nullptr || request->requestedHook == nullptr || request->scheduledForRemoval)
        return;
    // Marked before the completion runs, so a completion that stops this same request returns
    // early and does not finish it twice.
    request->scheduledForRemoval = true;
    KVTAudioHook* hook = request->requestedHook;
    // The request still holds its source and its place in the hook's list here. A completion that
    // plays a sound therefore gets another source and request, and one that replays this hook
    // keeps the list from being empty below, so no unload wait starts. An exception is logged and
    // the clean-up goes on.
    if (callCompletion && request->onAudioHookPlayed) {
        try {
            request->onAudioHookPlayed();
        } catch (const std::exception& e) {
            Common::KVTLogger::LogError(e.what());
        }
    }
    Erase(hook->requests_, request);
    if (hook->requests_.empty() && !hook->keepInMemory()) StartUnloadWait(hook);
    ReturnSource(request->usedAudioSource);
    request->Dispose();
    // Only queued, because activeRequests may still point at it and may be in the middle of being
    // walked by DoUpdate.
    requestsToRemove.push_back(request);
}

// The voice is stopped before the completion is called. A request already on its way out is left
// alone.
void KVTAudioManager::StopRequest(KVTAudioRequest* request, bool callCompletion) {
    if (request == nullptr || request->scheduledForRemoval) return;
    KVTAudioSource* source = request->usedAudioSource;
    if (source != nullptr && source->voice != Engine::Audio::kNoVoice &&
        backend_->IsPlaying(source->voice))
        backend_->Stop(source->voice);
    OnRequestCompleted(request, callCompletion);
}

// Sounds that a completion starts go into requestsToAdd after it was copied, so they play on, even
// when they belong to this hook.
void KVTAudioManager::StopRequestsForAudioHook(KVTAudioHook* hook, bool callCompletion) {
    if (hook == nullptr) return;
    // Copies: completions may play new sounds into these lists.
    for (KVTAudioRequest* r : std::vector<KVTAudioRequest*>(requestsToAdd))
        if (r->requestedHook == hook) StopRequest(r, callCompletion);
    for (KVTAudioRequest* r : std::vector<KVTAudioRequest*>(activeRequests))
        if (r->requestedHook == hook) StopRequest(r, callCompletion);
}

void KVTAudioManager::StopAllAudio(bool callCompletion) {
    for (KVTAudioRequest* r : std::vector<KVTAudioRequest*>(requestsToAdd))
        StopRequest(r, callCompletion);
    for (KVTAudioRequest* r : std::vector<KVTAudioRequest*>(activeRequests))
        StopRequest(r, callCompletion);
}

void KVTAudioManager::UpdateRequest(KVTAudioRequest& request, float step) {
    if (!request.started) {
        // A delay of 0.05 s with steps of 0.02 s leaves 0.03, then 0.01, then -0.01, so the sound
        // starts in the third update. The overshoot is not made up for.
        request.remainingDelay -= step;
        if (request.remainingDelay > 0.0f) return;
        DoPlayRequest(request);
        return;
    }
    if (request.timesToPlay > 1) {
        request.timeRemainingUntilLoopClear -= step;
        // The limit is the smallest positive normal float, so this amounts to the time having run
        // down to zero.
        if (request.timeRemainingUntilLoopClear < std::numeric_limits<float>::min()) {
            request.usedAudioSource->loop = false;
            // Zero ends the repeat branch, so from the next update on the request is finished as
            // soon as its voice stops. Until then a repeating request is not checked for its end.
            request.timesToPlay = 0;
        }
        return;
    }
    const KVTAudioSource* source = request.usedAudioSource;
    if (source == nullptr || !backend_->IsPlaying(source->voice))
        OnRequestCompleted(&request, true);
}

void KVTAudioManager::DoUpdate(Common::KVTTimeVals timeVals) {
    const float step = timeVals.deltaRealTime();
    // The backend moves first, so the end checks further down ask it about this step and not the
    // one before.
    backend_->Update(step);

    // The index moves on only when the hook stays, since erasing shifts the next hook into the
    // same place.
    for (std::size_t i = 0; i < pendingTimeoutKeys.size();) {
        KVTAudioHook* hook = pendingTimeoutKeys[i];
        hook->unloadWait_ += step;
        if (hook->unloadWait_ > audioUnloadTimeoutDuration) {
            hook->UnloadClip();
            hook->unloadWait_ = -1.0f;
            pendingTimeoutKeys.erase(pendingTimeoutKeys.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    // Additions come before removals on purpose. A request stopped while still in requestsToAdd is
    // skipped by its flag here, and the loop below then clears the flag and frees it. In the
    // reverse order the flag would already be cleared and a free request would become active.
    for (KVTAudioRequest* r : requestsToAdd)
        if (!r->scheduledForRemoval && !Contains(activeRequests, r)) activeRequests.push_back(r);
    requestsToAdd.clear();
    for (KVTAudioRequest* r : requestsToRemove) {
        Erase(activeRequests, r);
        r->scheduledForRemoval = false;
        freeRequests_.push_back(r);
    }
    requestsToRemove.clear();

    // By index: completions may append to requestsToAdd, never to this list.
    for (std::size_t i = 0; i < activeRequests.size(); ++i) {
        KVTAudioRequest& request = *activeRequests[i];
        // A completion earlier in this loop may have stopped this request; it stays listed until
        // the next update takes it out.
        if (request.scheduledForRemoval) continue;
        try {
            UpdateRequest(request, step);
        } catch (const std::exception& e) {
            Common::KVTLogger::LogError(e.what());
            // The failed request is ended without its completion, so the same error does not
            // return every frame and the other requests still get their step.
            OnRequestCompleted(&request, false);
        }
    }
}

}  // namespace KVT::Audio
