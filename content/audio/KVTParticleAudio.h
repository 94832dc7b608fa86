#pragma once
// Plays a sound when the particle system beside it gains particles (a birth)
// or loses some (a death): at most one sound a frame, picked at random from
// the hooks of that kind.
#include <string>
#include <vector>

#include "content/audio/KVTAudioHook.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/render/ParticleEmitter.h"

namespace KVT::Audio {

class KVTParticleAudio : public Engine::Component {
public:
    // Data fields: "onBirthSounds" and "onDeathSounds", hook names of the
    // current sound hooks, looked up at start when no hooks are set in code.
    static void DescribeFields(Engine::FieldTable<KVTParticleAudio>& t);

    Engine::ParticleEmitter* targetParticleSystem = nullptr;
    std::vector<KVTAudioHook*> onBirthSoundsHooks;
    std::vector<KVTAudioHook*> onDeathSoundsHooks;
    std::vector<std::string> onBirthSounds;
    std::vector<std::string> onDeathSounds;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    KVTAudioHook* Pick(const std::vector<KVTAudioHook*>& hooks);
    int lastUpdateParticleCount = 0;
};

}  // namespace KVT::Audio
