#pragma once
// What a daily-challenge request asks the winning-deals service for: the day
// whose deal is wanted, besides the game id and the deal type's cache index.
#include <cstdint>

#include "events/winningdeals/KVTWinningDealRequestInfoBase.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTDailyChallengeRequestInfo : public WinningDeals::KVTWinningDealRequestInfoBase {
public:
    KVTDailyChallengeRequestInfo(std::int32_t argGameId, System::DateTime argDate)
        : KVTWinningDealRequestInfoBase(argGameId, 0), date(argDate) {}
    KVTDailyChallengeRequestInfo(std::int32_t argGameId, std::int32_t argGameTypeIndex,
                                 System::DateTime argDate)
        : KVTWinningDealRequestInfoBase(argGameId, argGameTypeIndex), date(argDate) {}

    System::DateTime date;
};

}  // namespace KVT::Common
