/*
 * Tests the audio manager, its playback handles and the loading of hook data. The manager tests
 * share a fixture whose backend makes no sound but records plays, loads and volumes; they start
 * hooks, move time through the manager's update and compare the records and completion counts. The
 * data tests load either the source tree's hooks.json, to check that names in code and sounds on
 * disk agree, or small JSON strings that show which layers make sub-sets and which input is
 * refused.
 */
#include "content/audio/RummyAudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/assets/KVTLoadingScreenController.h"
#include "content/audio/KVTAudioHookNames.h"
#include "content/audio/KVTAudioPlayback.h"
#include "content/audio/KVTTravelSouvenirAudioHooks.h"
#include "engine/audio/SilentAudioBackend.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Audio {
namespace {

using Engine::Audio::SilentAudioBackend;
using Rummy::Audio::RummyAudioHooks;
using Rummy::Audio::RummyAudioManager;

const std::string kSfx = std::string(RUMMY_SOURCE_DIR) + "/assets/audio/sfx/";

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        auto silent = std::make_unique<SilentAudioBackend>();
        // The manager takes over the backend below; this raw pointer stays usable until the
        // manager goes.
        backend = silent.get();
        // The frame counts in the tests below are built on this clip lasting 2 s.
        backend->SetClipSeconds(kSfx + "button_1.wav", 2.0);
        manager = std::make_unique<RummyAudioManager>(std::move(silent),
                                                      std::make_unique<RummyAudioHooks>());
        Assets::KVTLoadingScreenController::ResetForTests();
    }
    void Frames(float seconds, float step = 0.1f) {
        // Adding 0.5 rounds to the nearest step count: 2.2 s in steps of 0.1 gives 22 updates,
        // even if the float division falls just short.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i)
            manager->DoUpdate({step, step});
    }
    static std::shared_ptr<KVTAudioClip> Clip(const std::string& file) {
        return std::make_shared<KVTAudioClip>(kSfx + file);
    }

    SilentAudioBackend* backend = nullptr;
    std::unique_ptr<RummyAudioManager> manager;
    KVTAudioHook button{Clip("button_1.wav"), false};
};

// Three causes of silence are tried in turn: the setting off, the loading screen, and reduced
// audio without a reduced clip. Each returns no request but still runs the completion, so code
// that waits for the sound goes on.
TEST_F(AudioManagerTest, SilentCasesCallTheCompletionAtOnceAndMakeNoRequest) {
    int calls = 0;
    manager->SetAudioSetting(false);
    EXPECT_EQ(button.Play([&] { ++calls; }), nullptr);
    manager->SetAudioSetting(true);
    Assets::KVTLoadingScreenController loading;
    loading.BeginLoadingGame();
    EXPECT_EQ(button.Play([&] { ++calls; }), nullptr);
    Assets::KVTLoadingScreenController::ResetForTests();
    manager->SetReducedAudioSetting(true);
    EXPECT_EQ(button.Play([&] { ++calls; }), nullptr) << "no reduced clip: silent";
    EXPECT_EQ(KVTAudioHookExtensions::PlayNullCheck(nullptr, [&] { ++calls; }), nullptr);
    EXPECT_EQ(calls, 3) << "the missing hook calls nothing";
    EXPECT_TRUE(backend->Played().empty());
}

// The listener hears each hook by the name its data gives, as it starts:
// a delayed request when its delay is over, a silent one never.
TEST_F(AudioManagerTest, TheListenerHearsEachHookByItsNameAsItStarts) {
    RummyAudioHooks hooks;
    std::string error;
    ASSERT_TRUE(hooks.Load(R"({"framework": {"windowInSound": {"clips": ["chime_1.wav"]}},
                              "cardGame": {}, "game": {"hintReminderSounds":
                              {"clips": ["chime_1.wav", "chime_2.wav"]}}, "scoring": {}})",
                           kSfx, error))
        << error;
    // A list hook becomes one hook object per clip, all under the one name.
    for (KVTAudioHook* hook : hooks.Hooks("hintReminderSounds"))
        EXPECT_EQ(hook->name(), "hintReminderSounds");
    std::vector<std::string> heard;
    manager->onHookStarted = [&](const KVTAudioHook& hook) { heard.push_back(hook.name()); };
    hooks.Hook("windowInSound")->Play();
    hooks.Hooks("hintReminderSounds")[1]->Play({}, 0.5f);
    // No update has run yet: the undelayed hook is reported within Play itself, while the other
    // waits for its 0.5 s.
    EXPECT_EQ(heard, std::vector<std::string>{"windowInSound"});
    Frames(0.6f);
    EXPECT_EQ(heard, (std::vector<std::string>{"windowInSound", "hintReminderSounds"}));
    manager->SetAudioSetting(false);
    hooks.Hook("windowInSound")->Play();
    EXPECT_EQ(heard.size(), 2u) << "a hook that stays silent is not heard";
}

TEST_F(AudioManagerTest, ReducedAudioPlaysTheQuieterClip) {
    KVTAudioHook hook(Clip("win_1.wav"), Clip("chime_1.wav"), false);
    manager->SetReducedAudioSetting(true);
    ASSERT_NE(hook.Play(), nullptr);
    ASSERT_EQ(backend->Played().size(), 1u);
    EXPECT_EQ(backend->Played()[0].path, kSfx + "chime_1.wav");
}

TEST_F(AudioManagerTest, DataStaysLoadedFiveSecondsAfterTheLastRequest) {
    int done = 0;
    button.Play([&] { ++done; });
    // The 2 s clip ends within these 2.2 s, which runs the completion and starts the wait to
    // unload.
    Frames(2.2f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(manager->IsWaitingToUnload(&button));
    // About 4.2 s of the wait have passed, short of 5, so the replay finds the clip loaded and
    // cancels the unload.
    Frames(4.0f);
    button.Play();
    EXPECT_EQ(backend->LoadCount(), 1) << "played again within the wait: no reload";
    EXPECT_FALSE(manager->IsWaitingToUnload(&button));
    // The replay ends after 2 s and the wait after 5 more, so 8.2 s is past both.
    Frames(2.2f + 6.0f);
    EXPECT_FALSE(button.IsClipLoaded());
    button.Play();
    EXPECT_EQ(backend->LoadCount(), 2);
}

TEST_F(AudioManagerTest, KeptHooksNeverUnload) {
    button.setKeepInMemory(true);
    button.Play();
    // Ten seconds exceed the 2 s clip and the 5 s wait together, so a hook not kept would be
    // unloaded by now.
    Frames(10.0f);
    EXPECT_TRUE(button.IsClipLoaded());
}

TEST_F(AudioManagerTest, DelayRunsOnRealTimeAndRepetitionsEndAfterTheirLength) {
    int done = 0;
    button.Play([&] { ++done; }, 0.5f, 3);
    // The game step is 0 and the second value carries real time: 0.25 + 0.2 = 0.45 s is short of
    // the 0.5 s delay, and 0.1 more passes it.
    manager->DoUpdate({0.0f, 0.25f});
    manager->DoUpdate({0.0f, 0.2f});
    EXPECT_TRUE(backend->Played().empty())
        << "0.45 s of real time: still waiting, whatever the game step";
    manager->DoUpdate({0.0f, 0.1f});
    ASSERT_EQ(backend->Played().size(), 1u);
    EXPECT_EQ(backend->Played()[0].repetitions, 3);
    // Three repetitions of 2 s last 6 s: 5.8 s is too early for the completion, and 6.2 s in all
    // is past it.
    Frames(5.8f);
    EXPECT_EQ(done, 0);
    Frames(0.4f);
    EXPECT_EQ(done, 1);
}

TEST_F(AudioManagerTest, StopAllWithoutCompletionSilencesAndCallsNothing) {
    int calls = 0;
    auto* looping = button.Play([&] { ++calls; }, 0.0f, KVTAudioRequest::INFINITE_LOOP);
    // This one is still waiting for its delay when everything is stopped, so both a sounding and a
    // pending request are covered.
    button.Play([&] { ++calls; }, 1.0f);
    manager->DoUpdate({0.1f, 0.1f});
    ASSERT_TRUE(backend->IsPlaying(looping->usedAudioSource->voice));
    const auto voice = looping->usedAudioSource->voice;
    manager->StopAllAudio(false);
    EXPECT_FALSE(backend->IsPlaying(voice));
    Frames(2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager->activeRequestCount(), 0u);
}

TEST_F(AudioManagerTest, CompletionMayPlayTheNextSound) {
    int second = 0;
    // The inner Play runs from a completion, in the middle of the manager's update. Two 2 s clips
    // in a row need about 4 s, so 4.5 s is enough for both.
    button.Play([&] { button.Play([&] { ++second; }); });
    Frames(4.5f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(backend->Played().size(), 2u);
}

// A handle follows its own sound only: the volume reaches the voice, and once
// the sound is over and its pooled request plays another, the handle is
// quiet and changes nothing.
TEST_F(AudioManagerTest, APlaybackHandleActsOnItsOwnSoundOnly) {
    EXPECT_FALSE(manager->PlaybackOf(nullptr).IsPlaying());
    KVTAudioPlayback first = manager->PlaybackOf(button.Play());
    ASSERT_TRUE(first.IsPlaying());
    EXPECT_FLOAT_EQ(first.GetVolume(), 1.0f);
    const auto voice = backend->Played().back().voice;
    // Volumes are clamped to 0..1, so 2 becomes 1 and -1 becomes 0, in the handle and the voice
    // alike.
    for (const auto& [asked, want] : {std::pair{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}}) {
        first.SetVolume(asked);
        EXPECT_FLOAT_EQ(first.GetVolume(), want) << asked;
        EXPECT_FLOAT_EQ(backend->VoiceVolume(voice), want) << asked;
    }
    Frames(2.2f);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FLOAT_EQ(first.GetVolume(), 0.0f);

    // The new play reuses the pooled request of the finished one, so a handle going by the request
    // alone would change the wrong sound.
    KVTAudioPlayback second = manager->PlaybackOf(button.Play());
    ASSERT_TRUE(second.IsPlaying());
    first.SetVolume(0.1f);
    EXPECT_FALSE(first.IsPlaying()) << "the pooled request plays another sound";
    EXPECT_FLOAT_EQ(backend->VoiceVolume(backend->Played().back().voice), 1.0f);

    // A sound that waits for its delay is not playing yet and starts at the
    // volume it was given.
    KVTAudioPlayback delayed = manager->PlaybackOf(button.Play({}, 0.5f));
    EXPECT_FALSE(delayed.IsPlaying());
    // There is no voice yet, so the volume has to be remembered until the delay is over.
    delayed.SetVolume(0.5f);
    Frames(0.6f);
    EXPECT_TRUE(delayed.IsPlaying());
    EXPECT_FLOAT_EQ(backend->Played().back().volume, 0.5f);
    // The handle outlives the manager and must notice that. The backend goes with the manager, so
    // its raw pointer is not to be used after this line.
    manager.reset();
    EXPECT_FALSE(delayed.IsPlaying()) << "the manager is gone";
}

TEST_F(AudioManagerTest, MissingFileLogsOnceAndPlaysNothing) {
    int errors = 0;
    const auto id = Common::KVTLogger::AddErrorListener([&](const std::string&) { ++errors; });
    KVTAudioHook missing(Clip("no_such_sound.wav"), false);
    int calls = 0;
    // A file that cannot be loaded still completes on each of the three plays, so callers do not
    // hang, while the log gets a single error.
    for (int i = 0; i < 3; ++i) {
        missing.Play([&] { ++calls; });
        Frames(0.2f);
    }
    // The listener refers to the local counter, so it is removed before the test ends.
    Common::KVTLogger::RemoveErrorListener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(backend->Played().empty());
}

TEST(RummyAudioManagerStatic, HookWithIndexIsClamped) {
    KVTAudioHook a, b, c;
    const std::vector<KVTAudioHook*> hooks{&a, &b, &c};
    EXPECT_EQ(RummyAudioManager::GetAudioHookWithIndex(7, hooks), &c);
    EXPECT_EQ(RummyAudioManager::GetAudioHookWithIndex(-1, hooks), &a);
    EXPECT_EQ(RummyAudioManager::GetAudioHookWithIndex(1, hooks), &b);
    EXPECT_EQ(RummyAudioManager::GetAudioHookWithIndex(0, {}), nullptr);
}

// Every hook name the code can ask for, in every layer and feature sub-set,
// has sounds and a quieter take for the reduced-audio setting, and every
// sound is a readable 16-bit PCM WAV file.
void ExpectEveryNameMapsToWavFiles(const KVTCoreAudioHooks& hooks,
                                   std::initializer_list<std::span<const std::string_view>> layers,
                                   std::size_t expectedNames) {
    // Problems are gathered here and reported together at the end, so one run lists them all
    // instead of the first.
    std::vector<std::string> missing;
    std::size_t names = 0;
    for (auto layer : layers) {
        for (std::string_view name : layer) {
            ++names;
            if (hooks.Hooks(name).empty()) missing.emplace_back(name);
            for (const KVTAudioHook* hook : hooks.Hooks(name)) {
                if (hook->reducedAudioClip() == nullptr) {
                    missing.push_back(std::string(name) + " has no reduced-audio clip");
                    continue;
                }
                for (const KVTAudioClip* clip : {hook->normalClip(), hook->reducedAudioClip()}) {
                    std::ifstream in(clip->path(), std::ios::binary);
                    // 36 bytes reach just past the bits-per-sample field at offset 34. A shorter
                    // file fails the read, and the stream test below then rejects it.
                    char header[36] = {};
                    in.read(header, sizeof header);
                    // WAV numbers are little-endian, so these are low bytes: byte 20 holds format
                    // 1, PCM, and byte 34 holds 16 bits per sample. The fmt chunk has to follow
                    // WAVE directly, at offset 12.
                    const bool wav = in && std::string_view(header, 4) == "RIFF" &&
                                     std::string_view(header + 8, 8) == "WAVEfmt " &&
                                     header[20] == 1 && header[34] == 16;
                    if (!wav) missing.push_back(std::string(name) + " -> " + clip->path());
                }
            }
        }
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(hooks.Size(), names) << "the data names no hook the code does not know";
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST(AudioHookData, EveryHookOfEveryLayerMapsToAWavFile) {
    RummyAudioHooks hooks;
    std::string error;
    ASSERT_TRUE(hooks.LoadFile(std::string(RUMMY_SOURCE_DIR) + "/assets/audio/hooks.json", error))
        << error;
    // The counts add up to 291 names; adding a name to one of these four lists means changing the
    // sum here as well as the data.
    ExpectEveryNameMapsToWavFiles(hooks,
                                  {KVTAudioHookNames::Framework(), KVTAudioHookNames::CardGame(),
                                   KVTAudioHookNames::Game(), KVTAudioHookNames::Scoring()},
                                  216u + 3u + 54u + 18u);
    EXPECT_EQ(hooks.Hooks("flingCardSounds").size(), 3u);

    struct SubSet {
        const KVTCoreAudioHooks* set;
        std::span<const std::string_view> names;
    };
    // Sub-sets are checked apart from the main set, since their hooks do not count in its Size.
    // The souvenir set is read from its field, the others are asked for by type.
    for (const SubSet& sub : {
             SubSet{hooks.GetSubHooks<TBXLeaguesAudioHooks>(), KVTAudioHookNames::Leagues()},
             SubSet{hooks.GetSubHooks<TBXEmoteAudioHooks>(), KVTAudioHookNames::Emote()},
             SubSet{hooks.GetSubHooks<TBXOnlineAudioHooks>(), KVTAudioHookNames::Online()},
             SubSet{hooks.GetSubHooks<TBXSpecialOpponentAudioHooks>(),
                    KVTAudioHookNames::SpecialOpponent()},
             SubSet{hooks.GetSubHooks<TBXPlayerProfileAudioHooks>(),
                    KVTAudioHookNames::PlayerProfile()},
             SubSet{hooks.GetSubHooks<TBXDailyChallengerAudioHooks>(),
                    KVTAudioHookNames::DailyChallenger()},
             SubSet{hooks.travelSouvenirAudioHooks.get(), KVTAudioHookNames::TravelSouvenir()},
         }) {
        ASSERT_NE(sub.set, nullptr) << sub.names.front();
        ExpectEveryNameMapsToWavFiles(*sub.set, {sub.names}, sub.names.size());
    }
    // The souvenir set: its lists, found as a sub-set too; the core set
    // answers the souvenir map's transition and shop coins.
    const auto* souvenir = hooks.travelSouvenirAudioHooks.get();
    EXPECT_EQ(hooks.GetSubHooks<KVTTravelSouvenirAudioHooks>(), souvenir);
    EXPECT_EQ(souvenir->travelSouvenirTokenLand().size(), 3u);
    EXPECT_FALSE(souvenir->travelSouvenirTokenFlip().empty());
    EXPECT_NE(souvenir->travelSouvenirEventObjectiveHeaderIntroUp(), nullptr);
    EXPECT_NE(hooks.travelSouvenirSagamapTransition(), nullptr);
    EXPECT_NE(hooks.travelSouvenirSagamapTokens(), nullptr);
    // A list hook of a sub-set holds several sounds, played in turn.
    EXPECT_EQ(hooks.GetSubHooks<TBXLeaguesAudioHooks>()->Hooks("gainPointsSounds").size(), 3u);
    // The sub-sets' hooks are their own: the card-game set does not answer them.
    EXPECT_EQ(hooks.Hook("dailyChallengerWinPopup"), nullptr);
}

// A sub-set exists only where the data has its layer; the framework set has
// none; GetSubHooks answers the sub-set of the asked type, or its base.
TEST(AudioHookData, SubSetsComeFromTheirLayersOnly) {
    const std::string base =
        R"("framework": {"a": {"clips": ["a.wav"]}}, "cardGame": {"b": {"clips": ["b.wav"]}})";
    TBXCoreAudioHooks hooks;
    std::string error;
    ASSERT_TRUE(hooks.Load("{" + base + R"(, "emote": {"happyEmote": {"clips": ["h.wav"]}}})",
                           "/tmp", error))
        << error;
    EXPECT_EQ(hooks.GetSubHooks<TBXLeaguesAudioHooks>(), nullptr);
    auto* emote = hooks.GetSubHooks<TBXEmoteAudioHooks>();
    ASSERT_NE(emote, nullptr);
    EXPECT_NE(emote->Hook("happyEmote"), nullptr);
    // Asking for the shared base gives the first match in search order, and emote is the only
    // feature set loaded.
    EXPECT_EQ(hooks.GetSubHooks<TBXFeatureAudioHooks>(), emote);

    // Loading again without the layer removes the sub-set; a bad sub-set
    // fails the whole load.
    ASSERT_TRUE(hooks.Load("{" + base + "}", "/tmp", error)) << error;
    EXPECT_EQ(hooks.GetSubHooks<TBXEmoteAudioHooks>(), nullptr);
    // Two kinds of bad sub-set: a clip path that climbs out of its folder, and a layer that is a
    // number instead of an object.
    EXPECT_FALSE(hooks.Load("{" + base + R"(, "online": {"yourTurn": {"clips": ["../x.wav"]}}})",
                            "/tmp", error));
    EXPECT_FALSE(hooks.Load("{" + base + R"(, "online": 3})", "/tmp", error));

    KVTCoreAudioHooks framework;
    ASSERT_TRUE(
        framework.Load("{" + base + R"(, "emote": {"x": {"clips": ["x.wav"]}}})", "/tmp", error));
    // The plain framework set has no slot for emote, so that layer is passed over without an
    // error.
    EXPECT_EQ(framework.GetSubHooks<TBXEmoteAudioHooks>(), nullptr);
    // The souvenir set is the framework's own, read by every set from its
    // layer; its hooks are not the framework's.
    EXPECT_EQ(framework.travelSouvenirAudioHooks, nullptr);
    ASSERT_TRUE(framework.Load(
        "{" + base +
            R"(, "travelSouvenir": {"travelSouvenirTokenLand": {"clips": ["l1.wav", "l2.wav"]}}})",
        "/tmp", error))
        << error;
    ASSERT_NE(framework.travelSouvenirAudioHooks, nullptr);
    // Two clips give two hooks, a name the layer leaves out gives null, and the framework set
    // itself does not answer the souvenir name.
    EXPECT_EQ(framework.travelSouvenirAudioHooks->travelSouvenirTokenLand().size(), 2u);
    EXPECT_EQ(framework.travelSouvenirAudioHooks->travelSouvenirTokenPop(), nullptr);
    EXPECT_EQ(framework.Hook("travelSouvenirTokenLand"), nullptr);
    EXPECT_FALSE(framework.Load("{" + base + R"(, "travelSouvenir": 3})", "/tmp", error));
    ASSERT_TRUE(framework.Load("{" + base + "}", "/tmp", error)) << error;
    EXPECT_EQ(framework.travelSouvenirAudioHooks, nullptr);
}

TEST(AudioHookData, ClipsMayNotLeaveTheirFolder) {
    KVTCoreAudioHooks hooks;
    std::string error;
    // Refused in turn: a path through the parent folder, an absolute path, an empty clip list and
    // text that is not JSON. The last load keeps the layout but uses a plain file name, which
    // shows that the paths were the cause.
    EXPECT_FALSE(hooks.Load(R"({"framework": {"a": {"clips": ["../x.wav"]}}})", "/tmp", error));
    EXPECT_FALSE(hooks.Load(R"({"framework": {"a": {"clips": ["/etc/x.wav"]}}})", "/tmp", error));
    EXPECT_FALSE(hooks.Load(R"({"framework": {"a": {"clips": []}}})", "/tmp", error));
    EXPECT_FALSE(hooks.Load("not json", "/tmp", error));
    EXPECT_TRUE(hooks.Load(R"({"framework": {"a": {"clips": ["x.wav"]}}})", "/tmp", error))
        << error;
}

}  // namespace
}  // namespace KVT::Audio

namespace KVT::Audio {
namespace {

// Held as the sequences' stoppable sound, the handle tells the delay left and
// stops its own sound only, once, with its completion when asked.
TEST_F(AudioManagerTest, APlaybackHandleStopsItsOwnSoundOnly) {
    int completions = 0;
    std::shared_ptr<KVT::UI::KVTISequenceAudioRequest> looping =
        std::make_shared<KVTAudioPlayback>(manager->PlaybackOf(
            button.Play([&] { ++completions; }, 0.5f, KVTAudioRequest::INFINITE_LOOP)));
    EXPECT_FLOAT_EQ(looping->remainingDelay(), 0.5f);
    Frames(0.6f);
    EXPECT_FLOAT_EQ(looping->remainingDelay(), 0.0f);
    ASSERT_EQ(backend->Played().size(), 1u);
    const auto voice = backend->Played().back().voice;
    // Ten seconds are about five rounds of the 2 s clip, and none of them may run the completion:
    // the count is just 1 after the stop.
    Frames(10.0f);
    EXPECT_TRUE(looping->IsPlaying()) << "a loop sounds until stopped";
    looping->StopRequest(true);
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_EQ(completions, 1);
    // The pooled request now serves another play: the old handle leaves it be.
    KVTAudioPlayback next = manager->PlaybackOf(button.Play());
    // A second stop on the used-up handle must neither end the new sound nor run the old
    // completion again.
    looping->StopRequest(true);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace KVT::Audio
