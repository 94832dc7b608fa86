#pragma once
// The support link that gives back daily-challenge crowns: a signed 64-bit
// code packs a start and an end date (year, month, day in 16, 8 and 8 bits
// each, start in the high half), and its hash is the MD5 of the code followed
// by a salt that is the app configuration's setting MD5_SALT_SETTING.
#include <cstdint>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTIDailyChallengesManager;

namespace KVTDailyChallengesCrownRestore {

inline constexpr std::string_view MD5_SALT_SETTING = "DailyChallengesCrownRestoreMD5Salt";

// The value's bits from `rightShift` up, `numBits` of them.
constexpr std::int64_t RightShiftAndMaskBits(std::int64_t value, int rightShift, int numBits) {
    return (value >> rightShift) & ((std::int64_t{1} << numBits) - 1);
}

// True when the hash matched and the dates formed a range: every day of it
// (from 1 July 2014 at the earliest, to today at the latest) is then
// completed on time, perfectly when the game has perfect games. Without a
// configured salt every link is refused.
bool RestoreCrowns(KVTIDailyChallengesManager& manager, std::string_view restoreCode,
                   std::string_view restoreHash);
void RestoreCrownsBetweenDates(KVTIDailyChallengesManager& manager, System::DateTime start,
                               System::DateTime end);

}  // namespace KVTDailyChallengesCrownRestore

}  // namespace KVT::Common
