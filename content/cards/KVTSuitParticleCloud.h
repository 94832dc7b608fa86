#pragma once
// A cloud of suit icons bursting out of the four edges of a rectangle along
// curved paths, fading as they go, with a glow behind the rectangle that
// fades in and out. Quads come from pools and go back when their fade ends;
// the component advances them each frame.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/data/KVTCardTypes.h"

namespace Engine {
class Material;
class Object;
}  // namespace Engine

namespace KVT::Common {

class KVTSuitParticleCloud : public Engine::Component {
public:
    enum class ParticleCloudSides : int { Top = 0, Right = 1, Bottom = 2, Left = 3, Total = 4 };
    static constexpr Engine::Color RED_GLOW_COLOR{1, 0, 0, 0.9f};
    static constexpr Engine::Color BLACK_GLOW_COLOR{0, 0, 0, 0.9f};

    // Spades, diamonds, clubs, hearts.
    std::array<std::shared_ptr<Engine::Material>, 4> suitMaterials;
    std::shared_ptr<Engine::Material> glowMaterial;
    Engine::Vector2 glowScale{1, 1};

    // Returns the number of suit particles emitted.
    int EmitSuitParticleCloud(Card::KVTCardSuit suit, Engine::Vector2 boxSize, float speedScale,
                              float scale);
    static Engine::Color GetColorForSuit(Card::KVTCardSuit suit);
    std::shared_ptr<Engine::Material> GetMaterialForSuit(Card::KVTCardSuit suit) const;
    static float AdjustRatio(float increaseRatio, float initialRatio, float byScale) {
        return (increaseRatio - initialRatio) * byScale + initialRatio;
    }
    int ActiveParticles() const { return static_cast<int>(particles_.size()); }
    int ActiveGlows() const { return static_cast<int>(glows_.size()); }
    int PooledQuads() const { return static_cast<int>(pool_.size()); }

protected:
    void OnFrame() override;

private:
    struct Particle {
        KVTMeshComponents quad;
        Engine::Handle<Engine::Object> object;
        Engine::Vector3 start, control, end;
        float duration = 1, elapsed = 0;
    };
    struct Glow {
        KVTMeshComponents quad;
        Engine::Handle<Engine::Object> object;
        Engine::Color colour;
        float fade = 1, elapsed = 0;
    };
    std::pair<Engine::Handle<Engine::Object>, KVTMeshComponents> Fetch();
    void Return(Engine::Handle<Engine::Object> object, KVTMeshComponents quad);
    float Random(float a, float b);
    static void SetColour(const KVTMeshComponents& quad, Engine::Color colour);

    std::vector<Particle> particles_;
    std::vector<Glow> glows_;
    std::vector<std::pair<Engine::Handle<Engine::Object>, KVTMeshComponents>> pool_;
};

}  // namespace KVT::Common
