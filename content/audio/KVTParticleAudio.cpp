/*
 * Compares the particle count with that of the frame before and plays a random hook for a rise or
 * a fall. OnStart finds the emitter and turns hook names into hooks, so names make no sound until
 * it has run.
 */
#include "content/audio/KVTParticleAudio.h"

#include "content/audio/KVTCoreAudioHooks.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace KVT::Audio {

namespace {

// Every hook of the named hooks, in order; unknown names give none.
void AddNamedHooks(const std::vector<std::string>& names, std::vector<KVTAudioHook*>& into) {
    const KVTCoreAudioHooks* hooks = KVTCoreAudioHooks::instance();
    // Without a hooks instance the list stays as it is; OnFrame takes an empty one as silence.
    if (hooks == nullptr || !into.empty()) return;
    for (const std::string& name : names)
        for (KVTAudioHook* hook : hooks->Hooks(name)) into.push_back(hook);
}

}  // namespace

void KVTParticleAudio::DescribeFields(Engine::FieldTable<KVTParticleAudio>& t) {
    t.Field("onBirthSounds", &KVTParticleAudio::onBirthSounds)
        .Field("onDeathSounds", &KVTParticleAudio::onDeathSounds);
}

void KVTParticleAudio::OnStart() {
    if (targetParticleSystem == nullptr)
        targetParticleSystem = GetObject().Find<Engine::ParticleEmitter>();
    AddNamedHooks(onBirthSounds, onBirthSoundsHooks);
    AddNamedHooks(onDeathSounds, onDeathSoundsHooks);
}

KVTAudioHook* KVTParticleAudio::Pick(const std::vector<KVTAudioHook*>& hooks) {
    // The list must not be empty; OnFrame checks this before it calls.
    return hooks[static_cast<std::size_t>(
        GetWorld().Random().Next(static_cast<std::int32_t>(hooks.size())))];
}

void KVTParticleAudio::OnFrame() {
    if (targetParticleSystem == nullptr) return;
    const int count = targetParticleSystem->ParticleCount();
    // Just the net change shows: going from 3 to 5 plays one birth sound, while two births and two
    // deaths within a frame play nothing.
    if (count > lastUpdateParticleCount && !onBirthSoundsHooks.empty())
        KVTAudioHookExtensions::PlayNullCheck(Pick(onBirthSoundsHooks));
    else if (count < lastUpdateParticleCount && !onDeathSoundsHooks.empty())
        KVTAudioHookExtensions::PlayNullCheck(Pick(onDeathSoundsHooks));
    lastUpdateParticleCount = count;
}

}  // namespace KVT::Audio
