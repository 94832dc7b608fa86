// The game's support entries after the framework's: the settings, the
// leagues entries only while a leagues manager exists, both channels.
#include "services/support/rummy/RummyServiceDataCenter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Rummy::Support::RummyServiceDataCenter;

// Builds centers from an empty framework source set and a few fake game settings, then reads them
// back through the helpdesk and e-mail channels. Settings() fills just some of the callbacks and
// leaves the rest unset, so the first test also covers a center with missing sources. The second
// test adds the leagues callbacks to the same settings before it constructs the center, because
// the choice of entries is made then.
RummyServiceDataCenter::RummySources Settings() {
    RummyServiceDataCenter::RummySources r;
    r.supportedOrientation = [] { return std::string("Auto"); };
    r.automaticSorting = [] { return std::string("MeldsAndJokers"); };
    r.sortBySuit = [] { return true; };
    r.hardMode = [] { return true; };
    r.meldRestriction = [] { return false; };
    r.winningScore = [] { return 250; };
    r.players = [] { return 3; };
    return r;
}

TEST(RummyServiceData, TheGamesSettingsFollowTheFrameworksEntries) {
    RummyServiceDataCenter center({}, Settings());
    const auto data = center.RetrieveHelpshiftData();
    EXPECT_EQ(data.at("Device Orientation Option"), "Auto");
    EXPECT_EQ(data.at("Automatic Sorting"), "MeldsAndJokers");
    // Booleans have no common wording: each entry picks its own pair of texts, so true gives "By
    // Suit" here and "On" for hard mode, while false gives "False" for the meld restriction.
    EXPECT_EQ(data.at("Deadwood Sorting"), "By Suit");
    EXPECT_EQ(data.at("Hard Mode"), "On");
    EXPECT_EQ(data.at("Meld Restriction"), "False");
    EXPECT_EQ(data.at("Winning Score"), "250");
    EXPECT_EQ(data.at("Players"), "3");
    EXPECT_FALSE(data.count("Leagues Tier"));
    // The game's entries come after the framework's, in the Part's order.
    const auto& entries = center.serviceData();
    const auto at = [&entries](const std::string& title) {
        // The result is an index into the entries; an absent title yields entries.size(), one past
        // the last index.
        return std::find_if(entries.begin(), entries.end(),
                            [&title](const auto& e) { return e.title == title; }) -
               entries.begin();
    };
    EXPECT_LT(at("tags"), at("Current Version Install Date"));
    EXPECT_LT(at("Hard Mode"), at("Winning Score"));
    EXPECT_EQ(at("Relaxed Mode"), static_cast<long>(entries.size()) - 1);
    const std::string body = center.RetrieveEmailData();
    EXPECT_NE(body.find("Deadwood Sorting : By Suit\n"), std::string::npos);
}

TEST(RummyServiceData, LeaguesEntriesNeedTheLeaguesManagerAtBuildTime) {
    auto r = Settings();
    r.leaguesExists = [] { return true; };
    r.humanPlayerLeagueTier = [] { return 3; };
    r.leagueTierTitle = [] { return std::string("Gold"); };
    r.botDifficultyLevel = [] { return std::string("2"); };
    r.botDifficultyLevelName = [] { return std::string("Medium"); };
    r.leaguesPoints = [] { return 140; };
    const auto data = RummyServiceDataCenter({}, r).RetrieveHelpshiftData();
    // The number and its title come from two callbacks and are joined into one value.
    EXPECT_EQ(data.at("Leagues Tier"), "3 - (Gold)");
    EXPECT_EQ(data.at("Dynamic Difficulty Leagues Tier"), "2 - (Medium)");
    EXPECT_EQ(data.at("Leagues Points"), "140");
}

}  // namespace
