#pragma once
// The leagues double with Rummy's starting deals.
#include <memory>
#include <vector>

#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "game/controller/services/RummyLeaguesManager.h"

namespace LeaguesTest {

class FakeRummyLeaguesManager : public FakeLeaguesManager<Rummy::Controller::RummyLeaguesManager> {
public:
    using Script = std::shared_ptr<const Rummy::Controller::RummyDealScriptableObject>;

    std::size_t StartingDealCount() const override { return startingDeals.size(); }
    Script GetNextLeaguesStartingDealsScriptedDeal() const override {
        return ShouldGiveStartingDeal() ? startingDeals[static_cast<std::size_t>(nextStartingDeal)]
                                        : nullptr;
    }
    Script GetCurrentLeaguesStartingDealsParams() const override {
        return HasCurrentLeaguesFTUEScriptedDeal()
                   ? startingDeals[static_cast<std::size_t>(nextStartingDeal - 1)]
                   : nullptr;
    }

    std::vector<Script> startingDeals;
};

}  // namespace LeaguesTest
