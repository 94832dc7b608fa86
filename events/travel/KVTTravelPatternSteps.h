#pragma once
// Steps that every kind of the travel pattern runs alike over its own
// instance type: the upcoming, active and expired checks on the weekly
// schedule, the definition of a week, the badge status a progress reaches,
// the popup flags a cloud copy hands over, and the number of weeks a support
// link asks to restore.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "events/travel/KVTTravelEventSchedule.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"

namespace KVT::Events::Travel {

template <typename Instance>
using KVTTravelPatternList = std::vector<std::shared_ptr<Instance>>;

// Keeps one upcoming event: the next window's, queued (appended to the list
// and announced) when made.
template <typename Instance, typename Create, typename Queue>
void CheckForUpcomingPatternEvents(KVTTravelPatternList<Instance>& upcoming,
                                   const KVTTravelEventSchedule& schedule, System::DateTime latest,
                                   Create create, Queue queue) {
    std::erase_if(upcoming, [](const auto& e) { return !e->IsEventUpcoming(); });
    if (!upcoming.empty()) return;
    queue(create(schedule.GetUpcomingWindow(latest)));
}

// Starts the upcoming event once it runs, or the event of the window running
// now when there is none; an active event that ended waits for the expiry.
template <typename Instance, typename Create, typename Started>
void CheckForActivePatternEvents(KVTTravelPatternList<Instance>& upcoming,
                                 KVTTravelPatternList<Instance>& active,
                                 const KVTTravelEventSchedule& schedule, System::DateTime latest,
                                 Create create, Started started) {
    std::shared_ptr<Instance> current = active.empty() ? nullptr : active.front();
    if (current && current->IsEventInProgress()) return;
    std::shared_ptr<Instance> next = upcoming.empty() ? nullptr : upcoming.front();
    if (next && next->IsEventInProgress()) {
        active = {next};
        upcoming.erase(upcoming.begin());
    } else if (current) {
        return;
    } else {
        const auto window = schedule.GetActiveWindow(latest);
        if (!window) return;
        next = create(*window);
        if (!next) return;
        active.push_back(next);
    }
    started(*next);
}

// Moves the active event that has ended to the expired list.
template <typename Instance, typename Expired>
void CheckForExpiredPatternEvents(KVTTravelPatternList<Instance>& active,
                                  KVTTravelPatternList<Instance>& expired, Expired onExpired) {
    std::shared_ptr<Instance> current = active.empty() ? nullptr : active.front();
    if (!current || !current->IsEventExpired()) return;
    expired = {current};
    active.erase(active.begin());
    onExpired(*current);
}

// The definition of week `weekIndex` (list position index - 1), resolved by
// its id; a list shorter than the index calls `missing` (the list's size,
// the index) and gives none.
template <typename Definition, typename ById, typename Missing>
requires std::invocable<Missing, std::int32_t, std::int32_t> std::shared_ptr<Definition>
PatternDefinitionForWeek(const std::vector<std::shared_ptr<Definition>>& definitions,
                         std::int32_t weekIndex, ById byId, Missing missing) {
    if (weekIndex < 1 || static_cast<std::size_t>(weekIndex) > definitions.size() ||
        !definitions[static_cast<std::size_t>(weekIndex - 1)]) {
        missing(static_cast<std::int32_t>(definitions.size()), weekIndex);
        return nullptr;
    }
    return byId(definitions[static_cast<std::size_t>(weekIndex - 1)]->definitionId());
}

// The same, logging "<kind> definitions hold <n> entries; week index <i> has
// none." when the list is shorter.
template <typename Definition, typename ById>
std::shared_ptr<Definition> PatternDefinitionForWeek(
    const std::vector<std::shared_ptr<Definition>>& definitions, std::int32_t weekIndex,
    std::string_view kindName, ById byId) {
    return PatternDefinitionForWeek(
        definitions, weekIndex, std::move(byId),
        [kindName](std::int32_t entries, std::int32_t index) {
            Common::KVTLogger::LogErrorFormat(
                "{0} definitions hold {1} entries; week index {2} has none.", std::string(kindName),
                entries, index);
        });
}

// The highest status whose badge level `dealsComplete` has reached; levels
// beyond the scale's top are logged and skipped.
template <typename Status, Status Highest>
Status PatternBadgeStatusForLevel(std::span<const std::int32_t> levels, std::int32_t dealsComplete,
                                  std::string_view statusName) {
    constexpr auto highest = static_cast<std::int32_t>(Highest);
    for (std::size_t i = levels.size(); i-- > 0;) {
        if (dealsComplete < levels[i]) continue;
        const auto status = static_cast<std::int32_t>(i) + 1;
        if (status > highest) {
            Common::KVTLogger::LogErrorFormat("{0} does not support {1} badges",
                                              std::string(statusName), status);
            continue;
        }
        return static_cast<Status>(status);
    }
    return Status{};
}

// The popup flags and the attempt that a cloud copy of the running event
// has set are kept locally too.
template <typename Instance>
void TakeCloudPopupFlags(Instance& local, const Instance& cloud) {
    if (cloud.HasSeenEventStartedPopup()) local.MarkEventStartedPopupSeen();
    if (cloud.HasSeenEventEndingSoonPopup()) local.MarkEventEndingSoonPopupSeen();
    if (cloud.HasEventBeenAttempted()) local.MarkEventAttempted();
}

inline constexpr std::string_view RESTORE_WEEKS_OUT_OF_RANGE =
    "Skipping Reward Collection Restore: Number of reward collection weeks to restore is out of "
    "range. Restore weeks = {0}.";

// The positive number of weeks under `key`; none (logged when the key is
// there) for a missing key, a text that is not an integer or a count below 1.
std::optional<std::int32_t> ParseRestoreWeeks(
    const Common::KVTIMultiRestoreHandler::Parameters& parameters, std::string_view key);

}  // namespace KVT::Events::Travel
