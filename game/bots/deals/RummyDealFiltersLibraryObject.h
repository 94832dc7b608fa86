#pragma once
// The filter set of each kind of game: online (not read), non-leagues games at
// Normal and at Hard difficulty, and leagues games by bot difficulty level.
// Any entry may be missing, which deals unfiltered.
#include <memory>
#include <vector>

#include "game/bots/deals/RummyDealFilters.h"

namespace Rummy::Bots {

class RummyDealFiltersLibraryObject {
public:
    std::shared_ptr<const RummyDealFiltersObject> onlineDeals;
    std::shared_ptr<const RummyDealFiltersObject> relaxedDeals;
    std::shared_ptr<const RummyDealFiltersObject> hardDeals;
    std::vector<std::shared_ptr<const RummyDealFiltersObject>> leaguesDealsByTier;
};

}  // namespace Rummy::Bots
