#include "game/bots/deals/RummyDealHandFilters.h"

#include <cmath>

#include "game/model/rummy/RummyModelRules.h"

namespace Rummy::Bots {

std::int32_t RoundHalfToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    float rounded = lower;
    if (fraction > 0.5f) {
        rounded = lower + 1.0f;
    } else if (fraction == 0.5f) {
        rounded = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t RummyDealHandFilters::AdjustValueForRule(const Model::RummyModelRules& gameRules,
                                                      std::int32_t value) const {
    // Each step is rounded to single precision on its own: the product of the
    // single-precision factor must not be taken in double (0.7f x 5 is 3.5 in
    // single precision but 3.4999999 in double).
    const float cardDifference =
        static_cast<float>(gameRules.numberOfStartingCards - centralizedAmountOfCards);
    const float change = percentLoweredByCardDiff * cardDifference;
    const float factor = 1.0f + change;
    const float product = factor * static_cast<float>(value);
    return RoundHalfToEven(product);
}

}  // namespace Rummy::Bots
