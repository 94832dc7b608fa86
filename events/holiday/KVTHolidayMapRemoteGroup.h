#pragma once
// The holiday map parameters of the next event, read from remote
// configuration as one group: the number of levels (up to the objective
// set's weekly maximum), the badge levels, the decoration levels (never on
// the first or last level, never on a badge) and the blocker's distance and
// one excluded range. One value out of range sends the whole group back to
// its defaults with a non-fatal report.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"

namespace KVT::Events::Holiday {

struct KVTHolidayMapGroup {
    std::int32_t numberOfNodes = 50;
    std::vector<std::int32_t> badgeLevels{3, 13, 25, 40, 50};
    std::vector<std::int32_t> decorationLevels{5, 17, 27, 38, 47};
    // -1: no blocker.
    std::int32_t blockerDistance = -1;
    std::int32_t excludeStartLevel = 0;
    std::int32_t excludeEndLevel = 0;
    // The remote values were refused (or not read): the defaults stand.
    bool usedDefaults = true;
};

// A remote integer by key, with its default.
using KVTHolidayRemoteIntReader =
    std::function<std::int32_t(std::string_view key, std::int32_t def)>;
// The levels a blocker of distance d with the single excluded range s..e
// blocks on a finite map of n levels.
using KVTHolidayBlockerLevels = std::function<std::vector<std::int32_t>(
    std::int32_t n, std::int32_t d, std::int32_t s, std::int32_t e)>;

// The levels the map's next-blocker rule blocks on a map of n levels, for a
// blocker of distance d (in the given exclusion mode) with the single
// excluded range s..e: the check of remote badges and decorations.
std::vector<std::int32_t> HolidayMapBlockedLevels(std::int32_t n, std::int32_t d, std::int32_t s,
                                                  std::int32_t e,
                                                  SagaMap::KVTBlockerExclusionMode mode);

// Reads and checks the group against the defaults; `maxNodes` is the active
// objective set's weekly maximum.
KVTHolidayMapGroup LoadHolidayMapRemoteGroup(const KVTHolidayRemoteIntReader& read,
                                             const KVTHolidayMapGroup& defaults,
                                             std::int32_t maxNodes,
                                             const KVTHolidayBlockerLevels& blockerLevels);

}  // namespace KVT::Events::Holiday
