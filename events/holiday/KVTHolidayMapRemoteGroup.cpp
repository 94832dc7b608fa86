/*
 * Builds the holiday map's settings by reading each value through the caller's reader and checking
 * it against those read before it. The node count comes first because it bounds the badges,
 * decorations, blocker distance and excluded range. Badges come before decorations, which must
 * avoid them, and the blocked levels are compared with both lists at the end. The first refused
 * value is reported and ends the read, so the caller gets either the values read or the defaults,
 * never a mix of the two.
 */
#include "events/holiday/KVTHolidayMapRemoteGroup.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::Holiday {
namespace {

constexpr std::string_view OUT_OF_RANGE =
    "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range expected: [{2}, {3}].";
constexpr std::string_view NOT_ASCENDING =
    "Firebase: Remote Config parameter \"{0} : {1}\" is invalid! Make sure these values are "
    "defined in unique ascending order.";
constexpr std::string_view DECORATION_ON_BADGE =
    "Firebase: Remote Config parameter \"{0} : {1}\"  was already assigned to one of the badges. "
    "Make sure all values only exist once";
constexpr std::string_view BAD_DISTANCE =
    "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range expected: -1 for no "
    "blocker or a value greater than 1.";
constexpr std::string_view BAD_EXCLUDE =
    "Firebase: Remote Config parameter \"{0} : {1}\" is outside the range.";
constexpr std::string_view END_BEFORE_START =
    "Firebase: Remote Config parameter \"{0} : {1}\" invalid! Value must be greater than Start "
    "Level value: {2}.";
constexpr std::string_view BLOCKER_ON_BADGE =
    "Firebase: Value for \"{0} : {1}\" was already assigned to one of the badges. Make sure all "
    "values only exist once.";
constexpr std::string_view BLOCKER_ON_DECORATION =
    "Firebase: Value for \"{0} : {1}\"  was already assigned to one of the decorations. Make sure "
    "all values only exist once.";

constexpr const char* NODES_KEY = "saga_map_number_of_nodes";
constexpr const char* BADGE_FORMAT = "saga_map_badge_{0}_level";
constexpr const char* DECORATION_FORMAT = "saga_map_decoration_{0}_level";
constexpr const char* DISTANCE_KEY = "saga_map_blocker_level_distance";
constexpr const char* START_KEY = "saga_map_blocker_exclude_start_level";
constexpr const char* END_KEY = "saga_map_blocker_exclude_end_level";

std::string Format(std::string_view format, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return Common::FormatCompositeLenient(format, list);
}

std::string S(std::int32_t v) {
    return std::to_string(v);
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Reads one ascending list ("{0}" from 1) within [low, high]; false when a
// value is refused (reported).
bool ReadAscending(const KVTHolidayRemoteIntReader& read, const char* format,
                   const std::vector<std::int32_t>& defaults, std::int32_t low, std::int32_t high,
                   const std::vector<std::int32_t>* forbidden, std::vector<std::int32_t>& out) {
    out.clear();
    // The lowest integer lets the first value pass the ascending test, whatever the lower bound
    // is.
    std::int32_t previous = INT32_MIN;
    // The defaults fix how many keys are read: five default levels mean keys 1 to 5, so remote
    // values can move levels but not add or remove them.
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const std::string key = Format(format, {S(static_cast<std::int32_t>(i + 1))});
        const std::int32_t v = read(key, defaults[i]);
        std::string error;
        // Only the first failed test is reported. With 40 nodes and default badges 3, 13, 25, 40,
        // 50, the fourth passes and the fifth is out of range, so lowering the node count alone
        // can refuse the group.
        if (v < low || v > high)
            error = Format(OUT_OF_RANGE, {key, S(v), S(low), S(high)});
        else if (v <= previous)
            error = Format(NOT_ASCENDING, {key, S(v)});
        else if (forbidden && Contains(*forbidden, v))
            error = Format(DECORATION_ON_BADGE, {key, S(v)});
        if (!error.empty()) {
            Common::KVTLogger::LogToCrashReporterCustomException(error);
            return false;
        }
        out.push_back(v);
        previous = v;
    }
    return true;
}

}  // namespace

std::vector<std::int32_t> HolidayMapBlockedLevels(std::int32_t n, std::int32_t d, std::int32_t s,
                                                  std::int32_t e,
                                                  SagaMap::KVTBlockerExclusionMode mode) {
    // The single range is passed as a one-element view of this local; the levels come back by
    // value.
    const SagaMap::KVTBlockerRange range{s, e};
    return SagaMap::GetLevelsBlockedOnFiniteSagaMap(n, d, mode, {&range, 1});
}

KVTHolidayMapGroup LoadHolidayMapRemoteGroup(const KVTHolidayRemoteIntReader& read,
                                             const KVTHolidayMapGroup& defaults,
                                             std::int32_t maxNodes,
                                             const KVTHolidayBlockerLevels& blockerLevels) {
    KVTHolidayMapGroup fallback = defaults;
    // Set here because the caller's defaults may carry a different flag.
    fallback.usedDefaults = true;
    if (!read) return fallback;
    // Reports the message and returns a copy of the fallback, so each check can refuse in one
    // statement.
    const auto refuse = [&fallback](const std::string& message) {
        Common::KVTLogger::LogToCrashReporterCustomException(message);
        return fallback;
    };

    // Work goes on in a separate copy, so values already accepted never leak into the fallback.
    KVTHolidayMapGroup g = defaults;
    g.usedDefaults = false;
    const std::int32_t n = read(NODES_KEY, defaults.numberOfNodes);
    if (n < 1 || n > maxNodes)
        return refuse(Format(OUT_OF_RANGE, {NODES_KEY, S(n), S(1), S(maxNodes)}));
    g.numberOfNodes = n;
    // The order matters: g.badgeLevels must be filled before it serves as the forbidden list, and
    // || skips the decorations once a badge is refused. With 50 nodes, decorations may lie on 2 to
    // 49. ReadAscending has already reported the problem, so the fallback is returned without
    // refuse.
    if (!ReadAscending(read, BADGE_FORMAT, defaults.badgeLevels, 1, n, nullptr, g.badgeLevels) ||
        !ReadAscending(read, DECORATION_FORMAT, defaults.decorationLevels, 2, n - 1, &g.badgeLevels,
                       g.decorationLevels))
        return fallback;

    const std::int32_t d = read(DISTANCE_KEY, defaults.blockerDistance);
    // With 50 nodes, -1 and 1 to 49 pass, while 0, -2 and 50 are refused.
    if (!(d >= -1 && d != 0 && d < n)) return refuse(Format(BAD_DISTANCE, {DISTANCE_KEY, S(d)}));
    g.blockerDistance = d;
    const std::int32_t s = read(START_KEY, defaults.excludeStartLevel);
    // Without a blocker the range is stored unchecked, which lets a default of 0 stand. With a
    // blocker, a start of 0 is refused, so switching one on remotely needs a valid range as well.
    if (d != -1 && (s < 1 || s > n)) return refuse(Format(BAD_EXCLUDE, {START_KEY, S(s)}));
    const std::int32_t e = read(END_KEY, defaults.excludeEndLevel);
    if (d != -1) {
        if (e < 1 || e > n) return refuse(Format(BAD_EXCLUDE, {END_KEY, S(e)}));
        // Equal ends are accepted and exclude a single level.
        if (e < s) return refuse(Format(END_BEFORE_START, {END_KEY, S(e), S(s)}));
    }
    g.excludeStartLevel = s;
    g.excludeEndLevel = e;
    // An empty hook skips this check. It has to come last, as it needs the accepted distance,
    // range and both level lists; a clash is reported under the distance key, not under the badge
    // or decoration key.
    if (blockerLevels && d != -1) {
        for (std::int32_t level : blockerLevels(n, d, s, e)) {
            if (Contains(g.badgeLevels, level))
                return refuse(Format(BLOCKER_ON_BADGE, {DISTANCE_KEY, S(d)}));
            if (Contains(g.decorationLevels, level))
                return refuse(Format(BLOCKER_ON_DECORATION, {DISTANCE_KEY, S(d)}));
        }
    }
    return g;
}

}  // namespace KVT::Events::Holiday
