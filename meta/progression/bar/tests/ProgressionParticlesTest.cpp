// The XP particles: how many fly for an award, when the first lands, the
// spread of the landing sounds, and a run cancelled when its destination goes.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "meta/progression/bar/KVTProgressionParticles.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace {

using KVT::Progression::KVTProgressionParticles;

struct ParticlesFixture : ControlsTest::ControlsFixture {
    KVTProgressionParticles* particles = nullptr;
    Engine::Object* origin = nullptr;
    Engine::Object* coin = nullptr;
    std::vector<std::string> hooks;

    ParticlesFixture() : ControlsFixture(1280, 720) {
        Engine::Object& emitter = world.CreateObject("Emitter", *canvasObject);
        particles = &emitter.Add<KVTProgressionParticles>();
        Engine::Object& prefab = world.CreateObject("Particle", emitter);
        prefab.SetActive(false);
        particles->particlePrefab = &prefab;
        origin = &world.CreateObject("Origin", *canvasObject);
        origin->GetTransform().SetLocalPosition({0, -200, 0});
        coin = &world.CreateObject("Coin", *canvasObject);
        coin->GetTransform().SetLocalPosition({300, 300, 0});
        particles->destinationTransform = coin;
        particles->particleLifetime = 0.5f;
        particles->animationSpawnDuration = 1.0f;
        particles->experiencePointsPerParticle = 10.0f;
        particles->maxParticlesCount = 8;
        // A constant in place of chance makes every run repeat exactly.
        particles->random01 = [] { return 0.75f; };
        // The name is copied into a string because a view need not outlive the call.
        host.playAudioHook = [this](std::string_view h) { hooks.emplace_back(h); };
    }
    // Runs until the particles end; the time of the first landing.
    float Run(std::uint32_t xp, bool& done) {
        // Stays -1 if nothing ever lands, which no expected time matches.
        float firstHit = -1, t = 0;
        particles->StartUp(
            {Engine::Handle<Engine::Object>(origin)}, xp, [&] { firstHit = t; },
            [&] { done = true; });
        // Up to 400 steps of 0.01 give 4 seconds, well over the 1.5 that the latest launch and its
        // flight need.
        for (int i = 0; i < 400 && particles->IsAlive(); ++i) {
            t += 0.01f;
            particles->ParticleUpdate(0.01f);
        }
        return firstHit;
    }
};

TEST(ProgressionParticles, TheCountFollowsTheXpWithinItsBounds) {
    ParticlesFixture fx;
    auto& p = *fx.particles;
    EXPECT_EQ(p.ParticlesToLaunch(35), 4);   // 3.5 rounds half to even
    EXPECT_EQ(p.ParticlesToLaunch(45), 4);   // 4.5 too
    EXPECT_EQ(p.ParticlesToLaunch(500), 8);  // at most the maximum
    EXPECT_EQ(p.ParticlesToLaunch(0), 1);    // at least the minimum
    p.setMinParticlesCount(1);
    EXPECT_EQ(p.minParticlesCount(), 1);
    p.setMinParticlesCount(3);
    EXPECT_EQ(p.ParticlesToLaunch(0), 3);
    // With no XP per particle even 1 XP launches the maximum of 8.
    p.experiencePointsPerParticle = 0.0f;
    EXPECT_EQ(p.ParticlesToLaunch(1), 8);
}

TEST(ProgressionParticles, SeveralParticlesLandFromTheFirstLifetimeAndSpreadSevenSounds) {
    ParticlesFixture fx;
    bool done = false;
    const float firstHit = fx.Run(800, done);
    EXPECT_TRUE(done);
    // The first of several particles leaves at once, so it lands after one flight of 0.5 seconds.
    EXPECT_NEAR(firstHit, 0.5f, 0.02f);
    // 8 particles, at most 7 sounds spread over the landings.
    const auto sounds = std::count(fx.hooks.begin(), fx.hooks.end(), "progressionBarXpAdded");
    EXPECT_EQ(sounds, 7);
    EXPECT_TRUE(fx.particles->ActiveParticles().empty());
    // More than the 8 launched, so the pool also holds particles this run never used.
    EXPECT_GE(fx.particles->PooledCount(), 10) << "every particle went back to the pool";
}

TEST(ProgressionParticles, ALoneParticleLeavesOnlyAfterTheSpawnDuration) {
    ParticlesFixture fx;
    bool done = false;
    const float firstHit = fx.Run(0, done);
    EXPECT_TRUE(done);
    // A single particle waits out the 1 second of spawning and then flies for 0.5.
    EXPECT_NEAR(firstHit, 1.5f, 0.02f);
}

TEST(ProgressionParticles, AVanishedDestinationCancelsTheRunBeforeAnyLanding) {
    ParticlesFixture fx;
    bool done = false, hit = false;
    fx.particles->StartUp(
        {Engine::Handle<Engine::Object>(fx.origin)}, 100, [&] { hit = true; },
        [&] { done = true; });
    // At 0.1 seconds, with a flight of 0.5, particles are in the air but none has landed. The next
    // update finds the coin gone and ends the run through the final callback alone.
    fx.particles->ParticleUpdate(0.1f);
    fx.world.DestroyNow(*fx.coin);
    fx.particles->ParticleUpdate(0.1f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(fx.particles->IsAlive());
}

TEST(ProgressionParticles, AParticleBowsSidewaysOfItsPath) {
    ParticlesFixture fx;
    bool done = false;
    // 20 XP make two particles; after 0.1 seconds only the first has left. The landing callback
    // may be empty.
    fx.particles->StartUp({Engine::Handle<Engine::Object>(fx.origin)}, 20, {},
                          [&] { done = true; });
    fx.particles->ParticleUpdate(0.1f);
    ASSERT_EQ(fx.particles->ActiveParticles().size(), 1u);
    // Path (0,-200) to (300,300), halfway along: off the straight line.
    const Engine::Vector3 at =
        fx.particles->ActiveParticles()[0].positionCurve.GetPointAlongCurve(0.5f);
    // The cross product of the path (300, 500) with the point's offset from the start. It is 0 on
    // the straight line, as at its middle (150, 50): 300 * 250 - 500 * 150. The path is about 583
    // long, so 1000 means roughly 1.7 units aside.
    const float cross = 300 * (at.y + 200) - 500 * at.x;
    EXPECT_GT(std::abs(cross), 1000.0f);
}

}  // namespace
