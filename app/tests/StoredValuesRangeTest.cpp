// Stored numbers that size, index or limit something, fed out of their
// ranges through the store as a damaged save or cloud copy would hold them:
// each is clamped or refused with a log line naming it, never kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/data/services/KVTWinDealLeaderboard.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "meta/streak/KVTStreakFreezeInventory.h"
#include "player/profile/KVTPlayerProfile.h"
#include "player/statistics/KVTStatistics.h"

namespace {

using KVT::Common::KVTDictionaryStorage;

TEST(StoredValuesRange, OutOfRangeValuesAreClampedOrRefusedWithALogLine) {
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* key;
        std::int64_t stored;
        // Loads a fresh object from the store and gives the value it took.
        std::function<std::int64_t(KVTDictionaryStorage&)> load;
        std::int64_t expected;
    };
    const Case cases[] = {
        {KVT::Profile::KVTPlayerProfile::PROGRESSION_LEVEL_KEY, big,
         [](KVTDictionaryStorage& s) {
             KVT::Profile::KVTPlayerProfile p;
             p.LoadMyData(s);
             return static_cast<std::int64_t>(p.GetPlayerProgressionLevel());
         },
         100000},
        {KVT::Profile::KVTPlayerProfile::PROGRESSION_EXP_KEY, big,
         [](KVTDictionaryStorage& s) {
             KVT::Profile::KVTPlayerProfile p;
             p.LoadMyData(s);
             return static_cast<std::int64_t>(p.GetExpForCurrentPlayerProgressionLevel());
         },
         100000000},
        {KVT::DailyStreak::KVTStreakFreezeInventory::FREEZES_AVAILABLE_KEY, -100,
         [](KVTDictionaryStorage& s) {
             KVT::DailyStreak::KVTStreakFreezeInventory f;
             f.LoadMyData(s);
             return static_cast<std::int64_t>(f.freezesAvailable);
         },
         0},
        {"Stats.GamesWon", -1,
         [](KVTDictionaryStorage& s) {
             KVT::Common::KVTStatisticsBase b;
             b.LoadMyData(s);
             return static_cast<std::int64_t>(b.numGamesEverWon);
         },
         0},
        {"NumGamesEverWon", -1,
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        KVTDictionaryStorage store;
        if (std::string(c.key) == "Profile_Progression_Level" ||
            std::string(c.key) == "Profile_Progression_Exp")
            store.SetUInt(c.key, static_cast<std::uint32_t>(c.stored));
        else
            store.SetInt(c.key, static_cast<std::int32_t>(c.stored));
        KVT::Testing::LogCapture log;
        EXPECT_EQ(c.load(store), c.expected);
        EXPECT_NE(log.All().find(std::string("Stored value \"")), std::string::npos) << log.All();
    }
}

}  // namespace
