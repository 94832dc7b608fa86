#pragma once
// The bursts a node's unlock clip can set off: every effect at once. No code
// of the map calls it; a clip of the node's template can.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"

namespace KVT::SagaMap {

struct KVTSagaMapNodeUnlockAnimation {
    std::vector<Engine::Handle<Engine::ParticleEmitter>> burstParticles;
    void PlayParticleBurst() const {
        for (const auto& effect : burstParticles)
            if (auto* e = effect.Get()) e->Play();
    }
};

}  // namespace KVT::SagaMap
