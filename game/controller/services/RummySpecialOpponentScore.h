#pragma once
// Whether the person beat a special opponent in Rummy: the person's total
// (the largest number without a person) against the total of the seat whose
// bot is a special opponent (-1 without one); equal totals count as a win.
#include <cstdint>
#include <functional>

namespace Rummy::Controller {

class RummyGameLogic;

struct RummySpecialOpponentScore {
    static bool DidPersonDefeatSpecialOpponent(
        const RummyGameLogic& logic, const std::function<bool(std::int32_t uniqueId)>& isSpecial);
};

}  // namespace Rummy::Controller
