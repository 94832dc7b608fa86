#pragma once
// One deal-filter set: how many seeds the deal finder may try and the hand
// filters each dealt round must pass.
#include <cstdint>
#include <optional>
#include <string>

#include "game/bots/deals/RummyDealHandFilters.h"

namespace Rummy::Bots {

class RummyDealFilters {
public:
    // A label; the finder does not read it.
    std::string name;
    // False: fairness tests the opponents (seats 1 to 3) and help the person
    // (seat 0); true: both test every seat.
    bool applyRulesToAllPlayers = false;
    // 0 or less makes no roll (the deal goes unfiltered). The asset reader
    // refuses more than MAX_ROLLS.
    std::int32_t maximumRolls = 0;
    static constexpr std::int32_t MAX_ROLLS = 100;
    // The filters of every test; without them the first complete round
    // passes.
    std::optional<RummyDealHandFilters> opponentRules;
};

// The data asset around one filter set; a set may be missing.
class RummyDealFiltersObject {
public:
    std::optional<RummyDealFilters> filters;
};

}  // namespace Rummy::Bots
