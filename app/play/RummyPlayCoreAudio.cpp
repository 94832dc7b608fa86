#include "app/play/RummyPlayCoreAudio.h"

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"

namespace Rummy::App {

namespace {

KVT::Audio::KVTAudioHook* Find(KVT::Audio::KVTAudioManager& audio, std::string_view hook) {
    auto* set = audio.coreAudioHooks();
    return set != nullptr ? set->Hook(hook) : nullptr;
}

}  // namespace

float RummyPlayCoreAudio::GetHookClipLength(std::string_view hook) const {
    KVT::Audio::KVTAudioHook* found = Find(audio_, hook);
    KVT::Audio::KVTAudioClip* clip = found != nullptr ? found->clip() : nullptr;
    // Playing a hook reads its clip; one that is not playing (sound off,
    // the loading screen up) keeps nobody waiting.
    return clip != nullptr && clip->isLoaded() ? static_cast<float>(clip->length()) : 0.0f;
}

void RummyPlayCoreAudio::PlayCoreSound(std::string_view hook,
                                       const std::function<void()>& onComplete, float delay,
                                       float pitch) {
    audio_.PlayAudioHook(Find(audio_, hook), onComplete, delay, 1, pitch);
}

}  // namespace Rummy::App
