/*
 * Drives the ad manager through interstitials and banners against a recording library client, with
 * the clock set by hand through now. A test starts the manager with Started(), or builds it with
 * Make() where the library is to be absent, then requests an ad and compares the callbacks run,
 * the counters and the order of overlay and orientation steps. What the library's thread fires
 * reaches the callbacks when threads.DoUpdate runs, so state is checked on both sides of that
 * call.
 */
#include "game/base/services/KVTConversionEventType.h"
#include "services/ads/tests/AdManagerFixture.h"

using namespace AdsTest;

namespace {
// The actions hold a pointer to this object, so it has to stay in place and outlive the last
// callback that can run.
struct Calls {
    std::vector<std::string> list;
    KVTIAdManager::Action Add(std::string name) {
        return [this, name] { list.push_back(name); };
    }
};
}  // namespace

TEST_F(AdManagerFixture, AfterARewardTheInterstitialWaitsRoundedSeconds) {
    Started();
    EXPECT_TRUE(ads->ShouldShowInterstitial()) << "no reward ever";
    const auto reward = now;
    ads->lastTimeRVRewarded = reward;
    struct Case {
        std::int32_t minimum;
        double after;
        bool due;
    };
    // Halves go to the even second: 28.5 s counts as 28, 29.5 s as 30.
    for (const auto& c : {Case{30, 29.4, false}, Case{30, 29.6, true}, Case{29, 28.5, false},
                          Case{29, 28.6, true}, Case{30, 29.5, true}}) {
        // The rounded seconds need only reach the minimum: 29.6 s rounds to 30 and meets 30, while
        // 29.4 s rounds to 29 and falls short.
        ads->minAdTimeAfterRV = c.minimum;
        now = reward.AddSeconds(c.after);
        EXPECT_EQ(ads->ShouldShowInterstitial(), c.due) << c.minimum << " after " << c.after;
    }
}

// The clock set back an hour in the run after a reward: the seconds since
// the reward never read negative, the reward counts from the earlier now,
// and the interstitial is due the usual time later, not an hour on.
TEST_F(AdManagerFixture, AClockSetBackInTheRunHoldsNoInterstitialBack) {
    Started();
    ads->minAdTimeAfterRV = 30;
    ads->lastTimeRVRewarded = now;
    const auto setBack = now.AddHours(-1);
    now = setBack;
    // This call is what moves the reward back: it finds the reward an hour ahead of now, answers 0
    // and stores now as the reward time, which the next check reads.
    EXPECT_EQ(ads->SecondsSinceLastReward(), 0);
    EXPECT_EQ(ads->lastTimeRVRewarded, setBack);
    // 29.4 s from the new start rounds to 29, below 30; at 31 s the wait is over, though the first
    // reward time still lies almost an hour ahead.
    now = setBack.AddSeconds(29.4);
    EXPECT_FALSE(ads->ShouldShowInterstitial());
    now = setBack.AddSeconds(31);
    EXPECT_TRUE(ads->ShouldShowInterstitial());
    EXPECT_EQ(ads->SecondsSinceLastReward(), 31);
}

TEST_F(AdManagerFixture, WithoutTheLibraryTheDisplayLocksAndRestoresAndRunsNoAd) {
    // Make alone leaves the library out, so the display takes its failure path: it still locks the
    // orientation first, and has to undo that before it returns.
    Make();
    Calls calls;
    EXPECT_FALSE(ads->ShouldShowInterstitial());
    EXPECT_FALSE(ads->DisplayAd(calls.Add("started"), calls.Add("finished"), calls.Add("no ad")));
    EXPECT_EQ(calls.list, std::vector<std::string>{"no ad"});
    EXPECT_EQ(log, (std::vector<std::string>{"overlay off", "remember orientation", "lock auto",
                                             "restore orientation", "overlay off"}));
}

TEST_F(AdManagerFixture, AShownInterstitialIsCountedAndEndsWithTheLibrarysDismissal) {
    Started();
    Calls calls;
    log.clear();
    client().texts["getLastDisplayAdNetworkName"] = "NetA";
    ASSERT_TRUE(ads->DisplayAd(calls.Add("started"), calls.Add("finished"), calls.Add("no ad")));
    EXPECT_EQ(calls.list, std::vector<std::string>{"started"});
    EXPECT_TRUE(ads->isShowingAd());
    EXPECT_TRUE(ads->ShouldIgnoreInputBelowAd());
    EXPECT_EQ(ads->adsShownInSession, 1u);
    EXPECT_EQ(ads->adsShownToday, 1u);
    EXPECT_EQ(ads->interstitialAdsShownLifetime, 1);
    EXPECT_EQ(ads->paidInterstitialAndRVAdsShownLifetime, 1);
    using T = KVTConversionEventType;
    EXPECT_EQ(conversions.events,
              (std::vector<std::pair<T, std::int32_t>>{{T::InterstitialImpression, 1},
                                                       {T::PaidInterstitialAndRVImpression, 1}}));
    // The listener call only queues the dismissal; state and callback change in DoUpdate, on the
    // main thread.
    client().FireFromLibraryThread([](IAdControl2Listener& l) { l.FireAdDismissed(); });
    EXPECT_TRUE(ads->isShowingAd()) << "the dismissal waits for the main thread";
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    EXPECT_FALSE(ads->isShowingAd());
    EXPECT_FALSE(ads->ShouldIgnoreInputBelowAd());
    EXPECT_EQ(calls.list, (std::vector<std::string>{"started", "finished"}));
    EXPECT_EQ(log, (std::vector<std::string>{"remember orientation", "lock auto", "overlay on",
                                             "overlay off", "restore orientation"}));
}

TEST_F(AdManagerFixture, AnInternalNetworkCountsAsAnImpressionButNotAsPaid) {
    Started();
    // The three Internal names add nothing to the paid count, while an empty name adds one, so an
    // unnamed network counts as paid.
    for (const char* network : {"Internal", "InternalVideo", "Internal Demo", ""}) {
        client().texts["getLastDisplayAdNetworkName"] = network;
        const auto paidBefore = ads->paidInterstitialAndRVAdsShownLifetime;
        ASSERT_TRUE(ads->DisplayAd({}, {}, {}));
        // Ends this ad, since the next request comes at the same now and would be refused while it
        // is showing.
        ads->OnAdNoLongerShowing();
        EXPECT_EQ(ads->paidInterstitialAndRVAdsShownLifetime - paidBefore,
                  std::string(network).empty() ? 1 : 0)
            << network;
    }
    EXPECT_EQ(ads->interstitialAdsShownLifetime, 4);
}

TEST_F(AdManagerFixture, ASecondRequestWithinTheOverlayDurationIsRefused) {
    Started();
    ASSERT_TRUE(ads->DisplayAd({}, {}, {}));
    Calls second;
    // 6.5 s lies within the guarded time and 7.5 s beyond it. No dismissal arrives in between, so
    // the passing time alone lets the third request through.
    now = now.AddSeconds(6.5);
    EXPECT_FALSE(ads->DisplayAd(second.Add("started"), {}, second.Add("no ad")));
    EXPECT_EQ(second.list, std::vector<std::string>{"no ad"});
    EXPECT_TRUE(ads->IsAdDisplayOrRewardProcessing());
    now = now.AddSeconds(1.0);  // 7.5 s: a retry after an ad that never ended
    EXPECT_FALSE(ads->IsAdDisplayOrRewardProcessing());
    Calls third;
    EXPECT_TRUE(ads->DisplayAd(third.Add("started"), {}, third.Add("no ad")));
    EXPECT_EQ(third.list, std::vector<std::string>{"started"});
}

TEST_F(AdManagerFixture, TheLibraryShowingNothingRestoresAndRunsNoAd) {
    interstitialShows = false;
    Started();
    Calls calls;
    // The last argument is called for the ad time, and its 60 reaches the library as
    // displayAdTime(60).
    EXPECT_FALSE(ads->DisplayAd(calls.Add("started"), {}, calls.Add("no ad"), [] { return 60; }));
    EXPECT_EQ(calls.list, std::vector<std::string>{"no ad"});
    EXPECT_EQ(client().Calls().back(), "displayAdTime(60)");
    EXPECT_FALSE(ads->isShowingAd());
}

TEST_F(AdManagerFixture, TheInputGuardEndsWithTheOverlayDurationAndATouchThenEndsTheAd) {
    Started();
    client().bools["isAdDisplaying"] = true;  // the library still reports its ad
    ASSERT_TRUE(ads->DisplayAd({}, {}, {}));
    ads->OnTouchCheckCancelAdShowing();
    EXPECT_TRUE(ads->isShowingAd()) << "a touch while input is guarded";
    // Eight one-second frames outlast the overlay. The input guard drops, but the ad stays up
    // because isAdDisplaying is still true; the next touch is what ends it.
    for (int i = 0; i < 8; ++i) Frame(1.0f);
    EXPECT_FALSE(ads->ShouldIgnoreInputBelowAd());
    EXPECT_TRUE(ads->isShowingAd()) << "the overlay time-out leaves an ad the library still shows";
    ads->OnTouchCheckCancelAdShowing();
    EXPECT_FALSE(ads->isShowingAd());
}

TEST_F(AdManagerFixture, TheOverlayTimeOutEndsAnAdTheLibraryNoLongerShows) {
    Started();
    int finished = 0;
    ASSERT_TRUE(ads->DisplayAd({}, [&] { ++finished; }, {}));
    // Here isAdDisplaying was not set to true, so the same eight seconds end the ad and run the
    // finished callback.
    for (int i = 0; i < 8; ++i) Frame(1.0f);
    EXPECT_FALSE(ads->isShowingAd());
    EXPECT_EQ(finished, 1);
    ads->OnAdNoLongerShowing();
    EXPECT_EQ(finished, 1) << "the finished callback runs once";
}

TEST_F(AdManagerFixture, ABannerShowsOnlineAndItsReadinessReachesTheMainThread) {
    Started();
    int ready = 0;
    ads->onBannerAdReady += [&] { ++ready; };
    // The offline request must not reach the library: two calls to ShowBannerAd, one showBanner(5)
    // in the count below.
    online = false;
    ads->ShowBannerAd(KVTIAdManager::BannerAdPosition::BottomCenter);
    online = true;
    ads->ShowBannerAd(KVTIAdManager::BannerAdPosition::BottomCenter);
    client().FireFromLibraryThread([](IAdControl2Listener& l) { l.FireAdBannerReady(); });
    // The flag is set on the library's thread at once, while the event waits for DoUpdate.
    EXPECT_TRUE(ads->hasReceivedBannerAd());
    EXPECT_EQ(ready, 0);
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    EXPECT_EQ(ready, 1);
    ads->DismissBannerAd();
    EXPECT_FALSE(ads->hasReceivedBannerAd());
    const auto calls = client().Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showBanner(5)"), 1);
    EXPECT_EQ(calls.back(), "clearBanner()");
    EXPECT_EQ(ads->GetBannerAdHeight(), 50);
}
