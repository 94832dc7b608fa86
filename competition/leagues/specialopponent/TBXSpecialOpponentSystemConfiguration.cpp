/*
 * Works out which special opponent belongs to the present moment and answers lookups over the
 * authored list. The clock methods turn the current time into a cycle month and year, and the
 * choosing methods match those against each definition's monthToAppear and yearToAppear. Lookups
 * share two caches that LoadSpecialOpponentDefinitions fills on first use, so the authored list
 * has to be complete before the first lookup. The rotation indexes belong to the caller:
 * ChooseSpecialOpponentForCurrentTime only reads them, and
 * FindSpecialOpponentConfigurationForCurrentTime writes one back when asked to.
 */
#include "competition/leagues/specialopponent/TBXSpecialOpponentSystemConfiguration.h"

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTServerTimeManager;
using KVT::System::DateTime;

// --- The clock and the cycle ------------------------------------------------------------------

DateTime TBXSpecialOpponentSystemConfiguration::CurrentTime() {
    if (const auto* server = KVTServerTimeManager::instance()) return server->currentTime();
    return KVT::Common::KVTDateTime::Now();
}

bool TBXSpecialOpponentSystemConfiguration::HasRequiredServerTimeAccess() {
    const auto* server = KVTServerTimeManager::instance();
    // Stricter than CurrentTime, which uses the server manager's time as soon as that manager
    // exists, whether or not this check passes.
    return server != nullptr && server->IsServerTimeAvailableAndTrusted();
}

int TBXSpecialOpponentSystemConfiguration::GetMonthOfConfiguredAppearanceWithCurrentTime(
    int argDayToCompare) {
    const DateTime now = CurrentTime();
    // The comparison day itself already belongs to the new cycle. With 15, 15 March gives 3, 14
    // March gives 2 and 10 January wraps to 12.
    if (now.Day() >= argDayToCompare) return now.Month();
    return now.Month() == 1 ? 12 : now.Month() - 1;
}

int TBXSpecialOpponentSystemConfiguration::GetYearOfConfiguredAppearanceWithCurrentTime(
    int argDayToCompare) {
    const DateTime now = CurrentTime();
    // Only January days before the comparison day fall in the previous year: with 15, 10 January
    // 2026 gives 2025, matching the 12 from the month method. Both methods need the same
    // comparison day for the pair to describe one cycle.
    return now.Month() == 1 && now.Day() < argDayToCompare ? now.Year() - 1 : now.Year();
}

std::int32_t TBXSpecialOpponentSystemConfiguration::numberHoursToWaitUntilNextSpecialOpponentMatch()
    const {
    const auto* leagues = TBXILeaguesManager::instance();
    const auto* special = leagues ? leagues->specialOpponentManager() : nullptr;
    return special ? special->numberOfHoursBetweenMatchCooldown() : 0;
}

// --- Lookups ------------------------------------------------------------------------------------

void TBXSpecialOpponentSystemConfiguration::LoadSpecialOpponentDefinitions() const {
    // Definitions that are null or lack a participantDefinition are dropped here, so users of this
    // list can read both without checking. Once built, the cache doesn't follow later changes to
    // specialOpponentConfigurations.
    if (!eligibleSpecialOpponentConfigs) {
        std::vector<DefinitionPtr> eligible;
        eligible.reserve(specialOpponentConfigurations.size());
        for (const auto& definition : specialOpponentConfigurations)
            if (definition && definition->participantDefinition) eligible.push_back(definition);
        eligibleSpecialOpponentConfigs = std::move(eligible);
    }
    if (!specialOpponentDefinitionsById) {
        std::map<std::int32_t, DefinitionPtr> byId;
        // When two definitions share a uniqueId the later one wins the lookup, though both stay in
        // the eligible list.
        for (const auto& definition : *eligibleSpecialOpponentConfigs)
            byId[definition->participantDefinition->uniqueId] = definition;
        specialOpponentDefinitionsById = std::move(byId);
    }
}

const std::vector<TBXSpecialOpponentSystemConfiguration::DefinitionPtr>&
TBXSpecialOpponentSystemConfiguration::GetSpecialOpponentDefinitions() const {
    LoadSpecialOpponentDefinitions();
    // The load above has just filled the optional, so it can be dereferenced unchecked. The
    // reference points into the cache, not to a copy.
    return *eligibleSpecialOpponentConfigs;
}

TBXSpecialOpponentSystemConfiguration::DefinitionPtr
TBXSpecialOpponentSystemConfiguration::GetConfigCorrespondingToUniqueID(
    std::int32_t uniqueID) const {
    LoadSpecialOpponentDefinitions();
    const auto it = specialOpponentDefinitionsById->find(uniqueID);
    return it == specialOpponentDefinitionsById->end() ? nullptr : it->second;
}

TBXSpecialOpponentSystemConfiguration::CycleChoice
TBXSpecialOpponentSystemConfiguration::ChooseSpecialOpponentForCurrentTime(
    const RepeatIndexes& indexes) const {
    CycleChoice choice;
    const int month = GetMonthOfConfiguredAppearanceWithCurrentTime(FIFTEENTH_DAY_OF_THE_MONTH);
    const int year = GetYearOfConfiguredAppearanceWithCurrentTime(FIFTEENTH_DAY_OF_THE_MONTH);
    choice.month = month;
    std::vector<DefinitionPtr> candidates;
    for (const auto& definition : GetSpecialOpponentDefinitions()) {
        if (static_cast<int>(definition->monthToAppear) != month) continue;
        // A visible definition authored for this exact year ends the search at once, even after
        // past ones were collected. nextRepeatIndex stays empty, so the rotation doesn't move.
        if (definition->yearToAppear == year && !definition->isHidden) {
            choice.definition = definition;
            return choice;
        }
        // Future years and hidden opponents never repeat; what remains are visible ones from
        // earlier years, kept in authored order because the stored index counts positions in that
        // order.
        if (definition->yearToAppear >= year || definition->isHidden) continue;
        candidates.push_back(definition);
    }
    if (candidates.empty()) {
        KVT::Common::KVTLogger::LogError(
            "No repeating Special Opponent definitions found for month: " + std::to_string(month));
        const auto& eligible = GetSpecialOpponentDefinitions();
        // Falls back to the first eligible definition whatever its month, year or hidden flag.
        // With no eligible definition at all, the choice carries a null one, which callers have to
        // expect.
        if (!eligible.empty()) choice.definition = eligible.front();
        return choice;
    }
    std::int32_t i = month >= 1 && month <= 12 ? indexes[static_cast<std::size_t>(month - 1)] : 0;
    // A stored index past the candidates (or one a merge made negative) wraps.
    if (i < 0 || static_cast<std::size_t>(i) >= candidates.size()) i = 0;
    choice.definition = candidates[static_cast<std::size_t>(i)];
    // Stored without wrapping, as the range test above does that on the next read. With candidates
    // from 2024 and 2025 and index 1, the 2025 one is chosen and 2 is stored; the next choice
    // finds 2 past the end and starts again at 0.
    choice.nextRepeatIndex = i + 1;
    return choice;
}

TBXSpecialOpponentSystemConfiguration::DefinitionPtr
TBXSpecialOpponentSystemConfiguration::FindSpecialOpponentConfigurationForCurrentTime(
    bool shouldUpdateRepeatingOpponentIndex, RepeatIndexes& indexes) const {
    const CycleChoice choice = ChooseSpecialOpponentForCurrentTime(indexes);
    // nextRepeatIndex is set only when a past opponent repeats, so an exact match or the fallback
    // leaves the indexes alone. Each update moves the rotation on by one, so asking for it twice
    // in a cycle skips a candidate.
    if (shouldUpdateRepeatingOpponentIndex && choice.nextRepeatIndex)
        indexes[static_cast<std::size_t>(choice.month - 1)] = *choice.nextRepeatIndex;
    return choice.definition;
}

TBXSpecialOpponentSystemConfiguration::DefinitionPtr TBXSpecialOpponentSystemConfiguration::
    GetRecentSpecialOpponentWhichOtherLiveUsersMayHaveAchievedRewards() const {
    // Compares with the 22nd instead of the 15th, so from the 15th to the 21st this still answers
    // with the previous month while the current cycle has already moved on.
    const int month = GetMonthOfConfiguredAppearanceWithCurrentTime(TWENTY_SECOND_DAY_OF_THE_MONTH);
    // The year isn't compared: with several visible opponents for the month, the first in authored
    // order is returned.
    for (const auto& definition : GetSpecialOpponentDefinitions())
        if (!definition->isHidden && static_cast<int>(definition->monthToAppear) == month)
            return definition;
    return nullptr;
}

std::vector<TBXSpecialOpponentSystemConfiguration::DefinitionPtr>
TBXSpecialOpponentSystemConfiguration::GetNonRepeatingPastSpecialOpponentDefinitionsFromMonth(
    DateTime month) const {
    std::vector<DefinitionPtr> past;
    for (const auto& definition : GetSpecialOpponentDefinitions()) {
        const int appear = static_cast<int>(definition->monthToAppear);
        // The month + 1 test does not wrap: a December opponent stays in January.
        if (appear + 1 == month.Month() || appear == month.Month()) continue;
        // Drops opponents whose month is still to come this year. For June 2026, a September 2026
        // opponent is left out while a September 2025 one is kept.
        if (month.Month() < appear && definition->yearToAppear >= month.Year()) continue;
        if (definition->isHidden) continue;
        past.push_back(definition);
    }
    return past;
}

std::string TBXSpecialOpponentSystemConfiguration::GetTooltipTextForReward(
    const TBXSpecialOpponentRewardDefinition* argRewardConfig, std::int32_t /*currentWins*/) const {
    if (argRewardConfig == nullptr) return {};
    std::string label;
    if (argRewardConfig->rewardType == SpecialOpponentRewardType::XPBoost)
        label = doubleXpRewardTooltipText;
    else if (argRewardConfig->IsEmote())
        label = emoteRewardTooltipText;
    else if (argRewardConfig->IsOfflineAvatar())
        label = avatarRewardTooltipText;
    else if (argRewardConfig->IsHat())
        label = hatRewardTooltipText;
    // An option of no known kind leaves the label empty, and the text is still built around it
    // with the required wins.
    return LeaguesTextFormat("TBX_SPECIAL_OPPONENT_X_OF_Y", LeaguesText(label),
                             argRewardConfig->numberRequiredWins);
}

}  // namespace TBX::Leagues
