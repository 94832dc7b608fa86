/*
 * Drives a set of particle emitters as one, passing over objects that are gone, and reports from
 * its end-of-frame check when the last emitter has died.
 */
#include "ui/controls/effects/KVTEngineParticles.h"

#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Effects {

void KVTEngineParticles::DescribeFields(Engine::FieldTable<KVTEngineParticles>& t) {
    t.Field("managedParticleSystems", &KVTEngineParticles::managedParticleSystems);
}

void KVTEngineParticles::OnEndOfFrame() {
    bool alive = false;
    ForEachSystem([&](Engine::ParticleEmitter& p) { alive = alive || p.IsAlive(); });
    if (alive) {
        wasAlive = true;
        return;
    }
    if (!wasAlive) return;
    wasAlive = false;
    if (onParticlesEnded) {
        // The callback runs from a copy, so it may replace or clear onParticlesEnded while it
        // runs.
        const OnParticleSystemEnded callback = onParticlesEnded;
        callback();
    }
}

void KVTEngineParticles::PrewarmParticles() {
    ForEachSystem([](Engine::ParticleEmitter& p) { p.Simulate(0.0f); });
}

void KVTEngineParticles::StopParticles(bool withChildren, bool clear) {
    ForEachSystem([&](Engine::ParticleEmitter& p) { p.Stop(withChildren, clear); });
}

bool KVTEngineParticles::SetScale(float scale) {
    if (!(scale > 0.0f)) {
        Common::KVTLogger::LogErrorFormat(
            "KVTEngineParticles: scale {0} refused, it must be above 0", std::to_string(scale));
        return false;
    }
    if (scale == _lastScale) return true;
    // Multiplying by the ratio keeps each system's own proportions: from 2 to 3 the factor is 1.5,
    // so a local scale of 4 becomes 6.
    const float f = scale / _lastScale;
    ForEachSystem([f](Engine::ParticleEmitter& p) {
        auto& t = p.GetObject().GetTransform();
        const Engine::Vector3 l = t.LocalScale();
        t.SetLocalScale({l.x * f, l.y * f, l.z * f});
    });
    _lastScale = scale;
    return true;
}

}  // namespace KVT::Effects
