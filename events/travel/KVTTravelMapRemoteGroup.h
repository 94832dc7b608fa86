#pragma once
// The map parameters of the next event of the travel pattern, read from
// remote configuration as one group: the number of levels, the badge levels
// (the last badge always on the last level) and the blocker's distance and
// excluded start. One value out of range sends the whole group back to its
// defaults with a non-fatal report; values already accepted are lost with it.
// Keys, defaults and bounds are the kind's (travel and holiday differ).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Events::Travel {

struct KVTTravelMapRemoteKeys {
    std::string numberOfNodesKey;
    // "{0}" is the badge number from 1.
    std::string badgeLevelKeyFormat;
    std::string blockerDistanceKey;
    std::string blockerExcludeStartKey;
};

struct KVTTravelMapGroupDefaults {
    std::int32_t numberOfNodes = 30;
    std::vector<std::int32_t> badgeLevels{10, 20, 30};
    // The default blocker's distance (-1 none) and the start of its first
    // excluded range (0 without one).
    std::int32_t blockerDistance = -1;
    std::int32_t blockerExcludeStart = 0;
    std::int32_t minNumberOfNodes = 1;
    std::int32_t maxNumberOfNodes = 150;
};

struct KVTTravelMapGroup {
    enum class Blocker {
        Default,  // a copy of the default blocker, unchanged
        None,     // the default blocker with distance -1
        Distance  // the default blocker with this distance and one range s..n
    };
    std::int32_t numberOfNodes = 0;
    std::vector<std::int32_t> badgeLevels;
    Blocker blocker = Blocker::Default;
    std::int32_t blockerDistance = -1;
    std::int32_t excludeStartLevel = 0;
    // The group fell back to its defaults.
    bool usedDefaults = false;
};

// A remote integer by key, with its default.
using KVTRemoteIntReader = std::function<std::int32_t(std::string_view key, std::int32_t def)>;
// The blocker levels of a finite map: level count, distance and one excluded
// range from `excludeStart` to the level count.
using KVTFiniteBlockerLevels = std::function<std::vector<std::int32_t>(
    std::int32_t numLevels, std::int32_t distance, std::int32_t excludeStart)>;

// The levels the map's next-blocker rule blocks on a map of `numLevels`
// levels, for a blocker of that distance skipping positions in the one
// range from `excludeStart` to the last level: the check of remote badges.
std::vector<std::int32_t> TravelMapBlockedLevels(std::int32_t numLevels, std::int32_t distance,
                                                 std::int32_t excludeStart);

// The defaults as a group (the default blocker kept as it is).
KVTTravelMapGroup DefaultTravelMapGroup(const KVTTravelMapGroupDefaults& defaults);

// Reads and validates the group; without a reader, the defaults.
KVTTravelMapGroup LoadTravelMapRemoteGroup(const KVTRemoteIntReader& read,
                                           const KVTTravelMapRemoteKeys& keys,
                                           const KVTTravelMapGroupDefaults& defaults,
                                           const KVTFiniteBlockerLevels& blockerLevels);

// An hour count clamped into [min, max].
std::int32_t ClampRemoteHours(std::int32_t value, std::int32_t min, std::int32_t max);
// The ending-soon hours: clamped to 24..(days x 24); a result of 0 or less
// (no active event) gives the default.
std::int32_t ClampEndingSoonHours(std::int32_t value, std::int32_t activeEventDays,
                                  std::int32_t defaultHours);

}  // namespace KVT::Events::Travel
