/*
 * Interface that takes a deal together with its won-game result: one call hands leaderboard
 * results back to the caller, the other reports and returns nothing.
 */
#pragma once
// A server-supplied deal's leaderboards.
#include "game/base/data/services/KVTWinningDealLeaderboardResults.h"

namespace KVT::Common {

class KVTDealBase;
class KVTGameWonResult;

class KVTIWinningDealsManagerBase {
public:
    virtual ~KVTIWinningDealsManagerBase() = default;
    virtual KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVTDealBase& deal, const KVTGameWonResult& r) = 0;
    virtual void ReportWinningDealResults(const KVTDealBase& deal, const KVTGameWonResult& r) = 0;
};

}  // namespace KVT::Common
