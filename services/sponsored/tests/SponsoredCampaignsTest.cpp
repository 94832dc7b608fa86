// Campaigns: their date window (the whole last day counts) and country
// list (whole codes), activation unlocking and locking their rewards, the
// restore of the player's own look when a campaign they use ends, the
// saved flags, and the ad-param switches.
#include "services/sponsored/tests/SponsoredAdFixture.h"

namespace SponsoredTest {
namespace {

// The end day is written without a time, yet 31 March at 23:59:59 still counts and 1 April at
// 00:00:00 does not. Comparing the time with the end day's midnight would lose all but the first
// moment of that day.
TEST(SponsoredCampaigns, TheWindowHoldsFromTheFirstToTheEndOfTheLastDayInAListedCountry) {
    KVTSponsoredAdCampaignInstance march(MarchCampaign());
    ASSERT_TRUE(march.isInitialized);
    ASSERT_EQ(march.dynamicRewards.size(), 2u);
    struct Case {
        const char* what;
        DateTime when;
        const char* country;
        bool met;
    };
    // The country rows compare whole codes after trimming and without regard to case. A plain
    // substring search would let "S" through, and an empty country would match any list.
    const Case cases[] = {
        {"first day, midnight", {2026, 3, 1, 0, 0, 0}, "US", true},
        {"the day before", {2026, 2, 28, 23, 59, 59}, "US", false},
        {"last day, midnight", {2026, 3, 31, 0, 0, 0}, "US", true},
        {"last day, evening", {2026, 3, 31, 23, 59, 59}, "US", true},
        {"the day after", {2026, 4, 1, 0, 0, 0}, "US", false},
        {"lower-case second code", {2026, 3, 10, 0, 0, 0}, "ca", true},
        {"blanks around the code", {2026, 3, 10, 0, 0, 0}, " ca ", true},
        {"a part of a code is not a code", {2026, 3, 10, 0, 0, 0}, "S", false},
        {"two codes joined are not listed", {2026, 3, 10, 0, 0, 0}, "US,CA", false},
        {"unlisted country", {2026, 3, 10, 0, 0, 0}, "FR", false},
        {"no country", {2026, 3, 10, 0, 0, 0}, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(march.AreCampaignConditionsMet(c.when, c.country), c.met) << c.what;
}

TEST(SponsoredCampaigns, BadDaysLeaveTheCampaignUninitialisedAndNeverEligible) {
    ShellTest::ErrorLog log;
    // The month and day need two digits, the separators are dashes, the day must exist in the
    // calendar and nothing may follow it: 30 February and a trailing "x" are both refused.
    for (const char* bad : {"2026-3-01", "03/01/2026", "2026-02-30", "", "2026-03-01x"}) {
        auto definition = MarchCampaign();
        definition.startDateString = bad;
        KVTSponsoredAdCampaignInstance campaign(definition);
        EXPECT_FALSE(campaign.isInitialized) << bad;
        EXPECT_TRUE(campaign.dynamicRewards.empty()) << bad;
        // 10 March in the US would meet the conditions with a good start day, so only the bad text
        // can be the reason for the refusal.
        EXPECT_FALSE(campaign.AreCampaignConditionsMet({2026, 3, 10, 0, 0, 0}, "US")) << bad;
    }
    // One line for each of the five strings, logged on construction; asking for eligibility adds
    // none.
    EXPECT_EQ(log.Count("Start date or end date format is invalid."), 5);
}

TEST(SponsoredCampaigns, TheListSkipsRowsWithoutAnIdAndRefusesAnUnreadableText) {
    ShellTest::ErrorLog log;
    // The first row has no id and is dropped whole. The second keeps its id 9 but loses the reward
    // without a type, so one campaign with one reward is left.
    const auto list = KVTSponsoredAdCampaignDefinition::ParseList(
        R"({"campaigns": [{"startDateString": "2026-03-01"}, {"definitionId": 9,
            "rewardDefinitions": [{"type": 2, "resourceId": "4"}, {"resourceId": "1"}]}]})");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].definitionId, 9);
    ASSERT_EQ(list[0].rewardDefinitions.size(), 1u);
    EXPECT_EQ(list[0].rewardDefinitions[0].resourceId, "4");
    EXPECT_FALSE(list[0].prefabPath.IsSet());
    EXPECT_TRUE(KVTSponsoredAdCampaignDefinition::ParseList("not json").empty());
    // Three things are refused here, the row, the reward and the text, but only two lines are
    // logged, so at least one refusal is silent.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(MarchCampaign().prefabPath.ResourcesPath(), "sponsored/KVTSponsoredAd");
}

// GoogleTest takes the suite's name from the fixture class and does not let TEST and TEST_F share
// one, so these tests need a name other than SponsoredCampaigns.
class Campaigns : public SponsoredAdFixture {};

TEST_F(Campaigns, ActivationUnlocksTheRewardsAndTheFirstDealOfTheNextDayLocksThem) {
    auto sponsorFelt = host.options->GetBackgroundForId(5);
    auto sponsorBack = host.options->GetCardBackForId(3);
    // Both items are locked by hand first, so finding them active after Make proves that
    // activation unlocked them.
    sponsorFelt->SetIsActive(false);
    sponsorBack->SetIsActive(false);
    auto& m = Make({MarchCampaign()});
    ASSERT_NE(m.GetActiveCampaign(), nullptr);
    EXPECT_TRUE(sponsorFelt->_isActive && sponsorBack->_isActive);
    EXPECT_TRUE(m.GetActiveCampaign()->isActive);

    // The player takes the sponsor's felt: banners stay away while it is used.
    host.current.background = sponsorFelt;
    EXPECT_TRUE(m.IsUsingCampaignReward());
    EXPECT_TRUE(m.ShouldBannerAdsBeDisabled());
    now = DateTime(2026, 3, 31, 18, 0, 0);
    // 31 March at 18:00 is past the end day's midnight but still inside the window, so nothing is
    // locked and no look is restored.
    m.EvaluateCampaignActivity();
    EXPECT_NE(m.GetActiveCampaign(), nullptr) << "the whole last day counts";
    EXPECT_EQ(restores, 0);

    now = DateTime(2026, 4, 1, 0, 0, 0);
    m.EvaluateCampaignActivity();
    EXPECT_EQ(m.GetActiveCampaign(), nullptr);
    EXPECT_FALSE(sponsorFelt->_isActive || sponsorBack->_isActive);
    // The felt in use has just been locked with the campaign, so the player cannot keep it; the
    // restore puts background 0 back in its place.
    EXPECT_EQ(restores, 1) << "the player's own look comes back";
    EXPECT_EQ(host.current.background->UniqueId(), 0);
}

TEST_F(Campaigns, EndingACampaignWhoseItemsAreNotInUseChangesNothingElse) {
    auto& m = Make({MarchCampaign()});
    ASSERT_NE(m.GetActiveCampaign(), nullptr);
    // The country alone ends the campaign here, with the date still inside the window. The player
    // uses none of its items, so there is no look to restore.
    country = "FR";
    m.EvaluateCampaignActivity();
    EXPECT_EQ(m.GetActiveCampaign(), nullptr);
    EXPECT_EQ(restores, 0);
    m.EvaluateCampaignActivity();  // not active: nothing to end again
    EXPECT_EQ(restores, 0);
}

TEST_F(Campaigns, TheFlagsAreSavedUnderTheIdAndALoadedActiveCampaignUnlocksAgain) {
    auto& m = Make({MarchCampaign()});
    m.SetActiveCampaignRewardStatusSeen();
    m.SaveMyData(store);
    // The campaign's id 7 comes first in the key. The default of false makes a missing key fail
    // the check instead of passing unnoticed.
    EXPECT_TRUE(store.GetBool("7IsActive", false));
    EXPECT_TRUE(store.GetBool("7HasSeenDynamicReward", false));

    auto sponsorFelt = host.options->GetBackgroundForId(5);
    // Locked again by hand, so the unlock checked at the end can only come from loading.
    sponsorFelt->SetIsActive(false);
    // The old manager has to be gone before the new one is built on the same services; assigning
    // alone would construct the new one first.
    manager.reset();
    manager = std::make_unique<KVTSponsoredAdManager>(Services());
    // The definitions must be in place before LoadMyData, because the saved flags are looked up by
    // campaign id.
    manager->sponsoredAdCampaignDefinitions = {MarchCampaign()};
    manager->LoadMyData(store);
    ASSERT_NE(manager->GetActiveCampaign(), nullptr) << "active before any evaluation";
    EXPECT_TRUE(manager->GetActiveCampaign()->hasSeenDynamicReward);
    EXPECT_TRUE(sponsorFelt->_isActive);
}

TEST_F(Campaigns, SeeingTheRewardRaisesTheEventWithTheActiveCampaign) {
    auto& m = Make({MarchCampaign()});
    std::vector<KVTSponsoredAdCampaignInstance*> seen;
    m.OnSetActiveCampaignRewardStatusSeen +=
        [&seen](KVTSponsoredAdCampaignInstance* c) { seen.push_back(c); };
    m.SetActiveCampaignRewardStatusSeen();
    EXPECT_EQ(seen, std::vector<KVTSponsoredAdCampaignInstance*>{m.GetActiveCampaign()});
    // An unknown country ends the campaign just as an unlisted one does.
    country = std::nullopt;
    m.EvaluateCampaignActivity();
    m.SetActiveCampaignRewardStatusSeen();  // no active campaign: nothing
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Campaigns, TheSwitchesFollowTheAdParamsWithTheirDefaultsAndTheRotationIsClamped) {
    struct Case {
        const char* what;
        bool campaignActive;
        std::map<std::string, std::string> params;
        bool sponsored, house;
        int rotation;
    };
    // An unset rotation count stays at -1, which is also the lowest value kept: -7 becomes -1, and
    // 10 comes down to 3, the number of house ads. The sponsored switch is on unless a param turns
    // it off but also needs an active campaign; the house switch is off unless a param turns it
    // on.
    const Case cases[] = {
        {"no campaign, nothing set", false, {}, false, false, -1},
        {"a campaign active, nothing set", true, {}, true, false, -1},
        {"switched off with a campaign",
         true,
         {{"SponsoredAdsEnabled2", "false"}},
         false,
         false,
         -1},
        {"house ads on, rotation too large",
         false,
         {{"SponsoredHouseAdsEnabled2", "true"}, {"HouseAdMaxRotationCount2", "10"}},
         false,
         true,
         3},
        {"rotation below -1", false, {{"HouseAdMaxRotationCount2", "-7"}}, false, false, -1},
        {"rotation 1", false, {{"HouseAdMaxRotationCount2", "1"}}, false, false, 1},
    };
    for (const auto& c : cases) {
        ResetAds();
        for (const auto& [k, v] : c.params) ads->adParams[k] = v;
        country = c.campaignActive ? "US" : "FR";
        auto& m = Make({MarchCampaign()});
        // Both switches read as off until the params have arrived, even with a campaign active and
        // the values already set.
        EXPECT_FALSE(m.sponsoredAdsEnabled() || m.sponsoredHouseAdsEnabled()) << "before params";
        ParamsArrive();
        EXPECT_EQ(m.sponsoredAdsEnabled(), c.sponsored) << c.what;
        EXPECT_EQ(m.sponsoredHouseAdsEnabled(), c.house) << c.what;
        EXPECT_EQ(m.houseAdMaxRotationCount, c.rotation) << c.what;
    }
}

TEST_F(Campaigns, WithoutAConfigurationForThePlatformTheLineIsLoggedAndNoHouseAdShows) {
    // Built without Make, so it has neither campaigns nor a house ad configuration.
    manager = std::make_unique<KVTSponsoredAdManager>(Services());
    manager->DoFirstUpdate();
    EXPECT_EQ(manager->adConfigs, nullptr);
    // Switched on so that the missing configuration, not the switch, is what keeps the house ad
    // away. The show call must cope with the null adConfigs and still run its callback.
    ads->adParams["SponsoredHouseAdsEnabled2"] = "true";
    ParamsArrive();
    int dismissed = 0;
    manager->ShowSponsoredAd([&dismissed] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(ShownHouseAd(), nullptr);
}

}  // namespace
}  // namespace SponsoredTest
