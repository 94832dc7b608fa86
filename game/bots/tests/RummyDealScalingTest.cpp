// Threshold scaling of the deal hand filters: single precision throughout and
// halves rounded to the even neighbour.
#include <gtest/gtest.h>

#include <cmath>

#include "game/bots/deals/RummyDealHandFilters.h"
#include "game/model/rummy/RummyModelRules.h"

using Rummy::Bots::RoundHalfToEven;
using Rummy::Bots::RummyDealHandFilters;

TEST(RummyDealScalingTest, ThresholdsScaleWithTheStartingHandSize) {
    struct Case {
        int startingCards;
        int value;
        int expected;
    };
    // 7 cards scale by 0.7: 3.5 and 10.5 go to the even neighbour; 13 cards
    // by 1.3; 10 cards leave values unchanged.
    const Case cases[] = {{7, 3, 2},    {7, 5, 4},    {7, 15, 10}, {7, 0, 0},  {7, 10, 7},
                          {13, 25, 32}, {10, 25, 25}, {10, 7, 7},  {7, -5, -4}};
    RummyDealHandFilters filters;
    for (const auto& c : cases) {
        Rummy::Model::RummyModelRules rules;
        rules.numberOfStartingCards = c.startingCards;
        EXPECT_EQ(filters.AdjustValueForRule(rules, c.value), c.expected)
            << c.startingCards << " cards, value " << c.value;
    }
}

TEST(RummyDealScalingTest, SingleAndDoublePrecisionProductsDiffer) {
    // The reason for keeping the product in single precision: with the
    // single-precision factor 0.7f, 5 x 0.7f is exactly 3.5 in single
    // precision (to even: 4) but 3.4999999 in double (3).
    const float factor = 1.0f + 0.1f * static_cast<float>(7 - 10);
    const float single = factor * 5.0f;
    const double wide = static_cast<double>(factor) * 5.0;
    EXPECT_EQ(single, 3.5f);
    EXPECT_LT(wide, 3.5);
    EXPECT_EQ(std::lround(wide), 3);
    Rummy::Model::RummyModelRules rules;
    rules.numberOfStartingCards = 7;
    EXPECT_EQ(RummyDealHandFilters().AdjustValueForRule(rules, 5), 4);
}

TEST(RummyDealScalingTest, HalvesRoundToEven) {
    EXPECT_EQ(RoundHalfToEven(0.5f), 0);
    EXPECT_EQ(RoundHalfToEven(1.5f), 2);
    EXPECT_EQ(RoundHalfToEven(2.5f), 2);
    EXPECT_EQ(RoundHalfToEven(-2.5f), -2);
    EXPECT_EQ(RoundHalfToEven(-3.5f), -4);
    EXPECT_EQ(RoundHalfToEven(2.4999998f), 2);
    EXPECT_EQ(RoundHalfToEven(2.5000002f), 3);
}
