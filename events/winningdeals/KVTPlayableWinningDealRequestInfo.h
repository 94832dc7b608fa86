#pragma once
// A request of the playable winning-deals manager: a game id (0 for any deal)
// and the cache index of the deal type.
#include <cstdint>

#include "events/winningdeals/KVTWinningDealRequestInfoBase.h"

namespace KVT::WinningDeals {

class KVTPlayableWinningDealRequestInfo : public KVTWinningDealRequestInfoBase {
public:
    KVTPlayableWinningDealRequestInfo(std::int32_t argGameId, std::int32_t argGameTypeIndex)
        : KVTWinningDealRequestInfoBase(argGameId, argGameTypeIndex) {}
};

}  // namespace KVT::WinningDeals
