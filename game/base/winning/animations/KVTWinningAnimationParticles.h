#pragma once
// No cards at all: a particle-system template from the resources plays over
// the table, and the animation ends when its particles have died out or
// after the definition's duration. A cancel that is not immediate stops the
// emission and lets the living particles finish within the cancel duration.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

namespace Engine {
class Object;
class ObjectTemplate;
class ParticleEmitter;
}  // namespace Engine

namespace KVT::Common {

class KVTWinningAnimationParticles : public KVTWinningAnimationBase {
public:
    KVTWinningAnimationParticles(float duration, float cancelDuration, std::string templatePath,
                                 bool ignoreAnimationDelay, KVTDeck* deck,
                                 Engine::Rect playfieldRect, Engine::Rect screenRect,
                                 Engine::Rect cardRect);
    ~KVTWinningAnimationParticles() override;

    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void Cleanup(bool performCallback) override;
    void DoUpdate(KVTTimeVals timeVals) override;
    float GetDuration() const override { return estimatedDuration; }
    float GetCancelDuration() const override { return estimatedCancelDuration; }

    float estimatedDuration = 0.0f, estimatedCancelDuration = 0.0f;
    bool hasTemplate() const { return static_cast<bool>(prefabParticleSystem_); }
    Engine::Object* instantiatedParticles() const;

private:
    std::string templatePath_;
    std::shared_ptr<Engine::ObjectTemplate> prefabParticleSystem_;
    Engine::Handle<Engine::Object> instance_;
    Engine::Handle<Engine::ParticleEmitter> particleSystemToCheck_;
    KVTWinningAnimationCountdown cancelTimer_;
};

}  // namespace KVT::Common
