/*
 * Checks a map of pairs that can be looked up and removed from either side, where a key may occur
 * only once on its side. The tests look at both sides after a change, since an entry left behind
 * on one of them would break the pairing.
 */
#include "foundations/containers/KVTOneToOneMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using KVT::Common::KVTOneToOneMap;

TEST(KVTOneToOneMap, AddRefusesAKeyAlreadyPairedOnEitherSide) {
    KVTOneToOneMap<std::string, int> m;
    EXPECT_TRUE(m.Add("a", 1));
    EXPECT_FALSE(m.Add("a", 2));
    // 1 already belongs to "a". A refused pair must leave no trace on either side, so "b" and 2
    // stay unknown below.
    EXPECT_FALSE(m.Add("b", 1));
    EXPECT_EQ(m.Count(), 1);
    int second = -1;
    m.GetSecond("a", second);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(m.ContainsFirst("b"));
    EXPECT_FALSE(m.ContainsSecond(2));
}

TEST(KVTOneToOneMap, RemovalFromEitherEndRemovesThePair) {
    KVTOneToOneMap<std::string, int> m;
    m.Add("a", 1);
    m.Add("b", 2);
    m.RemoveSecond(1);
    EXPECT_FALSE(m.ContainsFirst("a"));
    EXPECT_FALSE(m.ContainsSecond(1));
    m.RemoveFirst("b");
    EXPECT_EQ(m.Count(), 0);

    m.Add("c", 3);
    // Removing an absent key throws and changes nothing, whereas the lookups further down do not
    // throw.
    EXPECT_THROW(m.RemoveFirst("zz"), std::out_of_range);
    EXPECT_THROW(m.RemoveSecond(99), std::out_of_range);
    EXPECT_EQ(m.Count(), 1);

    // An absent key yields the empty value without error.
    int second = 42;
    std::string first = "keep";
    // The old contents, 42 and "keep", must be overwritten, so a caller cannot mistake a stale
    // value for a hit.
    m.GetSecond("zz", second);
    m.GetFirst(99, first);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, "");
}

TEST(KVTOneToOneMap, WalksAndFillsFollowAdditionAndAppend) {
    KVTOneToOneMap<int, std::string> m;
    for (int i = 0; i < 5; ++i) m.Add(i, "v" + std::to_string(i));
    std::vector<std::string> seconds{"x", "y"};
    // Filling appends: x and y, already in the vector, stay in front.
    m.FillWithSeconds(seconds);
    EXPECT_EQ(seconds, (std::vector<std::string>{"x", "y", "v0", "v1", "v2", "v3", "v4"}));
    std::vector<int> firsts;
    m.ExecuteOnEachFirst([&](int f) { firsts.push_back(f); });
    EXPECT_EQ(firsts, (std::vector<int>{0, 1, 2, 3, 4}));

    // After removals every remaining pair is still found from both ends.
    m.RemoveFirst(1);
    m.RemoveSecond("v3");
    firsts.clear();
    m.FillWithFirsts(firsts);
    // Sorted first because the walking order after removals is not fixed by this test, only which
    // pairs remain.
    std::sort(firsts.begin(), firsts.end());
    EXPECT_EQ(firsts, (std::vector<int>{0, 2, 4}));
    for (int f : firsts) {
        std::string s;
        m.GetSecond(f, s);
        int back = -1;
        m.GetFirst(s, back);
        EXPECT_EQ(back, f);
    }
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_FALSE(m.ContainsFirst(0));
}

TEST(KVTOneToOneMap, AbsentKeysAreRefused) {
    // Pointers serve as keys because a key type needs a null state for a key to be absent. Null is
    // refused by the lookup as well as by Add.
    KVTOneToOneMap<const int*, int> m;
    int x = 0;
    EXPECT_THROW(m.Add(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(m.ContainsFirst(nullptr), std::invalid_argument);
    EXPECT_TRUE(m.Add(&x, 1));
    EXPECT_EQ(m.Count(), 1);
}
