// The app's own support sources over a game manager with the leagues, the
// daily streak, the goals and the analytics identity present: a center built
// from them holds the entries those managers add, each with its value, and
// every entry of the catalogue reads; and the product name the app sets.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/play/RummyPlayApplicationIdentity.h"
#include "app/play/RummyPlaySupport.h"
#include "app/tests/GameManagerFixture.h"
#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "services/support/KVTEmailCustomerServiceProvider.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace {

struct Identity : KVT::Common::KVTIAnalyticsIdentity {
    std::optional<std::string> GetTreasureDataUUID() const override { return "td-uuid"; }
    std::optional<std::string> GetTreasureDataSessionID() const override { return "td-session"; }
    bool IsTreasureDataEnabled() const override { return true; }
    std::string advertisingID() const override { return id; }
    bool advertisingTrackingLimited() const override { return false; }
    std::string id = "ad-0042";
};

class SupportSources : public AppTest::GameManagerFixture {
protected:
    void SetUp() override {
        Start("rummy-support-sources-");
        KVT::Common::KVTIAnalyticsIdentity::SetInstance(&identity);
        leagues.leaguesConfiguration = LeaguesTest::Ladder("AAB");
        leagues.Create();
        streak.currentStreak = 6;
        goals.goalAnimationsEnabled = false;
    }
    void TearDown() override {
        KVT::Common::KVTIAnalyticsIdentity::SetInstance(nullptr);
        GameManagerFixture::TearDown();
    }
    Rummy::Support::RummyServiceDataCenter Center() {
        return Rummy::Support::RummyServiceDataCenter(Rummy::App::SupportFrameworkSources(*manager),
                                                      Rummy::App::SupportGameSources(*manager));
    }

    Identity identity;
    Rummy::Leagues::RummyLeaguesManager leagues;
    KVT::Testing::RecordingDailyStreakManager streak;
    KVT::Testing::RecordingGoalsManager goals;
};

TEST_F(SupportSources, TheManagersThereWhenTheCenterIsBuiltAddTheirEntries) {
    const auto center = Center();
    const auto data = center.RetrieveHelpshiftData();
    const auto tier = leagues.GetCurrentLeagueTier();
    ASSERT_TRUE(tier);
    const std::map<std::string, std::string> expected{
        {"Leagues Tier", "0 - (" + tier->tierTitle + ")"},
        {"Dynamic Difficulty Leagues Tier",
         std::to_string(leagues.GetCurrentBotDifficultyLevel({})) + " - (" +
             leagues.GetCurrentBotDifficultyLevelName() + ")"},
        {"Leagues Points", std::to_string(leagues.GetPlayerCurrentPoints())},
        {"Goal Animations", "Off"},
        {"Goal Notifications", "Off"},
        {"Current Daily Streak", "6"},
        {"IDFA", "ad-0042"},
        {"Treasure Data UUID", "td-uuid"},
    };
    for (const auto& [title, value] : expected) {
        ASSERT_TRUE(data.count(title)) << title;
        EXPECT_EQ(data.at(title), value) << title;
    }
    // The values are read at each retrieval: a streak that grows and points
    // won show in the next read.
    streak.currentStreak = 7;
    const auto later = center.RetrieveHelpshiftData();
    EXPECT_EQ(later.at("Current Daily Streak"), "7");
    // An empty advertising id reads as none.
    identity.id.clear();
    EXPECT_EQ(center.RetrieveHelpshiftData().at("IDFA"), "No IDFA");
}

TEST_F(SupportSources, EveryEntryOfTheCatalogueReadsAndOnlyTheDeviceOnesMayBeEmpty) {
    const auto center = Center();
    // Facts of an Android device that a desktop has not, the game's texts
    // that stay empty before a game was played, and the remote values
    // before any arrived.
    const std::set<std::string> mayBeEmpty{"Brand",
                                           "Device",
                                           "Manufacturer",
                                           "Country Code",
                                           "Current Game",
                                           "Last Game Played",
                                           "Last Game Score",
                                           "Last Ad Networks",
                                           "tags",
                                           "Android Version",
                                           "Device Model",
                                           "Last Winning Animation",
                                           "Firebase Remote Config Parameters"};
    for (const auto& entry : center.serviceData()) {
        if (!mayBeEmpty.count(entry.title)) {
            EXPECT_FALSE(entry.entryData().empty()) << entry.title;
        }
    }
    const std::string body = center.RetrieveEmailData();
    for (const char* line : {"Leagues Points : ", "Current Daily Streak : 6\n", "IDFA : ad-0042\n",
                             "Goal Animations : Off\n", "App Identifier : com.quorvant.Rummy\n"})
        EXPECT_NE(body.find(line), std::string::npos) << line;
}

}  // namespace

namespace {

// The product name set where the app is composed names the app in the
// support e-mail's subject and titles a message box that has none.
TEST(ProductName, TheSupportSubjectAndTheDefaultMessageBoxTitleCarryIt) {
    const auto before = KVT::Common::KVTEngineContext::SystemInfo();
    KVT::UI::KVTUIControlsHost host;
    Rummy::App::SetApplicationIdentity(Rummy::App::kProductName, Rummy::App::kPackageIdentifier);
    const std::string link = KVT::Common::KVTEmailCustomerServiceProvider::BuildMailtoLink(
        "help@example.test", KVT::Common::KVTEngineContext::SystemInfo().productName, "");
    EXPECT_NE(link.find("subject=Rummy%20Support&"), std::string::npos) << link;
    EXPECT_EQ(host.productName, "Rummy");
    // The consent postback's "bundle_id" is the package identifier.
    EXPECT_EQ(KVT::Common::KVTEngineContext::SystemInfo().packageIdentifier, "com.quorvant.Rummy");
    KVT::Common::KVTEngineContext::SetSystemInfo(before);
}

}  // namespace
