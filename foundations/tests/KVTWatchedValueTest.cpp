/*
 * Checks a value that tells its subscribers about each assignment, equal values included, and that
 * creates and shares its event on demand.
 */
#include "foundations/containers/KVTWatchedValue.h"

#include <gtest/gtest.h>

#include <vector>

using KVT::Common::KVTWatchedValue;

namespace {
enum class Handedness { Left = -1, Right = 1 };
}

TEST(KVTWatchedValue, EveryAssignmentRaisesTheNewValueButReadingRaisesNothing) {
    KVTWatchedValue<Handedness> hand(Handedness::Right);
    std::vector<Handedness> heard;
    hand.onValueChanged() += [&](Handedness h) { heard.push_back(h); };
    EXPECT_TRUE(heard.empty());  // constructing and subscribing raise nothing

    hand.SetValue(Handedness::Right);  // the same value still notifies
    hand.SetValue(Handedness::Left);
    // The implicit conversion gives a plain copy and, as the list below shows, notifies nobody.
    const Handedness plain = hand;
    EXPECT_EQ(plain, Handedness::Left);
    EXPECT_EQ(hand.value(), Handedness::Left);
    EXPECT_EQ(heard, (std::vector<Handedness>{Handedness::Right, Handedness::Left}));
}

TEST(KVTWatchedValue, DefaultMadeValueHasNoEventUntilItIsRead) {
    KVTWatchedValue<int> watched;
    watched.SetValue(4);  // nobody to call, nothing fails
    EXPECT_EQ(static_cast<int>(watched), 4);

    std::vector<int> heard;
    // Subscribing after the first assignment works: only the 5 is heard, and the earlier 4 is not
    // replayed.
    watched.onValueChanged() += [&](int v) { heard.push_back(v); };
    watched.SetValue(5);
    EXPECT_EQ(heard, std::vector<int>{5});
}

TEST(KVTWatchedValue, CopiesShareTheEventButNotTheValue) {
    KVTWatchedValue<int> original(1);
    std::vector<int> heard;
    original.onValueChanged() += [&](int v) { heard.push_back(v); };

    KVTWatchedValue<int> copy = original;
    copy.SetValue(9);
    // The subscriber was added through the original, yet it hears the copy's assignment.
    EXPECT_EQ(heard, std::vector<int>{9});
    EXPECT_EQ(original.value(), 1);
    EXPECT_EQ(copy.value(), 9);
    // Both objects hand out the very same event object, so a subscription through either one
    // serves both.
    EXPECT_EQ(&copy.onValueChanged(), &original.onValueChanged());
}
