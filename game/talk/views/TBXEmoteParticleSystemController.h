#pragma once
// The celebration bursts of emotes drawn with the engine's particles: each
// burst the emote manager starts becomes a copy of one burst effect (from a
// pool), placed at its bubble, turned to fly toward the screen's centre and
// carrying the emote's picture; it goes back to the pool when the manager
// lets the burst expire or clears it.
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace KVT::Effects {
class KVTEngineParticleQueue;
class KVTEngineParticles;
}  // namespace KVT::Effects

namespace TBX::Emotes {

class TBXEmoteManager;
class TBXEmoteSprites;
struct TBXTalkViewStyle;

class TBXEmoteParticleSystemController : public Engine::Component {
public:
    TBXEmoteParticleSystemController();
    ~TBXEmoteParticleSystemController() override;

    // The burst effect under this object, drawn on this object's layer;
    // `worldPerUnit` is the world length of one style unit.
    void Init(TBXEmoteManager& manager, const TBXTalkViewStyle& style, float worldPerUnit,
              TBXEmoteSprites& sprites);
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
    void Release(Active& active);
    float DrawingDepth() const;

    TBXEmoteManager* manager_ = nullptr;
    TBXEmoteSprites* sprites_ = nullptr;
    std::unique_ptr<KVT::Effects::KVTEngineParticleQueue> queue_;
    std::deque<Active> active_;
    float lastSeenExpiry_ = -1.0f;
};

}  // namespace TBX::Emotes
