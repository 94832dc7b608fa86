/*
 * Drives the suit effects in small worlds and checks them by their counters, colours and glow
 * strength instead of by pictures. The cloud is run through real frames, so its quads live, expire
 * and return to a pool; the particle system gets its time steps by hand, which makes growth and
 * decay exact to calculate.
 */
#include <gtest/gtest.h>

#include "content/cards/KVTSuitParticleCloud.h"
#include "content/cards/KVTSuitParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"

using namespace KVT::Common;
using Suit = KVT::Card::KVTCardSuit;

TEST(SuitParticleCloud, CountsPerEdgeFollowTheScaleAndQuadsGoBackToThePool) {
    Engine::World world;
    // Done before any object is created, so that the render components are known to the world.
    Engine::RegisterRenderTypes(world);
    auto& cloud = world.CreateObject("cloud").Add<KVTSuitParticleCloud>();
    EXPECT_EQ(cloud.EmitSuitParticleCloud(Suit::Hearts, {1, 1.5f}, 1, 1), 16);
    EXPECT_EQ(cloud.ActiveGlows(), 1);
    // 200 frames at 60 a second are about 3.3 seconds, long enough for the particles and the glow
    // to end.
    for (int i = 0; i < 200; ++i) world.RunFrame(1.0 / 60);
    EXPECT_EQ(cloud.ActiveParticles(), 0);
    EXPECT_EQ(cloud.ActiveGlows(), 0);
    // 16 particles and the glow: the glow's quad comes from the same pool.
    EXPECT_EQ(cloud.PooledQuads(), 17);
    // Scale 2: 5 on top and bottom, 8 or 9 on each side.
    const int n = cloud.EmitSuitParticleCloud(Suit::Spades, {1, 1.5f}, 1, 2);
    // 5 + 5 + 8 + 8 is 26 and 5 + 5 + 9 + 9 is 28. Both need more quads than the 17 waiting, so
    // the pool is drained.
    EXPECT_GE(n, 26);
    EXPECT_LE(n, 28);
    EXPECT_EQ(cloud.PooledQuads(), 0);
    EXPECT_EQ(KVTSuitParticleCloud::GetColorForSuit(Suit::Diamonds),
              KVTSuitParticleCloud::RED_GLOW_COLOR);
    EXPECT_EQ(KVTSuitParticleCloud::GetColorForSuit(Suit::Clubs),
              KVTSuitParticleCloud::BLACK_GLOW_COLOR);
}

TEST(SuitParticleSystem, GlowGrowsDecaysAndColoursFollowTheSuit) {
    Engine::World world;
    Engine::RegisterRenderTypes(world);
    Engine::Object& o = world.CreateObject("burst");
    auto& emitter = o.Add<Engine::ParticleEmitter>();
    Engine::Object& glowObject = world.CreateObject("glow", o);
    auto& glow = glowObject.Add<Engine::MeshFilter>();
    glow.SetQuad({1, 1});
    auto& system = o.Add<KVTSuitParticleSystem>();
    // Given before the first frame, in which the system starts.
    system.bgGlowMesh = &glow;
    system.bgFinalGlowColor = Engine::Color(1, 1, 0, 0.8f);
    world.RunFrame(1.0 / 60);  // start

    system.SetScale(2, 3);
    EXPECT_EQ(system.lastScale, 2);
    // A change as small as 0.1 is ignored and the last scale stays.
    system.SetScale(2.1f, 3);
    EXPECT_EQ(system.lastScale, 2);

    system.Emit(4);
    EXPECT_TRUE(system.blockingFrameRateLimiter);
    system.DoUpdate(0.3f, 0.3f);
    // The glow grows by 2 a second: 0.3 seconds give 0.6. The alpha is that share of the final
    // colour's 0.8, so 0.48.
    EXPECT_FLOAT_EQ(system.bgPercent, 0.6f);
    EXPECT_FLOAT_EQ(glow.SharedMesh()->Colors()[0].a, 0.48f);
    system.DoUpdate(0.3f, 0.3f);
    EXPECT_FALSE(system.isBgGrowing);  // past 1
    system.DoUpdate(0.5f, 0.5f);
    // The step before ended at 1.2, which is not cut back to 1. Decay runs at 1 a second, so half
    // a second leaves 0.7.
    EXPECT_FLOAT_EQ(system.bgPercent, 0.7f);

    // The emitter was not assigned; the system found it on its own object.
    ASSERT_EQ(system.suitParticles(), &emitter);
    // With the flag set, gold wins over the colour of the suit.
    system.SetParticleColor(Suit::Hearts, true);
    EXPECT_EQ(emitter.Settings().startColor, KVTSuitParticleSystem::GOLD_FADE_COLOR);
    system.SetParticleColor(Suit::Spades, false);
    EXPECT_EQ(emitter.Settings().startColor, KVTSuitParticleSystem::BLACK_FADE_COLOR);
    system.Clear();
    EXPECT_FALSE(system.blockingFrameRateLimiter);
    EXPECT_EQ(system.bgPercent, 0);
}
