// The daily challenger's difficulty schedule: defaults, the remote schedule
// from its month on, parsing and storage.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerConfiguration.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace {

using TBX::DailyChallenges::TBXDailyChallengerConfiguration;
using D = TBX::DailyChallenges::TBXDailyChallengerDifficulty;
using KVT::System::DateTime;

// Serves remote values from a map and installs itself as the service for as long as it lives.
// Since the destructor clears the instance, it has to outlive the loads that should see it, and
// two at a time would disturb one another.
struct ScriptedRemote : Libraries::FirebaseRemoteConfig {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
    ScriptedRemote() { SetInstance(this); }
    ~ScriptedRemote() override { SetInstance(nullptr); }
    std::string GetRemoteConfigValueString(std::string_view key,
                                           std::string_view fallback) const override {
        const auto it = values.find(key);
        // A key that is not in the map yields the caller's fallback, as if the service had no
        // value for it.
        return it == values.end() ? std::string(fallback) : it->second;
    }
    bool GetRemoteConfigValueBool(std::string_view, bool fallback) const override {
        return fallback;
    }
    std::int32_t GetRemoteConfigValueInt(std::string_view, std::int32_t fallback) const override {
        return fallback;
    }
};

// 3 March 2024 is a Sunday.
D DayOf(TBXDailyChallengerConfiguration& c, int day) {
    return c.GetDifficultyForDay(DateTime(2024, 3, day));
}

TEST(DailyChallengerConfiguration, TheDefaultsFollowTheWeekday) {
    TBXDailyChallengerConfiguration c;
    // Indexed from Sunday: i = 1 is Monday 4 March, which is Easy.
    const D week[] = {D::Hard, D::Easy, D::Medium, D::Easy, D::Medium, D::Easy, D::Medium};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(DayOf(c, 3 + i), week[i]) << i;
    // Without the remote service nothing changes.
    c.LoadFirebaseValues();
    EXPECT_EQ(DayOf(c, 3), D::Hard);
}

TEST(DailyChallengerConfiguration,
     ARemoteScheduleAppliesFromItsMonthAndTheOneBeforeStaysForEarlierDays) {
    ScriptedRemote remote;
    TBXDailyChallengerConfiguration c;
    // A first schedule for February, which the March load below turns into the old one.
    remote.values = {{"DC_Update_Month_Year", "2/2024"}, {"DC_Difficulties", "E,E,E,E,E,E,E"}};
    c.LoadFirebaseValues();
    // Mixed case and stray spaces must still parse. Hard throughout differs from the defaults on
    // the 4th, a Monday that is Easy by default.
    remote.values = {{"DC_Update_Month_Year", "3/2024"}, {"DC_Difficulties", " h ,H,h, H,h,H ,h"}};
    c.LoadFirebaseValues();
    // A month is stored as its first day, which is the first date the new schedule covers.
    EXPECT_EQ(c.firebaseUpdateDate, DateTime(2024, 3, 1));
    EXPECT_EQ(DayOf(c, 3), D::Hard);
    EXPECT_EQ(DayOf(c, 4), D::Hard);
    EXPECT_EQ(c.GetDifficultyForDay(DateTime(2024, 2, 26)), D::Easy);  // the old schedule
    // Loading the same month again keeps the old schedule.
    c.LoadFirebaseValues();
    EXPECT_EQ(c.GetDifficultyForDay(DateTime(2024, 2, 26)), D::Easy);

    // A bad month changes nothing; an empty one brings the defaults back.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // In turn: a month above 12, a wrong separator, year 0, a month that is no number, and three
    // parts instead of two.
    for (const char* bad : {"13/2024", "3-2024", "3/0", "x/2024", "3/2024/1"}) {
        remote.values["DC_Update_Month_Year"] = bad;
        c.LoadFirebaseValues();
        // Hard shows that the March schedule survived, because falling back to the defaults would
        // give Easy.
        EXPECT_EQ(DayOf(c, 4), D::Hard) << bad;
    }
    EXPECT_TRUE(
        log.Contains("Firebase Remote Config: Update Month Year is not in the correct format"));
    remote.values["DC_Update_Month_Year"] = "";
    c.LoadFirebaseValues();
    EXPECT_EQ(DayOf(c, 4), D::Easy);
    EXPECT_EQ(c.GetDifficultyForDay(DateTime(2024, 2, 26)), D::Easy);
    // The older schedule has to go as well, or days before March would keep using it.
    EXPECT_FALSE(c.firebaseDifficultiesOld);
}

TEST(DailyChallengerConfiguration, OnlySevenKnownLettersMakeASchedule) {
    struct Case {
        const char* text;
        bool parses;
        const char* error;
    };
    // Letters may be in either case and padded. The trailing comma gives seven parts with an empty
    // last one, so that text passes the length check and fails on the character. A null error
    // means that the log is not checked for that case.
    for (const Case c :
         {Case{"E,M,H,e,m,h, M ", true, nullptr},
          Case{"E,M,H,E,M,H", false,
               "Firebase Remote Config: Difficulties New array length is not 7"},
          Case{"E,M,H,E,M,H,E,M", false,
               "Firebase Remote Config: Difficulties New array length is not 7"},
          Case{"E,M,H,E,M,H,X", false,
               "Firebase Remote Config: Difficulties array contains invalid character"},
          Case{"E,M,H,E,M,H,", false,
               "Firebase Remote Config: Difficulties array contains invalid character"},
          Case{"", false, nullptr}}) {
        SCOPED_TRACE(c.text);
        // A fresh capture per case, so a message from an earlier text cannot satisfy this one.
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        EXPECT_EQ(TBXDailyChallengerConfiguration::ParseSchedule(c.text).has_value(), c.parses);
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error)) << log.All();
        }
    }
}

// Saves two schedules and their month, then loads them into a new object. Tuesday tells them from
// the defaults: 5 March is the third entry of H,M,E,H,M,E,H and so Easy, where the default is
// Medium.
TEST(DailyChallengerConfiguration, TheSchedulesAndTheirMonthSurviveASave) {
    ScriptedRemote remote;
    TBXDailyChallengerConfiguration c;
    remote.values = {{"DC_Update_Month_Year", "2/2024"}, {"DC_Difficulties", "E,E,E,E,E,E,E"}};
    c.LoadFirebaseValues();
    remote.values = {{"DC_Update_Month_Year", "3/2024"}, {"DC_Difficulties", "H,M,E,H,M,E,H"}};
    c.LoadFirebaseValues();
    KVT::Common::KVTDictionaryStorage store;
    c.SaveMyData(store);
    EXPECT_EQ(store.GetString("DC_Difficulties", "").value_or(""), "H,M,E,H,M,E,H");
    EXPECT_EQ(store.GetString("DC_Difficulties_Old", "").value_or(""), "E,E,E,E,E,E,E");
    TBXDailyChallengerConfiguration loaded;
    loaded.LoadMyData(store);
    // The month must be stored too, since it decides which of the two schedules a day uses.
    EXPECT_EQ(loaded.firebaseUpdateDate, DateTime(2024, 3, 1));
    EXPECT_EQ(DayOf(loaded, 5), D::Easy);
    // Also a Tuesday, but before March, so the older schedule answers.
    EXPECT_EQ(loaded.GetDifficultyForDay(DateTime(2024, 2, 27)), D::Easy);
    // No schedules: nothing stored, the defaults after loading.
    KVT::Common::KVTDictionaryStorage empty;
    TBXDailyChallengerConfiguration().SaveMyData(empty);
    // The key is absent, not stored with an empty value, so loading finds nothing to parse.
    EXPECT_FALSE(empty.HasKey("DC_Difficulties"));
    TBXDailyChallengerConfiguration fresh;
    fresh.LoadMyData(empty);
    EXPECT_EQ(DayOf(fresh, 3), D::Hard);
}

}  // namespace
