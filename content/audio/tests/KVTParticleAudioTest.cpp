/*
 * Checks that a particle component plays one birth sound when particles appear and one death sound
 * when they vanish, however many change in a frame. A silent backend records what would have been
 * played, and the test steps the world frame by frame and reads that growing list.
 */
#include "content/audio/KVTParticleAudio.h"

#include <gtest/gtest.h>

#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace KVT::Audio {
namespace {

TEST(ParticleAudio, OneSoundPerFrameForBirthsOrDeaths) {
    auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
    // The manager takes ownership of the backend, so this raw pointer is valid only while the
    // manager lives.
    auto* backend = silent.get();
    Rummy::Audio::RummyAudioManager manager(std::move(silent),
                                            std::make_unique<Rummy::Audio::RummyAudioHooks>());
    const std::string sfx = std::string(RUMMY_SOURCE_DIR) + "/assets/audio/sfx/";
    KVTAudioHook birth(std::make_shared<KVTAudioClip>(sfx + "sparkle_1.wav"), true);
    KVTAudioHook death(std::make_shared<KVTAudioClip>(sfx + "pop_1.wav"), true);

    Engine::WorldSettings settings;
    settings.filesFolder = ::testing::TempDir() + "particle_audio_files";
    settings.randomSeed = 3;
    Engine::World world{settings};
    Engine::Object& sparks = world.CreateObject("sparks");
    auto& emitter = sparks.Add<Engine::ParticleEmitter>();
    auto& audio = sparks.Add<KVTParticleAudio>();
    // The component holds plain pointers to the hooks; they are declared before the world and so
    // outlive it.
    audio.onBirthSoundsHooks = {&birth};
    audio.onDeathSoundsHooks = {&death};
    world.RunFrame(0.01);
    emitter.Emit(5);
    world.RunFrame(0.01);
    ASSERT_EQ(backend->Played().size(), 1u);
    EXPECT_EQ(backend->Played()[0].path, sfx + "sparkle_1.wav");
    world.RunFrame(0.01);
    EXPECT_EQ(backend->Played().size(), 1u) << "no change, no sound";
    // Removing all five particles at once adds a single entry, taking the total from 1 to 2.
    emitter.Clear();
    world.RunFrame(0.01);
    ASSERT_EQ(backend->Played().size(), 2u);
    EXPECT_EQ(backend->Played()[1].path, sfx + "pop_1.wav");
}

}  // namespace
}  // namespace KVT::Audio
