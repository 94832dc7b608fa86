// The prompt suppression of a kind: the counter and the flag, their keys
// under the kind prefix, and the cloud merge.
#include <gtest/gtest.h>

#include "events/framework/KVTEventPopupSuppression.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace KVT::Events {
namespace {

// Builds a state through the public operations alone, one increment per ignored event, so the
// tests rely on no private fields.
KVTEventPopupSuppression With(int counter, bool flag) {
    KVTEventPopupSuppression s;
    for (int i = 0; i < counter; ++i) s.IncrementEventIgnoredCounter();
    s.SetDoNotShowEventPromptsChecked(flag);
    return s;
}

TEST(EventPopupSuppressionTest, SuppressedFromTheThirdIgnoredEventOrByTheBox) {
    // The limit is three: a counter of 2 still allows prompts and 3 does not. The box suppresses
    // by itself, even at a count of zero.
    struct Case {
        int counter;
        bool flag, suppressed;
    } cases[] = {
        {0, false, false}, {2, false, false}, {3, false, true}, {7, false, true}, {0, true, true}};
    for (const auto& c : cases)
        EXPECT_EQ(With(c.counter, c.flag).IsEventSuppressed(), c.suppressed) << c.counter;
    auto s = With(7, false);
    // The box is unchecked here, so the counter was the only reason and resetting it is enough to
    // lift the suppression.
    s.ResetEventIgnoredCounter();
    EXPECT_EQ(s.eventIgnoredCounter(), 0);
    EXPECT_FALSE(s.IsEventSuppressed());
}

TEST(EventPopupSuppressionTest, SavedUnderThePrefixAndLoadedWithDefaults) {
    Common::KVTDictionaryStorage store;
    With(2, true).SaveMyData(store, "HolidayEvents");
    EXPECT_EQ(store.GetInt("HolidayEventsEventIgnoredCounterKey", -1), 2);
    EXPECT_TRUE(store.GetBool("HolidayEventseventPopupNotificationFlagEnabled", false));
    // Starts from 5 and a checked box so that the load under an unknown prefix visibly overwrites
    // both. Missing keys mean the defaults, not the old values.
    KVTEventPopupSuppression loaded = With(5, true);
    loaded.LoadMyData(store, "Other");
    EXPECT_EQ(loaded.eventIgnoredCounter(), 0);
    EXPECT_FALSE(loaded.doNotShowEventPromptsChecked());
    loaded.LoadMyData(store, "HolidayEvents");
    EXPECT_EQ(loaded.eventIgnoredCounter(), 2);
    EXPECT_TRUE(loaded.doNotShowEventPromptsChecked());
}

TEST(EventPopupSuppressionTest, TheMergeAddsLocalChangesToTheCloudsCounterAndSelectsTheFlag) {
    // Normally the result is the cloud's counter plus what changed locally since the previous
    // copy: 4 + (2 - 1) = 5, while 1 + (0 - 3) = -2 is raised to 0. In a free transfer the larger
    // counter wins: 1 and 4 give 4, 5 and 4 give 5.
    struct Case {
        int local, previous, cloud;
        bool freeTransfer;
        int merged;
        bool localFlag, previousFlag, cloudFlag, mergedFlag;
    } cases[] = {
        {2, 1, 4, false, 5, false, false, false, false},
        {0, 3, 1, false, 0, false, false, false, false},  // never below 0
        {1, 0, 4, true, 4, false, false, false, false},
        {5, 0, 4, true, 5, false, false, false, false},
        {0, 0, 0, false, 0, true, false, false, true},  // cloud flag unchanged: local stays
        {0, 0, 0, false, 0, false, false, true, true},  // cloud flag changed: taken
        {0, 0, 0, false, 0, true, true, false, false},
    };
    for (const auto& c : cases) {
        // The previous copy is the common starting point. It shows which side changed the flag:
        // only a cloud flag that differs from it replaces the local one.
        Common::KVTDictionaryStorage previous, cloud;
        With(c.previous, c.previousFlag).SaveMyData(previous, "P");
        With(c.cloud, c.cloudFlag).SaveMyData(cloud, "P");
        auto local = With(c.local, c.localFlag);
        local.MergeNewDataFromCloud(cloud, previous, "P", c.freeTransfer);
        EXPECT_EQ(local.eventIgnoredCounter(), c.merged) << c.local << " " << c.cloud;
        EXPECT_EQ(local.doNotShowEventPromptsChecked(), c.mergedFlag) << c.local << " " << c.cloud;
    }
}

TEST(EventPopupSuppressionTest, ACloudCopyWithoutTheCounterChangesNothing) {
    Common::KVTDictionaryStorage previous, cloud;
    // Only the flag is stored. The counter's key decides whether the cloud copy counts at all, so
    // the checked box is not taken over either.
    cloud.SetBool("PeventPopupNotificationFlagEnabled", true);
    auto local = With(2, false);
    local.MergeNewDataFromCloud(cloud, previous, "P");
    EXPECT_EQ(local.eventIgnoredCounter(), 2);
    EXPECT_FALSE(local.doNotShowEventPromptsChecked());
}

TEST(EventPopupSuppressionTest, TheMergeOfExtremeStoredCountersStaysInRange) {
    Common::KVTDictionaryStorage previous, cloud;
    // Unbounded, the sum would be 2000000000 + 2000 + 2000000000, far beyond the 2147483647 that a
    // 32-bit int can hold.
    previous.SetInt("PEventIgnoredCounterKey", -2'000'000'000);
    cloud.SetInt("PEventIgnoredCounterKey", 2'000'000'000);
    auto local = With(2'000, false);
    local.MergeNewDataFromCloud(cloud, previous, "P");
    // Each copy's counter is brought into its range as it loads (the previous
    // copy's to 0, the cloud's to 1000000): the sum stays far inside.
    EXPECT_EQ(local.eventIgnoredCounter(), 1'000'000 + 2'000);
}

}  // namespace
}  // namespace KVT::Events
