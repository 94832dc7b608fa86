#pragma once
// The special opponents of every month and the feature's settings: the
// lowest tier that meets them, free matches per game day, the hour the game
// day rolls over, the minutes between two requests for the server time and
// the tooltip labels. It owns the feature's calendar: the monthly cycle that
// starts on the 15th, the opponent of the current cycle (past opponents of
// the month take turns year after year when none is authored for the year)
// and the opponents of other players' recent cycles.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "foundations/time/DateTime.h"

namespace TBX::Leagues {

class TBXSpecialOpponentSystemConfiguration {
public:
    using DefinitionPtr = std::shared_ptr<TBXSpecialOpponentDefinition>;
    // Per calendar month (position month - 1), the next candidate of the
    // yearly rotation.
    using RepeatIndexes = std::array<std::int32_t, 12>;

    static constexpr int FIFTEENTH_DAY_OF_THE_MONTH = 15;
    static constexpr int TWENTY_SECOND_DAY_OF_THE_MONTH = 22;
    static constexpr std::int32_t MINIMUM_SPECIAL_OPPONENT_UNIQUE_ID = 100000;
    static constexpr std::int32_t MAXIMUM_SPECIAL_OPPONENT_UNIQUE_ID = 200000;
    static constexpr std::int32_t SPECIAL_OPPONENT_REPLACEMENT_CANDIDATE_INDEX_RANGE_AMOUNT = 2;

    // The opponent of the current cycle and what choosing it does to the
    // rotation: the month's index to store, when a past opponent repeats.
    struct CycleChoice {
        DefinitionPtr definition;
        int month = 0;
        std::optional<std::int32_t> nextRepeatIndex;
    };

    // --- The feature's clock ---------------------------------------------------------------
    // The trusted server time (plus the real time since it arrived), in
    // local time; the local app clock while none has arrived.
    static KVT::System::DateTime CurrentTime();
    static bool HasRequiredServerTimeAccess();
    // The cycle month (1-12) and year for a comparison day: before that day
    // of the month, the previous month.
    static int GetMonthOfConfiguredAppearanceWithCurrentTime(int argDayToCompare);
    static int GetYearOfConfiguredAppearanceWithCurrentTime(int argDayToCompare);

    // --- Lookups ------------------------------------------------------------------------
    void LoadSpecialOpponentDefinitions() const;
    const std::vector<DefinitionPtr>& GetSpecialOpponentDefinitions() const;
    DefinitionPtr GetConfigCorrespondingToUniqueID(std::int32_t uniqueID) const;
    bool IsUniqueIdASpecialOpponent(std::int32_t uniqueId) const {
        return GetConfigCorrespondingToUniqueID(uniqueId) != nullptr;
    }
    // Looks up the cycle's opponent without touching the rotation.
    CycleChoice ChooseSpecialOpponentForCurrentTime(const RepeatIndexes& indexes) const;
    // The cycle's opponent; with `shouldUpdateRepeatingOpponentIndex` a
    // repeating opponent's month index advances.
    DefinitionPtr FindSpecialOpponentConfigurationForCurrentTime(
        bool shouldUpdateRepeatingOpponentIndex, RepeatIndexes& indexes) const;
    DefinitionPtr GetRecentSpecialOpponentWhichOtherLiveUsersMayHaveAchievedRewards() const;
    std::vector<DefinitionPtr> GetNonRepeatingPastSpecialOpponentDefinitionsFromMonth(
        KVT::System::DateTime month) const;
    std::string GetTooltipTextForReward(const TBXSpecialOpponentRewardDefinition* argRewardConfig,
                                        std::int32_t currentWins) const;
    // The hours from the end of a free match to the next: the special
    // opponent manager's cooldown, reached through the leagues manager; 0
    // without either.
    std::int32_t numberHoursToWaitUntilNextSpecialOpponentMatch() const;

    // --- Authored settings ----------------------------------------------------------------
    std::int32_t minimumLeaguesTierRequirement = 2;
    std::int32_t maxNumberOfFreeGamesPerDay = 2;
    std::int32_t firstGameOfTheDayResetHour = 0;
    std::int32_t minutesBetweenServerTimeChecks = 5;
    std::vector<DefinitionPtr> specialOpponentConfigurations;
    std::string avatarRewardTooltipText;
    std::string emoteRewardTooltipText;
    std::string hatRewardTooltipText;
    std::string doubleXpRewardTooltipText;

private:
    // Built on first use from the authored list.
    mutable std::optional<std::vector<DefinitionPtr>> eligibleSpecialOpponentConfigs;
    mutable std::optional<std::map<std::int32_t, DefinitionPtr>> specialOpponentDefinitionsById;
};

}  // namespace TBX::Leagues
