// Seasonal theme prompts: seasons across the new year and inside longer
// ones, once a season, silently handled when the theme is in use, switched
// off from the box with the reminder still due, and the cloud merge.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/prompts/KVTThemeEvents.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTMessageBoxConfig;
using KVT::Common::KVTThemeEvents;
using KVT::Common::KVTThemeEventSpecification;
using KVT::System::DateTime;

// Checks when a seasonal theme is offered, by moving a fake date and pressing the buttons of
// captured message boxes. The fixture's clock and background id are lambdas over its own fields,
// so a test changes the day or the background by assignment and the next call sees it. A handled
// season keeps a year, which the save, load and reset cases read back. Further cases cover
// rejected season lists and the JSON file that seasons are read from.
KVTThemeEventSpecification Season(std::string title, int sm, int sd, int em, int ed) {
    KVTThemeEventSpecification season;
    season.title = std::move(title);
    season.startMonth = sm;
    season.startDay = sd;
    season.endMonth = em;
    season.endDay = ed;
    season.backgroundCustomizationId = 7;
    season.cardBackCustomizationId = 8;
    season.messageBoxShowEventName = season.title + "Event";
    return season;
}

class ThemeEvents : public ::testing::Test {
protected:
    void SetUp() override {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        services.showMessageBox = [this](KVTMessageBoxConfig box) {
            boxes.push_back(std::move(box));
        };
        themes.now = [this] { return today; };
        themes.currentBackgroundId = [this] { return background; };
        // The card back always matches the seasons' id 8, so the background alone decides whether
        // a theme is in use: 1 is not, 7 is.
        themes.currentCardBackId = [] { return 8; };
        themes.SetThemeEventSpecs({{Season("Winter", 12, 20, 1, 5), Season("Feb", 2, 1, 2, 28),
                                    Season("Valentine", 2, 10, 2, 14)}});
    }
    // The recorder is a member of the fixture, so the global pointer must be cleared before it is
    // destroyed.
    void TearDown() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    bool Logged(std::string_view name) const {
        for (const auto& e : analytics.events)
            if (e.name == name) return true;
        return false;
    }

    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Common::KVTPromptServices services;
    // Built before SetUp assigns showMessageBox and yet expected to reach it, so it works on this
    // same services object, which has to be declared first.
    KVTThemeEvents themes{services};
    std::vector<KVTMessageBoxConfig> boxes;
    DateTime today{2026, 12, 28};
    int background = 1;
};

TEST_F(ThemeEvents, ASeasonAcrossTheNewYearIsOfferedOnceAndShorterSeasonsWinInsideLonger) {
    EXPECT_TRUE(themes.AttemptToShowThemeEventMessageBox(false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "NEW_THEME_TITLE");
    // 2 January 2027 belongs to the Winter that began on 20 December 2026; the new calendar year
    // must not count as a new season.
    today = DateTime(2027, 1, 2);
    EXPECT_FALSE(themes.AttemptToShowThemeEventMessageBox(false));  // the same season
    EXPECT_EQ(boxes.size(), 1u);

    ASSERT_NE(themes.GetThemeEventForDate(DateTime(2027, 2, 12)), nullptr);
    // 12 February fits both Feb (28 days) and Valentine (5 days), and the shorter one wins
    // although it comes later in the list.
    EXPECT_EQ(themes.GetThemeEventForDate(DateTime(2027, 2, 12))->title, "Valentine");
    EXPECT_EQ(themes.GetThemeEventForDate(DateTime(2027, 2, 20))->title, "Feb");
    EXPECT_EQ(themes.GetThemeEventForDate(DateTime(2027, 6, 1)), nullptr);
    EXPECT_FALSE(themes.AttemptToShowThemeEventMessageBox(true));  // never on a fresh install
}

TEST_F(ThemeEvents, AThemeAlreadyInUseIsHandledSilently) {
    background = 7;
    EXPECT_FALSE(themes.AttemptToShowThemeEventMessageBox(false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Logged("IAMBackgroundAlreadySet"));
    EXPECT_EQ(themes.eventPeriods[0].yearLastHandled, 2026);
}

TEST_F(ThemeEvents, CloseWithTheCheckBoxSwitchesThePromptsOffAndTheReminderComesADayLater) {
    ASSERT_TRUE(themes.AttemptToShowThemeEventMessageBox(false));
    // The button's action runs first and the dismissal second, with true for the ticked check box.
    // On the same day the reminder must not be due yet.
    boxes[0].button1.action();
    boxes[0].onDismissed(true);
    EXPECT_TRUE(Logged("SeasonalOff"));
    EXPECT_FALSE(themes.inGameNotificationsEnabled);
    EXPECT_FALSE(themes.ShouldShowCustomizationReminder());

    today = DateTime(2027, 3, 1);  // no season
    EXPECT_TRUE(themes.AttemptToShowThemeEventMessageBox(false));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "REMINDER_THEME_TITLE");
    boxes[1].button1.action();
    EXPECT_FALSE(themes.ShouldShowCustomizationReminder());

    // Switched off, the next season is not offered.
    today = DateTime(2027, 12, 21);
    // Winter was last handled in 2026 and is open again on 21 December 2027, so the switch is what
    // holds the box back.
    EXPECT_FALSE(themes.AttemptToShowThemeEventMessageBox(false));
}

TEST_F(ThemeEvents, SavedStateComesBackAndACloudCopyCanOnlySwitchOff) {
    themes.eventPeriods[0].yearLastHandled = 2026;
    themes.ScheduleCustomizationReminder();
    KVT::Common::KVTDictionaryStorage store;
    themes.SaveMyData(store);
    KVTThemeEvents again(services);
    // The seasons are set before the load so that the saved year has a period to return to.
    again.SetThemeEventSpecs({{Season("Winter", 12, 20, 1, 5)}});
    again.LoadMyData(store);
    EXPECT_EQ(again.eventPeriods[0].yearLastHandled, 2026);
    EXPECT_EQ(again.reminderScheduledTime, themes.reminderScheduledTime);

    KVT::Common::KVTDictionaryStorage empty;
    again.MergeNewDataFromCloud(empty, empty);
    // Neither copy holds a setting, and the merge is still expected to leave the notifications
    // off; the account reset is what turns them on again.
    EXPECT_FALSE(again.inGameNotificationsEnabled);
    again.ResetPlayerAccountData();
    EXPECT_TRUE(again.inGameNotificationsEnabled);
    EXPECT_EQ(again.eventPeriods[0].yearLastHandled, 0);
}

TEST(ThemeEventSpecs, AnEmptyOrRepeatedTitleLeavesNoSeasons) {
    KVT::Common::KVTPromptServices services;
    KVTThemeEvents themes(services);
    themes.SetThemeEventSpecs({{Season("A", 1, 1, 1, 5), Season("", 2, 1, 2, 5)}});
    // One bad title drops the whole list, the valid season A with it.
    EXPECT_TRUE(themes.eventPeriods.empty());
    themes.SetThemeEventSpecs({{Season("A", 1, 1, 1, 5), Season("A", 2, 1, 2, 5)}});
    EXPECT_TRUE(themes.eventPeriods.empty());
}

}  // namespace

namespace {

// The seasons file: read whole, or not at all when missing or malformed.
TEST(ThemeEventSpecificationsFile, ReadsTheSeasonsOrNoneAtAll) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("rummy-seasons-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the path goes to the loader.
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    using Specs = KVT::Common::KVTThemeEventSpecifications;
    const auto specs = Specs::LoadFromFile(
        write("good.json",
              R"({"themeEventSpecifications": [{"title": "Winter", "startMonth": 12, "startDay": 15,
            "endMonth": 1, "endDay": 5, "backgroundCustomizationId": 3,
            "cardBackCustomizationId": 2, "messageBoxImage": "img",
            "messageBoxShowEventName": "WinterEvent"}]})"));
    ASSERT_TRUE(specs);
    ASSERT_EQ(specs->GetThemeEventSpecifications().size(), 1u);
    const auto& s = specs->GetThemeEventSpecifications()[0];
    EXPECT_EQ(s.title, "Winter");
    EXPECT_EQ((std::vector<int>{s.startMonth, s.startDay, s.endMonth, s.endDay}),
              (std::vector<int>{12, 15, 1, 5}));
    EXPECT_EQ(s.backgroundCustomizationId, 3);
    EXPECT_EQ(s.cardBackCustomizationId, 2);
    EXPECT_EQ(s.messageBoxImage, "img");
    // The file has no such key: a missing text reads as empty and does not fail the load.
    EXPECT_EQ(s.messageBoxTextKey, "");
    EXPECT_EQ(s.messageBoxShowEventName, "WinterEvent");

    // In turn: cut-off JSON, a root that is no object, a list that is a number, a month given as
    // text and a month past 12. Opening the stream truncates bad.json, so nothing of the previous
    // text remains.
    for (const char* bad :
         {"{", "[]", R"({"themeEventSpecifications": 3})",
          R"({"themeEventSpecifications": [{"title": "X", "startMonth": "May"}]})",
          R"({"themeEventSpecifications": [{"title": "X", "startMonth": 13}]})"})
        EXPECT_FALSE(Specs::LoadFromFile(write("bad.json", bad))) << bad;
    EXPECT_FALSE(Specs::LoadFromFile(dir / "missing.json"));
    fs::remove_all(dir);
}

}  // namespace
