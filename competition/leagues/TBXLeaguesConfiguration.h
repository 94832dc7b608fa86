#pragma once
// The authored leagues ladder: the rivals, the base tiers (grouped into gem
// categories, lowest first) and the champions tiers after them, the bot
// pools above the top and the alternate bot tracks, the season badge art,
// the seats of a leagues game, the placement points and their named
// alternatives, the ranking direction and the texts of the hub and of the
// leagues invitation. Every lookup is computed afresh on each call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesBotParameterCollection.h"
#include "competition/leagues/TBXLeaguesPointsDefinition.h"
#include "competition/leagues/TBXLeaguesTierDefinition.h"

namespace TBX::Leagues {

class TBXLeaguesConfiguration {
public:
    using TierList = std::vector<std::shared_ptr<TBXLeaguesTierDefinition>>;
    using DefinitionList = std::vector<std::shared_ptr<TBXLeaguesParticipantDefinition>>;

    const TierList& baseTierDefinitions() const { return _baseTierDefinitions; }
    const TierList& championsTierDefinitions() const { return _championsTierDefinitions; }
    // The base tiers, then the champions tiers while leagues run with the
    // champions capability on.
    TierList tierDefinitions() const;

    std::int32_t NUM_PLAYERS_PER_LEAGUE_GAME() const {
        return _overridenNumPlayersPerLeagueGame != -1 ? _overridenNumPlayersPerLeagueGame
                                                       : _numPlayersPerLeagueGame;
    }
    void SetNumPlayersInLeaguesGame(std::int32_t numPlayers) {
        _overridenNumPlayersPerLeagueGame = numPlayers;
    }
    // A negative entry in the main table or in an alternate's main table
    // (per-tier tables are not looked at).
    bool DoesGameSupportNegativePoints() const;
    std::shared_ptr<TBXLeaguesTierDefinition> GetFirstChampionsTier() const;
    std::int32_t GetBaseChampionsTierPoints() const;
    std::int32_t GetStartOfChampionsTiers() const {
        return static_cast<std::int32_t>(_baseTierDefinitions.size());
    }
    // The configured rivals, then every tier's special bots.
    DefinitionList GetAllParticipantDefinitions() const;
    // Copies name, asset bundle and file id into the stored definitions of
    // the same unique ids; unknown ids are skipped.
    void SetAllParticipantDefinitions(const DefinitionList& definitions);

    std::vector<std::int32_t> GetGemTierStartingIndexes() const;
    std::int32_t FindGemCategoryIndexOfGivenTier(std::int32_t givenLeaguesTier) const;
    std::int32_t FindStartingTierOfGemTierOfGivenTier(std::int32_t givenLeaguesTier) const;
    std::int32_t FindMilestoneTierFromLeaguesTier(std::int32_t givenLeaguesTier) const;
    bool IsGemTierTheFinal(std::int32_t gemTier) const;
    bool IsLeaguesTierInTheFinalGemTier(std::int32_t leaguesTier) const;
    bool IsLeaguesTierInTheHighestAchievableTier(std::int32_t leaguesTier) const;
    const TBXBotParametersPool& GetBeyondHighestLeagueTierBotParameters(
        std::int32_t difficultyTier) const;
    // `num` parameter sets from a shuffled copy of the pool, wrapping over
    // it; num empty entries (logged) for an empty pool.
    static TBXBotParametersDraw ChooseNumRandomBotParameters(const TBXBotParametersPool& bots,
                                                             int num);

    DefinitionList participantDefinitions;
    TierList _baseTierDefinitions;
    TierList _championsTierDefinitions;
    std::vector<TBXLeaguesBotParameterCollection> beyondHighestTierBotParameters;
    std::vector<TBXLeaguesBotParameterOverride> alternateLeaguesTierBotParameters;
    std::vector<std::string> seasonBadgeSprites;
    std::vector<std::string> seasonBadgeMaterials;
    std::string seasonBadgeGrandmasterMaterial;
    std::int32_t _numPlayersPerLeagueGame = 4;
    std::int32_t _overridenNumPlayersPerLeagueGame = -1;
    std::vector<std::int32_t> pointsForGamePlacement;
    std::vector<TBXLeaguesPointsDefinition> alternatePointDefinitions;
    bool doesLowestScoreWin = false;
    std::string ftueImageDefault, ftueImageLS;
    std::string nextGameWaitingStatusText, nextGameReadyStatusText, nextGameResumeStatusText,
        nextGameResumeButtonText;
    std::string hubNextTierFinalTierText, hubNextTierRequiredPointsText;
    std::string tryLeaguesTitle, tryLeaguesMessage, tryLeaguesNoButton, tryLeaguesYesButton,
        tryLeaguesFollowUpTitle, tryLeaguesFollowUpMessage, tryLeaguesFollowUpButton;
};

}  // namespace TBX::Leagues
