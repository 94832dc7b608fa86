#pragma once
// A burst of suit particles from an engine particle system, with a glow
// behind it that grows and decays, and particle colours that follow the suit
// and the dark-mode card face.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/base/data/KVTCardTypes.h"

namespace Engine {
class Mesh;
class MeshFilter;
class ParticleEmitter;
}  // namespace Engine

namespace KVT::Common {

class KVTSuitParticleSystem : public Engine::Component {
public:
    static constexpr Engine::Color RED_FADE_COLOR{1, 0, 0, 0.5f};
    static constexpr Engine::Color BLACK_FADE_COLOR{0.3f, 0.3f, 0.3f, 0.5f};
    static constexpr Engine::Color GOLD_FADE_COLOR{0.9f, 0.6f, 0.2f, 0.5f};
    static constexpr Engine::Color BLUE_FADE_COLOR{0.65f, 0.8f, 1, 0.5f};

    void Clear();
    // Only a change of more than 0.1.
    void SetScale(float scale, float glowZ);
    void Emit();
    void Emit(int count);
    void DoUpdate(float gameStep, float realStep);
    void SetBackgroundGlowPercent(float percent);
    bool BlockFrameRateLimiter() const;
    // Gold and blue on the dark-mode face, red and grey otherwise.
    void SetParticleColor(Card::KVTCardSuit suit, bool darkModeFaceInUse);

    Engine::Handle<Engine::MeshFilter> bgGlowMesh;
    // The particle system: the first on this object or below it.
    Engine::ParticleEmitter* suitParticles() const;
    int particleEmitCountMin = 3;
    int particleEmitCountMax = 5;
    Engine::Color bgFinalGlowColor = Engine::Color::White();
    float bgGrowVal = 2.0f;
    float bgDecayVal = -1.0f;

    bool isBgGrowing = false;
    Engine::Color bgStartColor;
    float bgPercent = 0;
    float lastScale = 0;
    bool blockingFrameRateLimiter = false;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Engine::Mesh> bgMesh;
    std::vector<Engine::Color> bgColors;
};

}  // namespace KVT::Common
