/*
 * Keeps the decoration and challenge levels of a running holiday event on top of the travel
 * pattern's state. Both lists begin with the defaults, are replaced when an event starts, and are
 * stored as text. On load, missing text brings the defaults back, which is why the instance keeps
 * its own copy of them. Overlaps between challenge levels and other nodes are filtered when asked
 * for, so the stored list stays as it was given.
 */
#include "events/holiday/KVTHolidayEventInstance.h"

#include <algorithm>
#include <charconv>

#include "events/travel/KVTTravelLevelList.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Holiday {

using Common::KVTLogger;

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Asks the source again on each call, so the answer is the list current at that moment. The check
// matters because calling an unset std::function throws.
std::vector<std::int32_t> NextChallengeLevels(const KVTHolidayInstanceDefaults& d) {
    return d.challengeLevelsForNextEvent ? d.challengeLevelsForNextEvent()
                                         : std::vector<std::int32_t>{};
}

}  // namespace

// The defaults are moved from last, since the members before them still read them. Members
// initialise in declaration order, so holidayDefaults_ must stay declared after both level lists.
KVTHolidayEventInstance::KVTHolidayEventInstance(
    std::shared_ptr<KVTHolidayEventDefinition> definition, KVTHolidayInstanceDefaults defaults)
    : Pattern(defaults.pattern),
      decorationLevels_(defaults.decorationLevels),
      challengeLevels_(NextChallengeLevels(defaults)),
      holidayDefaults_(std::move(defaults)) {
    InitWithDefinition(std::move(definition));
}

KVTHolidayEventInstance::KVTHolidayEventInstance(DefinitionLookup lookup,
                                                 KVTHolidayInstanceDefaults defaults)
    : Pattern(defaults.pattern, std::move(lookup)),
      decorationLevels_(defaults.decorationLevels),
      challengeLevels_(NextChallengeLevels(defaults)),
      holidayDefaults_(std::move(defaults)) {}

void KVTHolidayEventInstance::HandleEventStarted(std::int32_t numNodes,
                                                 const std::vector<std::int32_t>& badges,
                                                 const std::vector<std::int32_t>& decorations,
                                                 const std::vector<std::int32_t>& challenges,
                                                 const KVTSagaMapBlockerDefinition& blocker) {
    Pattern::HandleEventStarted(numNodes, badges, blocker);
    decorationLevels_ = decorations;
    challengeLevels_ = challenges;
}

bool KVTHolidayEventInstance::IsChallengeLevel(std::int32_t level) const {
    if (!Contains(challengeLevels_, level)) return false;
    // Badge and decoration nodes win over a challenge. With a badge on 13 and challenges 7 and 13,
    // level 7 passes while 13 is logged and refused.
    if (Contains(badgeLevels(), level)) {
        KVTLogger::LogErrorFormat("Challenge level at Level {0} is set ot overlap a Badge node",
                                  level);
        return false;
    }
    if (Contains(decorationLevels_, level)) {
        KVTLogger::LogErrorFormat(
            "Challenge level at Level {0} is set to overlap a Decoration node", level);
        return false;
    }
    return true;
}

std::vector<std::int32_t> KVTHolidayEventInstance::GetChallengeLevels() const {
    std::vector<std::int32_t> valid;
    for (std::int32_t level : challengeLevels_)
        if (IsChallengeLevel(level)) valid.push_back(level);
    return valid;
}

std::string KVTHolidayEventInstance::FormatStringFromListOfLevels(
    const std::vector<std::int32_t>& levels) {
    return levels.empty() ? EMPTY_LEVELS : Travel::FormatStringFromListOfLevels(levels, ',');
}

// Cuts the text at each divider and takes a piece only if all of it is a number. "3,x,25" gives 3
// and 25 and logs "x".
std::vector<std::int32_t> KVTHolidayEventInstance::FormatListOfLevelsFromString(
    std::string_view text, char divider) {
    std::vector<std::int32_t> levels;
    if (text == EMPTY_LEVELS) return levels;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(divider, from);
        const std::string_view piece =
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Both tests are needed: the error code catches non-numbers and overflow, the end position
        // catches leftovers as in "12a". Spaces are not skipped, so " 5" is refused too.
        if (ec == std::errc() && end == piece.data() + piece.size())
            levels.push_back(value);
        else
            KVTLogger::LogError("Failed to parse level number " + std::string(piece));
        if (at == std::string_view::npos) break;
        // After a trailing divider this equals the text's length, which substr allows; the last
        // piece is then empty and gets logged.
        from = at + 1;
    }
    return levels;
}

void KVTHolidayEventInstance::SaveKindData(Common::KVTIStorageWriter& writer) {
    writer.SetString(DECORATION_LEVELS_KEY,
                     Travel::FormatStringFromListOfLevels(decorationLevels_));
    // The "empty" marker lets a list cleared by DisableChallengeLevels stay cleared after loading.
    writer.SetString(CHALLENGE_LEVELS_KEY, FormatStringFromListOfLevels(challengeLevels_));
}

void KVTHolidayEventInstance::LoadKindData(Common::KVTIStorageReader& reader) {
    const std::string decorations =
        reader.GetString(DECORATION_LEVELS_KEY, std::string()).value_or(std::string());
    // An absent key and empty text are treated alike: both restore the default list.
    decorationLevels_ = decorations.empty() ? holidayDefaults_.decorationLevels
                                            : FormatListOfLevelsFromString(decorations);
    const std::string challenges =
        reader.GetString(CHALLENGE_LEVELS_KEY, std::string()).value_or(std::string());
    challengeLevels_ = challenges.empty() ? NextChallengeLevels(holidayDefaults_)
                                          : FormatListOfLevelsFromString(challenges);
}

}  // namespace KVT::Events::Holiday
