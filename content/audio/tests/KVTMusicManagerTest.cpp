/*
 * Drives a music manager through simulated time and checks which of its two sources is active, how
 * loud each one is and which state is reported. A stub provider supplies ten-second songs and
 * counts unload requests, so no real music is needed. Time passes only through the fixture's
 * stepping helper, which makes every expected volume and state depend on the total seconds run so
 * far in that test.
 */
#include "content/audio/KVTMusicManager.h"

#include <gtest/gtest.h>

namespace KVT::Audio {
namespace {

using State = KVTMusicManager::MusicState;

// Endless songs of 10 seconds, each one new; never runs out.
class Songs : public KVTMusicProviderBaseSO {
public:
    // Two asks in a row return the same clip: asks 1 and 2 both give song1, then the reset makes
    // ask 3 create song2. The local copy keeps the clip alive for the caller after the reset.
    std::shared_ptr<KVTMusicClip> GetNextSong() override {
        if (!next)
            next =
                std::make_shared<KVTMusicClip>(KVTMusicClip{"song" + std::to_string(++made), 10.0});
        // Taking it (the second ask) moves on only after it was handed out.
        auto song = next;
        if (++asks % 2 == 0) next.reset();
        return song;
    }
    float GetNextVolume() override { return 0.5f; }
    bool NoSongsLeftBeforeLooping() override { return false; }
    void UnloadAllMusicClips() override { ++unloads; }
    std::shared_ptr<KVTMusicClip> next;
    int made = 0, asks = 0, unloads = 0;
};

class MusicManagerTest : public ::testing::Test {
protected:
    // Music volume 0.8 times the provider's 0.5 gives the full level of 0.4 that the tests expect.
    MusicManagerTest() {
        music.setMusicVolume(0.8f);
        music.DoFirstUpdate();
    }
    // Adding 0.5 rounds to the nearest whole frame, so 0.06 s is 6 steps even if the division
    // lands just below 6.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i)
            music.DoUpdate({kStep, kStep});
    }
    static constexpr float kStep = 0.01f;
    // Must stay declared before the manager, which is constructed from it.
    std::shared_ptr<Songs> songs = std::make_shared<Songs>();
    KVTMusicManager music{songs};
};

TEST_F(MusicManagerTest, CrossFadeQueuesAtItsLengthAndEndsWithTheOldSong) {
    music.crossFadeTime = 2.0f;
    music.PlayMusic(false);
    EXPECT_EQ(music.currentState(), State::Playing);
    EXPECT_FLOAT_EQ(music.activeMusicSource().volume(), 0.4f);
    KVTMusicSource& first = music.activeMusicSource();
    Run(7.74);
    EXPECT_EQ(&music.activeMusicSource(), &first) << "2.26 s left: nothing queued";
    // Now 7.80 s of 10 have played. The active source already switches here, while the new song is
    // still silent and waiting for the 2 s mark.
    Run(0.06);
    KVTMusicSource& second = music.activeMusicSource();
    ASSERT_NE(&second, &first) << "2.2 s left: the next song is queued";
    EXPECT_EQ(second.clip()->path, "song2");
    EXPECT_FALSE(second.isPlaying());
    Run(0.25);
    EXPECT_TRUE(second.isPlaying()) << "it starts 0.2 s later";
    // About 1.05 s into the 2 s fade both songs are near half of 0.4, hence the tolerance.
    Run(1.0);
    EXPECT_NEAR(second.volume(), 0.2f, 0.03f);
    EXPECT_NEAR(first.volume(), 0.2f, 0.03f);
    Run(1.0);
    EXPECT_NEAR(second.volume(), 0.4f, 1e-4f);
    EXPECT_FALSE(first.isPlaying()) << "the old song ended with the fade";
    EXPECT_EQ(music.currentState(), State::Playing);
}

TEST_F(MusicManagerTest, WithoutCrossFadeTheNextSongStartsAtFullVolume) {
    music.PlayMusic(false);
    KVTMusicSource& first = music.activeMusicSource();
    Run(9.74);
    EXPECT_EQ(&music.activeMusicSource(), &first);
    Run(0.03);
    KVTMusicSource& second = music.activeMusicSource();
    ASSERT_NE(&second, &first);
    // With no fade to climb through, the queued source has its full level before it starts.
    EXPECT_FLOAT_EQ(second.volume(), 0.4f);
    Run(0.3);
    EXPECT_TRUE(second.isPlaying());
}

TEST_F(MusicManagerTest, FadesInAndPausingDuringACrossFadeSilencesBoth) {
    music.crossFadeTime = 2.0f;
    music.PlayMusic(true);
    EXPECT_EQ(music.currentState(), State::FadingIn);
    Run(0.25);
    // Half of the full 0.4 after 0.25 s, so the fade-in takes about half a second.
    EXPECT_NEAR(music.activeMusicSource().volume(), 0.2f, 0.01f);
    Run(0.3);
    EXPECT_EQ(music.currentState(), State::Playing);
    Run(7.3);  // into the cross-fade
    // With 2.15 s left the next song is queued, so the active source is the new one and the other
    // holds the ending song.
    KVTMusicSource& old = &music.activeMusicSource() == &music.musicSourceA()
                              ? music.musicSourceB()
                              : music.musicSourceA();
    KVTMusicSource& fresh = music.activeMusicSource();
    Run(0.5);
    music.PauseMusic(true);
    EXPECT_EQ(music.currentState(), State::FadingOut);
    Run(0.6);
    EXPECT_EQ(music.currentState(), State::Paused);
    EXPECT_FLOAT_EQ(fresh.volume(), 0.0f);
    EXPECT_FLOAT_EQ(old.volume(), 0.0f);
    EXPECT_FALSE(fresh.isPlaying());
}

TEST_F(MusicManagerTest, StopDuringAPauseFadeLeavesTheMusicPaused) {
    music.PlayMusic(false);
    Run(1.0);
    music.PauseMusic(true);
    // The faded stop does not replace the running pause fade; only the immediate stop below
    // reaches Stopped and unloads the clips.
    music.StopMusic(true);
    Run(0.6);
    EXPECT_EQ(music.currentState(), State::Paused);
    music.StopMusic(false);
    EXPECT_EQ(music.currentState(), State::Stopped);
    EXPECT_EQ(songs->unloads, 1);
}

TEST_F(MusicManagerTest, PreviewFromStoppedPlaysAboutItsLengthAndStopsAgain) {
    music.PreviewMusic(5.0f);
    EXPECT_EQ(music.currentState(), State::Previewing);
    // The preview may overrun its 5 s slightly: it still plays at 5.2 s and has ended by 5.6 s.
    Run(5.2);
    EXPECT_TRUE(music.activeMusicSource().isPlaying());
    Run(0.4);
    EXPECT_EQ(music.currentState(), State::Stopped);
    EXPECT_FALSE(music.activeMusicSource().isPlaying());
    EXPECT_EQ(songs->unloads, 1);
    music.PlayMusic(false);
    music.PreviewMusic(1.0f);
    EXPECT_EQ(music.currentState(), State::Playing) << "no preview while playing";
}

}  // namespace
}  // namespace KVT::Audio
