/*
 * Checks the mixer backend without sound hardware, by choosing SDL's audio driver through an
 * environment variable: an unknown name to make opening fail, "dummy" to play into nothing and
 * "disk" to capture the mix in a file. The variable has to be set before Open and stay in scope
 * while the backend is used. Tones are generated into the temp folder under names with the process
 * id, so parallel runs do not collide. Playback takes real time, so the tests poll for its end.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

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

    // A looping voice does not run out by itself, so the check after Stop shows that Stop ended
    // it.
    const auto looping = backend->Play(clip, -1, 0.5f);
    ASSERT_NE(looping, kNoVoice);
    EXPECT_TRUE(backend->IsPlaying(looping));
    backend->Stop(looping);
    EXPECT_FALSE(backend->IsPlaying(looping));

    // Once played out, the voice is over; a new voice on the same channel is a new id.
    const auto once = backend->Play(clip, 1, 1.0f);
    ASSERT_NE(once, kNoVoice);
    // The tone lasts 0.25 s; the 5 s limit makes a voice that does not end fail the test instead
    // of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->IsPlaying(once) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(backend->IsPlaying(once));
    const auto again = backend->Play(clip, 1, 1.0f);
    EXPECT_NE(again, once);
    EXPECT_TRUE(backend->IsPlaying(again));
    // An IsPlaying that looked only at the channel would report the old voice as alive again here.
    EXPECT_FALSE(backend->IsPlaying(once));

    // The clip has only just started again, so this checks that unloading cuts off a voice still
    // playing and that the old clip id is refused afterwards.
    backend->UnloadClip(clip);
    EXPECT_FALSE(backend->IsPlaying(again));
    EXPECT_EQ(backend->Play(clip, 1, 1.0f), kNoVoice);
    // Closes the mixer before its file is removed; with one mixer per process, the Open below
    // could not succeed otherwise.
    backend.reset();
    fs::remove(wav);

    // Closed again: it can be opened anew.
    EXPECT_NE(SdlMixerAudioBackend::Open(error), nullptr) << error;
}

// Four loud sounds started at once (as the deal starts its sounds): their sum
// is four times what one reaches, and the mixed output, written by SDL's
// disk driver, stays under full scale while one sound alone keeps its level.
TEST(SdlMixerAudioBackend, LoudSoundsTogetherStayUnderFullScaleInTheMixedOutput) {
    const fs::path folder = fs::temp_directory_path() / ("mix_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path wav = folder / "loud.wav", raw = folder / "mixed.raw";
    // A tone at 80% of full scale, as loud as the game's sounds peak.
    Engine::Audio::Testing::WriteToneWav(wav.string(), 0.3, 22050, 26214.0);
    // Plays the tone on the given number of voices through a mixer of its own and returns the
    // largest absolute sample written, or -1 when the mixer does not open.
    const auto peak = [&](int voices) {
        // Output left from the previous call must not be measured again.
        fs::remove(raw);
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", raw.c_str());
        std::string error;
        auto backend = SdlMixerAudioBackend::Open(error);
        EXPECT_NE(backend, nullptr) << error;
        if (!backend) return -1;
        const auto clip = backend->LoadClip(wav.string());
        EXPECT_NE(clip, kNoClip);
        std::vector<Engine::Audio::VoiceId> played;
        for (int v = 0; v < voices; ++v) played.push_back(backend->Play(clip, 1, 1.0f));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The voices start together on the same clip, so waiting for the last one covers them all.
        while (backend->IsPlaying(played.back()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The device is closed before the file is read, so that the output is complete.
        backend.reset();
        std::ifstream in(raw, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        int loudest = 0;
        // Samples are read as signed 16-bit values in machine byte order; an odd byte at the end
        // is left out.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[i], 2);
            // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    };
    const int one = peak(1), four = peak(4);
    fs::remove_all(folder);
    // One tone peaks near 26214, so 24000 allows a loss of about 8%. Four added plainly would
    // reach 104856, and a clipped sum would sit at 32767, which the strict comparison rejects.
    EXPECT_GT(one, 24000) << "one sound lost its level";
    EXPECT_LT(four, 32767) << "four sounds together clip";
    EXPECT_GT(four, one) << "four sounds are no louder than one";
}
