/*
 * Checks the integer and float operators that compare a left-hand value with a stored right-hand
 * one. Make builds an operator from a plain number, so a test can step through the six operators
 * by index. The integer test covers values below, at and above the stored one; the float test adds
 * exactness, NaN and signed zero.
 */
#include "foundations/flow/KVTLogicOperatorBase.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundations/flow/KVTLogicOperatorFloat.h"
#include "foundations/flow/KVTLogicOperatorInt.h"

using KVT::Common::KVTLogicOperatorFloat;
using KVT::Common::KVTLogicOperatorInt;

namespace {
// The cast also lets through numbers that match no operator, which the integer test needs for -1,
// 6 and 100.
template <typename Op, typename T>
Op Make(int op, T rhs) {
    Op o;
    o.logicOp = static_cast<typename Op::LogicalOperators>(op);
    o.storedRhs = rhs;
    return o;
}
}  // namespace

TEST(KVTLogicOperator, IntegerOperatorsAgainstTen) {
    // Expected results for left-hand 9, 10 and 11, operator by operator.
    const bool expected[6][3] = {
        {true, false, false},  // LessThan
        {true, true, false},   // LessThanOrEqual
        {false, true, false},  // Equal
        {true, false, true},   // NotEqual
        {false, true, true},   // GreaterThanOrEqual
        {false, false, true},  // GreaterThan
    };
    for (int op = 0; op < 6; ++op) {
        const auto o = Make<KVTLogicOperatorInt>(op, 10);
        // For example, op 1 with i 1 asks whether 10 <= 10, which is true.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(o.Evaluate(9 + i), expected[op][i]) << op << " " << i;
    }
    for (int bad : {-1, 6, 100}) {
        const auto o = Make<KVTLogicOperatorInt>(bad, 10);
        EXPECT_FALSE(o.Evaluate(9) || o.Evaluate(10) || o.Evaluate(11)) << bad;
    }
}

TEST(KVTLogicOperator, FloatsCompareExactlyAndOrderNaNFirst) {
    // Here NaN equals itself and sorts below the other numbers, while the built-in operators give
    // false for nan == nan and nan < -1e30.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Make<KVTLogicOperatorFloat>(2, 0.5f).Evaluate(0.50001f));
    EXPECT_TRUE(Make<KVTLogicOperatorFloat>(2, 0.5f).Evaluate(0.5f));
    EXPECT_TRUE(Make<KVTLogicOperatorFloat>(2, nan).Evaluate(nan));     // Equal
    EXPECT_FALSE(Make<KVTLogicOperatorFloat>(3, nan).Evaluate(nan));    // NotEqual
    EXPECT_TRUE(Make<KVTLogicOperatorFloat>(0, -1e30f).Evaluate(nan));  // LessThan
    EXPECT_TRUE(Make<KVTLogicOperatorFloat>(5, nan).Evaluate(-1e30f));  // GreaterThan
    EXPECT_FALSE(Make<KVTLogicOperatorFloat>(4, 0.0f).Evaluate(nan));   // GreaterThanOrEqual
    EXPECT_TRUE(Make<KVTLogicOperatorFloat>(2, 0.0f).Evaluate(-0.0f));  // Equal
}
