#pragma once
// What a winning-deals request asks for: a game id (0 for any deal) and the
// cache index of the deal type.
#include <cstdint>

namespace KVT::WinningDeals {

class KVTWinningDealRequestInfoBase {
public:
    explicit KVTWinningDealRequestInfoBase(std::int32_t argGameId) : gameId(argGameId) {}
    KVTWinningDealRequestInfoBase(std::int32_t argGameId, std::int32_t argGameTypeIndex)
        : gameId(argGameId), gameTypeIndex(argGameTypeIndex) {}
    virtual ~KVTWinningDealRequestInfoBase() = default;

    std::int32_t gameId = 0;
    std::int32_t gameTypeIndex = 0;
};

}  // namespace KVT::WinningDeals
