// The souvenir kind's shipped data read into a running manager (and damaged
// data read as far as it parses), the clouds at the next souvenir node of
// its world-space map, and its map music.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/audio/KVTMusicManager.h"
#include "events/map/KVTSagaMapPropsDefinitions.h"
#include "events/map/tests/EventsMapFixture.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventSagaMapWorldSpaceController.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsAssetsReader.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsMusicProviderSO.h"
#include "events/travel/souvenir/KVTTravelSouvenirScrapbook.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

using Reader = KVTTravelSouvenirEventsAssetsReader;

// A file that cannot be opened gives an empty string instead of an error, so the failure only
// shows where the caller reads the result.
std::string Shipped(const std::string& relative) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/travel/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SouvenirAssetsTest : public SouvenirFixture {};

TEST_F(SouvenirAssetsTest, TheShippedDataRunsAWeekOfTokenDeals) {
    auto& m = Make();
    ASSERT_TRUE(Reader::ReadConfiguration(Shipped("souvenir/TravelSouvenirConfiguration.json"), m));
    ASSERT_TRUE(Reader::ReadDefinitions(Shipped("TravelSouvenirEventDefinitions.json"), m));
    ASSERT_TRUE(Reader::ReadSchedule(Shipped("TravelSouvenirSchedule.json"), m));
    // The same three levels are expected again on the running event's blocker further down, which
    // shows that the configured default reaches the event.
    EXPECT_EQ(m.defaultBlockerDefinition.blockedLevels, (std::vector<std::int32_t>{7, 17, 27}));
    EXPECT_FLOAT_EQ(m.tokenAnimationParameters.coinFlyDuration, 0.55f);
    EXPECT_EQ(m.tokenAnimationParameters.coinFlyPositionEasing,
              KVT::UI::KVTTweenerBase::TweenEasing::IOSEaseInOut);
    ASSERT_EQ(m.GetEventDefinitionsTyped().size(), 53u);
    EXPECT_FALSE(
        m.GetEventDefinitionsTyped()[0]->travelSouvenirEventAssets().stickerSprite().empty());
    // Every week's scenery comes from its "props" key: a shipped document of
    // props definitions.
    for (const auto& week : m.GetEventDefinitionsTyped())
        EXPECT_EQ(week->mapTheme.propsResource.path(), "travel/TravelEventProps");
    const auto props = KVTSagaMapPropsDefinitions::FromJson(Shipped("TravelEventProps.json"));
    ASSERT_TRUE(props);
    EXPECT_FALSE(props->levelRangePropsSets.empty());
    m.LoadFirebaseRemoteConfigData();
    m.DoFirstUpdate();
    ASSERT_TRUE(m.activeEvent());
    ASSERT_TRUE(m.currentDealObjective());
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 101);
    EXPECT_EQ(m.currentDealObjective()->tokenCardsValue, "12,19,26,33,40");
    ASSERT_TRUE(m.currentDealObjective()->tokenGoal());
    // The goal equals the number of token cards: the list 12, 19, 26, 33, 40 has five entries.
    EXPECT_EQ(m.currentDealObjective()->tokenGoal()->tokenStat()->progressMaxVal(), 5);
    EXPECT_EQ(m.activeEvent()->blockerDefinition.blockedLevels,
              (std::vector<std::int32_t>{7, 17, 27}));
    // The video past a blocked level reports the ten levels it opens, not
    // the "none" of a blocker without a distance.
    EXPECT_EQ(m.activeEvent()->blockerDefinition.blockerLevelsDistance, 10);
}

TEST_F(SouvenirAssetsTest, DamagedDataKeepsWhatParses) {
    auto& m = Make();
    // A document whose root is an array is refused outright, while the object further down is
    // accepted with its bad entries passed over.
    EXPECT_FALSE(Reader::ReadConfiguration("[1, 2]", m));
    EXPECT_FALSE(Reader::ReadSchedule("not json", m));
    ASSERT_TRUE(Reader::ReadConfiguration(
        R"({"blockedLevels": [3, "x", 9], "tokenAnimationParameters": {"coinFlyDuration": "slow",
            "coinGrowEasing": 99, "gameWonDelay": 0.5}})",
        m));
    // The string between the numbers is dropped, and 3 and 9 keep their order.
    EXPECT_EQ(m.defaultBlockerDefinition.blockedLevels, (std::vector<std::int32_t>{3, 9}));
    EXPECT_FLOAT_EQ(m.tokenAnimationParameters.coinFlyDuration, 0.5f);  // the default stays
    // 99 is no known easing and ends as Linear.
    EXPECT_EQ(m.tokenAnimationParameters.coinGrowEasing,
              KVT::UI::KVTTweenerBase::TweenEasing::Linear);
    EXPECT_FLOAT_EQ(m.tokenAnimationParameters.gameWonDelay, 0.5f);
    // Only the first week is usable. The second has no token cards, the third entry is a bare
    // number and the last has an empty card list.
    ASSERT_TRUE(Reader::ReadSchedule(
        R"({"weeks": [{"weekIndex": 1, "tokenCards": [5]}, {"weekIndex": 0}, 7,
                       {"weekIndex": 2, "tokenCards": []}]})",
        m));
    const auto* schedule = m.travelEventObjectives.front().get();
    const auto* deal = dynamic_cast<const KVTTravelSouvenirEventDealObjective*>(
        schedule->GetObjectiveAtScheduledIndex(0, 0, 29));
    ASSERT_NE(deal, nullptr);
    // Fits the first deal of the shipped week being 101: 101 + 29 = 130.
    EXPECT_EQ(deal->dealNumber, 130);
    // The sum 2 + 3 = 5 leaves no room for the bad values inside the accepted configuration, so
    // those are passed over without an error. The count is taken before ReadDefinitions, whose own
    // damage would otherwise blur it.
    EXPECT_EQ(log.errors.size(), 5u);  // two documents, three weeks
    // The two entries leave a single definition, and the read still answers true.
    ASSERT_TRUE(Reader::ReadDefinitions(R"({"definitions": [{"nameKey": "X"}, {"id": 9}]})", m));
    EXPECT_EQ(m.GetEventDefinitionsTyped().size(), 1u);
}

TEST_F(SouvenirAssetsTest, DamagedScrapbookTimingsKeepTheirDefaults) {
    KVTTravelSouvenirScrapbookAnimationConfig c;
    EXPECT_FALSE(Reader::ReadScrapbookAnimationConfig("[]", c));
    ASSERT_TRUE(Reader::ReadScrapbookAnimationConfig(
        R"({"dimmerDuration": "long", "badgeFlyEasing": -3, "badgeScaleDuration": 2,
            "dimmerEndColor": "#FF000080",
            "badgeToScrapbookStampedScaleCurve": [[0, 0], "x", [0.5], [1, 1, 0, 0]],
            "badgeToScrapbookKeychainScaleCurve": ["none"]})",
        c));
    // A string where a number belongs leaves the duration at 0.2, and the negative easing below is
    // ignored in the same way.
    EXPECT_FLOAT_EQ(c.dimmerDuration, 0.2f);
    EXPECT_EQ(c.badgeFlyEasing, KVT::UI::KVTTweenerBase::TweenEasing::QuarticIn);
    EXPECT_FLOAT_EQ(c.badgeScaleDuration, 2.0f);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502, within the
    // tolerance of 0.5.
    EXPECT_NEAR(c.dimmerEndColor.a, 0.5f, 0.01f);
    ASSERT_NE(c.badgeToScrapbookStampedScaleCurve, nullptr);
    // The string and the one-number key do not spoil the curve; its value at 1 is that of the key
    // [1, 1, 0, 0].
    EXPECT_FLOAT_EQ(c.badgeToScrapbookStampedScaleCurve->Evaluate(1.0f), 1.0f);
    EXPECT_EQ(c.badgeToScrapbookKeychainScaleCurve, nullptr) << "no key read, no curve";
}

TEST_F(SouvenirAssetsTest, TheMusicIsTheRunningEventsWhileTheKindIsAvailable) {
    KVTTravelSouvenirEventsMusicProviderSO provider;
    // Asked before Place has set an event running, the provider answers null.
    EXPECT_EQ(provider.GetNextSong(), nullptr);
    // The track is set before Place, so the event already has it when it starts.
    definitions->eventDefinitions[0]->mapTheme.musicTrack = {"music/souvenir.ogg", 0.6f};
    auto& m = Place();
    auto song = provider.GetNextSong();
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->path, "music/souvenir.ogg");
    EXPECT_FLOAT_EQ(provider.GetNextVolume(), 0.6f);
    // Compares the pointers, so it must be the very same clip and not just an equal path.
    EXPECT_EQ(provider.GetNextSong(), song) << "asking twice does not advance";
    m.isTravelSouvenirEventEnabled = false;
    EXPECT_EQ(provider.currentTravelEventMapThemeMusic(), nullptr);
}

// One long song, the same each time it is asked for.
struct OneLongSong : Audio::KVTMusicProviderBaseSO {
    std::shared_ptr<Audio::KVTMusicClip> GetNextSong() override { return song; }
    bool NoSongsLeftBeforeLooping() override { return false; }
    void UnloadAllMusicClips() override {}
    std::shared_ptr<Audio::KVTMusicClip> song =
        std::make_shared<Audio::KVTMusicClip>(Audio::KVTMusicClip{"music/souvenir.ogg", 600.0});
};

// The event music starts as its start values say, read from the
// configuration: faded in or at once, from where it was paused or from the
// beginning. The shipped values are the travel kind's.
TEST_F(SouvenirAssetsTest, TheEventMusicStartsAsItsStartValuesSay) {
    auto& m = Place();
    ASSERT_TRUE(Reader::ReadConfiguration(Shipped("souvenir/TravelSouvenirConfiguration.json"), m));
    EXPECT_TRUE(m.musicStartValues.fadeIn);
    EXPECT_FALSE(m.musicStartValues.fromTheBeginning);
    using State = Audio::KVTMusicManager::MusicState;
    struct Case {
        const char* data;
        State started;
        bool rewound;
    };
    for (const Case& c : {
             Case{R"({})", State::FadingIn, false},
             Case{R"({"musicStartValues": {"fadeIn": false, "fromTheBeginning": true}})",
                  State::Playing, true},
             Case{R"({"musicStartValues": {"fromTheBeginning": true}})", State::FadingIn, true},
         }) {
        SCOPED_TRACE(c.data);
        // Reading keeps values the data does not name, so each case starts from the defaults.
        // Without this, the second case's fadeIn of false would carry into the third, which
        // expects FadingIn.
        m.musicStartValues = {};
        ASSERT_TRUE(Reader::ReadConfiguration(c.data, m));
        // Each case gets its own music manager, so no position or state passes from one to the
        // next. The clip's length of 600 is far beyond the six updates of 1.0 that a case runs, so
        // the song cannot end on its own.
        Audio::KVTMusicManager music(std::make_shared<OneLongSong>());
        music.DoFirstUpdate();
        m.HandlePlayMusic();
        EXPECT_EQ(music.currentState(), c.started);
        // Moves the song on, so that the place where it is paused differs clearly from the
        // beginning.
        for (int i = 0; i < 4; ++i) music.DoUpdate(Common::KVTTimeVals(1.0f, 1.0f));
        m.HandlePauseMusic();
        // Pausing is given two updates to complete before the state is checked.
        for (int i = 0; i < 2; ++i) music.DoUpdate(Common::KVTTimeVals(1.0f, 1.0f));
        ASSERT_EQ(music.currentState(), State::Paused);
        const double pausedAt = music.activeMusicSource().position();
        // Were the song still near 0, resuming and rewinding would look alike and the last check
        // would prove little.
        ASSERT_GT(pausedAt, 1.0);
        m.HandlePlayMusic();
        EXPECT_EQ(music.currentState(), c.started) << "resumed the same way";
        // No update runs between the second HandlePlayMusic and this check, so the position can be
        // compared exactly.
        EXPECT_DOUBLE_EQ(music.activeMusicSource().position(), c.rewound ? 0.0 : pausedAt);
    }
}

class SouvenirMapTest : public ::testing::Test, public Events::Testing::EventsMapRig {
protected:
    // The steps depend on each other: the config takes the controller's pointer, so the controller
    // is made first, and the badge nodes and props are filled in before UpdateSpecialNodeLocations
    // and Configure use the config.
    void Open(std::int32_t level) {
        souvenirMap =
            KVTTravelSouvenirEventSagaMapWorldSpaceController::Create(definitions, services);
        ASSERT_NE(souvenirMap, nullptr);
        souvenirMap->SetScreen(720.0f, 1280.0f, false);
        config = std::make_unique<KVTTravelSouvenirEventsSagaMapConfigData>(
            souvenirMap.get(), &definitions, &path, &blocker, kLevels);
        for (std::int32_t badge : {10, 20, 30}) config->badgeNodeLevelConfigData[badge] = {};
        config->propsDefinitions = props;
        config->UpdateSpecialNodeLocations();
        souvenirMap->Configure(config.get(), level, {}, {}, nullptr);
        souvenirMap->UpdateSagaMapCurrentLevel(level);
        souvenirMap->ShowSagaMapElements(true);
    }
    // Declared before the map so that it is destroyed after it, since the map is configured with a
    // raw pointer to this config.
    std::unique_ptr<KVTTravelSouvenirEventsSagaMapConfigData> config;
    std::unique_ptr<KVTTravelSouvenirEventSagaMapWorldSpaceController> souvenirMap;
};

TEST_F(SouvenirMapTest, CloudsWaitAtTheNextSouvenirNode) {
    KVT::Testing::LogCapture log;
    // A level that is itself a souvenir node counts as its own next node, so 10 gives 10 while 11
    // gives 20. Past the last node, at 31, the answer is -1.
    const struct {
        std::int32_t level, next;
    } cases[] = {{1, 10}, {10, 10}, {11, 20}, {21, 30}, {30, 30}, {31, -1}};
    // Has to come before the loop, because it makes the config that the cases are checked against.
    Open(1);
    for (const auto& c : cases)
        EXPECT_EQ(
            KVTTravelSouvenirEventSagaMapWorldSpaceController::NextSouvenirNode(*config, c.level),
            c.next)
            << c.level;
    // Opening at level 1 has already placed the clouds, with no call to SetCloudsAtNextNode from
    // the test.
    EXPECT_EQ(souvenirMap->GetCloudLevel(), 10);
    // Level 12 lies between the nodes 10 and 20, so the clouds move on to 20.
    souvenirMap->SetCloudsAtNextNode(12);
    EXPECT_EQ(souvenirMap->GetCloudLevel(), 20);
    souvenirMap->SetCloudsAtNextNode(31);  // past the last souvenir: no clouds
    EXPECT_EQ(souvenirMap->GetCloudLevel(), -1);
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
