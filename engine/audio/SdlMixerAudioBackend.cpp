#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/MixerLibrary.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine::Audio {
namespace {

std::atomic<bool> mixerOpen{false};

// Headroom: the voices are mixed at a quarter of their volume, so that the
// mixer's sum (which saturates at full scale as it adds each voice) clips
// only past four times full scale (the deal starts four sounds at once);
// the limiter after the mix gives the level back.
constexpr float kMixHeadroom = 0.25f;

int MixerVolume(float volume) {
    return static_cast<int>(
        std::lround(std::clamp(volume, 0.0f, 1.0f) * kMixHeadroom * MIX_MAX_VOLUME));
}

// The mixed output's level restored, with a soft knee: samples up to the
// knee pass as they were played, louder ones (several sounds at once) bend
// towards a ceiling under full scale instead of clipping.
constexpr float kLimiterKnee = 0.75f, kLimiterCeiling = 0.97f;

float Limited(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kLimiterKnee) return x;
    const float room = kLimiterCeiling - kLimiterKnee;
    const float bent = kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room);
    return std::copysign(bent, x);
}

void LimitMixedOutput(void*, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int count = length / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(samples[i]) / (kMixHeadroom * 32768.0f);
        samples[i] = static_cast<Sint16>(std::lround(Limited(x) * 32767.0f));
    }
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    error.clear();
    if (mixerOpen.exchange(true)) {
        error = "the audio device is already open";
        return nullptr;
    }
    const MixerLibrary* mix = MixerLibrary::Get(error);
    if (!mix) {
        mixerOpen = false;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        mixerOpen = false;
        return nullptr;
    }
    if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerOpen = false;
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    mix->QuerySpec(&frequency, &format, &channels);
    mix->AllocateChannels(kVoiceCount);
    // The limiter reads 16-bit samples, the format asked for.
    if (format == AUDIO_S16SYS) mix->SetPostMix(LimitMixedOutput, nullptr);
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return std::unique_ptr<SdlMixerAudioBackend>(
        new SdlMixerAudioBackend(*mix, frequency, channels, bytesPerSample));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(const MixerLibrary& mix, int frequency, int channels,
                                           int bytesPerSample)
    : mix_(mix),
      frequency_(frequency),
      channels_(channels),
      bytesPerSample_(bytesPerSample),
      generations_(kVoiceCount, 0) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    mix_.HaltChannel(-1);
    for (Mix_Chunk* chunk : clips_) {
        if (chunk) mix_.FreeChunk(chunk);
    }
    mix_.SetPostMix(nullptr, nullptr);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

ClipId SdlMixerAudioBackend::LoadClip(const std::string& path) {
    Mix_Chunk* chunk = mix_.LoadWAV(path.c_str());
    if (!chunk) {
        KVT::Common::KVTLogger::LogError("Audio: cannot load sound file " + path + ": " +
                                         SDL_GetError());
        return kNoClip;
    }
    clips_.push_back(chunk);
    return static_cast<ClipId>(clips_.size());
}

void SdlMixerAudioBackend::UnloadClip(ClipId clip) {
    if (clip == kNoClip || clip > clips_.size() || !clips_[clip - 1]) return;
    Mix_Chunk* chunk = clips_[clip - 1];
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (mix_.GetChunk(channel) == chunk) mix_.HaltChannel(channel);
    }
    mix_.FreeChunk(chunk);
    clips_[clip - 1] = nullptr;
}

double SdlMixerAudioBackend::ClipSeconds(ClipId clip) const {
    if (clip == kNoClip || clip > clips_.size() || !clips_[clip - 1]) return 0.0;
    const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    return bytesPerSecond > 0 ? clips_[clip - 1]->alen / bytesPerSecond : 0.0;
}

VoiceId SdlMixerAudioBackend::Play(ClipId clip, int repetitions, float volume) {
    if (clip == kNoClip || clip > clips_.size() || !clips_[clip - 1] || repetitions == 0) {
        return kNoVoice;
    }
    // The mixer counts extra loops: 0 plays once, -1 until halted.
    const int loops = repetitions < 0 ? -1 : repetitions - 1;
    // Set the volume before the first sample can be mixed.
    const int channel = mix_.GroupAvailable(-1);
    if (channel < 0) return kNoVoice;
    mix_.Volume(channel, MixerVolume(volume));
    if (mix_.PlayChannel(channel, clips_[clip - 1], loops) < 0) return kNoVoice;
    const std::uint64_t generation = ++generations_[static_cast<std::size_t>(channel)];
    return (generation << 8) | static_cast<std::uint64_t>(channel);
}

int SdlMixerAudioBackend::ChannelOf(VoiceId voice) const {
    const int channel = static_cast<int>(voice & 0xFF);
    if (voice == kNoVoice || channel >= kVoiceCount) return -1;
    return generations_[static_cast<std::size_t>(channel)] == (voice >> 8) ? channel : -1;
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && mix_.Playing(channel) != 0;
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) mix_.Volume(channel, MixerVolume(volume));
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) mix_.HaltChannel(channel);
}

}  // namespace Engine::Audio
