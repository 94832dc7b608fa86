#include "engine/audio/BackgroundOpenedAudioBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/tests/ScopedEnv.h"
#include "engine/audio/tests/TestWav.h"

using Engine::Audio::AudioBackend;
using Engine::Audio::BackgroundOpenedAudioBackend;
using Engine::Audio::kNoClip;
using Engine::Audio::kNoVoice;
using Engine::Audio::SilentAudioBackend;
namespace fs = std::filesystem;

namespace {

// A device that opens only once the test lets it (a guard ends the wait of
// a broken backend that would open it before the test could), and says
// when it is closed.
class GatedDevice {
public:
    BackgroundOpenedAudioBackend::Opener Opener() {
        return [this](std::string&) -> std::unique_ptr<AudioBackend> {
            openedOn = std::this_thread::get_id();
            gate_.wait_for(std::chrono::seconds(60));
            auto device = std::make_unique<Recorder>(closed);
            opened = device.get();
            return device;
        };
    }
    void Open() { release_.set_value(); }

    struct Recorder : SilentAudioBackend {
        explicit Recorder(bool& closed) : closed_(closed) {}
        ~Recorder() override { closed_ = true; }
        bool& closed_;
    };
    Recorder* opened = nullptr;
    bool closed = false;
    std::thread::id openedOn;

private:
    std::promise<void> release_;
    std::shared_future<void> gate_ = release_.get_future().share();
};

BackgroundOpenedAudioBackend::Fallback NoFallback() {
    return [] { return std::unique_ptr<AudioBackend>(); };
}

class BackgroundOpenedAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        wav_ =
            fs::temp_directory_path() / ("background_tone_" + std::to_string(::getpid()) + ".wav");
        Engine::Audio::Testing::WriteToneWav(wav_.string(), 0.25);
    }
    void TearDown() override { fs::remove(wav_); }
    fs::path wav_;
};

}  // namespace

// The window's frames go on while the device opens; a sound asked for then
// waits for it and plays on it.
TEST_F(BackgroundOpenedAudioBackendTest, ASoundAskedForWhileTheDeviceOpensPlaysOnIt) {
    GatedDevice device;
    std::vector<BackgroundOpenedAudioBackend::Outcome> told;
    BackgroundOpenedAudioBackend backend(device.Opener(), NoFallback(),
                                         [&](const auto& outcome) { told.push_back(outcome); });
    // Nothing has waited for the device so far.
    backend.Update(0.1);
    EXPECT_FALSE(backend.IsSettled());
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(backend.Play(1, 1, 1.0f), kNoVoice);

    std::thread opens([&] { device.Open(); });
    const auto clip = backend.LoadClip(wav_.string());
    opens.join();
    EXPECT_NE(device.openedOn, std::this_thread::get_id());
    ASSERT_NE(clip, kNoClip);
    EXPECT_DOUBLE_EQ(backend.ClipSeconds(clip), SilentAudioBackend::kDefaultClipSeconds);
    const auto voice = backend.Play(clip, 2, 0.5f);
    ASSERT_NE(voice, kNoVoice);
    EXPECT_TRUE(backend.IsPlaying(voice));
    ASSERT_NE(device.opened, nullptr);
    ASSERT_EQ(device.opened->Played().size(), 1u);
    EXPECT_EQ(device.opened->Played()[0].path, wav_.string());
    EXPECT_EQ(device.opened->Played()[0].repetitions, 2);
    backend.Update(0.1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].opened);
    EXPECT_TRUE(told[0].error.empty());
}

// Once opened, the next update takes the device without any sound asked for.
TEST_F(BackgroundOpenedAudioBackendTest, AnUpdateTakesTheOpenedDeviceWithoutWaiting) {
    GatedDevice device;
    int told = 0;
    BackgroundOpenedAudioBackend backend(device.Opener(), NoFallback(),
                                         [&](const auto&) { ++told; });
    device.Open();
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!backend.IsSettled() && std::chrono::steady_clock::now() < guard) {
        backend.Update(0.0);
        std::this_thread::yield();
    }
    EXPECT_TRUE(backend.IsSettled());
    EXPECT_EQ(told, 1);
    // The update's time reaches the device once it is in use.
    backend.Update(0.25);
    EXPECT_DOUBLE_EQ(device.opened->Now(), 0.25);
}

// A device that fails to open, by its reason or by throwing, leaves the game
// running on the silent fallback, and the reason is told once.
TEST_F(BackgroundOpenedAudioBackendTest, AFailedOpeningLeavesTheFallbackAndSaysWhy) {
    struct Case {
        const char* name;
        BackgroundOpenedAudioBackend::Opener open;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"no device",
         [](std::string& error) -> std::unique_ptr<AudioBackend> {
             error = "no audio device: none here";
             return nullptr;
         },
         "no audio device: none here"},
        {"throws",
         [](std::string&) -> std::unique_ptr<AudioBackend> {
             throw std::runtime_error("the driver broke");
         },
         "the driver broke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SilentAudioBackend* fallback = nullptr;
        std::vector<BackgroundOpenedAudioBackend::Outcome> told;
        BackgroundOpenedAudioBackend backend(
            c.open,
            [&] {
                auto silent = std::make_unique<SilentAudioBackend>();
                fallback = silent.get();
                return silent;
            },
            [&](const auto& outcome) { told.push_back(outcome); });
        const auto clip = backend.LoadClip(wav_.string());
        ASSERT_NE(fallback, nullptr);
        ASSERT_NE(clip, kNoClip);
        EXPECT_NE(backend.Play(clip, 1, 1.0f), kNoVoice);
        EXPECT_EQ(fallback->Played().size(), 1u);
        backend.LoadClip(wav_.string());
        backend.Update(0.1);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_FALSE(told[0].opened);
        EXPECT_EQ(told[0].error, c.reason);
    }
}

// A backend dropped while its device still opens waits for the opening and
// closes the device, so nothing of it outlives the sound's owner.
TEST_F(BackgroundOpenedAudioBackendTest, DroppedWhileOpeningItClosesTheDevice) {
    GatedDevice device;
    std::thread opens;
    {
        BackgroundOpenedAudioBackend backend(device.Opener(), NoFallback());
        opens = std::thread([&] { device.Open(); });
    }
    opens.join();
    EXPECT_TRUE(device.closed);
}

// The mixer opens on the backend's thread (the dummy driver) and plays there.
TEST_F(BackgroundOpenedAudioBackendTest, TheMixerOpensOnItsThreadAndPlays) {
    const Engine::Audio::Testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    BackgroundOpenedAudioBackend backend(
        [](std::string& error) -> std::unique_ptr<AudioBackend> {
            return Engine::Audio::SdlMixerAudioBackend::Open(error);
        },
        NoFallback(), [](const auto& outcome) { EXPECT_TRUE(outcome.opened) << outcome.error; });
    const auto clip = backend.LoadClip(wav_.string());
    ASSERT_NE(clip, kNoClip);
    EXPECT_NEAR(backend.ClipSeconds(clip), 0.25, 0.01);
    const auto voice = backend.Play(clip, -1, 0.5f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
}
