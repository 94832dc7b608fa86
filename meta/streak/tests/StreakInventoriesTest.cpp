// The freeze schedule, the no-ads times and caps, and the timed item.
#include "foundations/storage/KVTDictionaryStorage.h"
#include "meta/streak/KVTStreakFreezeInventory.h"
#include "meta/streak/KVTStreakSubscriptionInventory.h"
#include "meta/streak/tests/StreakFixture.h"

namespace StreakTest {
namespace {

using KVT::DailyStreak::KVTStreakFreezeInventory;
using KVT::DailyStreak::KVTStreakSubscriptionInventory;
using KVT::Inventory::KVTTimedInventoryItem;
using KVT::System::TimeSpan;

// Checks the freeze and no-ads inventories and the timed item on their own, without loading a
// manager's record. Most tests configure a fresh local inventory with small numbers, change its
// count or award it time, and compare the result with the schedule or cap those numbers give. Time
// comes from the fixture's clock, noon on 10 June 2026 until a test moves it with SetNow, so
// remaining minutes can be computed exactly. Steps inside a test build on each other, so their
// order matters.
class StreakInventories : public StreakFixture {};

TEST_F(StreakInventories, TheNextFreezeStreakComesAfterTheCurrentOne) {
    KVTStreakFreezeInventory f;
    f.Configure(7, 7, 3, 3);
    // With frequency 7, offset 7 and unlock 3, freezes are awarded at 3, 7, 14, 21. The answer is
    // strictly later than the current streak, so 3 gives 7 and 7 gives 14.
    for (const auto& [current, next] :
         {std::pair{0, 3}, {2, 3}, {3, 7}, {5, 7}, {7, 14}, {10, 14}, {14, 21}})
        EXPECT_EQ(f.GetNextAwardStreak(current), next) << current;
    // A frequency of zero leaves the unlock streak as the single award, so past it there is no
    // next one and the answer is -1.
    f.Configure(0, 7, 3, 3);
    EXPECT_EQ(f.GetNextAwardStreak(5), -1);
    EXPECT_FALSE(f.ShouldAwardStreakFreeze(7));
    EXPECT_TRUE(f.ShouldAwardStreakFreeze(3)) << "the unlock streak awards without a frequency";
}

TEST_F(StreakInventories, TheCountIsRepairedIntoTheCapacityAndDescribed) {
    KVTStreakFreezeInventory f;
    f.Configure(7, 7, 3, 3);
    f.freezesAvailable = 9;
    EXPECT_EQ(f.GetFreezesAvailableDescription(), "3/3");
    // Counts outside the range are set directly because awards cannot produce them: 9 reads as 3
    // and -2 reads as 0.
    f.freezesAvailable = -2;
    EXPECT_EQ(f.GetFreezesAvailableDescription(), "0/3");
    // This text adds one to the repaired count, 0 + 1, because it shows the stock before
    // yesterday's freeze was spent.
    EXPECT_EQ(f.GetFreezesAvailableExcludeYesterdayDescription(), "1/3");
    EXPECT_TRUE(f.AwardFreezes(5));
    EXPECT_EQ(f.freezesAvailable, 3);
    EXPECT_FALSE(f.AwardFreeze());
    EXPECT_FALSE(f.AwardFreezes(1));
    EXPECT_TRUE(f.UseFreeze());
    // Two freezes are left here, so the refusal comes from the date and not from an empty stock.
    EXPECT_FALSE(f.IsFreezeAvailable(KVT::Common::KVTDateTime::Now())) << "never today";
    EXPECT_TRUE(f.IsFreezeAvailable(KVT::Common::KVTDateTime::Now().AddDays(-1)));
    f.freezesAvailable = 0;
    EXPECT_FALSE(f.IsFreezeAvailable(KVT::Common::KVTDateTime::Now().AddDays(-1)));
}

TEST_F(StreakInventories, NoAdsMinutesFollowTheListAndRepeatItsLast) {
    KVTStreakSubscriptionInventory s;
    s.Configure(10, 5, {60, 120}, 120);
    // Awards fall on 5, 15, 25, that is offset 5 plus multiples of 10. Streak 25 is the third
    // award but the list has two entries, so the last one, 120, is used again. Streak 4 lies
    // before the first award and gives 0.
    for (const auto& [streak, minutes] :
         {std::pair{5, 60.0f}, {15, 120.0f}, {25, 120.0f}, {4, 0.0f}})
        EXPECT_EQ(s.GetTimeForStreak(streak), minutes) << streak;
    EXPECT_FALSE(s.ShouldAwardSubscription(10));
    EXPECT_TRUE(s.ShouldAwardSubscription(15));
    EXPECT_EQ(s.GetNextAwardStreak(0), 5);
    EXPECT_EQ(s.GetNextAwardStreak(5), 15);
}

TEST_F(StreakInventories, AwardsStackUnderTheCapAndAlwaysRaiseTheEvent) {
    KVTStreakSubscriptionInventory s;
    s.Configure(10, 5, {60, 120}, 120);
    std::vector<bool> activations;
    s.onSubscriptionActivated += [&activations](bool isNew) { activations.push_back(isNew); };
    s.AwardSubscriptionTime(50);
    EXPECT_NEAR(s.GetTimeRemaining().TotalMinutes(), 50.0, 1e-6);
    s.AwardSubscriptionTime(100);
    EXPECT_NEAR(s.GetTimeRemaining().TotalMinutes(), 120.0, 1e-3) << "50 left: 70 added";
    // The item is already at its cap, so no time is added, yet the event must still come; it is
    // the third entry in the list below.
    s.AwardSubscriptionTime(100);
    EXPECT_NEAR(s.GetTimeRemaining().TotalMinutes(), 120.0, 1e-3);
    EXPECT_EQ(activations, (std::vector<bool>{true, false, false}));
    KVTStreakSubscriptionInventory fresh;
    fresh.Configure(10, 5, {60}, 60);
    fresh.AwardSubscriptionTime(500);
    EXPECT_NEAR(fresh.GetTimeRemaining().TotalMinutes(), 60.0, 1e-6) << "a new item is capped";
}

TEST_F(StreakInventories, AnItemThatRanOutWhileClosedIsDroppedWithTheEvent) {
    KVTStreakSubscriptionInventory s;
    s.Configure(10, 5, {60}, 60);
    int expired = 0;
    s.onSubscriptionItemExpired += [&expired] { ++expired; };
    s.AwardSubscriptionTime(60);
    KVT::Common::KVTDictionaryStorage store;
    s.SaveMyData(store);
    // The inventory writes its keys without the StreakSubscription prefix they carry in the
    // manager's record. The duration is in seconds: 60 minutes are 3600.
    EXPECT_FLOAT_EQ(store.GetFloat("ActiveDuration", 0), 3600.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("subscriptionDuration", -1), 0.0f);
    SetNow(2026, 6, 10, 14, 0);  // two hours later
    KVTStreakSubscriptionInventory loaded;
    // Both inventories raise the same counter, so the expected 1 below also shows that the saved
    // one never raised its event.
    loaded.onSubscriptionItemExpired += [&expired] { ++expired; };
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.IsSubscriptionItemActive()) << "it stays until the expiry check";
    EXPECT_EQ(loaded.GetTimeRemainingString().empty(), false);
    loaded.CheckForExpiredStreakSubscription();
    EXPECT_FALSE(loaded.IsSubscriptionItemActive());
    EXPECT_EQ(expired, 1);
    loaded.ForceEndStreakSubscription();
    EXPECT_EQ(expired, 2) << "forced also without an item";
}

TEST_F(StreakInventories, TheTimedItemCountsFromItsFirstUse) {
    KVTTimedInventoryItem item(TimeSpan::FromMinutes(10));
    EXPECT_EQ(item.GetTimeRemaining().TotalSeconds(), 0.0) << "not used yet";
    EXPECT_FALSE(item.HasItemExpired());
    item.UseItem();
    const auto used = item.timeUsedUTC;
    SetNow(2026, 6, 10, 12, 4);
    item.UseItem();
    EXPECT_EQ(item.timeUsedUTC, used) << "a second use changes nothing";
    // Used at 12:00 for ten minutes, the item has six left at 12:04. Had the second use restarted
    // it, ten would remain.
    EXPECT_NEAR(item.GetTimeRemaining().TotalMinutes(), 6.0, 1e-6);
    item.SetTimeRemaining(TimeSpan::FromMinutes(30));
    EXPECT_NEAR(item.GetTimeRemaining().TotalMinutes(), 30.0, 1e-3);
    // A negative duration counts as zero when time is added, giving 90 seconds and not 89. The use
    // time is still 12:00, so the item ended at 12:01:30 and is expired at 12:04.
    item.useDuration = -1.0f;
    item.AddTime(TimeSpan::FromSeconds(90));
    EXPECT_FLOAT_EQ(item.useDuration, 90.0f);
    EXPECT_TRUE(item.HasItemExpired());
}

}  // namespace
}  // namespace StreakTest
