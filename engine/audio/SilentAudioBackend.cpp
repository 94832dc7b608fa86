/*
 * Simulates clips and voices with maps and a clock that moves only in Update. LoadClip gives a
 * path an id, Play turns that id into a voice and appends a record, and Update ages the voices and
 * erases those played out. A voice is in the map exactly while it counts as playing, so IsPlaying
 * and the voice limit just look there.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <filesystem>
#include <system_error>

#include "foundations/logging/KVTLogger.h"

namespace Engine::Audio {

ClipId SilentAudioBackend::LoadClip(const std::string& path) {
    // Like a real device, a file that is not there cannot be loaded.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        KVT::Common::KVTLogger::LogError("Audio: cannot load sound file " + path);
        return kNoClip;
    }
    ++loadCount_;
    // Loading one path twice gives two clips with separate ids.
    const ClipId id = ++nextClip_;
    clips_.emplace(id, path);
    return id;
}

void SilentAudioBackend::UnloadClip(ClipId clip) {
    // The clip's voices go first: a looping voice left behind would play on without a clip.
    for (auto it = voices_.begin(); it != voices_.end();) {
        it = it->second.clip == clip ? voices_.erase(it) : std::next(it);
    }
    clips_.erase(clip);
}

double SilentAudioBackend::ClipSeconds(ClipId clip) const {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return 0.0;
    // Looked up by path on each call, so SetClipSeconds also affects clips already loaded or
    // playing.
    auto length = lengths_.find(it->second);
    return length == lengths_.end() ? kDefaultClipSeconds : length->second;
}

VoiceId SilentAudioBackend::Play(ClipId clip, int repetitions, float volume) {
    auto it = clips_.find(clip);
    if (it == clips_.end() || static_cast<int>(voices_.size()) >= voiceLimit_) return kNoVoice;
    const VoiceId id = ++nextVoice_;
    voices_.emplace(id, Voice{clip, repetitions, volume, 0.0});
    // The record copies the path and the starting volume, so a later UnloadClip or SetVolume does
    // not change it.
    played_.push_back({it->second, repetitions, volume, now_, id});
    return id;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.count(voice) != 0;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::Update(double seconds) {
    now_ += seconds;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Two repetitions of a 1.5 s clip end once elapsed reaches 3 s; a negative count loops
        // until Stop or UnloadClip.
        v.elapsed += seconds;
        // With a little tolerance: ten steps of 0.1 s play a 1 s clip out.
        const bool done =
            v.repetitions >= 0 && v.elapsed >= ClipSeconds(v.clip) * v.repetitions - 1e-9;
        it = done ? voices_.erase(it) : std::next(it);
    }
}

float SilentAudioBackend::VoiceVolume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

std::vector<std::string> SilentAudioBackend::LoadedPaths() const {
    std::vector<std::string> out;
    for (const auto& [id, path] : clips_) out.push_back(path);
    return out;
}

}  // namespace Engine::Audio
