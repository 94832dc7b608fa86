// The champions manager: the new user, the tier numerals, the strategy
// switch at the hub's opening with its notices, the restore link, the
// stored keys and the series climb past the last tier.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "competition/leagues/champions/tests/ChampionsFixture.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace ChampionsTest {
namespace {

using KVT::Common::KVTDictionaryStorage;

TEST(ChampionsTierNumeral, TheHighestTierOfASeriesShowsI) {
    TBXChampionsTierDefinition tier;
    const std::pair<int, const char*> cases[] = {{1, "V"}, {2, "IV"}, {4, "II"}, {5, "I"}};
    for (const auto& [number, numeral] : cases) {
        tier.tierNumber = number;
        // The method returns a std::string, so this compares text and not pointers.
        EXPECT_EQ(tier.GetChampionsTierNumeral(5), numeral) << number;
    }
}

TEST_F(ChampionsFixture, ANewUserStartsInThresholdModeInSeriesOneWithoutFlags) {
    auto m = Make(true);
    auto* champions = m->GetChampionsManager();
    ASSERT_NE(champions, nullptr);
    EXPECT_TRUE(champions->isChampionsPromotionThresholdBased);
    // The getter of the strategy in use is non-null, which is how these tests tell the two modes
    // apart.
    EXPECT_NE(champions->GetThresholdLogic(), nullptr);
    EXPECT_EQ(champions->GetCurrentChampionSeries(), 1);
    EXPECT_FALSE(champions->hasSeenChampionsTier || champions->shouldShowPointMigrationPopup ||
                 champions->firstTimeReachingChampionsTier);
    EXPECT_FALSE(m->IsInChampionsTier());
    // Three base tiers plus five champions tiers; the champions tiers are listed even while the
    // user is still below them.
    EXPECT_EQ(m->leaguesConfiguration.tierDefinitions().size(), 8u);
    EXPECT_FALSE(m->IsAtMaxLeagueTier());
}

TEST_F(ChampionsFixture, TheRestoreLinkRefusesBadInputAndNeverMovesDown) {
    auto m = Make(true);
    using Link = std::map<std::string, std::string, std::less<>>;
    auto* champions = m->GetChampionsManager();
    // A null link is refused, not dereferenced.
    EXPECT_FALSE(champions->AttemptChampionsDataRestoreFromRestoreData(nullptr));
    struct Case {
        Link link;
        bool restored;
        std::int32_t tierAfter;
    };
    // The rows run in order on one manager, so each starts from the tier the row before left.
    // Refused rows keep tier 0 until series 0 with tier 2 sets league tier 2, the last base tier.
    // Series 2 with tier 3 then gives 3 + 3 - 1 = 5. The last row names a higher series but a
    // lower tier, league tier 4 against 5, and is refused.
    const Case cases[] = {
        {{{"championsseries", "1"}}, false, 0},
        {{{"championsseries", "x"}, {"championstier", "1"}}, false, 0},
        {{{"championsseries", "1"}, {"championstier", "1.5"}}, false, 0},
        {{{"championsseries", "-2"}, {"championstier", "1"}}, false, 0},
        {{{"championsseries", "1"}, {"championstier", "6"}}, false, 0},
        {{{"championsseries", "1"}, {"championstier", "0"}}, false, 0},
        {{{"championsseries", "0"}, {"championstier", "2"}}, true, 2},
        {{{"championsseries", "2"}, {"championstier", "3"}}, true, 5},
        {{{"championsseries", "9"}, {"championstier", "2"}}, false, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(champions->AttemptChampionsDataRestoreFromRestoreData(&c.link), c.restored);
        EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), c.tierAfter);
    }
    // The refused link has not left its series 9 behind.
    EXPECT_EQ(m->GetChampionsSeries(), 2);
    EXPECT_TRUE(m->IsInChampionsTier());
    EXPECT_EQ(champions->GetCurrentChampionTier()->tierNumber, 3);
}

TEST_F(ChampionsFixture, AHubOpeningOutsideTheChampionsTiersResetsSeriesAndFlags) {
    auto m = Make(true);
    auto* champions = m->GetChampionsManager();
    // A series and flag left over from earlier, while the user sits in a base tier.
    champions->currentSeries = 4;
    champions->firstTimeReachingChampionsTier = true;
    // False tells the caller that the champions side did not take over the opening.
    EXPECT_FALSE(champions->HandleLeaguesHubOpened([] {}, {}, 0));
    EXPECT_EQ(champions->currentSeries, 1);
    EXPECT_FALSE(champions->firstTimeReachingChampionsTier);
    // rfind at position 0 is a prefix test: the latest call to the UI, if there was one, must not
    // be a message.
    EXPECT_TRUE(m->recordingUI->calls.empty() ||
                m->recordingUI->calls.back().rfind("Message:", 0) != 0);
}

TEST_F(ChampionsFixture, StoredZoneModeMovesToThresholdAtTheHubWithItsNoticeOnceSeen) {
    for (const bool seen : {false, true}) {
        auto m = Make(true);
        auto* champions = m->GetChampionsManager();
        // Puts the user in zone mode although this manager's default is threshold, the mismatch
        // the hub opening has to settle.
        champions->SetChampionsPromotionType(false);
        PlaceInChampionsTier(*m, 2, 1);
        // Set after the placement, so the test's value stands whatever the restore did to the
        // flag.
        champions->hasSeenChampionsTier = seen;
        ASSERT_NE(champions->GetPromotionZoneLogic(), nullptr);
        int continued = 0;
        const bool took = champions->HandleLeaguesHubOpened([&] { ++continued; }, {}, 0);
        EXPECT_NE(champions->GetThresholdLogic(), nullptr);
        // With the tier seen, the notice is shown, the opening is taken over and the continuation
        // runs once. Otherwise the mode still switches, but the opening is left to the caller and
        // the notice waits.
        EXPECT_EQ(took, seen);
        EXPECT_EQ(continued, seen ? 1 : 0);
        EXPECT_EQ(champions->shouldShowPointMigrationPopup, !seen) << "the notice stays due";
        // A promotion mark belongs to the zone's ranking and must not outlive the switch.
        EXPECT_FALSE(m->humanPlayerParticipantData->isPromoting);
    }
}

TEST_F(ChampionsFixture, NothingOfTheChampionsIsWrittenWithoutAChampionsManager) {
    auto plain = std::make_unique<LeaguesTest::TestLeaguesManager>();
    // The same ladder as the other tests, so the champions tiers are configured but must not show
    // up: three tiers are listed, not eight.
    plain->leaguesConfiguration = ChampionsLadder();
    plain->Create();
    KVTDictionaryStorage empty;
    plain->LoadMyData(empty);
    EXPECT_FALSE(plain->isChampionsCapabilityEnabled());
    EXPECT_EQ(plain->GetChampionsSeries(), -1);
    EXPECT_EQ(plain->leaguesConfiguration.tierDefinitions().size(), 3u);
    KVTDictionaryStorage store;
    plain->SaveMyData(store);
    for (const char* key :
         {"currentSeries", "isChampionsPromotionThresholdBased",
          "CurrentTierParticipantData_0TargetScore", "CurrentTierParticipantData_1ChallengerIndex"})
        EXPECT_FALSE(store.HasKey(key)) << key;

    // The counter-check: with a champions manager the series key is written, so its absence above
    // is not just a misspelt name.
    auto m = Make(true);
    KVTDictionaryStorage withChampions;
    m->SaveMyData(withChampions);
    EXPECT_TRUE(withChampions.HasKey("currentSeries"));
    EXPECT_TRUE(withChampions.HasKey("POINT_THRESHOLD_LOWER_TIER_REQS_FACTOR"));
}

TEST_F(ChampionsFixture, StoredSeriesBelowOneIsRepaired) {
    auto m = Make(true);
    KVTDictionaryStorage store;
    store.SetInt("currentSeries", -3);
    m->GetChampionsManager()->LoadMyData(store);
    EXPECT_EQ(m->GetChampionsManager()->currentSeries, 1);
    // Asks whether a store holds champions data, without a manager. The series key is enough, even
    // with the bad value -3 still in it; an empty store gives false.
    ASSERT_TRUE(TBXLeaguesChampionsManager::GenerateChampionsData(store));
    EXPECT_FALSE(TBXLeaguesChampionsManager::GenerateChampionsData(KVTDictionaryStorage{}));
}

TEST_F(ChampionsFixture, PromotingPastTheLastTierStartsTheNextSeries) {
    auto m = Make(true);
    PlaceInChampionsTier(*m, 5, 1);
    auto* threshold = m->GetChampionsManager()->GetThresholdLogic();
    ASSERT_NE(threshold, nullptr);
    // Zeros for tier and series ask for the user's own, so the same call after the promotion gives
    // the new tier's target.
    const std::int32_t target = threshold->GetChampionsPromotionTargetScore(0, 0, false);
    // The fifth tier lies five steps above the start: 800 + 2500 = 3300.
    EXPECT_EQ(target, 800 + 5 * 500);
    // Landing exactly on the target is enough to promote.
    m->humanPlayerParticipantData->SetPoints(target, true, 0, true);
    ASSERT_TRUE(m->humanPlayerParticipantData->ShouldPromote());
    m->UpdateLeaguesPromotionParticipantLogic(true);
    EXPECT_EQ(m->GetChampionsSeries(), 2);
    // Back to the first champions tier, just after the three base tiers, now in series 2.
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 3);
    // The steps run on across series: the sixth is 3800, not 1300 again.
    EXPECT_EQ(threshold->GetChampionsPromotionTargetScore(0, 0, false), 800 + 6 * 500);
    // Coming round to the first champions tier again is not a first arrival.
    EXPECT_FALSE(m->GetChampionsManager()->firstTimeReachingChampionsTier);
}

TEST(ChampionsPointTables, WeightsBelowOneAreRefusedAtLoad) {
    const auto ok = ParseChampionsBotPointsDistributionConfig(
        R"({"generalBotPointsDistributionWeights":[{"pointValue":10,"weight":3}]})");
    // Stops here on failure, as the next line dereferences the config. The challenger table may be
    // left out.
    ASSERT_TRUE(ok.config) << ok.error;
    EXPECT_EQ(ok.config->generalBotPointsDistributionWeights.Count(), 1);
    // A weight of zero, a negative one, a missing one and a top level that is not an object are
    // each refused with an error text.
    for (const char* text :
         {R"({"generalBotPointsDistributionWeights":[{"pointValue":10,"weight":0}]})",
          R"({"challengerBotPointsDistributionWeights":[{"pointValue":10,"weight":-4}]})",
          R"({"challengerBotPointsDistributionWeights":[{"pointValue":10}]})", "[]"}) {
        const auto bad = ParseChampionsBotPointsDistributionConfig(text);
        EXPECT_FALSE(bad.config) << text;
        EXPECT_FALSE(bad.error.empty());
    }
}

// A cloud copy may raise the tier in a champions series above the local one,
// only with the cloud promotion switch on (off in this game).
class CloudPromotingLeagues : public ChampionsLeagues {
public:
    // Starts in zone mode. The switch is a plain member, so a test can place the user first and
    // set it afterwards.
    CloudPromotingLeagues() : ChampionsLeagues(false) {}
    bool cloudAutoPromoteLeaguesTierIfTierHasBeenSeenPreviously() const override { return on; }
    bool on = true;
};

TEST_F(ChampionsFixture, ACloudCopyInAHigherChampionsSeriesMayUpdateTheTierOnlyWithTheSwitch) {
    struct Case {
        bool switchOn;
        std::optional<std::int32_t> cloudSeries;
        bool expected;
    };
    // The local series is 2. A cloud series of 3 passes with the switch on and fails with it off;
    // an equal, lower or missing series fails even with it on.
    for (const Case& c : {Case{true, 3, true}, Case{false, 3, false}, Case{true, 2, false},
                          Case{true, 1, false}, Case{true, std::nullopt, false}}) {
        SCOPED_TRACE(std::to_string(c.switchOn) + " " + std::to_string(c.cloudSeries.value_or(-1)));
        // Repeats the steps of Make, which can build only a ChampionsLeagues. A new manager per
        // case keeps the cases apart.
        CloudPromotingLeagues m;
        m.leaguesConfiguration = ChampionsLadder();
        m.championsBotPointsDistributionConfig = PointTables();
        m.Create();
        KVTDictionaryStorage empty;
        m.LoadMyData(empty);
        PlaceInChampionsTier(m, 1, 2);
        ASSERT_EQ(m.GetChampionsManager()->GetCurrentChampionSeries(), 2);
        m.on = c.switchOn;
        KVTDictionaryStorage cloud, previous;
        // Leaves the key out altogether for the missing case, which differs from storing a low
        // number.
        if (c.cloudSeries)
            cloud.SetInt(TBXLeaguesChampionsManager::KEY_CURRENT_SERIES, *c.cloudSeries);
        EXPECT_EQ(m.CanLeagueTierUpdateDuringCloudSyncForChampions(cloud, previous), c.expected);
    }
}

}  // namespace
}  // namespace ChampionsTest
