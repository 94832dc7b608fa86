// The boost manager's activation, expiry, clock rewind, cloud merge and
// trackers, on a driven app clock.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/TBXXPBoostHandler.h"

namespace {

using namespace TBX::Boosts;
using KVT::Common::KVTDateTime;
using KVT::System::DateTime;

// A tracker without widgets: it holds one boost at a time and records what the manager did to it,
// namely the last expiry it was passed and how often it was cleared.
struct Tracker : TBXIBoostWidgetTracker {
    explicit Tracker(std::string key) : location(std::move(key)) {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    std::string GetLocationStringKey() const override { return location; }
    void Clear() override {
        shown.reset();
        ++clears;
    }
    bool TryAssignBoost(const TBXActiveBoost& b) override {
        // Refusing while something is shown is what makes the first offered boost stick; Clear
        // frees the tracker for another.
        if (shown) return false;
        shown = b.boostTypeKey();
        return true;
    }
    void TryUpdateTimer(DateTime e) override { lastExpiry = e; }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) override {}
    std::optional<std::string> GetBoostType() const override { return shown; }
    std::string location;
    std::optional<std::string> shown;
    DateTime lastExpiry;
    int clears = 0;
};

// The clock is the member now: a test moves time by assigning it, then calls Frame so that the
// manager notices. Both definitions last 30 minutes, so a plain activation at the 12:00 start ends
// at 12:30.
class Boosts : public ::testing::Test {
protected:
    void SetUp() override {
        // The source captures this fixture, so TearDown has to replace it; otherwise a later clock
        // read would call into a destroyed object.
        KVTDateTime::SetUtcSourceForTests([this] { return now.ToUniversalTime(); });
        for (const char* key : {"XP_BOOST", "COIN_BOOST"}) {
            TBXBoostDefinition d;
            d.boostTypeKey = key;
            d.durationInMinutes = 30;
            manager.boostDefinitions.push_back(std::make_shared<TBXBoostDefinition>(d));
        }
    }
    void TearDown() override { KVTDateTime::SetUtcSourceForTests({}); }
    void Frame() { manager.DoUpdate({}); }
    DateTime now{2026, 5, 1, 12, 0, 0, KVT::System::DateTimeKind::Local};
    TBXBoostManager manager;
};

// Activating a running boost adds its duration to the same entry: 12:00 plus 30 plus 30 minutes
// gives 13:00, with one active boost rather than two.
TEST_F(Boosts, ActivatingTwiceExtendsAndTheExpiryFrameEndsIt) {
    TBXXPBoostHandler::Activate();
    TBXXPBoostHandler::Activate();
    ASSERT_EQ(manager.activeBoosts().size(), 1u);
    EXPECT_EQ(manager.activeBoosts()[0]->expirationTime, now.AddMinutes(60));
    manager.ActivateBoost("COIN_BOOST", now.AddMinutes(-1));  // a past override: nothing
    EXPECT_FALSE(manager.IsBoostActive("COIN_BOOST"));
    // The override replaces the 30-minute duration, so this boost ends at 13:00 together with the
    // XP boost. The unknown key after it adds nothing, which leaves two.
    manager.ActivateBoost("COIN_BOOST", now.AddMinutes(60));
    manager.ActivateBoost("NO_SUCH_BOOST");
    EXPECT_EQ(manager.activeBoosts().size(), 2u);
    // The clock lands exactly on both expiries, which pins that a boost is over at its expiry and
    // not just after it, and that one frame can remove several entries.
    now = now.AddMinutes(60);  // both expire on this frame
    Frame();
    EXPECT_TRUE(manager.activeBoosts().empty());
    EXPECT_FALSE(TBXXPBoostHandler::IsActive());
}

// The device time is stored beside the expiry, so a load can tell a rewind from time passing.
// Loaded at 10:00, two hours before the save, the 30 minutes left are kept and end at 10:30;
// loaded at 14:00, the 12:30 expiry has passed.
TEST_F(Boosts, ALoadKeepsTheTimeLeftWhenTheClockWentBack) {
    manager.ActivateBoost("XP_BOOST");
    KVT::Common::KVTDictionaryStorage store;
    manager.SaveMyData(store);  // 12:00 with 30 minutes left
    struct Case {
        int hour;
        bool active;
        DateTime expiry;
    };
    for (const Case& c : {Case{10, true, DateTime(2026, 5, 1, 10, 30, 0)}, Case{14, false, {}}}) {
        now = DateTime(2026, 5, 1, c.hour, 0, 0, KVT::System::DateTimeKind::Local);
        // Dropping the account's boosts first makes sure that what is active after the load comes
        // from the store and not from the previous case.
        TBXBoostManager::instance()->ResetPlayerAccountData();
        manager.LoadMyData(store);
        ASSERT_EQ(manager.IsBoostActive("XP_BOOST"), c.active) << c.hour;
        if (c.active) {
            // Ticks are compared because the expected time is built without the Local kind that
            // now carries.
            EXPECT_EQ(manager.activeBoosts()[0]->expirationTime.Ticks(), c.expiry.Ticks());
        }
    }
}

// Three expiries decide a merge: the local one, the cloud's and the one merged last time. A side
// equal to the previous value has not changed, so the other is taken even if earlier: local 12:30,
// previous 12:30 and cloud 12:10 give 12:10. When both changed, the later wins: 12:30 beats 12:20
// but loses to 12:45.
TEST_F(Boosts, CloudMergeFollowsThePreviouslyMergedValue) {
    manager.ActivateBoost("XP_BOOST");  // local 12:30
    const DateTime local = now.AddMinutes(30);
    struct Case {
        DateTime cloud, previous, expected;
    };
    const Case cases[] = {
        {now.AddMinutes(50), now.AddMinutes(50), local},  // cloud unchanged: the local stays
        {now.AddMinutes(10), local, now.AddMinutes(10)},  // local unchanged: the cloud's, earlier
        {now.AddMinutes(20), now.AddMinutes(5), local},   // local extended since: it stays
        {now.AddMinutes(45), now.AddMinutes(5), now.AddMinutes(45)},  // later cloud wins
    };
    for (const Case& c : cases) {
        // The previous case may have moved the expiry, so each one starts again from 12:30;
        // activeBoosts() gives const access, hence the cast.
        const_cast<TBXActiveBoost&>(*manager.activeBoosts()[0]).expirationTime = local;
        KVT::Common::KVTDictionaryStorage cloud, previous;
        cloud.SetDateTime("ACTIVE_BOOST_XP_BOOST", c.cloud);
        previous.SetDateTime("ACTIVE_BOOST_XP_BOOST", c.previous);
        manager.MergeNewDataFromCloud(cloud, previous);
        EXPECT_EQ(manager.activeBoosts()[0]->expirationTime, c.expected);
    }
}

// The location key identifies a place, so two trackers with the same key compete for one entry and
// the earlier keeps it. The coin boost finds no room because bar already shows the XP boost.
TEST_F(Boosts, TrackersOneAPlaceTakeTheFirstBoostTheyAreOffered) {
    Tracker bar("XP_BAR"), second("XP_BAR");
    manager.SubscribeTracker(&bar);
    manager.SubscribeTracker(&second);  // a second tracker for the place is ignored
    EXPECT_EQ(manager.activeWidgetTrackers().size(), 1u);
    manager.UnsubscribeTracker(&second);
    // The second tracker never entered the list, so unsubscribing it must not clear it.
    EXPECT_EQ(second.clears, 0);
    manager.ActivateBoost("XP_BOOST");
    manager.ActivateBoost("COIN_BOOST");
    EXPECT_EQ(bar.shown, "XP_BOOST");
    Frame();
    EXPECT_EQ(bar.lastExpiry, now.AddMinutes(30));
    manager.DeactivateBoost(std::string("XP_BOOST"));
    EXPECT_EQ(bar.shown, std::nullopt);  // the coin boost is not offered again
    EXPECT_EQ(bar.clears, 1);
}

// The stored device time equals the current one, so there is no rewind to correct and the bound
// alone changes the expiry, from 400 days ahead down to the maximum.
TEST_F(Boosts, StoredExpiriesTooFarAheadAreCutToTheBound) {
    KVT::Common::KVTDictionaryStorage store;
    store.SetDateTime("ACTIVE_BOOST_XP_BOOST", now.AddDays(400));
    store.SetDateTime("LAST_DEVICE_TIME", now);
    manager.LoadMyData(store);
    ASSERT_TRUE(manager.IsBoostActive("XP_BOOST"));
    EXPECT_EQ(manager.activeBoosts()[0]->expirationTime,
              now.AddMinutes(TBXBoostManager::DEFAULT_MAX_EXPIRY_AHEAD_MINUTES));
}

}  // namespace

namespace {

// Device and orientation must both fit, and list order breaks ties: the phone skips the first two
// entries and takes the third, never reaching the fourth. A portrait tablet gets none, since the
// tablet entry is for landscape.
TEST(BoostDefinition, APlayMenuWidgetIsTheFirstTemplateWhoseLayoutMatches) {
    using KVT::UI::KVTLayout;
    TBX::Boosts::TBXBoostDefinition d;
    d.boostTypeKey = "XP_BOOST";
    d.playMenuBoostWidgets = {{"Nowhere", "bad"},
                              {"TabletLandscape", "tablet_landscape"},
                              {"PhonePortrait", "phone_portrait"},
                              {"PhonePortrait", "second_phone_portrait"}};
    KVTLayout phone;
    phone.device = KVTLayout::LayoutDevices::Phone;
    phone.orientation = KVTLayout::LayoutOrientations::Portrait;
    KVTLayout tabletPortrait;
    tabletPortrait.device = KVTLayout::LayoutDevices::Tablet;
    tabletPortrait.orientation = KVTLayout::LayoutOrientations::Portrait;
    EXPECT_EQ(d.GetPrefabForPlayMenuLayout(phone), "phone_portrait");
    EXPECT_EQ(d.GetPrefabForPlayMenuLayout(tabletPortrait), std::nullopt);
    const TBX::Boosts::TBXActiveBoost boost(std::make_shared<TBX::Boosts::TBXBoostDefinition>(d),
                                            KVT::System::DateTime(2026, 5, 1));
    EXPECT_EQ(boost.TryGetPlayMenuPrefabToInstantiate(phone), "phone_portrait");
}

}  // namespace
