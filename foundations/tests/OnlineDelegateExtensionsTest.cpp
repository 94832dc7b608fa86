/*
 * Checks that an absent callback is skipped, a present one gets its arguments, and its exception
 * reaches the caller, whereas InvokeNullCheck in KVT::Extensions catches and reports it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "foundations/core/DelegateExtensions.h"

using TBX::Online::Etc::DelegateExtensions;

TEST(OnlineDelegateExtensions, CallsAPresentCallbackAndLetsItsFailureThrough) {
    std::function<void(int, int)> absent;
    EXPECT_NO_THROW(DelegateExtensions::InvokeNullCheck(absent, 1, 2));

    int sum = 0;
    std::function<void(int, int)> add = [&](int a, int b) { sum = a + b; };
    DelegateExtensions::InvokeNullCheck(add, 3, 4);
    EXPECT_EQ(sum, 7);

    std::function<void()> fails = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(DelegateExtensions::InvokeNullCheck(fails), std::runtime_error);
}
