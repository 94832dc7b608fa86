// The desktop's ad manager never shows an ad and never gets ad params; the
// ad manager's ad-params callbacks run once, at once when the params are
// already there, and once per owner and name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/KVTDesktopAdManager.h"

namespace {

using KVT::Common::KVTAdManager;
using KVT::Common::KVTDesktopAdManager;

TEST(KVTDesktopAdManager, NeverShowsAnAdAndAnswersEveryAdParamWithItsDefault) {
    KVTDesktopAdManager ads;
    ASSERT_EQ(KVTAdManager::instance(), &ads);
    EXPECT_FALSE(ads.AreAdsEnabled());
    EXPECT_FALSE(ads.ShouldShowInterstitial());
    std::vector<std::string> calls;
    ads.DisplayAd([&] { calls.push_back("started"); }, [&] { calls.push_back("shown"); },
                  [&] { calls.push_back("no ad"); });
    ads.DisplayRewardedVideo(
        [&] { calls.push_back("video started"); }, {},
        [&](KVTAdManager::RewardedVideoResult result) {
            calls.push_back(result == KVTAdManager::RewardedVideoResult::NoAdShown ? "no video"
                                                                                   : "video");
        });
    ads.ShowAdNotAvailableMessage([&] { calls.push_back("confirmed"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"no ad", "no video", "confirmed"}));
    EXPECT_TRUE(ads.GetAdParamBool("PlayfieldBannerAdEnabled", true));
    EXPECT_EQ(ads.GetAdParamInt("bad_ad_grace_period", 7), 7);

    // Starting it fetches nothing: the callbacks keep waiting.
    int ready = 0;
    ads.InitializeAds(true, false);
    ads.RegisterOnAdParamsReadyCB(&ready, "ready", [&] { ++ready; });
    EXPECT_FALSE(ads.adParamsReceived);
    EXPECT_EQ(ready, 0);
}

TEST(KVTDesktopAdManager, AdParamsCallbacksRunOnceInOrderAndAtOnceAfterArrival) {
    KVTDesktopAdManager ads;
    std::vector<std::string> calls;
    int ownerA = 0, ownerB = 0;
    ads.RegisterOnAdParamsReadyCB(&ownerA, "first", [&] { calls.push_back("A first"); });
    ads.RegisterOnAdParamsReadyCB(&ownerA, "first", [&] { calls.push_back("A again"); });
    ads.RegisterOnAdParamsReadyCB(&ownerB, "first", [&] { calls.push_back("B first"); });
    ads.RegisterOnAdParamsReadyCB(&ownerA, "second", [&] { calls.push_back("A second"); });
    ads.RegisterOnAdParamsReadyCB(&ownerB, "gone", [&] { calls.push_back("B gone"); });
    ads.UnregisterOnAdParamsReadyCBs(&ownerB);
    ads.NotifyAdParamsReceived();
    EXPECT_EQ(calls, (std::vector<std::string>{"A first", "A second"}));
    ads.NotifyAdParamsReceived();  // new params: the callbacks have had their turn
    EXPECT_EQ(calls.size(), 2u);
    ads.RegisterOnAdParamsReadyCB(&ownerB, "late", [&] { calls.push_back("B late"); });
    EXPECT_EQ(calls.back(), "B late");
    EXPECT_EQ(ads.numWaitingAdParamsReadyCallbacks(), 0u);
}

}  // namespace
