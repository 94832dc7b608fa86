// An interstitial the library did not fill: the sponsored-ad manager, where
// the app has one and either of its switches is on, shows its ad in place;
// the request counts as an ad on screen until the manager's dismissal.
#include "game/base/tests/recorders/RecordingSponsoredAdManager.h"
#include "services/ads/tests/AdManagerFixture.h"

namespace AdsTest {
namespace {

struct Calls {
    std::vector<std::string> list;
    KVTIAdManager::Action Add(std::string name) {
        return [this, name] { list.push_back(name); };
    }
};

TEST_F(AdManagerFixture, AnUnfilledInterstitialGoesToTheSponsoredAdUntilItIsDismissed) {
    interstitialShows = false;
    KVT::Testing::RecordingSponsoredAdManager sponsored;
    // One switch is enough; adsEnabled is left as it was.
    sponsored.houseAdsEnabled = true;
    Started();
    Calls calls;
    EXPECT_TRUE(ads->DisplayAd(calls.Add("started"), calls.Add("finished"), calls.Add("no ad")));
    EXPECT_EQ(sponsored.adsShown, 1);
    EXPECT_TRUE(calls.list.empty()) << "the start callback is not run for it";
    EXPECT_TRUE(ads->isShowingAd());
    EXPECT_TRUE(ads->isShowingSponsorAd);
    EXPECT_TRUE(ads->ShouldIgnoreInputBelowAd());
    // The sponsored ad counts towards the session like the library's own, though the library
    // showed nothing.
    EXPECT_EQ(ads->adsShownInSession, 1);
    ASSERT_TRUE(sponsored.onAdDismissed);
    // The sponsored manager's callback ends the ad here, with no library event and no DoUpdate, so
    // the checks follow straight away.
    sponsored.onAdDismissed();
    EXPECT_EQ(calls.list, std::vector<std::string>{"finished"});
    EXPECT_FALSE(ads->isShowingAd());
    EXPECT_FALSE(ads->isShowingSponsorAd);
    EXPECT_FALSE(ads->ShouldIgnoreInputBelowAd());
}

TEST_F(AdManagerFixture, TheSponsoredAdIsNotAskedWithItsSwitchesOffOrWhenTheLibraryShowsAnAd) {
    struct Case {
        const char* what;
        bool libraryShows, sponsoredOn;
        bool shown;
    };
    const Case cases[] = {{"both switches off", false, false, false},
                          {"the library's ad shows", true, true, true}};
    for (const auto& c : cases) {
        interstitialShows = c.libraryShows;
        KVT::Testing::RecordingSponsoredAdManager sponsored;
        // With the switch on and the library showing its own ad, adsShown must stay 0: the
        // sponsored manager is asked only after a failed display.
        sponsored.adsEnabled = c.sponsoredOn;
        Started();
        Calls calls;
        EXPECT_EQ(ads->DisplayAd(calls.Add("started"), {}, calls.Add("no ad")), c.shown) << c.what;
        EXPECT_EQ(sponsored.adsShown, 0) << c.what;
        EXPECT_FALSE(ads->isShowingSponsorAd) << c.what;
        EXPECT_EQ(calls.list, std::vector<std::string>{c.shown ? "started" : "no ad"}) << c.what;
        // Drops the manager at the end of each round, while the recorder and the Calls its actions
        // point to still exist; the next Started builds a new one.
        ads.reset();
    }
}

}  // namespace
}  // namespace AdsTest

namespace AdsTest {
namespace {

// A subclass with a house ad of its own, as the display step's hooks allow.
struct HouseAdManager : KVTAdManager {
    using KVTAdManager::KVTAdManager;
    bool CanShowCustomHouseAd() const override { return true; }
    void ShowCustomHouseAd(Action argOnAdDismissed) override {
        ++shown;
        // Keeps the dismissal instead of running it, so the ad stays on screen until the test
        // calls dismiss.
        dismiss = std::move(argOnAdDismissed);
    }
    int shown = 0;
    Action dismiss;
};

TEST_F(AdManagerFixture, AnUnfilledInterstitialShowsTheHouseAdWithoutItsStartCallback) {
    interstitialShows = false;
    auto house = std::make_unique<HouseAdManager>(services);
    // ads takes ownership in the next line; the reference stays valid as long as ads keeps this
    // object.
    HouseAdManager& m = *house;
    ads = std::move(house);
    // The start steps are run by hand, in order, on the subclass now held in ads.
    ads->Start();
    ads->DoFirstUpdate();
    ads->InitializeAds(true, false);
    Calls calls;
    EXPECT_TRUE(ads->DisplayAd(calls.Add("started"), calls.Add("finished"), calls.Add("no ad")));
    EXPECT_EQ(m.shown, 1);
    EXPECT_TRUE(calls.list.empty()) << "neither the start nor the no-ad callback runs";
    EXPECT_TRUE(ads->isCustomHouseAdShowing);
    EXPECT_TRUE(ads->ShouldIgnoreInputBelowAd());
    EXPECT_EQ(ads->adsShownInSession, 1);
    ASSERT_TRUE(m.dismiss);
    // Running the stored action ends the ad: the finished callback runs and both showing flags
    // fall.
    m.dismiss();
    EXPECT_EQ(calls.list, std::vector<std::string>{"finished"});
    EXPECT_FALSE(ads->isShowingAd());
    EXPECT_FALSE(ads->isCustomHouseAdShowing);
}

TEST_F(AdManagerFixture, BannersAreOffWhileTheSponsoredAdManagerShowsACampaignsLook) {
    Started();
    EXPECT_TRUE(ads->AreBannerAdsEnabled()) << "without a sponsored-ad manager";
    // The recorder is created after the start and still takes effect, so the manager looks it up
    // when asked rather than once at the start.
    KVT::Testing::RecordingSponsoredAdManager sponsored;
    EXPECT_TRUE(ads->AreBannerAdsEnabled()) << "no campaign reward in use";
    sponsored.bannersDisabled = true;
    EXPECT_FALSE(ads->AreBannerAdsEnabled());
    // The disabled state has to stop the request inside ShowBannerAd, before the library hears of
    // it.
    ads->ShowBannerAd(KVTIAdManager::BannerAdPosition::BottomCenter);
    const auto calls = client().Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showBanner(5)"), 0);
}

}  // namespace
}  // namespace AdsTest
