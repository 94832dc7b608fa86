/*
 * Checks a set that iterates in the order of addition and holds each element once. Add and Remove
 * return whether they changed anything, and null elements are refused with an exception. Shared
 * pointers make ownership visible, since their use count shows whether the set still holds an
 * element.
 */
#include "foundations/containers/OrderedSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KVT::OrderedSet;

namespace {
std::string Order(const OrderedSet<std::string>& s) {
    std::string out;
    for (const auto& e : s) out += e;
    return out;
}
}  // namespace

TEST(OrderedSet, KeepsTheOrderOfAddition) {
    OrderedSet<std::string> s;
    EXPECT_TRUE(s.Add("a"));
    EXPECT_TRUE(s.Add("b"));
    EXPECT_TRUE(s.Add("c"));
    // A repeated element is refused and keeps its old place, so the order stays abc.
    EXPECT_FALSE(s.Add("b"));
    EXPECT_EQ(Order(s), "abc");
    EXPECT_TRUE(s.Remove("b"));
    EXPECT_FALSE(s.Remove("zz"));
    // Once removed, b counts as new and goes to the end.
    EXPECT_TRUE(s.Add("b"));
    EXPECT_EQ(Order(s), "acb");
    EXPECT_TRUE(s.Contains("c"));
    EXPECT_EQ(s.Count(), 3);
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(Order(s), "");
}

TEST(OrderedSet, AbsentElementsAreRefused) {
    OrderedSet<std::shared_ptr<int>> s;
    EXPECT_THROW(s.Add(nullptr), std::invalid_argument);
    // A lookup of null throws as well; it does not just answer false.
    EXPECT_THROW(s.Contains(nullptr), std::invalid_argument);
    EXPECT_EQ(s.Count(), 0);
}

TEST(OrderedSet, RemovedAndClearedEntriesAreReleasedAndTheirPlacesReused) {
    OrderedSet<std::shared_ptr<int>> s;
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
    s.Add(a);
    s.Add(b);
    s.Add(c);
    EXPECT_TRUE(s.Remove(b));
    // The set keeps the storage, not the element.
    EXPECT_EQ(b.use_count(), 1);
    EXPECT_FALSE(s.Contains(b));
    s.Add(b);
    std::vector<int> order;
    for (const auto& e : s) order.push_back(*e);
    // b returns at the end even if its storage is reused: the order follows the additions, not the
    // places.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
    s.Clear();
    EXPECT_EQ(a.use_count(), 1);
    EXPECT_EQ(c.use_count(), 1);
    // Filled and emptied again, as a queue drained every frame.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(s.Add(c));
        EXPECT_TRUE(s.Add(a));
        EXPECT_FALSE(s.Add(c));
        order.clear();
        for (const auto& e : s) order.push_back(*e);
        EXPECT_EQ(order, (std::vector<int>{3, 1}));
        EXPECT_EQ(s.Count(), 2);
        // Clearing after a removal covers a set that has both used and freed places.
        EXPECT_TRUE(s.Remove(c));
        EXPECT_TRUE(s.Contains(a));
        s.Clear();
    }
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(a.use_count(), 1);
}
