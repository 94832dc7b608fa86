/*
 * Tests the AdControl facade, its choice of client and its events without any real ad library. A
 * recording client, put in through the factory's desktop maker, logs the calls that the facade
 * forwards and lets a test fire the library's callbacks back at it. The client is shared by all
 * facades through a static accessor and the maker is process-wide too, so each test that sets a
 * maker has to clear it again. The event lists are also tested alone, for repeated registrations
 * and for use from several threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "services/adcontrol/AdControl.h"
#include "services/adcontrol/AdControl2ClientFactory.h"
#include "services/adcontrol/InactiveClient.h"
#include "services/adcontrol/tests/recorders/RecordingAdControl2Client.h"

using namespace Quorvant::Engine::AdControl2;
using Testing::RecordingAdControl2Client;

namespace {

// The factory makes recording clients while a test holds this.
struct RecordingFactory {
    // The maker captures this object's address, so the factory must stay where it was built for as
    // long as the maker is set. Each client is noted in `made` before its ownership passes to the
    // caller.
    RecordingFactory() {
        AdControl2ClientFactory::SetDesktopClientMaker(
            [this](IAdControl2Listener* l, const std::string&) {
                auto client = std::make_unique<RecordingAdControl2Client>(l);
                made.push_back(client.get());
                return client;
            });
    }
    // An empty maker ends the use of the captured pointer. Without this, the next test that builds
    // an Android facade would call into a destroyed object.
    ~RecordingFactory() { AdControl2ClientFactory::SetDesktopClientMaker({}); }
    // Not owned, in order of creation. An entry is usable only while the facade side keeps that
    // client alive.
    std::vector<RecordingAdControl2Client*> made;
};

}  // namespace

// Relies on neither a desktop maker nor an Android bridge being set, which is why the other tests
// clear theirs. Even the Android platform then falls back to the inactive client.
TEST(AdControl, TheInactiveClientAnswersNeutrally) {
    AdControl ads("params", AdControlPlatforms::Android, true, false);
    // Asserted rather than expected, because the answers checked below only have meaning for this
    // client.
    ASSERT_NE(dynamic_cast<InactiveClient*>(AdControl::client()), nullptr);
    EXPECT_EQ(ads.getAdparamInt("any", 7), 7);
    EXPECT_EQ(ads.getAdparamString("any", "d"), "d");
    EXPECT_TRUE(ads.getAdparamBool("any", true));
    EXPECT_FALSE(ads.displayAd());
    EXPECT_FALSE(ads.displayRewardedAdWithTierName("t"));
    EXPECT_EQ(ads.getAdControlError(), std::nullopt);
    EXPECT_EQ(ads.displayNativeAd(), std::nullopt);
    EXPECT_EQ(ads.getTotalAdsRevenue(), 0.0);
    // The inactive client's version is empty, so the text starts with the dash that normally
    // separates the client's version from the facade's.
    EXPECT_EQ(ads.getVersion(), std::string("-") + AdControl::EngineProductName + "3.0.3.1151");
    EXPECT_EQ(AdControl::getTrackingAuthorizationStatus(), 3);
}

TEST(AdControl, PlatformsOtherThanAndroidGetTheInactiveClientEvenWithADesktopClient) {
    RecordingFactory factory;
    for (auto platform : {AdControlPlatforms::None, AdControlPlatforms::iOS}) {
        AdControl ads("params", platform, true, false);
        EXPECT_NE(dynamic_cast<InactiveClient*>(AdControl::client()), nullptr);
    }
    AdControl ads("params", AdControlPlatforms::Android, true, false);
    // Three facades were built but only the Android one reached the maker, so the platform is
    // checked before the maker is called.
    EXPECT_EQ(factory.made.size(), 1u);
}

TEST(AdControl, AClientThatCannotStartGivesTheInactiveClient) {
    AdControl2ClientFactory::SetDesktopClientMaker(
        [](IAdControl2Listener*, const std::string&) -> std::unique_ptr<IAdControl2Client> {
            // The facade's constructor must not let this escape: a library that fails to start
            // costs the game its ads, not its launch.
            throw std::runtime_error("no library");
        });
    AdControl ads("params", AdControlPlatforms::Android, true, false);
    EXPECT_NE(dynamic_cast<InactiveClient*>(AdControl::client()), nullptr);
    AdControl2ClientFactory::SetDesktopClientMaker({});
}

TEST(AdControl, ForwardsWithTheRenamedOperations) {
    RecordingFactory factory;
    AdControl ads("params", AdControlPlatforms::Android, true, false);
    // The facade has built its client by the time its constructor returns, so the first entry
    // already exists.
    auto& client = *factory.made.at(0);
    ads.activateRewardedAd("Gold");
    ads.activateRewardedAd();
    ads.displayRewardedAdWithTierName("Gold", "results");
    // The facade's native calls take the ad, but the client's do not, so an empty one is enough
    // and nothing of it shows up in the log.
    NativeAd native;
    ads.nativeDisplayFinished(native);
    ads.nativeAdClick(native);
    ads.nativeAdPrivacyClick(native);
    ads.showBanner(QVBannerAdPosition::BottomCenter);
    client.texts["getVersion"] = "9.1";
    EXPECT_EQ(ads.getVersion(), std::string("9.1-") + AdControl::EngineProductName + "3.0.3.1151");
    // The tier overload of activateRewardedAd becomes a differently named client call,
    // nativeDisplayFinished becomes nativeDisplayAdFinished, and the banner position is logged as
    // its number, 5 for BottomCenter.
    EXPECT_EQ(client.Calls(),
              (std::vector<std::string>{
                  "activateRewardedAdWithTierName(Gold)", "activateRewardedAd()",
                  "displayRewardedAdWithTierName(Gold, results)", "nativeDisplayAdFinished()",
                  "nativeAdClick()", "nativeAdPrivacyClick()", "showBanner(5)", "getVersion()"}));
}

TEST(AdControl, CallbacksBecomeEventsWithTheirArguments) {
    RecordingFactory factory;
    AdControl ads("params", AdControlPlatforms::Android, true, false);
    auto& client = *factory.made.at(0);
    std::vector<std::string> seen;
    std::thread::id raisedOn;
    // Handlers are registered under a target address and a number, the pair that Remove later
    // looks for. The address of `seen` serves merely as an identity here.
    ads.adCrashData.Add(&seen, 0, [&](const void* sender, const AdControlEventArgs& a) {
        const auto& crash = dynamic_cast<const AdCrashDataEventArgs&>(a);
        EXPECT_EQ(sender, &ads);
        seen.push_back("crash value=" + crash.value + " key=" + crash.key);
        raisedOn = std::this_thread::get_id();
    });
    ads.adRewarded.Add(&seen, 0, [&](const void*, const AdControlEventArgs& a) {
        seen.push_back("reward " +
                       std::to_string(dynamic_cast<const AdRewardEventArgs&>(a).errCode));
    });
    ads.adDisplayTimeout.Add(
        &seen, 0, [&](const void*, const AdControlEventArgs&) { seen.push_back("timeout"); });
    ads.adClick.Add(&seen, 0, [&](const void*, const AdControlEventArgs& a) {
        const auto& c = dynamic_cast<const AdClickEventArgs&>(a);
        seen.push_back("click " + c.adSource + "/" + c.adNet + "/" + c.placement);
    });
    // The handlers write to `seen` and `raisedOn` without a lock, so the checks below depend on
    // this call having finished with the listener when it returns.
    client.FireFromLibraryThread([](IAdControl2Listener& l) {
        l.FireAdCrashData("a", "b");
        l.FireAdRewarded(2);
        l.FireAdDisplayTimeout();
        l.FireAdClick("s", "n", "p");
    });
    // No "timeout" entry is expected, although a handler was added and the callback fired: the
    // facade does not pass that callback on to adDisplayTimeout.
    EXPECT_EQ(seen, (std::vector<std::string>{"crash value=a key=b", "reward 2", "click s/n/p"}));
    // Each list kept its empty first handler besides the test's own.
    EXPECT_EQ(ads.adCrashData.size(), 2u);
    EXPECT_EQ(ads.requestSuccess.size(), 1u);
    EXPECT_EQ(AdControl::trackingPopupComplete.size(), 1u);
    // The handler ran on the thread that fired the callback; the facade does not move events to
    // the main thread.
    EXPECT_NE(raisedOn, std::this_thread::get_id());
}

TEST(AdControl, AHandlerAddedTwiceRunsTwiceAndRemovalTakesOneRegistration) {
    AdControlEvent event;
    int runs = 0;
    const int target = 0;
    event.Add(&target, 1, [&](const void*, const AdControlEventArgs&) { ++runs; });
    event.Add(&target, 1, [&](const void*, const AdControlEventArgs&) { ++runs; });
    event.Raise(nullptr, AdControlEventArgs::Empty());
    EXPECT_EQ(runs, 2);
    // Takes away one of the two equal registrations, so the next raise adds one run to the two so
    // far and makes three.
    event.Remove(&target, 1);
    event.Raise(nullptr, AdControlEventArgs::Empty());
    EXPECT_EQ(runs, 3);
    event.Remove(&target, 1);
    event.Remove(&target, 1);  // nothing left: no fault
    EXPECT_EQ(event.size(), 0u);
}

TEST(AdControl, HandlersCanBeAddedFromManyThreadsWhileTheEventIsRaised) {
    AdControlEvent event;
    std::atomic<int> runs{0};
    std::vector<int> targets(8);
    // Sized before the threads start, so the element addresses that serve as targets stay valid
    // throughout.
    std::vector<std::thread> threads;
    for (auto& t : targets)
        threads.emplace_back([&event, &runs, &t] {
            for (int i = 0; i < 50; ++i)
                event.Add(&t, i, [&runs](const void*, const AdControlEventArgs&) { ++runs; });
        });
    // Raising overlaps with the adding, so the number of runs differs from one execution to the
    // next and is not checked.
    for (int i = 0; i < 20; ++i) event.Raise(nullptr, AdControlEventArgs::Empty());
    for (auto& t : threads) t.join();
    // Eight threads adding 50 handlers each make 400; a smaller number would mean that an addition
    // was lost. The joins above must come first, or the count could be taken too early.
    EXPECT_EQ(event.size(), 400u);
}

TEST(AdControl, ASecondFacadeTakesTheClientAndOnlyItRaisesEvents) {
    RecordingFactory factory;
    auto first = std::make_unique<AdControl>("a", AdControlPlatforms::Android, true, false);
    int firstEvents = 0, secondEvents = 0;
    first->adDismissed.Add(&firstEvents, 0,
                           [&](const void*, const AdControlEventArgs&) { ++firstEvents; });
    AdControl second("b", AdControlPlatforms::Android, true, false);
    second.adDismissed.Add(&secondEvents, 0,
                           [&](const void*, const AdControlEventArgs&) { ++secondEvents; });
    ASSERT_EQ(factory.made.size(), 2u);
    // Called on the older facade, yet it lands in the second client, because facades forward to
    // the shared client and not to one of their own.
    first->displayAd();
    EXPECT_EQ(factory.made[1]->Calls(), std::vector<std::string>{"displayAd()"});
    // The second client was built with the second facade as its listener, so the first facade's
    // handler must stay silent.
    factory.made[1]->listener().FireAdDismissed();
    EXPECT_EQ(firstEvents, 0);
    EXPECT_EQ(secondEvents, 1);
    // The older facade going leaves the newer one its client.
    first.reset();
    // A facade's destructor may clear the shared client only if that facade is still the current
    // one.
    EXPECT_NE(AdControl::client(), nullptr);
}
