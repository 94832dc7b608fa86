/*
 * Finds a hook by name in two steps, through the core hooks to their special opponent sub-set, and
 * hands it to the audio manager.
 */
#include "app/play/RummyPlaySpecialOpponentAudio.h"

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXSpecialOpponentAudioHooks.h"

namespace Rummy::App {

KVT::Audio::KVTAudioHook* RummyPlaySpecialOpponentAudio::Find(KVT::Audio::KVTAudioManager& audio,
                                                              std::string_view hook) {
    auto* all = audio.coreAudioHooks();
    // With either level absent the result is null, which PlaySpecialOpponentAudio passes straight
    // on.
    auto* set = all ? all->GetSubHooks<KVT::Audio::TBXSpecialOpponentAudioHooks>() : nullptr;
    return set ? set->Hook(hook) : nullptr;
}

void RummyPlaySpecialOpponentAudio::PlaySpecialOpponentAudio(std::string_view hook) {
    audio_.PlayAudioHook(Find(audio_, hook));
}

}  // namespace Rummy::App
