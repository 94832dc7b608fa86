#pragma once
// The celebration bursts of emotes drawn with the engine's particles: each
// burst the emote manager starts becomes a copy of one burst effect (from a
// pool), placed at its bubble, turned to fly toward the screen's centre and
// carrying the emote's picture; it goes back to the pool when the manager
// lets the burst expire or clears it.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace KVT::Effects {
class KVTEngineParticleQueue;
class KVTEngineParticles;
}  // namespace KVT::Effects

namespace TBX::Emotes {

class TBXEmoteManager;
class TBXEmoteSprites;

// The celebration bursts as drawn from their screen template: the burst
// effect the pool copies (an inactive object with a particle emitter, its
// sizes and speeds in style units) and the point, in viewport units, the
// bursts aim at.
class TBXEmoteParticleSystemElement : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXEmoteParticleSystemElement>& t);

    // The layouts the element serves (-1: any).
    std::vector<std::int32_t> layoutType;
    Engine::Handle<Engine::Object> emoteBurstTemplate;
    Engine::Vector2 particleSystemRotationFocusPoint{0.5f, 0.5f};
};

class TBXEmoteParticleSystemController : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "talk/TBXEmoteParticleSystemElement";

    TBXEmoteParticleSystemController();
    ~TBXEmoteParticleSystemController() override;

    // The burst effect under this object, drawn on this object's layer: the
    // screen template's (without it there are no bursts, logged);
    // `worldPerUnit` is the world length of one style unit.
    void Init(TBXEmoteManager& manager, float worldPerUnit, TBXEmoteSprites& sprites);
    // Follows the manager's bursts (each frame does it too).
    void Sync();
    void ClearAllParticleSystems();
    std::size_t ActiveBurstCount() const { return active_.size(); }
    // The effect of the burst at that place in start order (none beyond).
    KVT::Effects::KVTEngineParticles* ActiveBurst(std::size_t index) const;

protected:
    void OnFrame() override { Sync(); }

private:
    struct Active {
        Engine::Handle<KVT::Effects::KVTEngineParticles> particles;
        float expiresAt = 0.0f;
    };
    // The template's burst effect, scaled to the world (none without it).
    Engine::Object* BurstFromTemplate(float worldPerUnit);
    void Release(Active& active);
    float DrawingDepth() const;

    TBXEmoteManager* manager_ = nullptr;
    TBXEmoteSprites* sprites_ = nullptr;
    std::unique_ptr<KVT::Effects::KVTEngineParticleQueue> queue_;
    std::deque<Active> active_;
    float lastSeenExpiry_ = -1.0f;
};

}  // namespace TBX::Emotes
