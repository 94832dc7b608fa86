// The install attribution tracker, tested through its public operations (no
// code of this game updates it): checks queued, renewed, stored and tested
// once five minutes have passed.
#include "foundations/storage/KVTDictionaryStorage.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonPromo.h"
#include "services/crosspromo/tests/CrossPromoFixture.h"

namespace CrossPromoTest {
namespace {

struct Attribution : CrossPromoFixture {
    // The analytics name is derived from the bundle id, so a sent event shows which app it belongs
    // to.
    std::unique_ptr<KVTCrossPromoSpotData> Spot(const std::string& bundle) {
        SpotPromoJsonObject p;
        p.present = true;
        p.titleText = "T";
        p.imageUrl = "https://x/a.png";
        p.androidStoreUrl = "https://store/";
        p.iOsStoreId = "1";
        p.kochavaAttribution = "https://attr/";
        p.androidBundleId = bundle;
        p.analyticsAppName = "name-" + bundle;
        return std::make_unique<KVTCrossPromoSpotData>(p, KVTCrossPromoBuildContext{});
    }
    // Passes of the tracker's frame step, 5 seconds of game time each.
    void Pass(KVTCrossPromoAttributionTracker& t) { t.CheckForInstalls({5.0f, 5.0f}); }
};

TEST_F(Attribution, ChecksAreRenewedStoredAndTestedAfterFiveMinutes) {
    KVTDictionaryStorage empty;
    KVTCrossPromoAttributionTracker tracker(empty);
    auto spot = Spot("com.quorvant.app1");
    tracker.QueueInstallCheck("CP_Tray_Impression", "CP_Tray_Install", *spot);
    // The same app and the same event to send, but another origin, makes a second entry: a check
    // is told apart by its origin too.
    tracker.QueueInstallCheck("CP_Tray_Click", "CP_Tray_Install", *spot);
    AdvanceClock(TimeSpan::FromMinutes(1));
    // The impression's time moves to minute 1 while the click's stays at minute 0. The entry is
    // updated in place, so the list keeps two items and the impression stays first.
    tracker.QueueInstallCheck("CP_Tray_Impression", "CP_Tray_Install", *spot);  // renewed
    ASSERT_EQ(tracker.items().size(), 2u);
    EXPECT_EQ(tracker.items()[0].eventOrigin, "CP_Tray_Impression");
    EXPECT_GT(tracker.items()[0].eventTimeStamp, tracker.items()[1].eventTimeStamp);

    // Stored and read back as JSON.
    KVTDictionaryStorage store2;
    tracker.SaveMyData(store2);
    // A result of 0 from rfind with start position 0 means the stored text begins with this
    // prefix; the time stamps further on are left out of the comparison.
    EXPECT_EQ(
        store2.GetString("CrossPromoAttributionTracker.InstallClickList", "")
            ->rfind(
                R"({"items":[{"eventOrigin":"CP_Tray_Impression","eventToSend":"CP_Tray_Install",)",
                0),
        0u);
    KVTCrossPromoAttributionTracker loaded(store2);
    ASSERT_EQ(loaded.items().size(), 2u);

    // Installed 4 minutes after the click: nothing yet.
    packages = KVT::Platform::KVTDesktopPackageManager({"com.quorvant.app1"});
    // The clock now stands at minute 4, so the click's check is 4 minutes old and the renewed
    // impression's 3, both short of five.
    AdvanceClock(TimeSpan::FromMinutes(3));
    Pass(loaded);
    EXPECT_TRUE(analytics.events.empty());
    loaded.CheckForInstalls({4.9f, 4.9f});  // below the interval: no pass
    // At minute 5.5 the click's check is 5.5 minutes old and the impression's 4.5, so one event is
    // due.
    AdvanceClock(TimeSpan::FromMinutes(1.5));
    Pass(loaded);
    ASSERT_EQ(analytics.events.size(), 1u) << "only the click's check is old enough";
    EXPECT_EQ(analytics.events[0].name, "CP_Tray_Install");
    // The name was queued on the first tracker, so finding it here shows that it survived the save
    // and the load.
    EXPECT_EQ(analytics.events[0].parameters.at("appName"), "name-com.quorvant.app1");
    // At minute 6.5 the impression's check reaches 5.5 minutes. It sends its own event although
    // the click already reported the same app, and the list is then empty.
    AdvanceClock(TimeSpan::FromMinutes(1));
    Pass(loaded);
    EXPECT_EQ(analytics.events.size(), 2u);
    EXPECT_TRUE(loaded.items().empty());
}

TEST_F(Attribution, NeverInstalledChecksGoSilentlyAndInstalledAppsQueueNothing) {
    KVTDictionaryStorage empty;
    KVTCrossPromoAttributionTracker tracker(empty);
    // The app is installed before the check is queued, so a later find would prove nothing and no
    // entry is made.
    packages = KVT::Platform::KVTDesktopPackageManager({"com.quorvant.have"});
    tracker.QueueInstallCheck("CP_Tray_Click", "CP_Tray_Install", *Spot("com.quorvant.have"));
    EXPECT_TRUE(tracker.items().empty());
    KVTCrossPromoPlayMenuButtonPromo promo("asset");
    promo.androidPackageName = "com.quorvant.other";
    tracker.QueueInstallCheck("TBX_Download", "TBX_Install", promo);
    // Six minutes is past the five-minute mark, so this pass tests the check; the app is absent,
    // and the entry is dropped without an event.
    AdvanceClock(TimeSpan::FromMinutes(6));
    Pass(tracker);
    EXPECT_TRUE(tracker.items().empty());
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(Attribution, AStoredListThatDoesNotParseStartsEmpty) {
    KVTDictionaryStorage bad;
    // This is the key SaveMyData writes, so the constructor meets the broken text where it expects
    // its own list.
    bad.SetString("CrossPromoAttributionTracker.InstallClickList", "{not json");
    KVTCrossPromoAttributionTracker tracker(bad);
    EXPECT_TRUE(tracker.items().empty());
    EXPECT_TRUE(LoggedErrorContaining("do not parse"));
}

TEST_F(Attribution, TheManagerFeedsItsTrackerWhenTheSceneAsksForOne) {
    // The flag must be set before Make, which builds the manager that is asked for its tracker.
    trackInstalls = true;
    Make();
    ASSERT_NE(manager->attributionTracker(), nullptr);
    manager->TrackCrossPromoAttribution("CP_Prompt", "CP_Prompt_Install",
                                        *Spot("com.quorvant.app2"));
    EXPECT_EQ(manager->attributionTracker()->items().size(), 1u);
    // Saving the manager saves its tracker as well, under the tracker's own key in the same store.
    Save();
    EXPECT_TRUE(store.HasKey("CrossPromoAttributionTracker.InstallClickList"));
}

}  // namespace
}  // namespace CrossPromoTest
