#include "content/audio/KVTParticleAudio.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace KVT::Audio {

void KVTParticleAudio::OnStart() {
    if (targetParticleSystem == nullptr)
        targetParticleSystem = GetObject().Find<Engine::ParticleEmitter>();
}

KVTAudioHook* KVTParticleAudio::Pick(const std::vector<KVTAudioHook*>& hooks) {
    return hooks[static_cast<std::size_t>(
        GetWorld().Random().Next(static_cast<std::int32_t>(hooks.size())))];
}

void KVTParticleAudio::OnFrame() {
    if (targetParticleSystem == nullptr) return;
    const int count = targetParticleSystem->ParticleCount();
    if (count > lastUpdateParticleCount && !onBirthSoundsHooks.empty())
        KVTAudioHookExtensions::PlayNullCheck(Pick(onBirthSoundsHooks));
    else if (count < lastUpdateParticleCount && !onDeathSoundsHooks.empty())
        KVTAudioHookExtensions::PlayNullCheck(Pick(onDeathSoundsHooks));
    lastUpdateParticleCount = count;
}

}  // namespace KVT::Audio
