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
    EXPECT_FALSE(s.Add("b"));
    EXPECT_EQ(Order(s), "abc");
    EXPECT_TRUE(s.Remove("b"));
    EXPECT_FALSE(s.Remove("zz"));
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
    EXPECT_THROW(s.Contains(nullptr), std::invalid_argument);
    EXPECT_EQ(s.Count(), 0);
}
