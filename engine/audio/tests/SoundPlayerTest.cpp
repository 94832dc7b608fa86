/*
 * Checks a sound player and the sound bank it picks from, with no audio device. The fixture writes
 * placeholder files to a temporary folder, names them in a bank and builds players over a silent
 * backend, whose record of started clips, volumes and loads the tests read back. Time is moved by
 * the steps given to Update, so no test has to sleep. The last test leaves the fixture out and
 * parses bank JSON directly.
 */
#include "engine/audio/SoundPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/audio/SilentAudioBackend.h"
#include "foundations/logging/KVTLogger.h"

using Engine::Audio::SilentAudioBackend;
using Engine::Audio::SoundBank;
using Engine::Audio::SoundPlayer;
using KVT::Common::KVTLogger;
namespace fs = std::filesystem;

namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folder, which TearDown deletes whole.
        dir = fs::temp_directory_path() /
              ("sound_player_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        for (const char* f :
             {"click.wav", "deal1.wav", "deal2.wav", "deal3.wav", "deal4.wav", "loop.wav"}) {
            // One byte is enough: the files have to exist, but the silent backend plays them
            // without real audio inside.
            std::ofstream(dir / f) << "x";
        }
        bank.Add("click", {File("click.wav")});
        bank.Add("deal",
                 {File("deal1.wav"), File("deal2.wav"), File("deal3.wav"), File("deal4.wav")});
        bank.Add("loop", {File("loop.wav")});
        // In the bank but never written to disk, so a known name with an unreadable file can be
        // told from an unknown name.
        bank.Add("missing", {File("not-there.wav")});
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string File(const std::string& name) const { return (dir / name).string(); }

    // A player over a silent backend; `backend` stays valid while the player lives.
    std::unique_ptr<SoundPlayer> MakePlayer(std::int32_t seed = 7) {
        auto silent = std::make_unique<SilentAudioBackend>();
        // Taken before the move below, which leaves `silent` empty.
        backend = silent.get();
        // Three plays of this clip last 6 s. The tests count on 1 s for "click", whose length is
        // not set here.
        backend->SetClipSeconds(File("loop.wav"), 2.0);
        return std::make_unique<SoundPlayer>(std::move(silent), bank, seed);
    }

    static void Frames(SoundPlayer& p, int count, double step) {
        for (int i = 0; i < count; ++i) p.Update(step);
    }

    fs::path dir;
    SoundBank bank;
    // Not owned: the player owns the backend.
    SilentAudioBackend* backend = nullptr;
};

}  // namespace

TEST_F(SoundPlayerTest, DelayedSoundStartsOnceItsDelayHasPassedInFrameTime) {
    auto player = MakePlayer();
    int finished = 0;
    auto id = player->Play("click", {.delay = 0.5, .onFinished = [&] { ++finished; }});
    ASSERT_NE(id, SoundPlayer::kNoSound);
    EXPECT_TRUE(player->IsActive(id));
    // 4 x 0.1 s = 0.4 s, still short of the 0.5 s delay.
    Frames(*player, 4, 0.1);
    EXPECT_TRUE(backend->Played().empty());
    player->Update(0.1);  // 0.5 s have passed
    ASSERT_EQ(backend->Played().size(), 1u);
    EXPECT_EQ(backend->Played()[0].path, File("click.wav"));
    EXPECT_DOUBLE_EQ(backend->Played()[0].startedAt, 0.5);

    // Undelayed: starts inside Play.
    player->Play("click");
    EXPECT_EQ(backend->Played().size(), 2u);

    Frames(*player, 9, 0.1);  // the 1 s clip started at 0.5 s is still playing at 1.4 s
    EXPECT_EQ(finished, 0);
    player->Update(0.1);
    // At 1.5 s the delayed clip has run its 1 s. The second click has no callback, so the count
    // stays at one.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->IsActive(id));
}

TEST_F(SoundPlayerTest, RepetitionsLoopsAndStops) {
    auto player = MakePlayer();
    std::vector<std::string> done;
    auto three =
        player->Play("loop", {.repetitions = 3, .onFinished = [&] { done.push_back("3"); }});
    auto forever =
        player->Play("loop", {.repetitions = -1, .onFinished = [&] { done.push_back("loop"); }});
    auto silent =
        player->Play("loop", {.repetitions = -1, .onFinished = [&] { done.push_back("silent"); }});
    auto none =
        player->Play("loop", {.repetitions = 0, .onFinished = [&] { done.push_back("0"); }});
    ASSERT_EQ(backend->Played().size(), 3u);  // the 0-times sound never reaches the device
    EXPECT_EQ(backend->Played()[0].repetitions, 3);
    EXPECT_EQ(backend->Played()[1].repetitions, -1);

    player->Update(0.01);
    // A sound played zero times still gets its callback, by the first Update at the latest.
    EXPECT_EQ(done, std::vector<std::string>{"0"});
    EXPECT_FALSE(player->IsActive(none));

    Frames(*player, 59, 0.1);  // 5.91 s: three plays of 2 s are not over yet
    EXPECT_TRUE(player->IsActive(three));
    // Now 6.01 s, just past the end of the third play.
    Frames(*player, 1, 0.1);
    EXPECT_FALSE(player->IsActive(three));
    EXPECT_EQ(done.back(), "3");

    Frames(*player, 100, 0.1);
    EXPECT_TRUE(player->IsActive(forever));
    // With false the sound ends without its callback; the plain Stop below does call it. That is
    // why "silent" is missing from the list checked afterwards.
    player->Stop(silent, false);
    player->Stop(forever);
    EXPECT_FALSE(player->IsActive(forever));
    EXPECT_FALSE(backend->IsPlaying(backend->Played()[1].voice));
    EXPECT_EQ(done, (std::vector<std::string>{"0", "3", "loop"}));

    // StopAll also ends sounds still waiting for their delay; nothing more starts.
    player->Play("click", {.delay = 1.0, .onFinished = [&] { done.push_back("late"); }});
    player->Play("loop", {.repetitions = -1});
    player->StopAll();
    Frames(*player, 20, 0.1);
    // The callback runs even though the click was stopped before it ever started.
    EXPECT_EQ(done.back(), "late");
    // Three loops from the start of the test and the one just played. The delayed click is not
    // among them, although 2 s have gone by and its delay was 1 s.
    EXPECT_EQ(backend->Played().size(), 4u);
}

TEST_F(SoundPlayerTest, RandomPickFromAListNeverRepeats) {
    // Plays 40 picks with a fresh player and copies the paths out before that player, and the
    // backend with it, is destroyed on return.
    auto sequence = [&](std::int32_t seed) {
        auto player = MakePlayer(seed);
        for (int i = 0; i < 40; ++i) {
            player->Play("deal");
            player->Update(1.0);
        }
        std::vector<std::string> paths;
        for (const auto& p : backend->Played()) paths.push_back(p.path);
        return paths;
    };
    const auto picks = sequence(11);
    ASSERT_EQ(picks.size(), 40u);
    // The four files come in shuffled rounds: picks 0-3, 4-7 and so on each hold every file once.
    for (std::size_t round = 0; round < 40; round += 4) {
        std::set<std::string> seen(picks.begin() + round, picks.begin() + round + 4);
        EXPECT_EQ(seen.size(), 4u) << "round at " << round;
    }
    // Also covers the seam between rounds, where pick 4 could otherwise equal pick 3.
    for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << i;
    // The order depends on the seed alone: the same seed repeats it, another one changes it.
    EXPECT_EQ(sequence(11), picks);
    EXPECT_NE(sequence(12), picks);
}

TEST_F(SoundPlayerTest, VolumesCombineWithTheMasterVolume) {
    auto player = MakePlayer();
    player->SetMasterVolume(0.5f);
    auto id = player->Play("loop", {.repetitions = -1, .volume = 0.8f});
    const auto voice = backend->Played()[0].voice;
    // 0.8 x 0.5: the backend is given the product of the sound's own volume and the master volume.
    EXPECT_FLOAT_EQ(backend->Played()[0].volume, 0.4f);
    player->SetVolume(id, 0.2f);
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 0.1f);
    player->SetMasterVolume(1.0f);
    // A new master volume reaches voices already playing and keeps the sound's own 0.2.
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 0.2f);
    player->SetVolume(id, 7.0f);  // clamped
    EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), 1.0f);
}

TEST_F(SoundPlayerTest, UnknownNamesAndUnreadableFilesPlayNothing) {
    auto player = MakePlayer();
    std::vector<std::string> warnings;
    auto w = KVTLogger::AddWarningListener([&](const std::string& t) { warnings.push_back(t); });
    bool called = false;
    auto unknown = player->Play("no {0} such", {.onFinished = [&] { called = true; }});
    auto unreadable = player->Play("missing", {.onFinished = [&] { called = true; }});
    // The listener writes to a local vector, so it has to go before the test returns.
    KVTLogger::RemoveWarningListener(w);
    // Gives a wrongly queued callback the chance to run before `called` is checked.
    player->Update(0.1);

    EXPECT_EQ(unknown, SoundPlayer::kNoSound);
    EXPECT_EQ(unreadable, SoundPlayer::kNoSound);
    EXPECT_FALSE(called);
    EXPECT_TRUE(backend->Played().empty());
    // The name is data: it is logged as it is, never used as a format.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Audio: unknown sound no {0} such");
}

TEST_F(SoundPlayerTest, NoFreeVoiceEndsTheSoundWithItsCallback) {
    auto player = MakePlayer();
    backend->SetVoiceLimit(1);
    int finished = 0;
    player->Play("loop", {.repetitions = -1});
    // The endless loop holds the single voice. The click still gets a real id, but it is already
    // over when Play returns, and its callback follows by the next Update.
    auto skipped = player->Play("click", {.onFinished = [&] { ++finished; }});
    EXPECT_NE(skipped, SoundPlayer::kNoSound);
    EXPECT_FALSE(player->IsActive(skipped));
    player->Update(0.01);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(backend->Played().size(), 1u);
}

TEST_F(SoundPlayerTest, CallbacksMayPlayAgainAndAThrowingOneIsLogged) {
    auto player = MakePlayer();
    std::vector<std::string> logged;
    auto l = KVTLogger::AddExceptionListener(
        [&](const KVTLogger::QVException& e) { logged.push_back(e.Message); });
    int chained = 0;
    // This callback throws first; the second click's callback must still run.
    player->Play("click", {.onFinished = [] { throw std::runtime_error("callback broke"); }});
    player->Play("click", {.onFinished = [&] {
                     ++chained;
                     // Starts a sound from inside a callback, while the player is busy in Update.
                     player->Play("click", {.onFinished = [&] { ++chained; }});
                 }});
    // 2.5 s: the first two clicks end at about 1 s and the chained one at about 2 s.
    Frames(*player, 25, 0.1);
    KVTLogger::RemoveExceptionListener(l);

    EXPECT_EQ(chained, 2);
    EXPECT_EQ(backend->Played().size(), 3u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("callback broke"), std::string::npos);
}

TEST_F(SoundPlayerTest, PreloadAndUnload) {
    auto player = MakePlayer();
    EXPECT_TRUE(player->Preload("deal"));
    EXPECT_EQ(backend->LoadCount(), 4);
    EXPECT_FALSE(player->Preload("missing"));
    EXPECT_FALSE(player->Preload("unknown"));
    for (int i = 0; i < 8; ++i) player->Play("deal");
    EXPECT_EQ(backend->LoadCount(), 4);  // loaded once, played from memory

    bool stopped = false;
    player->Play("loop", {.repetitions = -1, .onFinished = [&] { stopped = true; }});
    player->Unload("loop");
    // Unload ends the playing loop and calls its callback itself, with no Update in between.
    EXPECT_TRUE(stopped);
    EXPECT_EQ(backend->LoadedPaths().size(), 4u);
    player->Play("loop");  // loaded again on demand
    // Four "deal" files, the loop's first load and its reload after Unload.
    EXPECT_EQ(backend->LoadCount(), 6);
}

TEST(SoundBank, ReadsFilesAndListsRelativeToItsFolder) {
    std::string error;
    auto bank = SoundBank::FromJson(R"({"click": "ui/click.wav", "deal": ["a.wav", "b/c.wav"]})",
                                    "/data/sounds", error);
    ASSERT_TRUE(bank) << error;
    EXPECT_EQ(bank->Size(), 2u);
    // A single string becomes a list of one, so both JSON forms are read back the same way.
    EXPECT_EQ(*bank->Find("click"), std::vector<std::string>{"/data/sounds/ui/click.wav"});
    EXPECT_EQ(*bank->Find("deal"),
              (std::vector<std::string>{"/data/sounds/a.wav", "/data/sounds/b/c.wav"}));
    EXPECT_EQ(bank->Find("other"), nullptr);

    // Refused are a root that is no object, broken JSON, entries that are not strings, empty lists
    // or paths, absolute paths and paths that leave the folder. "sub/../../outside.wav" goes down
    // one level and up two, so it ends outside although it starts inside.
    for (const char* bad : {
             "[]",
             "not json",
             R"({"a": 3})",
             R"({"a": []})",
             R"({"a": ["x.wav", 4]})",
             R"({"a": "/etc/passwd"})",
             R"({"a": "../outside.wav"})",
             R"({"a": ["ok.wav", "sub/../../outside.wav"]})",
             R"({"a": ""})",
         }) {
        EXPECT_FALSE(SoundBank::FromJson(bad, "/data/sounds", error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
