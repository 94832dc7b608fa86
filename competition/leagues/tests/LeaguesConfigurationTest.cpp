// The ladder's lookups: gem categories, milestones, bot pools and draws,
// points tables, the copy of participant definitions, and the reader that
// refuses a ladder that cannot run (the authored ladder included).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "competition/leagues/TBXLeaguesConfigurationReader.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

using namespace LeaguesTest;
using TBX::Leagues::TBXLeaguesConfiguration;
using TBX::Leagues::TBXLeaguesConfigurationReader;
using TBX::Leagues::TBXLeaguesParticipantDefinition;

// Each letter makes one tier with that gem key, so AAABBC has categories starting at tiers 0, 3
// and 5.
TEST(LeaguesConfiguration, GemCategoriesStartWhereTheKeyChanges) {
    const TBXLeaguesConfiguration c = Ladder("AAABBC");
    EXPECT_EQ(c.GetGemTierStartingIndexes(), (std::vector<std::int32_t>{0, 3, 5}));
    struct Case {
        int tier, category, start, milestone;
    };
    // The milestone is the first tier of the next category: tier 2 leads to 3, tier 4 to 5. The
    // last category has no next one, so its own start, 5, is returned. Tier 9 lies past the ladder
    // and is treated like the last category instead of failing.
    for (const Case& k : {Case{0, 0, 0, 3}, Case{2, 0, 0, 3}, Case{3, 1, 3, 5}, Case{4, 1, 3, 5},
                          Case{5, 2, 5, 5}, Case{9, 2, 5, 5}}) {
        SCOPED_TRACE(k.tier);
        EXPECT_EQ(c.FindGemCategoryIndexOfGivenTier(k.tier), k.category);
        EXPECT_EQ(c.FindStartingTierOfGemTierOfGivenTier(k.tier), k.start);
        EXPECT_EQ(c.FindMilestoneTierFromLeaguesTier(k.tier), k.milestone);
    }
    // C has a single tier, so the final gem tier and the highest achievable tier are both 5 in
    // this ladder.
    EXPECT_FALSE(c.IsLeaguesTierInTheFinalGemTier(4));
    EXPECT_TRUE(c.IsLeaguesTierInTheFinalGemTier(5));
    EXPECT_TRUE(c.IsLeaguesTierInTheHighestAchievableTier(5));
    EXPECT_FALSE(c.IsLeaguesTierInTheHighestAchievableTier(4));
    // Champions begin one past the last authored tier: six tiers have indexes 0 to 5, which gives
    // 6.
    EXPECT_EQ(c.GetStartOfChampionsTiers(), 6);
    EXPECT_EQ(c.tierDefinitions().size(), 6u);
}

// A start is recorded only where a non-empty key differs from the one before. With the first key
// cleared, B at tier 1 is the only start, and tier 0, which belongs to no category, still gets 1
// as its milestone.
TEST(LeaguesConfiguration, AnEmptyFirstGemKeyStartsNoCategory) {
    TBXLeaguesConfiguration c = Ladder("ABB");
    c._baseTierDefinitions[0]->gemTier.clear();
    EXPECT_EQ(c.GetGemTierStartingIndexes(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(c.FindMilestoneTierFromLeaguesTier(0), 1);
}

// Without an override a game has 4 seats. A later override replaces the earlier one.
TEST(LeaguesConfiguration, SeatsFollowTheOverrideOnceSet) {
    TBXLeaguesConfiguration c = Ladder("A");
    EXPECT_EQ(c.NUM_PLAYERS_PER_LEAGUE_GAME(), 4);
    c.SetNumPlayersInLeaguesGame(2);
    EXPECT_EQ(c.NUM_PLAYERS_PER_LEAGUE_GAME(), 2);
    c.SetNumPlayersInLeaguesGame(3);
    EXPECT_EQ(c.NUM_PLAYERS_PER_LEAGUE_GAME(), 3);
}

// The pool is shuffled once and then walked round: two entries and three draws give, for example,
// y, x, y. No entry repeats until each has been used.
TEST(LeaguesConfiguration, DrawingMoreBotsThanThePoolWrapsInShuffledOrder) {
    // The switch and the default random source are shared beyond this test. The fixed seed makes
    // the draw repeatable, and the switch is turned off again below so that later tests do not
    // inherit it.
    KVT::Extensions::optInRepeatedRandomRolls() = true;
    KVT::Extensions::defaultRandom().Reseed(7);
    const auto pool = Pool({"x", "y"});
    const auto drawn = TBXLeaguesConfiguration::ChooseNumRandomBotParameters(pool, 3);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NE(NameOf(drawn[0]), NameOf(drawn[1]));
    EXPECT_EQ(NameOf(drawn[2]), NameOf(drawn[0]));
    KVT::Extensions::optInRepeatedRandomRolls() = false;

    // The capture must exist before the call, or the logged error would be missed.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // An empty pool does not shorten the result: the requested two entries come back, with null in
    // place of parameters. Callers therefore cannot take the size as proof of usable bots.
    const auto none = TBXLeaguesConfiguration::ChooseNumRandomBotParameters({}, 2);
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0], nullptr);
    EXPECT_TRUE(log.Contains("Leagues: No bot parameters to pull from, unable to build game."));
}

TEST(LeaguesConfiguration, PoolsAboveTheTopKeepTheirLastEntry) {
    TBXLeaguesConfiguration c = Ladder("AB");
    // With no pools authored above the top, tier 5 gets the pool of the last base tier. Comparing
    // addresses shows that the ladder's own list is returned, not a copy.
    EXPECT_EQ(&c.GetBeyondHighestLeagueTierBotParameters(5),
              &c._baseTierDefinitions[1]->botsParameters);
    c.beyondHighestTierBotParameters = {{Pool({"b0"})}, {Pool({"b1"})}};
    // The index is the tier minus the number of base tiers, held at the last pool. With two base
    // tiers, tier 2 gives 0, tier 3 gives 1, and tier 30 would give 28 but stays at 1.
    EXPECT_EQ(c.GetBeyondHighestLeagueTierBotParameters(2),
              c.beyondHighestTierBotParameters[0].botsParameters);
    EXPECT_EQ(c.GetBeyondHighestLeagueTierBotParameters(3),
              c.beyondHighestTierBotParameters[1].botsParameters);
    EXPECT_EQ(c.GetBeyondHighestLeagueTierBotParameters(30),
              c.beyondHighestTierBotParameters[1].botsParameters);
}

// The per-tier table holds -5 from the start and does not count. Only when the last place of the
// definition's main table becomes -10 does the game report negative points.
TEST(LeaguesConfiguration, NegativePointsCountOnlyInTheMainTables) {
    TBXLeaguesConfiguration c = Ladder("A");
    TBX::Leagues::TBXLeaguesPointsDefinition alt;
    alt.definitionId = "DefaultNegative";
    alt.pointsForGamePlacement = {100, 50, 10, 5};
    alt.leaguesTierAlternatePointsForGamePlacement = {{{10, -5}}};
    // The ladder stores a copy, so the change made to its entry below leaves alt as it was.
    c.alternatePointDefinitions.push_back(alt);
    EXPECT_FALSE(c.DoesGameSupportNegativePoints());
    c.alternatePointDefinitions[0].pointsForGamePlacement[3] = -10;
    EXPECT_TRUE(c.DoesGameSupportNegativePoints());
    // One per-tier table is listed, so only tier 0 has one. Indexes past the end and below zero
    // give null, not an error.
    EXPECT_NE(alt.GetAlternatePointsForLeaguesTier(0), nullptr);
    EXPECT_EQ(alt.GetAlternatePointsForLeaguesTier(1), nullptr);
    EXPECT_EQ(alt.GetAlternatePointsForLeaguesTier(-1), nullptr);
}

TEST(LeaguesConfiguration, BadgeSpritesLeaveTheDecorationOut) {
    TBX::Leagues::TBXLeaguesTierDefinition tier;
    tier.baseSprite = "base";
    tier.decorationSprite = "deco";
    tier.laurelSprite = "laurel";
    EXPECT_EQ(tier.GetBadgeSprites(), (std::vector<std::string>{"base", "laurel"}));
}

// Definitions are matched by unique id and overwritten inside the existing objects. Whoever
// already holds a pointer to a rival sees the new name without fetching it again.
TEST(LeaguesConfiguration, CopyingDefinitionsChangesOnlyKnownIdsInPlace) {
    TBXLeaguesConfiguration c = Ladder("AB", 2);
    auto special = std::make_shared<TBXLeaguesParticipantDefinition>(5001, "Special");
    // This rival is listed only on its tier, not among the ladder's participants, so the copy has
    // to search both places.
    c._baseTierDefinitions[1]->specialBotDefinitions.push_back(special);
    const auto stored = c.participantDefinitions[0];
    auto renamed = std::make_shared<TBXLeaguesParticipantDefinition>(1001, "Renamed");
    renamed->uniqueFileId = 77;
    auto specialRenamed = std::make_shared<TBXLeaguesParticipantDefinition>(5001, "Boss");
    auto unknown = std::make_shared<TBXLeaguesParticipantDefinition>(999, "Nobody");
    c.SetAllParticipantDefinitions({renamed, specialRenamed, unknown});
    // Pointer equality: the stored object itself must survive, not merely an equal one.
    EXPECT_EQ(c.participantDefinitions[0], stored);
    EXPECT_EQ(stored->GetName(), "Renamed");
    EXPECT_EQ(stored->uniqueFileId, 77);
    EXPECT_EQ(special->GetName(), "Boss");
    // Two ladder rivals and the tier's special one make 3. The unknown id 999 was ignored, not
    // added.
    EXPECT_EQ(c.GetAllParticipantDefinitions().size(), 3u);
}

// Names play no part in equality, and equal definitions must also hash alike to work as keys. Id 1
// is reserved for the user, which is why the reader refuses it for a rival.
TEST(LeaguesConfiguration, ParticipantDefinitionsAreEqualByIdAndTheUserIsOne) {
    TBXLeaguesParticipantDefinition a(7, "a"), b(7, "b"), user(1, "YOU");
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_TRUE(user.IsHumanPlayer());
    EXPECT_FALSE(a.IsHumanPlayer());
    a.uniqueFileId = 7;
    // The number is padded to three digits, so 7 becomes 007.
    EXPECT_EQ(a.GetAvatarSpriteName(), "img_avatar_007");
}

// Builds a one-tier ladder that the reader accepts by default. The arguments are pasted in as raw
// JSON, so a test can spoil one part while the others stay valid.
std::string Minimal(const std::string& rivals, const std::string& points = "[100, 60, 30, 10]",
                    const std::string& pool = R"([{"parameters": "p", "weight": 1}])") {
    return R"({"pointsForGamePlacement": )" + points + R"(, "participantDefinitions": )" + rivals +
           R"(, "baseTierDefinitions": [{"gemTier": "a", "pointsToCompleteTier": 100, "botsParameters": )" +
           pool + "}]}";
}

TEST(LeaguesConfigurationReader, RefusesALadderThatCannotRun) {
    const std::string rivals = R"([{"name": "A", "uniqueId": 10}, {"name": "B", "uniqueId": 11}])";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Each reason is searched for as a part of the error text, so the wording around it may change
    // freely. The short table fails because its 3 entries do not cover the 4 seats a ladder has by
    // default.
    const Case cases[] = {
        {"not json", "{", "not a JSON object"},
        {"no pool", Minimal(rivals, "[100, 60, 30, 10]", "[]"), "no tier has a bot pool"},
        {"short table", Minimal(rivals, "[100, 60, 30]"), "3 entries instead of 4"},
        {"duplicate", Minimal(R"([{"uniqueId": 10}, {"uniqueId": 10}])"),
         "rival id 10 is used twice"},
        {"user id", Minimal(R"([{"name": "Me", "uniqueId": 1}])"), "has the user's id 1"},
        {"unknown parameters", Minimal(rivals, "[100, 60, 30, 10]", R"([{"parameters": ""}])"),
         "unknown bot parameters"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto result = TBXLeaguesConfigurationReader::Parse(k.text, NamedResolver());
        EXPECT_FALSE(result.configuration.has_value());
        EXPECT_NE(result.error.find(k.reason), std::string::npos) << result.error;
    }
    // The control case: the same rivals with the default table and pool load, so the refusals
    // above come from the part each case altered.
    const auto good = TBXLeaguesConfigurationReader::Parse(Minimal(rivals), NamedResolver());
    ASSERT_TRUE(good.configuration.has_value()) << good.error;
    EXPECT_EQ(good.configuration->participantDefinitions.size(), 2u);
}

// A wrong type in an optional value does not refuse the ladder. Seats given as text fall back to
// 4, which is also why the four-entry points table still fits.
TEST(LeaguesConfigurationReader, ValuesOfTheWrongTypeKeepTheirDefaults) {
    const std::string text =
        R"({"numPlayersPerLeagueGame": "three", "doesLowestScoreWin": 1,
            "pointsForGamePlacement": [100, 60, 30, 10],
            "participantDefinitions": [{"name": 5, "uniqueId": 10, "uniqueFileId": "x"}],
            "baseTierDefinitions": [{"gemTier": "a", "pointsToCompleteTier": "many",
              "botsParameters": [{"parameters": "p", "weight": "w", "seatWeights": [[0, 5], ["a", 1]]}]}]})";
    const auto result = TBXLeaguesConfigurationReader::Parse(text, NamedResolver());
    ASSERT_TRUE(result.configuration.has_value()) << result.error;
    const auto& c = *result.configuration;
    EXPECT_EQ(c.NUM_PLAYERS_PER_LEAGUE_GAME(), 4);
    // The number 1 is not read as true; only a real boolean sets the flag.
    EXPECT_FALSE(c.doesLowestScoreWin);
    EXPECT_EQ(c.participantDefinitions[0]->GetName(), "");
    EXPECT_EQ(c.participantDefinitions[0]->uniqueFileId, 0);
    EXPECT_EQ(c._baseTierDefinitions[0]->pointsToCompleteTier(), 0);
    EXPECT_EQ(c._baseTierDefinitions[0]->botsParameters[0]->weight(), 0);
    // Pairs are judged one by one: [0, 5] is kept, while the pair with a text key is dropped
    // without losing the rest.
    EXPECT_EQ(c._baseTierDefinitions[0]->botsParameters[0]->seatWeights.Count(), 1);
}

// A file that cannot be opened raises nothing here. It yields empty text, and the failure shows
// only when that text is parsed.
std::string ReadAsset(const char* name) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/leagues/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tier and category counts are lower bounds, so the authored ladder can grow without touching this
// test. The alternate points definitions are pinned to exactly one.
TEST(LeaguesConfigurationReader, TheAuthoredLadderLoads) {
    const auto result = TBXLeaguesConfigurationReader::Parse(ReadAsset("LeaguesConfiguration.json"),
                                                             NamedResolver());
    ASSERT_TRUE(result.configuration.has_value()) << result.error;
    const auto& c = *result.configuration;
    const auto starts = c.GetGemTierStartingIndexes();
    EXPECT_GE(starts.size(), 4u);
    EXPECT_GE(c.baseTierDefinitions().size(), 12u);
    // Running totals rise tier by tier, and pools are never empty.
    for (std::size_t i = 0; i < c.baseTierDefinitions().size(); ++i) {
        const auto& tier = *c.baseTierDefinitions()[i];
        EXPECT_FALSE(tier.botsParameters.empty()) << i;
        // The first tier has no predecessor to compare with. The check is strict, so two
        // neighbouring tiers with the same total would fail.
        if (i > 0) {
            EXPECT_GT(tier.pointsToCompleteTier(),
                      c.baseTierDefinitions()[i - 1]->pointsToCompleteTier());
        }
    }
    EXPECT_FALSE(c.beyondHighestTierBotParameters.empty());
    ASSERT_EQ(c.alternatePointDefinitions.size(), 1u);
    EXPECT_EQ(c.alternatePointDefinitions[0].definitionId, "DefaultNegative");
    EXPECT_FALSE(c.alternateLeaguesTierBotParameters.empty());
}

}  // namespace
