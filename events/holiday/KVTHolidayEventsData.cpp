/*
 * Answers lookups over the holiday event's authored objectives, goals and deal texts, and parses
 * those texts into maps. The objective getters go through GetEventObjectives, which checks the
 * deal type, so a bad type is caught in one place. LoadDealMetadata must run after
 * dealMetadataFilePaths is filled and before HasMetadata or GetMetadata can find anything.
 * Pointers handed out refer to objects held by this data, so they must not be kept across a change
 * to its lists.
 */
#include "events/holiday/KVTHolidayEventsData.h"

#include <charconv>
#include <string_view>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Holiday {

using Common::KVTLogger;

bool KVTHolidayEventsObjectiveGroup::ContainsGoalID(std::int32_t goalId) const {
    // Empty slots in the list are skipped, so a goal that could not be resolved never matches an
    // id.
    for (const auto& g : objectives)
        if (g && g->goalID == goalId) return true;
    return false;
}

const KVTHolidayEventsObjectiveGroup* KVTHolidayEventsObjectiveGroups::GetGroupForObjective(
    std::int32_t goalId) const {
    // Groups are searched in list order, so a goal placed in two groups is always answered with
    // the earlier one.
    for (const auto& group : objectiveGroups)
        if (group.ContainsGoalID(goalId)) return &group;
    return nullptr;
}

const KVTHolidayEventsObjectives* KVTHolidayEventsData::GetEventObjectives(
    std::int32_t dealType) const {
    // The deal type is a plain index into the list. With three sets, 0 to 2 are valid, while 3 and
    // -1 are logged and answered with null.
    if (dealType < 0 || static_cast<std::size_t>(dealType) >= allEventObjectives.size()) {
        KVTLogger::LogError("GetEventObjectives() failed because allEventObjectives is null.");
        return nullptr;
    }
    return &allEventObjectives[static_cast<std::size_t>(dealType)];
}

namespace {

// Treats a missing set and an empty list alike, so callers need one null check and may then rely
// on at least one entry. For a deal type out of range two errors appear: one from
// GetEventObjectives and this one.
const KVTHolidayEventsData::Objectives* NonEmpty(const KVTHolidayEventsData::Objectives* list,
                                                 const char* error) {
    if (list && !list->empty()) return list;
    KVTLogger::LogError(error);
    return nullptr;
}

}  // namespace

const KVTHolidayEventsData::Objectives* KVTHolidayEventsData::GetTutorialDealObjectives(
    std::int32_t dealType) const {
    const auto* set = GetEventObjectives(dealType);
    return NonEmpty(set ? &set->tutorialDealObjectives : nullptr,
                    "GetTutorialDealObjectives() failed because tutorialDealObjectives is an "
                    "empty list.");
}

const KVTHolidayEventsData::Objectives* KVTHolidayEventsData::GetAllDealObjectives(
    std::int32_t dealType) const {
    const auto* set = GetEventObjectives(dealType);
    return NonEmpty(set ? &set->allDealObjectives : nullptr,
                    "GetAllDealObjectives() failed because allDealObjectives is an empty list.");
}

const KVTHolidayEventsData::Objectives* KVTHolidayEventsData::GetEasyDealObjectives(
    std::int32_t dealType) const {
    const auto* set = GetEventObjectives(dealType);
    return NonEmpty(set ? &set->easyDealObjectives : nullptr,
                    "GetEasyDealObjectives() failed because easyDealObjectives is an empty list.");
}

KVTHolidayEventsData::Objectives KVTHolidayEventsData::GetChallengeDealObjectives(
    std::int32_t dealType) const {
    const auto* set = GetEventObjectives(dealType);
    // An empty challenge list is a normal answer here and is not logged. Since the result is a
    // copy, the caller may change it without touching the authored data.
    return set ? set->challengeDealObjectives : Objectives{};
}

std::int32_t KVTHolidayEventsData::GetMaxObjectivesPerWeek(std::int32_t dealType) const {
    const auto* set = GetEventObjectives(dealType);
    // A maximum of 0 counts as not set and takes the error path, so a set cannot use 0 to mean "no
    // objectives".
    if (set && set->maxObjectivesPerWeek != 0) return set->maxObjectivesPerWeek;
    KVTLogger::LogErrorFormat(
        "GetMaxObjectivesPerWeek() failed because KVTHolidayEventsObjectives could not be found "
        "for deal type: {0}.",
        dealType);
    return 0;
}

const KVTHolidayEventsData::Goal* KVTHolidayEventsData::GetObjectiveGoalFromGoalID(
    std::int32_t goalId) const {
    // Negative ids are turned away before the search, so an entry that itself carries a negative
    // id cannot be found. The library keeps ownership of the returned goal.
    if (goalId < 0) return nullptr;
    for (const auto& g : objectiveGoalsLibrary)
        if (g && g->goalID == goalId) return g.get();
    return nullptr;
}

bool KVTHolidayEventsData::IsGoalWithoutAutoComplete(std::int32_t goalId) const {
    for (const auto& g : objectiveGoalsWithoutAutoComplete)
        if (g && g->goalID == goalId) return true;
    return false;
}

void KVTHolidayEventsData::LoadDealMetadata() {
    // Clearing first makes a second call rebuild the maps instead of adding another round of them
    // behind the old ones.
    dealMetadata.clear();
    for (const auto& text : dealMetadataFilePaths) {
        if (!text) continue;
        std::map<std::int32_t, std::string> map;
        std::string_view rest(*text);
        // Each pass cuts one line off the front. For "3<TAB>Hello" ending in CR LF, the line loses
        // its CR, the tab is at index 1, the deal is 3 and the value is "Hello".
        while (!rest.empty()) {
            const std::size_t eol = rest.find('\n');
            std::string_view line = rest.substr(0, eol);
            // The last line may lack a line break. It is then taken whole, and the emptied
            // remainder ends the loop.
            rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            const std::size_t tab = line.find('\t');
            const std::string_view first = line.substr(0, tab);
            std::int32_t deal = 0;
            const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), deal);
            // The whole first field must be a number that fits 32 bits. Blank lines, heading lines
            // and fields such as "3a" are passed over without a message.
            if (ec != std::errc() || end != first.data() + first.size()) continue;
            // A numbered line without its text, or a deal given twice, is a
            // data error: logged and skipped (the first text stays).
            if (tab == std::string_view::npos) {
                KVTLogger::LogErrorFormat("Deal metadata line for deal {0} has no text; skipped.",
                                          deal);
                continue;
            }
            std::string_view value = line.substr(tab + 1);
            // Text after a second tab is cut off. A line with nothing after its first tab stores
            // an empty string, and HasMetadata still answers true for that deal.
            value = value.substr(0, value.find('\t'));
            if (!map.emplace(deal, std::string(value)).second)
                KVTLogger::LogErrorFormat(
                    "Deal metadata lists deal {0} twice; the first text is kept.", deal);
        }
        // The map is added even when no line was usable, so a present but empty text still takes
        // up its index.
        dealMetadata.push_back(std::move(map));
    }
}

bool KVTHolidayEventsData::HasMetadata(std::int32_t dealNumber, std::int32_t objectiveType) const {
    if (objectiveType < 0 || static_cast<std::size_t>(objectiveType) >= dealMetadata.size())
        return false;
    return dealMetadata[static_cast<std::size_t>(objectiveType)].contains(dealNumber);
}

std::string KVTHolidayEventsData::GetMetadata(std::int32_t dealNumber,
                                              std::int32_t objectiveType) const {
    // The check covers both the index and the key, so neither access below can fail. HasMetadata
    // is virtual: an override that answers true for a deal not in dealMetadata would break this.
    if (HasMetadata(dealNumber, objectiveType))
        return dealMetadata[static_cast<std::size_t>(objectiveType)].at(dealNumber);
    KVTLogger::LogErrorFormat("Deal metadata not found for deal number {0} and deal type {1}",
                              dealNumber, objectiveType);
    return {};
}

}  // namespace KVT::Events::Holiday
