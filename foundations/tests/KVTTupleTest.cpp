/*
 * Pins down how a pair compares, hashes and prints. Equality goes item by item, the hash has to
 * agree with it, and the static operators take pointers so that an absent pair can be passed as
 * null.
 */
#include "foundations/containers/KVTTuple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundations/containers/KVTIntTuple.h"

using KVT::Common::KVTIntTuple;
using KVT::Common::KVTTuple;

TEST(KVTTuple, ValueEqualityAndTheOperatorsOnAbsentPairs) {
    const KVTTuple<int, int> a(1, 2), b(1, 2), swapped(2, 1);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == swapped);
    EXPECT_TRUE((KVTTuple<int, int>::op_Equality(&a, &b)));
    EXPECT_FALSE((KVTTuple<int, int>::op_Inequality(&a, &b)));
    EXPECT_TRUE((KVTTuple<int, int>::op_Inequality(&a, &swapped)));

    EXPECT_FALSE(a.Equals(static_cast<const KVTTuple<int, int>*>(nullptr)));
    EXPECT_FALSE((KVTTuple<int, int>::op_Equality(&a, nullptr)));
    EXPECT_FALSE((KVTTuple<int, int>::op_Equality(nullptr, &a)));
    // Null equals nothing, not even another null, so two absent pairs count as different and
    // callers can't use op_Equality as a null test.
    EXPECT_FALSE((KVTTuple<int, int>::op_Equality(nullptr, nullptr)));
    EXPECT_TRUE((KVTTuple<int, int>::op_Inequality(nullptr, nullptr)));

    // Values of other types, pairs of other item types included, are never equal;
    // a derived pair compares as a pair.
    EXPECT_FALSE(a.Equals(std::string("[<1, 2>")));
    EXPECT_FALSE(a.Equals(KVTTuple<long, int>(1, 2)));
    EXPECT_TRUE(a.Equals(KVTIntTuple(1, 2)));
}

TEST(KVTTuple, FloatItemsTreatNaNAsEqualToItself) {
    // Plain == says NaN differs from itself and that 0.0 equals -0.0, although their bits differ.
    // Items that count as equal must share a hash, so both cases are checked on the hash too.
    const KVTTuple<float, int> n1(std::nanf(""), 3), n2(std::nanf(""), 3);
    EXPECT_TRUE(n1.Equals(n2));
    EXPECT_EQ(n1.GetHashCode(), n2.GetHashCode());
    EXPECT_EQ((KVTTuple<float, int>(0.0f, 1).GetHashCode()),
              (KVTTuple<float, int>(-0.0f, 1).GetHashCode()));
}

TEST(KVTTuple, HashIsTheXorOfTheItemHashes) {
    EXPECT_EQ((KVTTuple<int, int>(7, 7).GetHashCode()), 0);
    // 5 ^ 3 is 6. XOR ignores order, so (3, 5) collides with (5, 3), and two equal items cancel to
    // 0 as with (7, 7).
    EXPECT_EQ((KVTTuple<int, int>(5, 3).GetHashCode()), 5 ^ 3);
    EXPECT_EQ((KVTTuple<int, int>(1, 2).GetHashCode()), (KVTTuple<int, int>(1, 2).GetHashCode()));
}

TEST(KVTTuple, TextFormHasNoClosingSquareBracket) {
    EXPECT_EQ((KVTTuple<int, int>().ToString()), "[<0, 0>");
    EXPECT_EQ((KVTTuple<int, int>(1, 2).ToString()), "[<1, 2>");
    EXPECT_EQ((KVTTuple<float, std::string>(0.1f, "x").ToString()), "[<0.1, x>");
    EXPECT_EQ(KVTIntTuple(-3, 4).ToString(), "[<-3, 4>");
}
