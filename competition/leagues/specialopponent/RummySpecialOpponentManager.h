#pragma once
// The special opponent in Rummy: it takes the first rival seat, arrived for
// the first players on 15 October 2024, grants cosmetics owed from earlier
// opponents, stays out of the next match while the special tournament is
// about to start, and is beaten when the person's total reaches its own.
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::Leagues {

class RummySpecialOpponentManager : public TBX::Leagues::TBXSpecialOpponentManager {
public:
    using TBXSpecialOpponentManager::TBXSpecialOpponentManager;

    bool supportsRetroactiveCosmeticRewards() const override { return true; }
    KVT::System::DateTime GetDateOfFirstGlobalAvailability() const override {
        return KVT::System::DateTime(2024, 10, 15);
    }
    std::int32_t GetSpecialOpponentIndexInMatch() const override { return 1; }
    // False while the special tournament's flow is owed; else the leagues' rule.
    bool AttemptToAddSpecialOpponentToNextLeaguesMatch() override;
    // The person's total (the largest number without a person) against the
    // total of the seat whose bot is a special opponent (-1 without one);
    // equal totals count as a win over the opponent.
    bool DidPlayerDefeatSpecialOpponent() const override;
    std::vector<std::int32_t> GetCurrentDealPlayerUniqueIds() const override;
    bool IsCurrentMatchARematch() const override;

private:
    // The leagues' game logic when it is Rummy's.
    const Controller::RummyGameLogic* Logic() const;
};

}  // namespace Rummy::Leagues
