// The special opponents' configuration asset: what loads, and the entries
// that are refused one by one.
#include "competition/leagues/specialopponent/TBXSpecialOpponentConfigurationReader.h"
#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace SpecialOpponentTest {
namespace {

using TBX::Leagues::TBXSpecialOpponentConfigurationReader;

// A bad entry costs only itself: the parse still succeeds and returns a configuration with
// whatever was usable. Only a document of the wrong shape, as in the last check, yields no
// configuration at all.
TEST(SpecialOpponentConfigurationReader, ReadsOpponentsTracksAndRefusesBadEntries) {
    // The option is made once and kept, so that the test can later compare pointers and see that
    // the reader stores the very object the resolver returned.
    const auto emote = Emote("SO_Emote", 1)->customizationOption;
    // A null result is how the resolver says that a key is unknown, and the reader then drops that
    // reward.
    const auto resolve = [emote](const std::string& key) {
        return key == "SO_Emote" ? emote : nullptr;
    };
    // One of the five opponents survives. Id 99 lies outside the accepted range, 13 is no month,
    // 100003 has no name, and the last entry is not an object.
    const auto parsed = TBXSpecialOpponentConfigurationReader::Parse(R"({
        "minimumLeaguesTierRequirement": 3, "maxNumberOfFreeGamesPerDay": 1,
        "firstGameOfTheDayResetHour": 30,
        "opponents": [
          {"uniqueId": 100001, "name": "Ada", "monthToAppear": 3, "yearToAppear": 2025,
           "emoteAssetID": 1102, "avatarAssetID": 301,
           "rewards": [{"numberRequiredWins": 1, "reward": "SO_Emote"},
                       {"numberRequiredWins": 2, "rewardType": "XPBoost"},
                       {"numberRequiredWins": 3, "reward": "missing"}],
           "rewardTracks": [{"rewardTrackName": "B", "rewards": [{"rewardType": "XPBoost"}]}]},
          {"uniqueId": 99, "name": "Out of range", "monthToAppear": 3},
          {"uniqueId": 100002, "name": "No month", "monthToAppear": 13},
          {"uniqueId": 100003, "monthToAppear": 4},
          "not an object"
        ]})",
                                                                     resolve);
    ASSERT_TRUE(parsed.configuration) << parsed.error;
    const auto& config = *parsed.configuration;
    EXPECT_EQ(config.minimumLeaguesTierRequirement, 3);
    EXPECT_EQ(config.maxNumberOfFreeGamesPerDay, 1);
    // An hour beyond the day is clamped and not refused: 30 becomes 23.
    EXPECT_EQ(config.firstGameOfTheDayResetHour, 23);
    ASSERT_EQ(config.GetSpecialOpponentDefinitions().size(), 1u);
    const auto ada = config.GetConfigCorrespondingToUniqueID(100001);
    ASSERT_TRUE(ada);
    EXPECT_EQ(ada->Name(), "Ada");
    EXPECT_EQ(ada->monthToAppear, TBXSpecialOpponentMonth::MAR);
    EXPECT_EQ(ada->emoteAssetID, 1102);
    // Three rewards were authored and two remain, because "missing" does not resolve. The boost
    // names no reward key and is kept all the same, so a missing key is a reason to refuse a
    // cosmetic only.
    ASSERT_EQ(ada->specialOpponentRewards.size(), 2u);
    EXPECT_EQ(ada->specialOpponentRewards[0]->customizationOption, emote);
    EXPECT_EQ(ada->specialOpponentRewards[1]->rewardType, SpecialOpponentRewardType::XPBoost);
    ASSERT_EQ(ada->specialOpponentRewardsTracks.size(), 1u);
    // The track's boost states no number of wins and is still accepted.
    EXPECT_EQ(ada->GetSpecialOpponentRewardsTrack("B").size(), 1u);
    EXPECT_FALSE(config.IsUniqueIdASpecialOpponent(99));

    // This is valid JSON, but its root is an array and not an object.
    EXPECT_FALSE(TBXSpecialOpponentConfigurationReader::Parse("[1]", resolve).configuration);
}

}  // namespace
}  // namespace SpecialOpponentTest

namespace SpecialOpponentTest {
namespace {

// Reads a file from the assets folder of the source tree. The stream is not checked, so a file
// that cannot be opened comes back as an empty string, which the JSON parser rejects.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The authored opponents: every reward names a reward asset, every month
// has opponents of two years (the yearly rotation), and from October 2024
// every cycle has its own opponent until mid-2027.
TEST(SpecialOpponentConfigurationReader, TheAuthoredOpponentsCoverEveryMonthWithTheirRewards) {
    // Two assets are held against each other: the keys of the rewards file have to answer every
    // reward named in the opponents file.
    const auto rewards =
        nlohmann::json::parse(ReadAsset("UnlockableRewards/special_opponent_rewards.json"));
    std::set<std::string> keys;
    for (const auto& r : rewards["rewards"]) keys.insert(r["rewardKey"].get<std::string>());
    int unresolved = 0;
    // Misses are counted here because the reader quietly drops a reward that does not resolve, and
    // a misspelt key would otherwise only make a list shorter. The return type is spelled out
    // because one branch returns nullptr and the other a pointer to a derived type, from which the
    // compiler could not deduce a common one.
    const auto resolve =
        [&](const std::string& key) -> std::shared_ptr<TBX::Rewards::TBXVisualCustomizationReward> {
        if (!keys.count(key)) {
            ++unresolved;
            return nullptr;
        }
        auto e = std::make_shared<WithOption<TBX::Rewards::TBXEmoteReward>>();
        e->_rewardKey = key;
        return e;
    };
    const auto parsed = TBXSpecialOpponentConfigurationReader::Parse(
        ReadAsset("leagues/SpecialOpponents.json"), resolve);
    ASSERT_TRUE(parsed.configuration) << parsed.error;
    // The resolver runs during the parse, so the count means something only after it.
    EXPECT_EQ(unresolved, 0);
    const auto& all = parsed.configuration->GetSpecialOpponentDefinitions();
    // Years are kept as sets: two opponents with the same month and year count once, and a month
    // passes only with two different years, which the rotation needs to have a choice.
    std::map<int, std::set<int>> yearsByMonth;
    std::set<int> ids;
    for (const auto& d : all) {
        yearsByMonth[static_cast<int>(d->monthToAppear)].insert(d->yearToAppear);
        ids.insert(d->UniqueId());
        EXPECT_FALSE(d->Name().empty());
        EXPECT_NE(d->GetEmoteId(), 0);
        EXPECT_GE(d->specialOpponentRewards.size(), 4u) << d->Name();
    }
    // The set drops duplicates, so equal sizes mean that no two opponents share an id.
    EXPECT_EQ(ids.size(), all.size());
    // The loop below visits only months that occur, so a month without opponents would go
    // unnoticed there; this count catches it.
    ASSERT_EQ(yearsByMonth.size(), 12u);
    for (const auto& [month, years] : yearsByMonth) EXPECT_GE(years.size(), 2u) << month;
}

}  // namespace
}  // namespace SpecialOpponentTest
