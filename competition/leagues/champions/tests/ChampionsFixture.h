/*
 * Builds a leagues manager with champions tiers for the tests to drive. ChampionsLeagues and
 * TestChampions override a few decisions of the real managers, and one threshold flag passes
 * through both to choose the starting strategy. Make fills in the ladder and point tables, creates
 * the manager, seeds it and loads an empty store; PlaceInChampionsTier then moves the user through
 * the restore link. The clock source reads the fixture's own time, so it is removed when the
 * fixture goes.
 */
#pragma once
// A leagues manager whose champions factory makes a champions manager, over
// a ladder of three base tiers and five champions tiers (promotion zone of
// three), with a pinned time zone, a driven clock and seeded draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"
#include "competition/leagues/champions/TBXLeaguesChampionsThresholdLogic.h"
#include "competition/leagues/tests/LeaguesManagerFixture.h"

namespace ChampionsTest {

using namespace TBX::Leagues;

// A champions manager whose new users start in the mode the test asks.
class TestChampions : public TBXLeaguesChampionsManager {
public:
    // The base is built before threshold_ is set, so the override below can answer only after
    // construction.
    TestChampions(TBXLeaguesManager& leagues, TBXLeaguesChampionsBotPointsDistributionConfig c,
                  bool threshold)
        : TBXLeaguesChampionsManager(leagues, std::move(c)), threshold_(threshold) {}
    // Decides the starting mode only; SetChampionsPromotionType can change it later.
    bool defaultNewUserChampionUsesPromotionThresholdMode() const override { return threshold_; }
    bool threshold_;
};

class ChampionsLeagues : public LeaguesTest::TestLeaguesManager {
public:
    explicit ChampionsLeagues(bool threshold) : threshold_(threshold) {}
    // Gives the manager its champions side. It reads threshold_, which the constructor has set
    // before Create can run.
    std::unique_ptr<TBXLeaguesChampionsManager> MakeChampions(
        const TBXLeaguesChampionsBotPointsDistributionConfig& config) override {
        return std::make_unique<TestChampions>(*this, config, threshold_);
    }
    bool IsGameManagerInitialized() const override { return true; }
    bool ShouldStartLeaguesGameAfterTierRestore() const override { return false; }
    bool threshold_;
};

// Base tiers at 100, 200, 300 points; champions tiers from 800 in steps of 500.
inline TBXLeaguesConfiguration ChampionsLadder(std::int32_t promoting = 3) {
    auto c = LeaguesTest::Ladder("AAB");
    for (int i = 0; i < 5; ++i) {
        auto tier = std::make_shared<TBXChampionsTierDefinition>();
        tier->tierTitle = "Champion";
        tier->gemTier = "C";
        // Gives 800, 1300, 1800, 2300 and 2800 points.
        tier->_pointsToCompleteTier = 800 + 500 * i;
        tier->botsParameters = LeaguesTest::Pool({"champion"});
        tier->numPromotingParticipants = promoting;
        // Counted from 1 within a series, while the league tier counts from 0 over the whole
        // ladder: champions tier 1 is league tier 3.
        tier->tierNumber = i + 1;
        c._championsTierDefinitions.push_back(tier);
    }
    return c;
}

inline TBXLeaguesChampionsBotPointsDistributionConfig PointTables() {
    TBXLeaguesChampionsBotPointsDistributionConfig c;
    // A single entry per table leaves the draw no choice, so tests can work out targets exactly:
    // 10 points a game for general rivals, 40 for challengers.
    c.generalBotPointsDistributionWeights.Add({10, 1});
    c.challengerBotPointsDistributionWeights.Add({40, 1});
    return c;
}

struct ChampionsFixture : ::testing::Test {
    ChampionsFixture() {
        setenv("TZ", "Europe/Berlin", 1);
        // Makes the C library take up the changed TZ; the frame tests need a zone with daylight
        // saving.
        tzset();
        SetUtc(KVT::System::DateTime(2026, 3, 11, 11, 0, 0, KVT::System::DateTimeKind::Utc));
    }
    // The source captures this fixture, and would read a destroyed `now` if it stayed installed.
    ~ChampionsFixture() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }

    void SetUtc(KVT::System::DateTime utc) {
        now = utc;
        KVT::Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
    }
    // Moves UTC, so local time shifts by an hour more or less across a clock change.
    void AdvanceHours(double hours) { SetUtc(now.AddHours(hours)); }

    std::unique_ptr<ChampionsLeagues> Make(bool threshold, std::int32_t promoting = 3) {
        auto m = std::make_unique<ChampionsLeagues>(threshold);
        m->leaguesConfiguration = ChampionsLadder(promoting);
        m->championsBotPointsDistributionConfig = PointTables();
        m->Create();
        // Seeded before the load, so that draws made while setting up the new user repeat from run
        // to run.
        m->SetRandomSeed(7);
        KVT::Common::KVTDictionaryStorage empty;
        m->LoadMyData(empty);
        return m;
    }
    // The user restored into champions tier `tier` (1-based) of `series`.
    void PlaceInChampionsTier(ChampionsLeagues& m, std::int32_t tier, std::int32_t series) {
        const std::map<std::string, std::string, std::less<>> link{
            {"championsseries", std::to_string(series)}, {"championstier", std::to_string(tier)}};
        // ASSERT leaves only this helper when it fails; the calling test runs on.
        ASSERT_TRUE(m.HandleMultiRestoreParameters(link));
    }

    KVT::System::DateTime now;
};

}  // namespace ChampionsTest
