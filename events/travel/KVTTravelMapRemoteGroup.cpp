/*
 * Builds a map group from remote integers, checked in a fixed order: level count, badge levels,
 * blocker distance, excluded start. The count comes first because the later bounds depend on it.
 * Accepted values collect in a local group, while a fallback made at the outset is returned at the
 * first value refused. The blocked levels come from a function the caller passes in, whose
 * signature TravelMapBlockedLevels fits. The two hour clamps work apart from the group.
 */
#include "events/travel/KVTTravelMapRemoteGroup.h"

#include <algorithm>
#include <optional>

#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::Travel {
namespace {

using Common::KVTLogger;

constexpr std::string_view OUT_OF_RANGE =
    "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range expected: [{2}, {3}].";
constexpr std::string_view NOT_ASCENDING =
    "Firebase: Remote Config parameter \"{0} : {1}\" is invalid! Make sure these values are "
    "defined in unique ascending order.";
constexpr std::string_view BAD_DISTANCE =
    "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range expected: -1 for no "
    "blocker or a value greater than 1.";
constexpr std::string_view BAD_EXCLUDE_START =
    "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range.";
constexpr std::string_view BLOCKER_ON_BADGE =
    "Firebase: Value for \"{0} : {1}\" was already assigned to one of the badges. Make sure all "
    "values only exist once.";

std::string Format(std::string_view format, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return Common::FormatCompositeLenient(format, list);
}

// Reported to the crash reporter only.
void Report(std::string_view format, std::initializer_list<std::string> args) {
    KVTLogger::LogToCrashReporterCustomException(Format(format, args));
}
// Logged as an error and reported.
void LogAndReport(std::string_view format, std::initializer_list<std::string> args) {
    const std::string text = Format(format, args);
    KVTLogger::LogError(text);
    KVTLogger::LogToCrashReporterCustomException(text);
}

std::string S(std::int32_t v) {
    return std::to_string(v);
}

}  // namespace

KVTTravelMapGroup DefaultTravelMapGroup(const KVTTravelMapGroupDefaults& defaults) {
    KVTTravelMapGroup g;
    g.numberOfNodes = defaults.numberOfNodes;
    g.badgeLevels = defaults.badgeLevels;
    // Stays Default even when the default distance is -1; None is set only for a remote -1.
    g.blocker = KVTTravelMapGroup::Blocker::Default;
    g.blockerDistance = defaults.blockerDistance;
    g.excludeStartLevel = defaults.blockerExcludeStart;
    g.usedDefaults = true;
    return g;
}

std::vector<std::int32_t> TravelMapBlockedLevels(std::int32_t numLevels, std::int32_t distance,
                                                 std::int32_t excludeStart) {
    // The range is passed by pointer with a count of 1, so this local has to outlive the call
    // below.
    const SagaMap::KVTBlockerRange range{excludeStart, numLevels};
    return SagaMap::GetLevelsBlockedOnFiniteSagaMap(
        numLevels, distance, SagaMap::KVTBlockerExclusionMode::SkipPosition, {&range, 1});
}

KVTTravelMapGroup LoadTravelMapRemoteGroup(const KVTRemoteIntReader& read,
                                           const KVTTravelMapRemoteKeys& keys,
                                           const KVTTravelMapGroupDefaults& defaults,
                                           const KVTFiniteBlockerLevels& blockerLevels) {
    const KVTTravelMapGroup fallback = DefaultTravelMapGroup(defaults);
    // Calling an empty std::function would throw, so this test comes before the first read.
    if (!read) return fallback;
    KVTTravelMapGroup g;
    g.usedDefaults = false;

    const std::int32_t n = read(keys.numberOfNodesKey, defaults.numberOfNodes);
    if (n < defaults.minNumberOfNodes || n > defaults.maxNumberOfNodes) {
        Report(OUT_OF_RANGE, {keys.numberOfNodesKey, S(n), S(defaults.minNumberOfNodes),
                              S(defaults.maxNumberOfNodes)});
        return fallback;
    }
    g.numberOfNodes = n;

    const std::size_t badges = defaults.badgeLevels.size();
    // Lies below 1, the lowest remote level accepted, so the first badge passes the ascending
    // test.
    std::int32_t previous = -1;
    std::string previousKey;
    for (std::size_t i = 1; i <= badges; ++i) {
        // The last badge takes the level count and its key is never read: with three badges, a
        // count of 40 and remote levels 10 and 20, the list is 10, 20, 40.
        std::int32_t level = n;
        if (i < badges) {
            const std::string key = Format(keys.badgeLevelKeyFormat, {std::to_string(i)});
            // Keys count from 1 and the defaults from 0. A default handed back by the reader is
            // checked like a remote value: with a count of 15, a second badge left at 20 is out of
            // range and the whole group falls back.
            level = read(key, defaults.badgeLevels[i - 1]);
            if (level < 1 || level > n) {
                Report(OUT_OF_RANGE, {key, S(level), S(1), S(n)});
                return fallback;
            }
            if (level <= previous) {
                LogAndReport(NOT_ASCENDING, {key, S(level)});
                return fallback;
            }
        } else if (level <= previous) {
            // The last badge sits on the last level; an earlier badge there
            // breaks the unique ascending order.
            LogAndReport(NOT_ASCENDING, {previousKey, S(previous)});
            return fallback;
        }
        g.badgeLevels.push_back(level);
        previous = level;
        // Kept for the last badge's check, where the value to report is the earlier badge's, not
        // the level count.
        previousKey = Format(keys.badgeLevelKeyFormat, {std::to_string(i)});
    }

    const std::int32_t d = read(keys.blockerDistanceKey, defaults.blockerDistance);
    // With 30 levels the distances 1 to 29 pass; with a single level only -1 does.
    if (d != -1 && (d < 1 || d > n - 1)) {
        LogAndReport(BAD_DISTANCE, {keys.blockerDistanceKey, S(d)});
        return fallback;
    }
    g.blockerDistance = d;
    // Without a blocker there is no excluded start to read and no level that could fall on a
    // badge, so the group is complete here.
    if (d == -1) {
        g.blocker = KVTTravelMapGroup::Blocker::None;
        return g;
    }
    const std::int32_t s = read(keys.blockerExcludeStartKey, defaults.blockerExcludeStart);
    if (s < 1 || s > n) {
        LogAndReport(BAD_EXCLUDE_START, {keys.blockerExcludeStartKey, S(s)});
        return fallback;
    }
    g.blocker = KVTTravelMapGroup::Blocker::Distance;
    g.excludeStartLevel = s;
    // An empty function skips this check and the group is accepted as it stands.
    if (blockerLevels) {
        for (std::int32_t level : blockerLevels(n, d, s)) {
            if (std::find(g.badgeLevels.begin(), g.badgeLevels.end(), level) == g.badgeLevels.end())
                continue;
            // Distance and start together decide the blocked levels, but the report names the
            // distance alone.
            LogAndReport(BLOCKER_ON_BADGE, {keys.blockerDistanceKey, S(d)});
            return fallback;
        }
    }
    return g;
}

std::int32_t ClampRemoteHours(std::int32_t value, std::int32_t min, std::int32_t max) {
    // std::clamp requires min to be no greater than max; the caller has to ensure it.
    return std::clamp(value, min, max);
}

std::int32_t ClampEndingSoonHours(std::int32_t value, std::int32_t activeEventDays,
                                  std::int32_t defaultHours) {
    // For 3 days the bound is 72, so 10 becomes 24 and 100 becomes 72; for 0 days it is 0, which
    // leads to the default.
    const std::int32_t upper = activeEventDays * 24;
    // std::clamp needs lo <= hi; an upper bound below 24 wins, as a plain
    // max-then-min would have it.
    const std::int32_t hours = std::min(std::max(value, 24), upper);
    return hours <= 0 ? defaultHours : hours;
}

}  // namespace KVT::Events::Travel
