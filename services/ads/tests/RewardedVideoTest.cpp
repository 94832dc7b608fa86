/*
 * Takes rewarded videos from the request through the library's events to the game's callbacks, and
 * checks the analytics events logged on the way. The RewardedVideo fixture starts the manager and
 * lets its params arrive, Request asks for a video, and Reward plays the library's part by firing
 * the result and the dismissal. A request tries the tiers, then the library's internal video, and
 * ends in the no-ad step when both fail. Tiered requests need a second between them, so now is
 * moved forward from one to the next.
 */
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "services/adcontrol/AdControlEventArgs.h"
#include "services/ads/tests/AdManagerFixture.h"

using namespace AdsTest;
using KVT::Platform::AnalyticsServices;

namespace {
struct Calls {
    std::vector<std::string> list;
    KVTIAdManager::Action Add(std::string name) {
        return [this, name] { list.push_back(name); };
    }
};
}  // namespace

struct RewardedVideo : AdManagerFixture {
    // Tests begin with a started manager whose params have come and a library that shows the first
    // tier asked for. A test that needs another start drops the manager and builds its own.
    RewardedVideo() {
        Started();
        ParamsArrive();
        client().bools["displayRewardedAdWithTierName"] = true;
        client().texts["getLastRewardedAdNetworkName"] = "NetV";
        client().texts["getLastRewardedAdSourceName"] = "SourceV";
    }
    // Without withSkip the skip callback is an empty action, which sends a skipped video to the
    // message box instead. params goes in by pointer and lives as long as the fixture.
    bool Request(Calls& calls, bool withSkip = true) {
        return ads->DisplayRewardedVideo(calls.Add("started"), calls.Add("rewarded"),
                                         withSkip ? calls.Add("skipped") : KVTIAdManager::Action{},
                                         calls.Add("no ad"), &params);
    }
    // Fires the result before the dismissal in one visit from the library's thread; the single
    // DoUpdate then handles both, so the callbacks have run when this returns.
    void Reward(int code) {
        client().FireFromLibraryThread([code](IAdControl2Listener& l) {
            l.FireAdRewarded(code);
            l.FireAdDismissed();
        });
        threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    }
    KVTRewardedAdEventParams params{"Rematch", "coins", 50};
};

TEST(RewardedAdEventParams, TheRewardDetailJoinsTypeAndAmount) {
    KVTRewardedAdEventParams p("Entry", "coins", 50);
    EXPECT_EQ(p.ToDictionary().at("Reward_Detail"),
              KVT::Common::KVTPlayerDataValue(std::string("coins_50")));
    EXPECT_EQ(p.ToDictionary().at("Gained_Reward"), KVT::Common::KVTPlayerDataValue(50));
    EXPECT_EQ(p.ToDictionary().at("Entry_Point"),
              KVT::Common::KVTPlayerDataValue(std::string("Entry")));
}

TEST_F(RewardedVideo, AWatchedVideoRewardsOnceAndCounts) {
    Calls calls;
    ASSERT_TRUE(Request(calls));
    EXPECT_EQ(calls.list, std::vector<std::string>{"started"});
    const auto calls0 = client().Calls();
    EXPECT_NE(std::find(calls0.begin(), calls0.end(), "activateRewardedAdWithTierName(Gold)"),
              calls0.end());
    EXPECT_NE(std::find(calls0.begin(), calls0.end(), "displayRewardedAdWithTierName(Gold)"),
              calls0.end());
    EXPECT_TRUE(ads->IsAdDisplayOrRewardProcessing());
    const auto before = now;
    Reward(KVTAdManager::AD_REWARDED_CODE);
    EXPECT_EQ(calls.list, (std::vector<std::string>{"started", "rewarded"}));
    EXPECT_FALSE(ads->isShowingAd());
    EXPECT_EQ(ads->lastTimeRVRewarded, before);
    EXPECT_EQ(ads->rvsWatchedInCurrentSession(), 1);
    EXPECT_EQ(lifetimeRVWatched, 1);
    EXPECT_EQ(ads->paidInterstitialAndRVAdsShownLifetime, 1);
    // The same event goes to two services: the TreasureData copy carries last_3_networks, the
    // Flurry copy must not.
    const auto* rewarded = LastEvent("RVRewarded", AnalyticsServices::TreasureData);
    ASSERT_NE(rewarded, nullptr);
    EXPECT_EQ(rewarded->parameters.at("rv_watched_current_session"), "1");
    // Counts go as numbers.
    EXPECT_EQ(rewarded->typedParameters.at("rv_watched_current_session"),
              KVT::Platform::AnalyticsValue(std::int32_t{1}));
    EXPECT_EQ(rewarded->typedParameters.at("Gained_Reward"),
              KVT::Platform::AnalyticsValue(std::int32_t{50}));
    EXPECT_EQ(rewarded->parameters.at("Reward_Detail"), "coins_50");
    EXPECT_EQ(rewarded->parameters.at("rv_event_tier"), "Gold");
    EXPECT_EQ(rewarded->parameters.at("AdSource"), "SourceV");
    EXPECT_EQ(rewarded->parameters.at("last_3_networks"), "NetA,NetB");
    ASSERT_NE(LastEvent("RVRewarded", AnalyticsServices::Flurry), nullptr);
    EXPECT_EQ(
        LastEvent("RVRewarded", AnalyticsServices::Flurry)->parameters.count("last_3_networks"),
        0u);
    EXPECT_NE(LastEvent("RVCompleted", AnalyticsServices::TreasureData), nullptr);
}

TEST_F(RewardedVideo, OnlyCodeZeroRewards) {
    for (int code : {1, 2}) {
        Calls calls;
        // Keeps this request more than a second after the one in the round before, which would
        // otherwise get it refused without a callback.
        now = now.AddSeconds(2);
        // Codes 1 and 2 must leave the reward time alone, or a skipped video would delay the next
        // interstitial as a watched one does.
        const auto rewardedBefore = ads->lastTimeRVRewarded;
        ASSERT_TRUE(Request(calls));
        Reward(code);
        EXPECT_EQ(calls.list, (std::vector<std::string>{"started", "skipped"})) << code;
        EXPECT_EQ(ads->lastTimeRVRewarded, rewardedBefore);
        EXPECT_TRUE(ui.messageBoxes.empty()) << "the skip callback alone";
    }
}

// Two things are needed for a reward: arguments of the reward type and code 0 in them. Plain empty
// arguments have no code and null has no arguments at all, so both must give false.
TEST(RewardedVideoReward, OnlyRewardArgumentsWithCodeZeroReward) {
    using Quorvant::Engine::AdControl2::AdControlEventArgs;
    using Quorvant::Engine::AdControl2::AdRewardEventArgs;
    const AdRewardEventArgs rewarded{0}, skipped{1}, other{2};
    const AdControlEventArgs& empty = AdControlEventArgs::Empty();
    const struct {
        const AdControlEventArgs* args;
        bool reward;
    } cases[] = {
        {&rewarded, true}, {&skipped, false}, {&other, false}, {&empty, false}, {nullptr, false}};
    for (const auto& c : cases)
        EXPECT_EQ(KVT::Common::KVTAdManager::ShouldRewardUser(c.args), c.reward)
            << (c.args == nullptr ? "none" : "args");
}

TEST_F(RewardedVideo, ASkipWithoutCallbackShowsTheNoSkippingMessage) {
    Calls calls;
    ASSERT_TRUE(Request(calls, false));
    Reward(KVTAdManager::AD_SKIPPED_CODE);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].title, "REWARDED_AD_SKIPPED_TITLE");
    EXPECT_EQ(ui.messageBoxes[0].message, "REWARDED_AD_SKIPPED_BODY");
    EXPECT_EQ(ui.messageBoxes[0].button1.text, "CLOSE");
    EXPECT_TRUE(ui.messageBoxes[0].button2Hidden);
}

TEST_F(RewardedVideo, RequestsLessThanASecondApartAreRefusedSilently) {
    Calls first, second, third;
    ASSERT_TRUE(Request(first));
    Reward(0);
    // At 0.5 s the request is refused with no callback, not even no ad. At 1.0 s the third passes,
    // so the interval runs from the first request and the refused one does not restart it.
    now = now.AddSeconds(0.5);
    EXPECT_FALSE(Request(second));
    EXPECT_TRUE(second.list.empty());
    now = now.AddSeconds(0.5);
    EXPECT_TRUE(Request(third));
    // The clock set back an hour: the next request is still offered.
    Reward(0);
    Calls fourth;
    // The elapsed time is now -3600 s, less than a second as a number, yet it must not count as
    // too soon.
    now = now.AddSeconds(-3600);
    EXPECT_TRUE(Request(fourth));
}

TEST_F(RewardedVideo, WhenEveryTierFailsTheHouseVideoPlaysUnpaid) {
    // Both tiers fail, and the internal video takes over, named InternalVideo as source and as
    // tier. The paid count stays at 0 even after the library reports code 0.
    client().bools["displayRewardedAdWithTierName"] = false;
    Calls calls;
    ASSERT_TRUE(Request(calls));
    const auto* started = LastEvent("RVStarted", AnalyticsServices::TreasureData);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->parameters.at("AdSource"), "InternalVideo");
    EXPECT_EQ(started->parameters.at("rv_event_tier"), "InternalVideo");
    Reward(0);
    EXPECT_EQ(ads->paidInterstitialAndRVAdsShownLifetime, 0);
}

TEST_F(RewardedVideo, NoVideoAtAllRunsNoAdAndReportsTheTiers) {
    client().bools["displayRewardedAdWithTierName"] = false;
    client().bools["displayInternalRewardedAd"] = false;
    Calls calls;
    EXPECT_FALSE(Request(calls));
    EXPECT_EQ(calls.list, std::vector<std::string>{"no ad"});
    const auto* failed = LastEvent("RVFailed", AnalyticsServices::TreasureData);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->parameters.at("Failed_Reason"), "Tiers: Gold, Silver failed.");
    now = now.AddSeconds(2);
    // With no callbacks there is no no-ad step to run, so this failure opens a message box. The
    // count of 1 shows that the first request, which had its callback, opened none.
    EXPECT_FALSE(ads->DisplayRewardedVideo({}, {}, {}, {}, nullptr));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].title, "REWARDED_AD_NOT_AVAILABLE_TITLE");
}

TEST_F(RewardedVideo, OfflineTheNetworkMessageAndTiersWaitForAConnection) {
    // The fixture's constructor has already started a manager online. It is dropped so that this
    // one starts with no connection.
    AdManagerFixture::ads.reset();
    online = false;
    Started();
    const auto started = clients.size();
    Calls calls;
    EXPECT_FALSE(Request(calls));
    EXPECT_TRUE(calls.list.empty());
    EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "ShowNetworkNotAvailableMessageBox"),
              ui.calls.end());
    ads->ActivateRewardedAds();
    EXPECT_EQ(ads->pendingNoInternetRewardedTiers, (std::vector<std::string>{"Gold", "Silver"}));
    // Focus starts the poll, and a frame of 2.1 s gets past its interval. The first such frame is
    // offline and changes nothing; the second finds a connection and starts ads again, and the
    // pending tiers still wait until ParamsArrive.
    ads->OnApplicationFocus(true);
    Frame(2.1f);
    EXPECT_TRUE(ads->activatedRewardedTiers.empty());
    online = true;
    Frame(2.1f);
    ASSERT_EQ(clients.size(), started + 1) << "ads start again once online";
    EXPECT_TRUE(ads->activatedRewardedTiers.empty()) << "the tiers wait for the new params";
    ParamsArrive();
    EXPECT_EQ(ads->activatedRewardedTiers, (std::vector<std::string>{"Gold", "Silver"}));
    EXPECT_TRUE(ads->pendingNoInternetRewardedTiers.empty());
}

TEST_F(RewardedVideo, PendingTiersAreActivatedByTheFocusPollOnceOnline) {
    // This manager was started online and has its params, so the poll can activate the pending
    // tiers directly, with no restart in between.
    online = false;
    ads->ActivateRewardedAds();
    ASSERT_EQ(ads->pendingNoInternetRewardedTiers.size(), 2u);
    ads->OnApplicationFocus(true);
    Frame(2.1f);
    EXPECT_TRUE(ads->activatedRewardedTiers.empty());
    online = true;
    Frame(2.1f);
    EXPECT_EQ(ads->activatedRewardedTiers, (std::vector<std::string>{"Gold", "Silver"}));
    EXPECT_EQ(ads->internetCheckIntervalTimer, nullptr) << "the poll stops";
}

TEST_F(RewardedVideo, BeforeInitializeAdsARequestIsAnError) {
    AdManagerFixture::ads.reset();
    // Make without a start: the request returns false and runs no callback, the no-ad one
    // included.
    Make();
    Calls calls;
    EXPECT_FALSE(Request(calls));
    EXPECT_TRUE(calls.list.empty());
}

TEST_F(RewardedVideo, AClickDuringTheVideoIsLoggedWithItsSource) {
    Calls calls;
    ASSERT_TRUE(Request(calls));
    // The click is fired while the video is up and is handled in DoUpdate. It is logged twice, as
    // RVClicked with network and placement and as AdClick.
    client().FireFromLibraryThread(
        [](IAdControl2Listener& l) { l.FireAdClick("Src", "Net", "Place"); });
    threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
    const auto* clicked = LastEvent("RVClicked", AnalyticsServices::TreasureData);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->parameters.at("AdNet"), "Net");
    EXPECT_EQ(clicked->parameters.at("Placement"), "Place");
    ASSERT_NE(LastEvent("AdClick", AnalyticsServices::Flurry), nullptr);
}

// The library's default rewarded video, with no tier named: shown when the
// library shows it (started, then finished at the dismissal); when it shows
// nothing, only the no-ad step runs.
TEST_F(RewardedVideo, TheDefaultVariantAsksTheLibraryForItsOwnRewardedVideo) {
    struct Case {
        bool libraryShows;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true, {"started", "finished"}}, Case{false, {"no ad"}}}) {
        client().bools["displayRewardedAd"] = c.libraryShows;
        client().ClearCalls();
        Calls calls;
        EXPECT_EQ(ads->DisplayedIncentivizedAd(calls.Add("started"), calls.Add("finished"),
                                               calls.Add("no ad")),
                  c.libraryShows);
        const auto asked = client().Calls();
        EXPECT_NE(std::find(asked.begin(), asked.end(), "displayRewardedAd()"), asked.end());
        // The dismissal is fired in both rounds. In the second no ad was shown, so it must not add
        // finished after no ad.
        client().FireFromLibraryThread([](IAdControl2Listener& l) { l.FireAdDismissed(); });
        threads.DoUpdate(KVTTimeVals(0.0f, 0.0f));
        Frame(2.0f);
        EXPECT_EQ(calls.list, c.calls) << c.libraryShows;
    }
}

// The event whose deal is being played adds its parameters to the event
// service's copy: the weekly event's unless the video refreshes goals.
TEST_F(RewardedVideo, TheEventDealBeingPlayedAddsItsParameters) {
    KVT::Testing::RecordingWeeklyEventsManager weekly;
    weekly.rewardedVideoData["parameter_current_event"] = std::string("Paris-2026");
    KVT::Testing::RecordingHolidayEventsManager holiday;
    holiday.rewardedVideoData["parameter_holiday"] = std::string("on");
    holiday.playingEventDeal = false;
    struct Case {
        bool weeklyDeal;
        const char* entry;
        bool weeklyParameters;
    };
    // A weekly deal in play adds its parameter under the entry Rematch, but under new_goals it is
    // left out; without a deal even Rematch gets none.
    for (const Case c : {Case{true, "Rematch", true}, Case{true, "new_goals", false},
                         Case{false, "Rematch", false}}) {
        weekly.playingEventDeal = c.weeklyDeal;
        KVTRewardedAdEventParams request{c.entry, "coins", 1};
        now = now.AddSeconds(2);
        Calls calls;
        ASSERT_TRUE(ads->DisplayRewardedVideo(calls.Add("started"), calls.Add("rewarded"),
                                              calls.Add("skipped"), calls.Add("no ad"), &request));
        const auto* requested = LastEvent("RVRequested", AnalyticsServices::TreasureData);
        ASSERT_NE(requested, nullptr);
        EXPECT_EQ(requested->parameters.count("parameter_current_event"),
                  c.weeklyParameters ? 1u : 0u)
            << c.entry;
        EXPECT_EQ(requested->parameters.count("parameter_holiday"), 0u) << "not its deal";
        EXPECT_EQ(LastEvent("RVRequested", AnalyticsServices::Flurry)
                      ->parameters.count("parameter_current_event"),
                  0u)
            << "the plain copy carries none";
        // Ends the video, so the next round's request does not meet one still on screen.
        Reward(KVTAdManager::AD_REWARDED_CODE);
    }
}
