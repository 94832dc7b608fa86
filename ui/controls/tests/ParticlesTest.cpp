// Particle effects scaled together; a scale of zero or below is refused.
#include <gtest/gtest.h>

#include "ui/controls/effects/KVTEngineParticles.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using KVT::Effects::KVTEngineParticles;

struct ParticleFixture : ControlsFixture {
    Engine::Object* effectObject = nullptr;
    KVTEngineParticles* effect = nullptr;
    ParticleFixture() {
        effectObject = &world.CreateObject("Effect");
        effect = &effectObject->Add<KVTEngineParticles>();
        Engine::Object& system = world.CreateObject("Sparks", *effectObject);
        auto& emitter = system.Add<Engine::ParticleEmitter>();
        auto& s = emitter.Settings();
        s.loop = false;
        s.duration = 0.1f;
        s.rate = 0;
        s.burst = 5;
        s.lifetime = 0.3f;
        s.playOnStart = false;
        effect->managedParticleSystems.push_back(&system);
    }
};

TEST(Particles, ScalesTogetherAndRefusesZeroAndBelow) {
    ParticleFixture fx;
    auto& t = fx.effect->managedParticleSystems[0]->GetTransform();
    EXPECT_TRUE(fx.effect->SetScale(2));
    EXPECT_TRUE(fx.effect->SetScale(4));
    EXPECT_FLOAT_EQ(t.LocalScale().x, 4.0f);
    for (float bad : {0.0f, -1.0f}) {
        EXPECT_FALSE(fx.effect->SetScale(bad));
        EXPECT_FLOAT_EQ(fx.effect->lastScale(), 4.0f);
    }
    EXPECT_TRUE(fx.log.Contains("refused"));
    EXPECT_TRUE(fx.effect->SetScale(1));
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace ControlsTest
