/*
 * Turns requests for named sounds into backend voices and follows each one until it is over. Play
 * picks a file, takes its clip from a cache by path and queues a Request, which starts at once or
 * waits while Update counts its delay down. Update also notices voices that ended and runs their
 * callbacks. Callbacks may call back into the player, so requests leave the list before their
 * callbacks run.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>
#include <utility>

#include "foundations/logging/KVTLogger.h"

namespace Engine::Audio {

using KVT::Common::KVTLogger;

namespace {
constexpr double kDelayTolerance = 1e-9;
}

SoundPlayer::SoundPlayer(std::unique_ptr<AudioBackend> backend, SoundBank bank, std::int32_t seed)
    : backend_(std::move(backend)), bank_(std::move(bank)), random_(seed) {}

SoundPlayer::~SoundPlayer() {
    for (Request& r : requests_) {
        if (r.voice != kNoVoice) backend_->Stop(r.voice);
    }
    // Clips are unloaded only after the voices using them were stopped.
    for (const auto& [path, clip] : clips_) backend_->UnloadClip(clip);
}

float SoundPlayer::Effective(float volume) const {
    // Only the sound's own volume is clamped here: 1.5 under a master volume of 0.5 gives 0.5.
    return std::clamp(volume, 0.0f, 1.0f) * masterVolume_;
}

void SoundPlayer::RunGuarded(Completion& completion) {
    // Calling an empty std::function would throw, and sounds without a callback are common.
    if (!completion) return;
    try {
        completion();
    } catch (...) {
        KVTLogger::LogCurrentException("SoundPlayer", "sound finished callback");
    }
}

ClipId SoundPlayer::ClipFor(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    const ClipId clip = backend_->LoadClip(path);
    // A failed load is not remembered, so the next request for the file tries again.
    if (clip != kNoClip) clips_.emplace(path, clip);
    return clip;
}

SoundPlayer::SoundId SoundPlayer::Play(std::string_view name, PlayOptions options) {
    const std::vector<std::string>* files = bank_.Find(name);
    if (!files) {
        KVTLogger::LogWarning("Audio: unknown sound " + std::string(name));
        return kNoSound;
    }
    std::size_t pick = 0;
    // A sound with one file draws no random number, so playing it does not shift the picks of
    // other sounds.
    if (files->size() > 1) {
        auto bag = bags_.find(name);
        if (bag == bags_.end()) bag = bags_.emplace(std::string(name), ShuffleBag{}).first;
        pick = bag->second.Next(files->size(), random_);
    }
    const ClipId clip = ClipFor((*files)[pick]);
    if (clip == kNoClip) return kNoSound;

    // Ids count up from 1, which keeps 0 free for kNoSound.
    Request r{++nextId_,
              clip,
              kNoVoice,
              options.delay,
              options.repetitions,
              options.volume,
              std::move(options.onFinished)};
    // Even a request that Start finishes at once is queued: the caller gets its id first, and the
    // callback runs in a later Update or Stop.
    if (r.delay <= 0.0) Start(r);
    requests_.push_back(std::move(r));
    return requests_.back().id;
}

void SoundPlayer::Start(Request& r) {
    r.started = true;
    if (r.repetitions == 0 || r.repetitions < -1) {
        r.finished = true;
        return;
    }
    // The volume is worked out at the start, so changes made during the delay count.
    r.voice = backend_->Play(r.clip, r.repetitions, Effective(r.volume));
    if (r.voice == kNoVoice) {
        KVTLogger::LogWarning("Audio: no free voice, a sound was skipped");
        r.finished = true;
    }
}

bool SoundPlayer::IsActive(SoundId id) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [id](const Request& r) { return r.id == id && !r.finished; });
}

void SoundPlayer::SetVolume(SoundId id, float volume) {
    for (Request& r : requests_) {
        if (r.id != id) continue;
        // Kept without the master volume, so that SetMasterVolume can work the product out anew.
        r.volume = volume;
        if (r.voice != kNoVoice) backend_->SetVolume(r.voice, Effective(volume));
    }
}

void SoundPlayer::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (Request& r : requests_) {
        if (r.voice != kNoVoice) backend_->SetVolume(r.voice, Effective(r.volume));
    }
}

void SoundPlayer::Stop(SoundId id, bool callCompletion) {
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [id](const Request& r) { return r.id == id; });
    if (it == requests_.end()) return;
    if (it->voice != kNoVoice) backend_->Stop(it->voice);
    // Moved out because erase destroys the request, and run last because a callback that plays a
    // sound may reallocate the list.
    Completion completion = std::move(it->onFinished);
    requests_.erase(it);
    if (callCompletion) RunGuarded(completion);
}

void SoundPlayer::StopAll(bool callCompletion) {
    std::vector<Request> stopped;
    // The swap empties the list first, so sounds that callbacks start are not stopped with the old
    // ones.
    stopped.swap(requests_);
    for (Request& r : stopped) {
        if (r.voice != kNoVoice) backend_->Stop(r.voice);
    }
    if (!callCompletion) return;
    for (Request& r : stopped) RunGuarded(r.onFinished);
}

bool SoundPlayer::Preload(std::string_view name) {
    const std::vector<std::string>* files = bank_.Find(name);
    if (!files) return false;
    bool all = true;
    // ClipFor stands left of the && so that the remaining files still load after one has failed.
    for (const std::string& path : *files) all = ClipFor(path) != kNoClip && all;
    return all;
}

void SoundPlayer::Unload(std::string_view name) {
    const std::vector<std::string>* files = bank_.Find(name);
    if (!files) return;
    for (const std::string& path : *files) {
        auto it = clips_.find(path);
        if (it == clips_.end()) continue;
        const ClipId clip = it->second;
        // Out of the cache before any callback runs: one that plays this sound again loads a fresh
        // clip, not the one about to be unloaded.
        clips_.erase(it);
        // Ids are gathered first because Stop changes the list. Clips are shared by path, so
        // sounds of another name using this file are stopped too.
        std::vector<SoundId> users;
        for (const Request& r : requests_) {
            if (r.clip == clip) users.push_back(r.id);
        }
        for (SoundId id : users) Stop(id, true);
        backend_->UnloadClip(clip);
    }
}

void SoundPlayer::Update(double seconds) {
    // The backend moves first, so a sound started below does not lose this frame's step from its
    // playing time.
    backend_->Update(seconds);
    for (Request& r : requests_) {
        if (r.finished) continue;
        if (!r.started) {
            r.delay -= seconds;
            // Tolerate rounding: five steps of 0.1 s end a delay of 0.5 s.
            if (r.delay <= kDelayTolerance) Start(r);
            continue;
        }
        if (!backend_->IsPlaying(r.voice)) r.finished = true;
    }
    for (Request& r : requests_) {
        if (r.finished) completions_.push_back(std::move(r.onFinished));
    }
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [](const Request& r) { return r.finished; }),
                    requests_.end());
    if (completions_.empty()) return;
    // A callback may play, stop or even update again: run from a batch of our own.
    std::vector<Completion> batch;
    // A nested Update then fills completions_ without touching the batch being walked.
    batch.swap(completions_);
    for (Completion& c : batch) RunGuarded(c);
    batch.clear();
    // Hands the emptied vector back to reuse its memory, unless callbacks have left new entries.
    if (completions_.empty()) completions_.swap(batch);
}

}  // namespace Engine::Audio
