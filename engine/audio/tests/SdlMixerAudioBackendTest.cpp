#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/tests/ScopedEnv.h"
#include "engine/audio/tests/TestWav.h"

using Engine::Audio::kNoClip;
using Engine::Audio::kNoVoice;
using Engine::Audio::SdlMixerAudioBackend;
namespace fs = std::filesystem;

using Engine::Audio::Testing::ScopedEnv;

TEST(SdlMixerAudioBackend, OpeningWithoutADeviceFailsWithAReason) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    std::string error;
    auto backend = SdlMixerAudioBackend::Open(error);
    EXPECT_EQ(backend, nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(SdlMixerAudioBackend, PlaysAGeneratedWavOnTheDummyDriver) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const fs::path wav =
        fs::temp_directory_path() / ("tone_" + std::to_string(::getpid()) + ".wav");
    Engine::Audio::Testing::WriteToneWav(wav.string(), 0.25);

    std::string error;
    auto backend = SdlMixerAudioBackend::Open(error);
    ASSERT_NE(backend, nullptr) << error;
    std::string second;
    EXPECT_EQ(SdlMixerAudioBackend::Open(second), nullptr);  // one mixer per process
    EXPECT_FALSE(second.empty());

    EXPECT_EQ(backend->LoadClip((wav.string() + ".absent")), kNoClip);
    const auto clip = backend->LoadClip(wav.string());
    ASSERT_NE(clip, kNoClip);
    EXPECT_NEAR(backend->ClipSeconds(clip), 0.25, 0.01);

    const auto looping = backend->Play(clip, -1, 0.5f);
    ASSERT_NE(looping, kNoVoice);
    EXPECT_TRUE(backend->IsPlaying(looping));
    backend->Stop(looping);
    EXPECT_FALSE(backend->IsPlaying(looping));

    // Once played out, the voice is over; a new voice on the same channel is a new id.
    const auto once = backend->Play(clip, 1, 1.0f);
    ASSERT_NE(once, kNoVoice);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->IsPlaying(once) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(backend->IsPlaying(once));
    const auto again = backend->Play(clip, 1, 1.0f);
    EXPECT_NE(again, once);
    EXPECT_TRUE(backend->IsPlaying(again));
    EXPECT_FALSE(backend->IsPlaying(once));

    backend->UnloadClip(clip);
    EXPECT_FALSE(backend->IsPlaying(again));
    EXPECT_EQ(backend->Play(clip, 1, 1.0f), kNoVoice);
    backend.reset();
    fs::remove(wav);

    // Closed again: it can be opened anew.
    EXPECT_NE(SdlMixerAudioBackend::Open(error), nullptr) << error;
}
