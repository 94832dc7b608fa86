// This game's leagues keep the champions tiers and the rulesets off: the
// game makes neither manager, so the champions hooks answer "not in a
// champions tier", rulesets stay off whatever the remote switch says, a
// champions restore link changes nothing, no champions or ruleset key is
// written and the card-game logic finds no ruleset.
#include <gtest/gtest.h>

#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using Rummy::Leagues::RummyLeaguesManager;

TEST(RummyLeaguesDormantFeatures, ChampionsAndRulesetsAreAbsentWhateverTheRemoteSwitchSays) {
    RummyLeaguesManager::Services services;
    services.remoteString = [](std::string_view key, const std::string& fallback) {
        return key == "leagues_ruleset_enabled" ? std::string("true") : fallback;
    };
    services.remoteBool = [](std::string_view, bool) { return true; };
    RummyLeaguesManager m(services);
    m.leaguesConfiguration = LeaguesTest::Ladder("AAB");
    auto champion = std::make_shared<TBX::Leagues::TBXChampionsTierDefinition>();
    champion->tierNumber = 1;
    champion->numPromotingParticipants = 3;
    m.leaguesConfiguration._championsTierDefinitions.push_back(champion);
    m.Create();
    KVT::Common::KVTDictionaryStorage empty;
    m.LoadMyData(empty);
    m.LoadFirebaseRemoteCallback(false);

    EXPECT_EQ(m.GetChampionsManager(), nullptr);
    EXPECT_EQ(m.GetRulesetManager(), nullptr);
    EXPECT_EQ(m.rulesetManager(), nullptr);
    EXPECT_FALSE(m.isChampionsCapabilityEnabled());
    EXPECT_FALSE(m.isRulesetCapabilityEnabled());
    EXPECT_FALSE(m.IsInChampionsTier());
    EXPECT_FALSE(m.IsInChampionsTierWithPromotionZone());
    EXPECT_EQ(m.GetChampionsSeries(), -1);
    EXPECT_EQ(m.leaguesConfiguration.tierDefinitions().size(), 3u);

    const std::map<std::string, std::string, std::less<>> link{{"championsseries", "1"},
                                                               {"championstier", "1"}};
    EXPECT_FALSE(m.HandleMultiRestoreParameters(link));
    EXPECT_EQ(m.GetHumanPlayerCurrentLeagueTier(), 0);

    KVT::Common::KVTDictionaryStorage saved;
    m.SaveMyData(saved);
    for (const auto& entry : saved.GetDictionary()) {
        for (const char* part :
             {"currentSeries", "ChampionsTier", "ChampionsPromotion", "TargetScore",
              "ChallengerIndex", "RULESET", "ruleset_", "PromotionTimeFrame", "POINT_THRESHOLD"})
            EXPECT_EQ(entry.key.find(part), std::string::npos) << entry.key;
    }
}

}  // namespace
