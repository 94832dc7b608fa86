#pragma once
// The particle systems of one effect, prewarmed, stopped and scaled
// together, with a notice once all of them have ended after a burst. A scale
// of zero or below is refused: the next change divides by the last scale.
//
// Data fields: "managedParticleSystems" (ids of objects with particle
// emitters).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/render/ParticleEmitter.h"

namespace KVT::Effects {

class KVTEngineParticles : public Engine::Component {
public:
    using OnParticleSystemEnded = std::function<void()>;
    static void DescribeFields(Engine::FieldTable<KVTEngineParticles>& t);

    void PrewarmParticles();
    void StopParticles(bool withChildren, bool clear);
    // False (logged) for a scale of zero or below.
    bool SetScale(float scale);
    void SetOnParticlesEndedCallback(OnParticleSystemEnded callback) {
        onParticlesEnded = std::move(callback);
    }
    float lastScale() const { return _lastScale; }

    // The objects of the systems (a handle to the emitter's object, which the
    // emitter is found on).
    std::vector<Engine::Handle<Engine::Object>> managedParticleSystems;
    OnParticleSystemEnded onParticlesEnded;

protected:
    void OnEndOfFrame() override;

private:
    template <typename Fn>
    void ForEachSystem(Fn&& fn) {
        for (auto& s : managedParticleSystems)
            if (auto* o = s.Get())
                if (auto* p = o->Find<Engine::ParticleEmitter>()) fn(*p);
    }
    float _lastScale = 1.0f;
    bool wasAlive = false;
};

}  // namespace KVT::Effects
