#pragma once
// The special opponent in Rummy: it takes the first rival seat, stays out of
// the next match while the special tournament is about to start, and is
// beaten when the person's total reaches its own.
#include <cstdint>

#include "competition/services/TBXSpecialOpponentManager.h"

namespace Rummy::Controller {

class RummyGameLogic;

class RummySpecialOpponentManager : public TBX::Leagues::TBXSpecialOpponentManager {
public:
    explicit RummySpecialOpponentManager(const RummyGameLogic& logic) : logic_(logic) {}

    std::int32_t GetSpecialOpponentIndexInMatch() const final { return 1; }
    // False while the special tournament's flow is owed; else the leagues' rule.
    bool AttemptToAddSpecialOpponentToNextLeaguesMatch() override;
    // The person's total (the largest number without a person) against the
    // total of the seat whose bot is a special opponent (-1 without one);
    // equal totals count as a win over the opponent.
    bool DidPlayerDefeatSpecialOpponent() const override;

protected:
    const RummyGameLogic& logic() const { return logic_; }

private:
    const RummyGameLogic& logic_;
};

}  // namespace Rummy::Controller
