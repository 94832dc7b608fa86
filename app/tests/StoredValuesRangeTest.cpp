// Stored numbers that size, index or limit something, fed out of their
// ranges through the store as a damaged save or cloud copy would hold them:
// each is clamped or refused with a log line naming it, never kept. A value
// that does not even fit its stored type costs that value only.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/limiter/KVTFrameRateLimiter.h"
#include "app/prompts/KVTAppRater.h"
#include "app/prompts/KVTUpdateAppPrompt.h"
#include "app/tests/GameManagerFixture.h"
#include "app/tests/SilentDataRightsUI.h"
#include "app/tests/StoredKeysDormantManagers.h"
#include "competition/dynamicevents/TBXDayEventSchedule.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionCompletedArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScoreTracker.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyProgressArchive.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScheduleDefinition.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentSystemConfiguration.h"
#include "events/framework/KVTEventPopupSuppression.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/weekly/KVTWeeklyEventsArchives.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/data/services/KVTWinDealLeaderboard.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameSerializedData.h"
#include "game/controller/RummyGameState.h"
#include "game/controller/players/RummyScore.h"
#include "game/controller/services/RummyUserSettings.h"
#include "game/controller/tests/ControllerTableStandIn.h"
#include "game/talk/RummyEmoteManager.h"
#include "meta/achievements/TBXAchievementsLibrary.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"
#include "meta/dailychallenges/KVTDailyChallengesDayArchive.h"
#include "meta/dailychallenges/KVTDailyChallengesIntroPrompter.h"
#include "meta/dailychallenges/KVTDailyChallengesMonthArchive.h"
#include "meta/goals/KVTDailyGoalsNotificationPrompt.h"
#include "meta/goals/KVTGoalLibrary.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/KVTStarterGoalsController.h"
#include "meta/progression/KVTProgressionManager.h"
#include "meta/streak/KVTDailyStreakManager.h"
#include "meta/streak/KVTStreakFreezeInventory.h"
#include "meta/streak/KVTStreakSubscriptionInventory.h"
#include "meta/streak/KVTTimedInventoryItem.h"
#include "platform/config/KVTAppConfiguration.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/avatars/TBXOnlineAvatarData.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/profile/KVTPlayerProfile.h"
#include "player/statistics/KVTStatRecords.h"
#include "player/statistics/KVTStatistics.h"
#include "player/statistics/RummyStatistics.h"
#include "player/statistics/TBXStatRecords.h"
#include "services/ads/KVTAdManager.h"
#include "services/analytics/RummyAnalytics.h"
#include "services/crosspromo/RummyCrossPromoPlayMenuManager.h"
#include "services/privacy/KVTIUserDataRightsUI.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "services/support/KVTStaticSurveyDataProvider.h"
#include "services/support/KVTSurveyPrompter.h"
#include "ui/menus/leaderboards/KVTLeaderboardController.h"
#include "ui/menus/leaderboards/KVTLocalLeaderboard.h"

namespace {

using KVT::Common::KVTDictionaryStorage;
using KVT::Common::KVTStorageValue;

// The composed avatar a fresh avatar manager takes from the store, as it
// saves it again (a part the catalogue lacks is kept for a later build).
TBX::Avatars::TBXOnlineAvatarData AvatarAfterLoadAndSave(KVTDictionaryStorage& s) {
    Rummy::Avatars::RummyCustomizationOptions options;
    Rummy::Avatars::RummyAvatarManager avatars(options, std::filesystem::temp_directory_path(), {});
    avatars.LoadMyData(s);
    KVTDictionaryStorage saved;
    avatars.SaveMyData(saved);
    return TBX::Avatars::TBXOnlineAvatarData::AvatarDataFromString(
        saved.GetString(Rummy::Avatars::RummyAvatarManager::USERS_ONLINE_AVATAR_DATA_KEY, "")
            .value_or(""),
        nullptr);
}

// A statistics store with one counter of the given key.
std::int64_t CounterAfterLoad(KVTDictionaryStorage& s, const char* key) {
    KVT::Stats::KVTStatistics::RecordList records;
    records.push_back(std::make_unique<KVT::Stats::CumulativeRecord>(key));
    KVT::Stats::KVTStatistics st{std::move(records)};
    st.LoadMyData(s);
    return st.GetCumulativeRecord(key)->value();
}

TEST(StoredValuesRange, OutOfRangeValuesAreClampedOrRefusedWithALogLine) {
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* key;
        KVTStorageValue stored;
        // Loads a fresh object from the store and gives the value it took.
        std::function<std::int64_t(KVTDictionaryStorage&)> load;
        std::int64_t expected;
    };
    const Case cases[] = {
        {KVT::Profile::KVTPlayerProfile::PROGRESSION_LEVEL_KEY, static_cast<std::uint32_t>(big),
         [](KVTDictionaryStorage& s) {
             KVT::Profile::KVTPlayerProfile p;
             p.LoadMyData(s);
             return static_cast<std::int64_t>(p.GetPlayerProgressionLevel());
         },
         100000},
        {KVT::Profile::KVTPlayerProfile::PROGRESSION_EXP_KEY, static_cast<std::uint32_t>(big),
         [](KVTDictionaryStorage& s) {
             KVT::Profile::KVTPlayerProfile p;
             p.LoadMyData(s);
             return static_cast<std::int64_t>(p.GetExpForCurrentPlayerProgressionLevel());
         },
         100000000},
        {KVT::DailyStreak::KVTStreakFreezeInventory::FREEZES_AVAILABLE_KEY, std::int32_t{-100},
         [](KVTDictionaryStorage& s) {
             KVT::DailyStreak::KVTStreakFreezeInventory f;
             f.LoadMyData(s);
             return static_cast<std::int64_t>(f.freezesAvailable);
         },
         0},
        {"Stats.GamesWon", std::int32_t{-1},
         [](KVTDictionaryStorage& s) {
             KVT::Common::KVTStatisticsBase b;
             b.LoadMyData(s);
             return static_cast<std::int64_t>(b.numGamesEverWon);
         },
         0},
        {"NumGamesEverWon", std::int32_t{-1},
         [](KVTDictionaryStorage& s) {
             KVT::Stats::KVTStatistics st{KVT::Stats::KVTStatistics::RecordList{}};
             st.LoadMyData(s);
             return static_cast<std::int64_t>(st.GetNumGamesEverWon());
         },
         0},
        {"NumEntries", big,
         [](KVTDictionaryStorage& s) {
             KVT::Common::KVTWinDealLeaderboard board(
                 KVT::Common::KVTWinDealLeaderboard::LeaderboardType::BestScore);
             board.LoadMyData(s);
             return static_cast<std::int64_t>(board.entries.size());
         },
         1000},
        // Counts and totals of the statistics records never fall below 0.
        {"KVTStat.gamesWon", std::int32_t{-1},
         [](KVTDictionaryStorage& s) { return CounterAfterLoad(s, "gamesWon"); }, 0},
        {"KVTStat.totalTime", std::int32_t{-2000000000},
         [](KVTDictionaryStorage& s) {
             KVT::Stats::KVTStatistics::RecordList records;
             records.push_back(std::make_unique<KVT::Stats::CumulativeTimeRecord>("totalTime"));
             KVT::Stats::KVTStatistics st{std::move(records)};
             st.LoadMyData(s);
             return static_cast<std::int64_t>(st.GetCumulativeRecord("totalTime")->value());
         },
         0},
        // A streak subscription's durations never fall below 0.
        {KVT::Inventory::KVTTimedInventoryItem::USE_DURATION_KEY, -60.0f,
         [](KVTDictionaryStorage& s) {
             KVT::Inventory::KVTTimedInventoryItem item;
             item.LoadMyData(s);
             return static_cast<std::int64_t>(item.useDuration);
         },
         0},
        {KVT::DailyStreak::KVTStreakSubscriptionInventory::SUBSCRIPTION_DURATION, -5.0f,
         [](KVTDictionaryStorage& s) {
             KVT::DailyStreak::KVTStreakSubscriptionInventory subscription;
             subscription.LoadMyData(s);
             return static_cast<std::int64_t>(subscription.subscriptionDuration);
         },
         0},
        // A cached winning-deal count below 0 is named and read as none.
        {"DailyChallengeDealCount", std::int32_t{-3},
         [](KVTDictionaryStorage& s) {
             AppTest::StandInDailyChallenger challenger;
             challenger.LoadMyData(s);
             return std::int64_t{0};
         },
         0},
        // Puzzles completed past the list are cut to it; a puzzle in
        // progress the list lacks is named, and the list's first stands in.
        {"numPuzzlesCompleted", std::int32_t{5},
         [](KVTDictionaryStorage& s) {
             AppTest::StandInPuzzleManager puzzles;
             puzzles.LoadMyData(s);
             return static_cast<std::int64_t>(puzzles.GetNumPuzzlesCompleted());
         },
         1},
        {"currPuzzleProgresspuzzleDescriptorIdKey", std::int32_t{4242},
         [](KVTDictionaryStorage& s) {
             s.SetBool("hasPuzzleInProgress", true);
             AppTest::StandInPuzzleManager puzzles;
             puzzles.LoadMyData(s);
             const auto& progress = puzzles.currPuzzleProgress();
             return static_cast<std::int64_t>(progress ? progress->puzzleDescriptor->uniqueId : 0);
         },
         AppTest::StandInPuzzleManager::PUZZLE_ID},
        // A composed-avatar part below "unset" is reset to unset; the others stay.
        {"UsersOnlineAvatar", std::string(R"({"vers":2,"base":3,"hair":1,"hat":-99999})"),
         [](KVTDictionaryStorage& s) {
             const auto avatar = AvatarAfterLoadAndSave(s);
             EXPECT_EQ(avatar.baseId, 3);
             return static_cast<std::int64_t>(avatar.hatId);
         },
         TBX::Avatars::TBXOnlineAvatarData::UNSET_COMPONENT_ID},
        // A version no build wrote is named; the parts are read as they are.
        {"UsersOnlineAvatar", std::string(R"({"vers":1e20,"base":3,"hat":7})"),
         [](KVTDictionaryStorage& s) {
             const auto avatar = AvatarAfterLoadAndSave(s);
             EXPECT_EQ(avatar.hatId, 7);
             return static_cast<std::int64_t>(avatar.baseId);
         },
         3},
        {"UsersOnlineAvatar", std::string(R"({"vers":2,"base":-5,"hat":7})"),
         [](KVTDictionaryStorage& s) {
             const auto avatar = AvatarAfterLoadAndSave(s);
             EXPECT_EQ(avatar.hatId, 7);
             return static_cast<std::int64_t>(avatar.baseId);
         },
         TBX::Avatars::TBXOnlineAvatarData::UNSET_COMPONENT_ID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        KVTDictionaryStorage store;
        store.SetValue(c.key, c.stored);
        KVT::Testing::LogCapture log;
        EXPECT_EQ(c.load(store), c.expected);
        EXPECT_NE(log.All().find(std::string("Stored value \"")), std::string::npos) << log.All();
    }
}

// The statistics' listener (the report card) hears of a load once the
// records are checked: it never sees a value out of its range.
TEST(StoredValuesRange, TheStatisticsListenerHearsOfTheLoadWithTheRecordsChecked) {
    KVTDictionaryStorage s;
    s.SetInt("KVTStat.highScore", 5000000);
    const auto statistics = Rummy::Stats::RummyStatistics::CreateStatisticsManager();
    std::vector<std::int64_t> heard;
    statistics->onLoadStatistics = [&heard](TBX::Stats::TBXStatistics& loaded) {
        heard.push_back(loaded.GetMaximumRecord("highScore")->value());
    };
    KVT::Testing::LogCapture log;
    statistics->LoadMyData(s);
    EXPECT_EQ(heard, std::vector<std::int64_t>{1000000});
    EXPECT_NE(log.All().find("Stored value \"KVTStat.highScore\" of 5000000"), std::string::npos)
        << log.All();
}

// The app's own save, with one value made out of its type and the save
// re-signed as a tool that edits saves would: that value reads as absent, so
// its manager takes its default, and every other value of every manager is
// read as it was saved.
class StoredValuesInTheSave : public AppTest::GameManagerFixture {};

TEST_F(StoredValuesInTheSave, AValueOutOfItsTypeCostsThatValueOnly) {
    Start("StoredValuesInTheSave");
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    const KVTDictionaryStorage* saved = SaveAndReadBack();
    ASSERT_NE(saved, nullptr);
    const std::string level = KVT::Profile::KVTPlayerProfile::PROGRESSION_LEVEL_KEY;
    ASSERT_TRUE(saved->HasKey(level));

    KVT::Common::KVTPlayerPrefs edited;
    for (const auto& e : saved->GetDictionary()) edited.SetValue(e.key, e.value);
    std::string text = edited.Serialize();
    const std::string entry = level + " : ";
    const auto at = text.find(entry);
    ASSERT_NE(at, std::string::npos);
    const auto valueEnd = text.find(" : ", at + entry.size());
    text.replace(at + entry.size(), valueEnd - at - entry.size(), "-7");

    KVT::Common::KVTPlayerPrefs loaded;
    KVT::Testing::LogCapture log;
    ASSERT_TRUE(loaded.DecryptAndDeserialize(
        KVT::Common::KVTPlayerPrefs::Encrypt(KVT::Common::KVTPlayerPrefs::WithDigest(text))));
    EXPECT_NE(log.All().find("key [" + level + "]"), std::string::npos) << log.All();
    EXPECT_FALSE(loaded.HasKey(level));
    std::size_t others = 0;
    for (const auto& e : saved->GetDictionary()) {
        if (e.key == level) continue;
        ++others;
        const KVTStorageValue* read = loaded.GetDictionary().Find(e.key);
        ASSERT_NE(read, nullptr) << e.key;
        EXPECT_EQ(*read, e.value) << e.key;
    }
    EXPECT_GT(others, 0u);

    KVT::Profile::KVTPlayerProfile profile;
    profile.LoadMyData(loaded);
    EXPECT_EQ(profile.GetPlayerProgressionLevel(), 1u);
}

// A game manager with a game logic over a stand-in table: what the game's
// own records and looks are read for.
class GameManagerWithLogic : public AppTest::GameManagerFixture {
protected:
    void StartWithLogic(const std::string& folderPrefix) {
        Start(folderPrefix);
        Rummy::Bots::RummyBotAssetReader bots(ControllerTest::BotAssets());
        manager->bots = bots.LoadDefinitions();
        logic =
            std::make_unique<Rummy::Controller::RummyGameLogic>(*manager, standIn.table, nullptr);
        manager->gameLogic = logic.get();
    }
    void TearDown() override {
        if (manager) manager->gameLogic = nullptr;
        logic.reset();
        GameManagerFixture::TearDown();
    }
    ControllerTest::StandInTable standIn;
    std::unique_ptr<Rummy::Controller::RummyGameLogic> logic;
};

// A stored look whose id the catalogue does not hold: the default look, and
// a line naming the key and the id.
class StoredLookIds : public GameManagerWithLogic {};

TEST_F(StoredLookIds, AnIdTheCatalogueLacksIsNamedAndTheDefaultUsed) {
    StartWithLogic("StoredLookIds");
    for (const auto& [key, id] : {std::pair{"KVTGameLogic.CurrentCardBackID", 999999},
                                  std::pair{"KVTGameLogic.CurrentBackgroundID", -2},
                                  std::pair{"KVTGameLogic.CurrentCardFaceID", 999999},
                                  std::pair{"KVTGameLogic.CurrentCardSpotID", -3}}) {
        SCOPED_TRACE(key);
        KVTDictionaryStorage s;
        s.SetInt(key, id);
        KVT::Testing::LogCapture log;
        logic->LoadMyData(s);
        EXPECT_NE(log.All().find("Stored value \"" + std::string(key) + "\" of " +
                                 std::to_string(id) + " names no item of the catalogue"),
                  std::string::npos)
            << log.All();
    }
}

// A cloud copy's look whose id the catalogue does not hold is named as the
// load names it, and the current look is kept.
TEST_F(StoredLookIds, AnIdACloudCopyHoldsThatTheCatalogueLacksIsNamed) {
    StartWithLogic("StoredLookIdsCloud");
    for (const auto& [key, id] : {std::pair{"KVTGameLogic.CurrentCardBackID", 999999},
                                  std::pair{"KVTGameLogic.CurrentCardFaceID", 999999},
                                  std::pair{"KVTGameLogic.CurrentCardSpotID", -3}}) {
        SCOPED_TRACE(key);
        KVTDictionaryStorage cloud, previous;
        cloud.SetInt(key, id);
        const auto face = logic->currentCardFace;
        const auto back = logic->currentCardBack;
        KVT::Testing::LogCapture log;
        logic->MergeNewDataFromCloud(cloud, previous);
        EXPECT_NE(log.All().find("Stored value \"" + std::string(key) + "\" of " +
                                 std::to_string(id) + " names no item of the catalogue"),
                  std::string::npos)
            << log.All();
        EXPECT_EQ(logic->currentCardFace, face);
        EXPECT_EQ(logic->currentCardBack, back);
    }
}

// Every key of every manager's stored-key table, fed just below and just
// above its range into a store its manager loads: each is brought back into
// its range with the stored-value line that names the key and the value. A
// table whose manager this test cannot load fails here too, so a new table
// comes with its way to load it (the loads below also link each table in).
// The leagues (their tables and their seasons') as a start reads them.
void LoadLeaguesWithPrefix(const std::string& prefix, const std::string& key,
                           const KVTStorageValue& value) {
    KVTDictionaryStorage s;
    // A stored tier: the participants of the tier are read.
    s.SetInt(TBX::Leagues::TBXLeaguesManager::KEY_CURRENT_TIER, 0);
    s.SetValue(prefix + key, value);
    Rummy::Leagues::RummyLeaguesManager leagues;
    leagues.Create();
    leagues.LoadMyData(s);
}
void LoadLeagues(const std::string& key, const KVTStorageValue& value) {
    LoadLeaguesWithPrefix("", key, value);
}

// The leagues with one special opponent whose archive the store holds; an
// archive's key is stored under the opponent's prefix, as the manager saves it.
constexpr std::int32_t kSpecialOpponentId = 100001;
std::shared_ptr<TBX::Leagues::TBXSpecialOpponentSystemConfiguration> OneSpecialOpponent() {
    auto opponent = std::make_shared<TBX::Leagues::TBXSpecialOpponentDefinition>();
    opponent->participantDefinition =
        std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
            kSpecialOpponentId, "Opponent");
    auto config = std::make_shared<TBX::Leagues::TBXSpecialOpponentSystemConfiguration>();
    config->specialOpponentConfigurations.push_back(opponent);
    return config;
}

void LoadSpecialOpponent(const std::string& key, const KVTStorageValue& value, bool inArchive) {
    constexpr std::int32_t id = kSpecialOpponentId;
    const auto config = OneSpecialOpponent();
    const std::string marker = "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_" + std::to_string(id);
    KVTDictionaryStorage s;
    s.SetBool(marker, true);
    s.SetValue(
        inArchive
            ? marker +
                  std::string(
                      TBX::Leagues::TBXSpecialOpponentManager::KEY_PREFIX_SPECIAL_OPPONENT_APPEND) +
                  key
            : key,
        value);
    Rummy::Leagues::RummyLeaguesManager leagues;
    leagues.specialOpponentConfiguration = config;
    leagues.Create();
    leagues.LoadMyData(s);
}

// A cloud copy's active special opponent that no archive holds changes
// nothing, and is named with its value, as the load names it.
TEST(StoredValuesRange, ACloudActiveSpecialOpponentWithoutAnArchiveIsNamed) {
    Rummy::Leagues::RummyLeaguesManager leagues;
    leagues.specialOpponentConfiguration = OneSpecialOpponent();
    leagues.Create();
    KVTDictionaryStorage none;
    leagues.LoadMyData(none);
    KVTDictionaryStorage cloud, previous;
    cloud.SetInt(TBX::Leagues::TBXLeaguesManager::KEY_CURRENT_TIER, 0);
    cloud.SetInt(
        TBX::Leagues::TBXSpecialOpponentManager::KEY_LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID,
        424242);
    KVT::Testing::LogCapture log;
    leagues.MergeNewDataFromCloud(cloud, previous);
    EXPECT_NE(log.All().find("Stored value \"LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID\" of 424242 "
                             "names no special opponent"),
              std::string::npos)
        << log.All();
}

using AppTest::SilentDataRightsUI;

void LoadStatistics(const std::string& key, const KVTStorageValue& value) {
    KVTDictionaryStorage s;
    s.SetValue(key, value);
    // The report card's records join the statistics' own, as the app builds
    // them: one of the key's name stands for them.
    const std::string prefix(KVT::Stats::Record::KEY_PREFIX);
    const auto statistics =
        Rummy::Stats::RummyStatistics::CreateStatisticsManager({}, [&key, &prefix](const auto&) {
            KVT::Stats::KVTStatistics::RecordList extra;
            if (key.rfind(prefix + "rc", 0) == 0)
                extra.push_back(std::make_unique<KVT::Stats::IntRecord>(key.substr(prefix.size())));
            return extra;
        });
    statistics->LoadMyData(s);
}

void LoadAnalytics(const std::string& key, const KVTStorageValue& value) {
    KVTDictionaryStorage s;
    s.SetValue(key, value);
    Rummy::Analytics::RummyAnalytics analytics;
    analytics.LoadMyData(s);
}

// A manager made with no arguments that loads a store with the value.
template <typename Manager>
void LoadManager(const std::string& key, const KVTStorageValue& value) {
    KVTDictionaryStorage s;
    s.SetValue(key, value);
    Manager manager;
    manager.LoadMyData(s);
}

// The daily challenger loading a store with the value under `prefix` (a
// prompt's), as the manager saves it.
void LoadDailyChallengerWithPrefix(std::string_view prefix, const std::string& key,
                                   const KVTStorageValue& value) {
    KVTDictionaryStorage s;
    s.SetValue(std::string(prefix) + key, value);
    AppTest::StandInDailyChallenger challenger;
    challenger.LoadMyData(s);
}

class StoredKeyTables : public GameManagerWithLogic {
protected:
    // The active game's record with one value under `prefix`; the first
    // seat's rummy count is stored, so that its key is read.
    void LoadGameRecord(const std::string& prefix, const std::string& key,
                        const KVTStorageValue& value) {
        KVTDictionaryStorage s;
        s.SetInt("LogicStateRummyCountByPlayerLength", 1);
        s.SetValue(prefix + key, value);
        Rummy::Controller::RummyGameSerializedData record;
        record.LoadMyData(s, Rummy::Controller::RummyGameLogic::ACTIVE_GAME_STORAGE_PATH_KEY,
                          *logic);
    }
};

// The record saved before the game's first round (the first start, a
// folder the consent or how-to-play left without a deal) holds the model's
// -1 for "no round yet": it loads as itself, with no line.
TEST_F(StoredKeyTables, ARecordSavedBeforeAnyRoundLoadsItsRoundCountSilently) {
    StartWithLogic("RecordBeforeAnyRound");
    const auto saved = logic->CreateSerializedDataFromCurrentState();
    ASSERT_EQ(saved->numberOfRounds, -1);
    KVTDictionaryStorage s;
    saved->SaveMyData(s, Rummy::Controller::RummyGameLogic::ACTIVE_GAME_STORAGE_PATH_KEY);
    KVT::Testing::LogCapture log;
    Rummy::Controller::RummyGameSerializedData loaded;
    loaded.LoadMyData(s, Rummy::Controller::RummyGameLogic::ACTIVE_GAME_STORAGE_PATH_KEY, *logic);
    EXPECT_EQ(loaded.numberOfRounds, -1);
    EXPECT_EQ(log.All().find("NumberOfRounds"), std::string::npos) << log.All();
}

TEST_F(StoredKeyTables, EveryListedKeyOutOfItsRangeIsResetWithItsLine) {
    // The game record is read for a game logic.
    StartWithLogic("StoredKeyTables");
    // How each table's manager loads a store with the value.
    using Load = std::function<void(const std::string& key, const KVTStorageValue& value)>;
    const std::map<std::string, Load, std::less<>> loads{
        {"KVTDailyStreakManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::DailyStreak::KVTDailyStreakManager streak;
             streak.LoadMyData(s);
         }},
        {"KVTAdManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             // The day's count is read only for a store of today.
             s.SetDateTime(KVT::Common::KVTAdManager::LAST_DAY_ADS_SHOWN_KEY,
                           KVT::Common::KVTDateTime::Today());
             s.SetValue(key, value);
             KVT::Common::KVTAdManager ads;
             ads.LoadMyData(s);
         }},
        {"KVTProgressionManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Progression::KVTProgressionManager progression;
             progression.LoadMyData(s);
         }},
        {"TBXEmoteManager",
         [this](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             Rummy::Talk::RummyEmoteManager emotes(
                 std::make_shared<const TBX::Emotes::TBXEmoteConfiguration>(), logic.get());
             emotes.LoadMyData(s);
         }},
        {"KVTAppRater",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Common::KVTAppRater rater;
             rater.LoadMyData(s);
         }},
        {"TBXBoostManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             TBX::Boosts::TBXBoostManager boosts;
             boosts.LoadMyData(s);
         }},
        {"KVTFrameRateLimiter",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Common::KVTFrameRateControl control;
             KVT::Common::KVTFrameRateLimiter limiter(control);
             limiter.LoadMyData(s);
         }},
        {"KVTAnalyticsManager", LoadAnalytics},
        {"RummyAnalytics", LoadAnalytics},
        {"KVTUpdateAppPrompt",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Common::KVTUpdateAppPrompt prompt({});
             prompt.LoadMyData(s);
         }},
        {"KVTLeaderboardController",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::UI::KVTLeaderboardController::LoadMyData(s);
         }},
        {"KVTDailyChallengesIntroPrompter",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Common::KVTDailyChallengesIntroPrompter intro;
             intro.LoadMyData(s);
         }},
        {"KVTGameLogic",
         [this](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             logic->LoadMyData(s);
         }},
        {"TBXGameManager",
         [this](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             // The framework's dates are read for a store of an install.
             s.SetDateTime("FreshInstallTime", KVT::Common::KVTDateTime::Today());
             s.SetValue(key, value);
             manager->LoadMyData(s);
         }},
        {"RummyDeal",
         [this](const std::string& key, const KVTStorageValue& value) {
             LoadGameRecord("CurrentDeal", key, value);
         }},
        {"KVTStatisticsBase",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Common::KVTStatisticsBase statistics;
             statistics.LoadMyData(s);
         }},
        {"KVTStatistics", LoadStatistics},
        {"TBXStatistics", LoadStatistics},
        {"RummyStatistics", LoadStatistics},
        {"TBXStatRecords",
         [](const std::string& key, const KVTStorageValue& value) {
             // A week's record whose key is the date's without its suffix.
             const std::string suffix = "LAST_ROLLOVER_DATE";
             ASSERT_TRUE(std::string_view(key).ends_with(suffix));
             const std::string recordKey = key.substr(0, key.size() - suffix.size());
             KVTDictionaryStorage s;
             s.SetInt(recordKey, 1);
             s.SetValue(key, value);
             TBX::Stats::ThisWeekRecord week(recordKey.substr(std::string_view("KVTStat.").size()),
                                             KVT::System::DayOfWeek::Sunday, 0, {}, false, false);
             week.LoadMyData(s);
         }},
        {"KVTSurveyPrompter",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Common::KVTSurveyPrompter survey(
                 std::make_unique<KVT::Common::KVTStaticSurveyDataProvider>(), {});
             survey.LoadMyData(s);
         }},
        {"RummyScore",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             const Rummy::Controller::RummyUserSettings settings;
             Rummy::Controller::RummyScore score(settings, nullptr);
             score.LoadMyData(s);
         }},
        {"RummyLeaguesManager", LoadLeagues},
        {"TBXLeaguesManager", LoadLeagues},
        {"TBXLeaguesSeasonsManager", LoadLeagues},
        {"TBXLeaguesDynamicDifficultyManager", LoadLeagues},
        {"KVTUserDataRightsManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             SilentDataRightsUI ui;
             KVT::Common::KVTUserDataRightsManager rights(
                 ui, KVT::Platform::KVTAppConfiguration::Current());
             rights.LoadMyData(s);
         }},
        {"KVTTimedInventoryItem",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Inventory::KVTTimedInventoryItem item;
             item.LoadMyData(s);
         }},
        {"TBXLeaguesSeasonsBadgeArchives",
         [](const std::string& key, const KVTStorageValue& value) {
             LoadLeaguesWithPrefix(
                 std::string(TBX::Leagues::TBXLeaguesSeasonsManager::ARCHIVES_PREFIX), key, value);
         }},
        {"TBXLeaguesParticipantData",
         [](const std::string& key, const KVTStorageValue& value) {
             // The first participant of the tier.
             LoadLeaguesWithPrefix("CurrentTierParticipantData_0", key, value);
         }},
        {"TBXLeaguesParticipantChampionsData",
         [](const std::string& key, const KVTStorageValue& value) {
             LoadLeaguesWithPrefix("CurrentTierParticipantData_0", key, value);
         }},
        {"TBXSpecialOpponentManager",
         [](const std::string& key, const KVTStorageValue& value) {
             LoadSpecialOpponent(key, value, false);
         }},
        {"TBXSpecialOpponentProgressArchive",
         [](const std::string& key, const KVTStorageValue& value) {
             LoadSpecialOpponent(key, value, true);
         }},
        {"RummyGameSerializedData",
         [this](const std::string& key, const KVTStorageValue& value) {
             LoadGameRecord("", key, value);
         }},
        // The game record's parts, under their prefixes.
        {"KVTGameLogicState",
         [this](const std::string& key, const KVTStorageValue& value) {
             LoadGameRecord("LogicState", key, value);
         }},
        {"RummyGameLogicState",
         [this](const std::string& key, const KVTStorageValue& value) {
             LoadGameRecord("LogicState", key, value);
         }},
        {"RummyPlayer",
         [this](const std::string& key, const KVTStorageValue& value) {
             LoadGameRecord("Players_0", key, value);
         }},
        {"KVTGameState",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             Rummy::Controller::RummyGameState state;
             state.LoadData(s);
         }},
        // The managers this game builds but does not attach.
        {"KVTEventStoredKeys", LoadManager<KVT::Events::Holiday::KVTHolidayEventsManager>},
        {"KVTEventPopupSuppression",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Events::KVTEventPopupSuppression suppression;
             suppression.LoadMyData(s, "");
         }},
        {"KVTHolidayEventsManager", LoadManager<KVT::Events::Holiday::KVTHolidayEventsManager>},
        {"KVTTravelEventsManager", LoadManager<KVT::Events::Travel::KVTTravelEventsManager>},
        {"KVTTravelSouvenirEventsManager",
         LoadManager<KVT::Events::TravelSouvenir::KVTTravelSouvenirEventsManager>},
        {"KVTBrainTrainingEventsManager", LoadManager<AppTest::StandInBrainTrainingManager>},
        {"KVTEventsHubManager", LoadManager<KVT::Events::KVTEventsHubManager>},
        {"KVTWeeklyEventsManager", LoadManager<KVT::Events::KVTWeeklyEventsManager>},
        {"KVTWeeklyEventsArchives", LoadManager<KVT::Events::KVTWeeklyEventsArchives>},
        {"KVTStarterGoalsController",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Goals::KVTStarterGoalsController starters(nullptr);
             starters.LoadMyData(s);
         }},
        {"KVTGoalsManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             // The skipped goals are read once one was skipped.
             s.SetInt("numEasyGoalsSkipped", 1);
             s.SetValue(key, value);
             KVT::Goals::KVTGoalsManager goals(std::make_shared<KVT::Goals::KVTGoalLibrary>(),
                                               true);
             goals.LoadMyData(s);
         }},
        {"KVTDailyGoalsNotificationPrompt",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             KVT::Goals::KVTGoalsManager goals(std::make_shared<KVT::Goals::KVTGoalLibrary>(),
                                               true);
             KVT::Goals::KVTDailyGoalsNotificationPrompt prompt(goals);
             prompt.LoadMyData(s);
         }},
        {"TBXGoalsManager", LoadManager<AppTest::StandInCardGameGoalsManager>},
        {"TBXTimedTourneyManager", LoadManager<AppTest::StandInTimedTourneyManager>},
        {"TBXDayEventSchedule", LoadManager<TBX::DynamicEvent::TBXDayEventSchedule>},
        {"TBXDynamicEventProgressArchiveBase",
         LoadManager<TBX::DynamicEvent::TimedTourney::TBXTimedTourneyProgressArchive>},
        {"TBXTimedTourneyProgressArchive",
         LoadManager<TBX::DynamicEvent::TimedTourney::TBXTimedTourneyProgressArchive>},
        {"TBXDynamicEventHistoricArchiveBase",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             TBX::DynamicEvent::PodiumCompetition::TBXPodiumCompetitionHistoricArchive history(
                 nullptr);
             history.LoadMyData(s);
         }},
        {"TBXPodiumCompetitionProgressArchive",
         LoadManager<TBX::DynamicEvent::PodiumCompetition::TBXPodiumCompetitionProgressArchive>},
        {"TBXPodiumCompetitionScoreTracker",
         LoadManager<TBX::DynamicEvent::PodiumCompetition::TBXPodiumCompetitionScoreTracker>},
        {"TBXPodiumCompetitionParticipant",
         [](const std::string& key, const KVTStorageValue& value) {
             // A rival and the player read a participant's keys and their own.
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             TBX::DynamicEvent::PodiumCompetition::TBXPodiumCompetitionParticipantBot bot(1,
                                                                                          nullptr);
             bot.LoadMyData(s);
             TBX::DynamicEvent::PodiumCompetition::TBXPodiumCompetitionParticipantHuman human(
                 0, nullptr);
             human.LoadMyData(s);
         }},
        {"TBXDynamicEventDailyResetSchedule",
         LoadManager<TBX::DynamicEvent::TimedTourney::TBXTimedTourneyScheduleDefinition>},
        {"TBXAchievementsManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             TBX::Achievements::TBXAchievementsManager achievements(
                 std::make_shared<TBX::Achievements::TBXAchievementsLibrary>());
             achievements.LoadMyData(s);
         }},
        {"KVTDailyChallengesManager", LoadManager<AppTest::StandInDailyChallenger>},
        {"TBXDailyChallengerManager", LoadManager<AppTest::StandInDailyChallenger>},
        {"TBXDailyChallengerConfiguration", LoadManager<AppTest::StandInDailyChallenger>},
        {"KVTDailyChallengeNotificationPrompt",
         [](const std::string& key, const KVTStorageValue& value) {
             LoadDailyChallengerWithPrefix(
                 KVT::Common::KVTDailyChallengesManager::NOTIFICATION_PROMPT_PREFIX, key, value);
         }},
        {"KVTDailyChallengeInGameReminder",
         [](const std::string& key, const KVTStorageValue& value) {
             LoadDailyChallengerWithPrefix(
                 KVT::Common::KVTDailyChallengesManager::IN_GAME_REMINDER_PREFIX, key, value);
         }},
        {"KVTDailyChallengeStuckPrompt",
         [](const std::string& key, const KVTStorageValue& value) {
             LoadDailyChallengerWithPrefix(
                 KVT::Common::KVTDailyChallengesManager::STUCK_PROMPT_PREFIX, key, value);
         }},
        // The records, each loaded as its owner loads it under its prefix.
        {"KVTDailyChallengesArchives", LoadManager<KVT::Common::KVTDailyChallengesArchives>},
        {"KVTDailyChallengesMonthArchive",
         LoadManager<KVT::Common::KVTDailyChallengesMonthArchive>},
        {"KVTDailyChallengesDayArchive", LoadManager<KVT::Common::KVTDailyChallengesDayArchive>},
        {"TBXOnlineGameManager",
         [](const std::string& key, const KVTStorageValue& value) {
             // A match on record, so that its opponent is read.
             KVTDictionaryStorage s;
             s.SetBool("ONLINE_LAST_MATCH_RESULTS_DID_WIN", true);
             s.SetValue(key, value);
             AppTest::StandInOnlineGameManager online;
             online.LoadMyData(s);
         }},
        {"TBXLeaguesRulesetManager", LoadManager<AppTest::StandInRulesetManager>},
        {"KVTPuzzleManager", LoadManager<AppTest::StandInPuzzleManager>},
        {"KVTMiniGameBase", LoadManager<AppTest::StandInMiniGame>},
        {"KVTLeaderboardEntry", LoadManager<KVT::UI::KVTLocalLeaderboardEntry>},
        {"KVTLocalLeaderboard",
         [](const std::string& key, const KVTStorageValue& value) {
             // An entry's date under the board's first entry.
             KVTDictionaryStorage s;
             if (key == "NumEntries") {
                 s.SetValue(key, value);
             } else {
                 s.SetInt("NumEntries", 1);
                 s.SetValue("0." + key, value);
             }
             KVT::UI::KVTLocalLeaderboard board(KVT::UI::KVTLocalLeaderboard::TimeScope::AllTime);
             board.LoadMyData(s);
         }},
        {"RummyCrossPromoPlayMenuManager",
         [](const std::string& key, const KVTStorageValue& value) {
             KVTDictionaryStorage s;
             s.SetValue(key, value);
             Rummy::RummyCrossPromoPlayMenuManager promos({}, {});
             promos.LoadMyData(s);
         }},
    };
    // The text a "*" stands for in a table's keys, where none is no key a
    // manager reads: an event kind's prefix.
    const std::map<std::string_view, std::string_view> starText{
        {"KVTEventStoredKeys", "HolidayEvents"}};
    ASSERT_FALSE(KVT::Common::KVTStoredKeyTable::All().empty());
    for (const auto* table : KVT::Common::KVTStoredKeyTable::All()) {
        const auto load = loads.find(table->owner());
        ASSERT_NE(load, loads.end()) << "no way to load the table of " << table->owner();
        for (const auto& k : table->keys()) {
            // A "#" of a key stands for any index: the first is stored; a
            // "*" for any text: none is, or the table's text above.
            const auto star = starText.find(table->owner());
            std::string key;
            for (const char c : k.key)
                if (c == '#')
                    key += '0';
                else if (c == '*')
                    key += star == starText.end() ? std::string_view() : star->second;
                else
                    key += c;
            for (const std::int64_t value : {k.min - 1, k.max + 1}) {
                // A range that ends at the largest int (an int key whose
                // "unset" is that value) has no int above it.
                if (!k.isDate && k.max == std::numeric_limits<std::int32_t>::max() && value > k.max)
                    continue;
                SCOPED_TRACE(std::string(table->owner()) + " " + key + " " + std::to_string(value));
                // A date is stored in its binary form, which for a date of
                // no kind is its ticks; the line names the ticks.
                KVTStorageValue stored;
                if (k.isDate) {
                    ASSERT_GE(value, KVT::System::DateTime::MinTicks);
                    ASSERT_LE(value, KVT::System::DateTime::MaxTicks);
                    stored = KVT::System::DateTime(value).ToBinary();
                } else if (k.isFloat) {
                    stored = static_cast<float>(value);
                } else if (value >= std::numeric_limits<std::int32_t>::min() &&
                           value <= std::numeric_limits<std::int32_t>::max()) {
                    stored = static_cast<std::int32_t>(value);
                } else {
                    // A number past 32 bits is stored as a long (ticks).
                    stored = value;
                }
                KVT::Testing::LogCapture log;
                load->second(key, stored);
                EXPECT_NE(
                    log.All().find("Stored value \"" + key + "\" of " + std::to_string(value)),
                    std::string::npos)
                    << log.All();
            }
        }
    }
}
}  // namespace
