// The video path end to end on the clip encoded at build time: the decoder's
// pictures, sizes, times and end; the player's preparing, playing, looping
// and stopping in a world's frames; and files that cannot be played.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Video::VideoDecoder;
using Engine::Video::VideoFrame;
using Engine::Video::VideoPlayer;

// The clip: 96 x 64, ten pictures a second, picture i the colour kColours[i]
// under a white top quarter.
constexpr Color32 kColours[] = {{220, 30, 30},  {30, 200, 40},  {30, 50, 220},
                                {230, 210, 40}, {40, 200, 210}, {200, 40, 190}};
constexpr int kPictures = 6;
const fs::path kClip = RUMMY_TEST_VIDEO;

// Encoding shifts colours a little, so each channel may be off by up to 12: a red of 209 still
// matches 220, while 207 does not. Alpha is not compared.
bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
}

// Which of the clip's colours the pixel shows; -1 for none.
int ColourIndex(Color32 c) {
    // Any two of the clip's colours differ by at least 150 in some channel, so with a tolerance of
    // 12 a pixel can match only one of them and the order of the search does not matter.
    for (int i = 0; i < kPictures; ++i)
        if (Near(c, kColours[i])) return i;
    return -1;
}

// Takes the pixel in the middle column, three quarters of the way down, well below the white band.
// At 96 x 64 that is row 48, column 48, so index 48 * 96 + 48 = 4656.
Color32 Middle(const VideoFrame& f) {
    return f.pixels[static_cast<std::size_t>(f.height * 3 / 4 * f.width + f.width / 2)];
}

// The process id in the folder name keeps test runs that overlap from sharing files. An empty name
// gives the folder itself, which one test uses as a path that is no file.
fs::path Scratch(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("rummy-video-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

TEST(VideoDecoder, DecodesEveryPictureInOrderAtTheSizeAsked) {
    // The sizes cover the video's own size, an exact half, and a square that changes the
    // proportions.
    struct Case {
        int width, height, expectWidth, expectHeight;
    } cases[] = {{0, 0, 96, 64}, {48, 32, 48, 32}, {256, 256, 256, 256}};
    for (const Case& c : cases) {
        VideoDecoder decoder;
        std::string error;
        ASSERT_TRUE(decoder.Open(kClip, c.width, c.height, &error)) << error;
        EXPECT_EQ(decoder.SourceWidth(), 96);
        EXPECT_EQ(decoder.SourceHeight(), 64);
        VideoFrame frame;
        for (int i = 0; i < kPictures; ++i) {
            ASSERT_TRUE(decoder.Next(frame, &error)) << i << " " << error;
            EXPECT_EQ(frame.width, c.expectWidth);
            EXPECT_EQ(frame.height, c.expectHeight);
            EXPECT_NEAR(frame.time, 0.1 * i, 1e-3);
            EXPECT_EQ(ColourIndex(Middle(frame)), i) << "size " << c.width;
            // Rows run from the top: the white band is at the start.
            EXPECT_TRUE(
                Near(frame.pixels[static_cast<std::size_t>(frame.width / 2)], {255, 255, 255}));
        }
        // Next returns false both at the end and on failure; only the error text tells them apart,
        // so it must be empty beforehand.
        error.clear();
        EXPECT_FALSE(decoder.Next(frame, &error));
        EXPECT_EQ(error, "");
        // Rewinding is tried after the end was reached, so it also has to bring a finished stream
        // back.
        ASSERT_TRUE(decoder.Rewind(&error)) << error;
        ASSERT_TRUE(decoder.Next(frame, &error));
        EXPECT_EQ(ColourIndex(Middle(frame)), 0);
    }
}

TEST(VideoDecoder, RefusesWhatIsNoVideo) {
    const fs::path text = Scratch("notes.mp4");
    std::ofstream(text) << "this is no video at all\n";
    const fs::path empty = Scratch("empty.mp4");
    // The temporary stream creates a file of zero length. Braces are needed, as parentheses would
    // declare a new variable called empty.
    std::ofstream{empty};
    // In order: an empty path, a missing file, plain text, a file of no bytes, and a folder.
    for (const fs::path& path : {fs::path(), Scratch("missing.mp4"), text, empty, Scratch("")}) {
        VideoDecoder decoder;
        std::string error;
        EXPECT_FALSE(decoder.Open(path, 0, 0, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_FALSE(decoder.IsOpen());
    }
}

// A world with one player whose listeners count prepares and collect error reasons. The 32 x 32
// texture differs in size and shape from the clip, so every picture shown has been scaled.
struct PlayerFixture : ::testing::Test {
    KVT::Testing::LogCapture log;
    // Declared after log, so the capture already exists while the world is built and still exists
    // while it is torn down.
    Engine::World world{Settings()};
    std::shared_ptr<Engine::Texture> texture = std::make_shared<Engine::Texture>(32, 32);
    VideoPlayer* player = nullptr;
    int prepared = 0;
    std::vector<std::string> errors;

    static Engine::WorldSettings Settings() {
        Engine::WorldSettings s;
        s.resourceRoot = kClip.parent_path();
        s.filesFolder = Scratch("files");
        return s;
    }
    void SetUp() override {
        Engine::Video::RegisterVideoTypes(world);
        player = &world.CreateObject("Video").Add<VideoPlayer>();
        player->SetTargetTexture(texture);
        player->AddPrepareCompletedListener([this](VideoPlayer&) { ++prepared; });
        player->AddErrorListener(
            [this](VideoPlayer&, const std::string& why) { errors.push_back(why); });
        // Transparent black matches none of the clip's colours, so Shown() gives -1 until a
        // picture really arrives.
        texture->Fill({0, 0, 0, 0});
    }
    // Frames of `step` seconds until `done`, for at most five seconds of
    // real time (the worker thread decodes meanwhile).
    template <class Done>
    bool RunUntil(Done done, double step = 0.0) {
        // The limit is real time because decoding runs on its own thread. With the default step of
        // 0 the frames poll the worker without moving the video's time, so waiting never skips a
        // picture.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            world.RunFrame(step);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The same spot as Middle, for the 32 x 32 texture: column 16, and row 24 as three quarters of
    // 32.
    int Shown() const { return ColourIndex(texture->GetPixel(16, 24)); }
};

TEST_F(PlayerFixture, PreparingShowsTheFirstPictureAndPlayingShowsTheRestInTime) {
    player->SetUrl("test_clip.mp4");  // relative: from the resources folder
    player->Prepare();
    ASSERT_TRUE(RunUntil([&] { return player->IsPrepared(); })) << log.All();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(player->IsPlaying());
    // Half a second would bring up picture 5 if time ran while the player is only prepared.
    world.RunFrame(0.5);  // not playing: the picture stays
    EXPECT_EQ(Shown(), 0);

    player->Play();
    // Each round adds 0.105 s. Round 1 checks at 0.06, before picture 1 is due at 0.1, and again
    // at 0.105; round 5 checks at 0.48 and 0.525, either side of 0.5. The drift of 0.005 a round
    // stays small enough for both checks to hold.
    for (int i = 1; i < kPictures; ++i) {
        // Each picture shows once its time has come (every 0.1 s), not
        // before; frames without a step wait for the worker.
        world.RunFrame(0.06);
        EXPECT_EQ(Shown(), i - 1);
        world.RunFrame(0.045);
        ASSERT_TRUE(RunUntil([&] { return Shown() == i; })) << i;
    }
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 0.05));
    EXPECT_EQ(Shown(), kPictures - 1);
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerFixture, ALoopingVideoStartsAgainAndPlayBeforePrepareWaitsForIt) {
    player->SetUrl(kClip.string());
    player->SetLooping(true);
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); })) << log.All();
    std::vector<int> seen;
    // The condition runs before the first frame, so picture 0 is recorded as shown by preparing.
    // Steps of 0.02 s are well under the 0.1 s a picture stands, and eight entries reach past the
    // end into the second round.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
            return seen.size() >= kPictures + 2u;
        },
        0.02));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(PlayerFixture, StoppingOrDisablingLetsTheVideoGo) {
    player->SetUrl(kClip.string());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); }));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); }));
    // The second Play had to prepare again because Stop let the first worker go, so the listener
    // has run twice.
    EXPECT_EQ(prepared, 2);
    player->GetObject().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(PlayerFixture, AFileThatCannotBePlayedIsLoggedAndLeavesTheTexture) {
    const fs::path text = Scratch("broken.mp4");
    std::ofstream(text) << "no video here\n";
    // Filled with a colour the check can recognise, so a Shown() of 3 at the end proves that no
    // failure touched the texture.
    texture->Fill(kColours[3]);
    for (const std::string& url : {std::string("no/such/clip.mp4"), text.string(), std::string()}) {
        // Cleared for each url, or the wait below would end at once on the error of the one
        // before.
        errors.clear();
        player->SetUrl(url);
        player->Play();
        ASSERT_TRUE(RunUntil([&] { return !errors.empty(); })) << url;
        EXPECT_TRUE(log.Contains("Video: cannot play " + url)) << log.All();
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_EQ(prepared, 0);
        EXPECT_EQ(Shown(), 3);
    }
}

}  // namespace
