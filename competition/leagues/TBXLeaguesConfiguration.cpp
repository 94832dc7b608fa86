/*
 * Answers questions about the leagues ladder from the authored lists: which tiers exist now, which
 * gem category a tier falls in, which rivals and bot parameters apply. Most lookups build on two
 * helpers, tierDefinitions for the whole ladder and GetGemTierStartingIndexes for the base tiers
 * only. Tier numbers are zero-based positions in the ladder, with champions tiers following the
 * base ones. The lists hold shared pointers, so a copied list still leads to the same tier
 * objects, and the setters rely on that.
 */
#include "competition/leagues/TBXLeaguesConfiguration.h"

#include <algorithm>
#include <map>
#include <utility>

#include "competition/services/TBXILeaguesManager.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/bots/data/TBXBotParametersScriptableObject.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

// --- Tiers -------------------------------------------------------------------------------

TBXBotParametersDraw TBXLeaguesTierDefinition::GetRandomBotParameters(int num) const {
    return TBXLeaguesConfiguration::ChooseNumRandomBotParameters(botsParameters, num);
}

// The base sprite is always the first entry, even when its name is empty; the prize and laurel
// sprites follow only when set.
std::vector<std::string> TBXLeaguesTierDefinition::GetBadgeSprites() const {
    std::vector<std::string> sprites{baseSprite};
    if (!prizeSprite.empty()) sprites.push_back(prizeSprite);
    if (!laurelSprite.empty()) sprites.push_back(laurelSprite);
    return sprites;
}

void TBXLeaguesTierDefinition::SetSpecificSpecialBotDefinition(
    int index, const TBXLeaguesParticipantDefinition& botDefinition) {
    if (index < 0 || static_cast<std::size_t>(index) >= specialBotDefinitions.size()) return;
    auto& stored = specialBotDefinitions[static_cast<std::size_t>(index)];
    // The id must match as well as the position, so a stale index cannot overwrite another bot.
    // The id itself is never changed.
    if (!stored || stored->uniqueId != botDefinition.uniqueId) return;
    stored->SetName(botDefinition.GetName());
    stored->assetBundleName = botDefinition.assetBundleName;
    stored->uniqueFileId = botDefinition.uniqueFileId;
}

// --- The ladder ---------------------------------------------------------------------------

TBXLeaguesConfiguration::TierList TBXLeaguesConfiguration::tierDefinitions() const {
    TierList tiers = _baseTierDefinitions;
    // The enabled check comes first so that instance() is dereferenced only once leagues are
    // reported as enabled.
    if (TBXILeaguesManager::IsLeaguesEnabled() &&
        TBXILeaguesManager::instance()->isChampionsCapabilityEnabled())
        tiers.insert(tiers.end(), _championsTierDefinitions.begin(),
                     _championsTierDefinitions.end());
    return tiers;
}

bool TBXLeaguesConfiguration::DoesGameSupportNegativePoints() const {
    const auto negative = [](const std::vector<std::int32_t>& table) {
        return std::any_of(table.begin(), table.end(), [](std::int32_t p) { return p < 0; });
    };
    // Zero does not count as negative: {3, 1, 0, 0} gives false, {3, 1, -1, -3} gives true.
    if (negative(pointsForGamePlacement)) return true;
    return std::any_of(alternatePointDefinitions.begin(), alternatePointDefinitions.end(),
                       [&](const auto& d) { return negative(d.pointsForGamePlacement); });
}

std::shared_ptr<TBXLeaguesTierDefinition> TBXLeaguesConfiguration::GetFirstChampionsTier() const {
    return _championsTierDefinitions.empty() ? nullptr : _championsTierDefinitions.front();
}

// Reads the authored champions list directly, so the answer does not depend on the champions
// capability; 0 when that list is empty.
std::int32_t TBXLeaguesConfiguration::GetBaseChampionsTierPoints() const {
    const auto first = GetFirstChampionsTier();
    return first ? first->pointsToCompleteTier() : 0;
}

TBXLeaguesConfiguration::DefinitionList TBXLeaguesConfiguration::GetAllParticipantDefinitions()
    const {
    DefinitionList all = participantDefinitions;
    for (const auto& tier : tierDefinitions()) {
        if (!tier) continue;
        const auto& special = tier->GetSpecialBotDefinitions();
        all.insert(all.end(), special.begin(), special.end());
    }
    return all;
}

void TBXLeaguesConfiguration::SetAllParticipantDefinitions(const DefinitionList& definitions) {
    // Unique id -> (list, position): list 0 the configured rivals, list k + 1
    // the special bots of tier k.
    const TierList tiers = tierDefinitions();
    // Later entries replace earlier ones with the same id, so a special bot wins over a configured
    // rival, and a higher tier over a lower one.
    std::map<std::int32_t, std::pair<std::size_t, std::size_t>> where;
    for (std::size_t i = 0; i < participantDefinitions.size(); ++i) {
        if (participantDefinitions[i]) where[participantDefinitions[i]->uniqueId] = {0, i};
    }
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        // A null tier is skipped but keeps its number, so k + 1 still leads back to the right
        // element of `tiers` below.
        if (!tiers[k]) continue;
        const auto& special = tiers[k]->GetSpecialBotDefinitions();
        for (std::size_t i = 0; i < special.size(); ++i) {
            if (special[i]) where[special[i]->uniqueId] = {k + 1, i};
        }
    }
    for (const auto& given : definitions) {
        if (!given) continue;
        const auto found = where.find(given->uniqueId);
        if (found == where.end()) continue;
        const auto [list, position] = found->second;
        if (list == 0) {
            if (position >= participantDefinitions.size()) continue;
            auto& stored = participantDefinitions[position];
            if (!stored || stored->uniqueId != given->uniqueId) continue;
            stored->SetName(given->GetName());
            stored->assetBundleName = given->assetBundleName;
            stored->uniqueFileId = given->uniqueFileId;
        } else {
            // The write goes through the shared pointer and so reaches the configuration's own
            // tier, although `tiers` is a local copy.
            tiers[list - 1]->SetSpecificSpecialBotDefinition(static_cast<int>(position), *given);
        }
    }
}

// --- Gem categories ----------------------------------------------------------------------

std::vector<std::int32_t> TBXLeaguesConfiguration::GetGemTierStartingIndexes() const {
    std::vector<std::int32_t> starts;
    std::string key;
    for (std::size_t i = 0; i < _baseTierDefinitions.size(); ++i) {
        const auto& tier = _baseTierDefinitions[i];
        const std::string& gem = tier ? tier->gemTier : std::string();
        // A start is recorded wherever the gem differs from the previous tier's. Gems A, A, B, B,
        // B give {0, 2}; a gem that returns after another one opens a new category. The key begins
        // empty, so leading tiers without a gem record no start.
        if (gem != key) {
            starts.push_back(static_cast<std::int32_t>(i));
            key = gem;
        }
    }
    return starts;
}

std::int32_t TBXLeaguesConfiguration::FindGemCategoryIndexOfGivenTier(
    std::int32_t givenLeaguesTier) const {
    const auto starts = GetGemTierStartingIndexes();
    // Champions tiers have no gem start of their own, so they are held to the last base tier. With
    // starts {0, 2} and five base tiers, tier 7 becomes 4 and lands in category 1.
    const std::int32_t tier =
        std::min(givenLeaguesTier, static_cast<std::int32_t>(_baseTierDefinitions.size()) - 1);
    // Searching from the back finds the last start not above the tier; a negative tier matches
    // none and yields 0.
    for (std::size_t i = starts.size(); i-- > 0;) {
        if (starts[i] <= tier) return static_cast<std::int32_t>(i);
    }
    return 0;
}

std::int32_t TBXLeaguesConfiguration::FindStartingTierOfGemTierOfGivenTier(
    std::int32_t givenLeaguesTier) const {
    const auto starts = GetGemTierStartingIndexes();
    for (std::size_t i = starts.size(); i-- > 0;) {
        if (starts[i] <= givenLeaguesTier) return starts[i];
    }
    return 0;
}

// Gives the start of the next gem category: with starts {0, 2}, tier 1 gives 2. Tier 3 has no
// later start, so it gets the last one, 2, which lies below it.
std::int32_t TBXLeaguesConfiguration::FindMilestoneTierFromLeaguesTier(
    std::int32_t givenLeaguesTier) const {
    const auto starts = GetGemTierStartingIndexes();
    for (const std::int32_t start : starts) {
        if (start > givenLeaguesTier) return start;
    }
    return starts.empty() ? 0 : starts.back();
}

bool TBXLeaguesConfiguration::IsGemTierTheFinal(std::int32_t gemTier) const {
    // With no categories the bound is -1, so every index from 0 up counts as final.
    return gemTier >= static_cast<std::int32_t>(GetGemTierStartingIndexes().size()) - 1;
}

bool TBXLeaguesConfiguration::IsLeaguesTierInTheFinalGemTier(std::int32_t leaguesTier) const {
    return IsGemTierTheFinal(FindGemCategoryIndexOfGivenTier(leaguesTier));
}

bool TBXLeaguesConfiguration::IsLeaguesTierInTheHighestAchievableTier(
    std::int32_t leaguesTier) const {
    // Measured on the current ladder: with five base and three champions tiers the top is 7 while
    // champions tiers are included, otherwise 4.
    return leaguesTier >= static_cast<std::int32_t>(tierDefinitions().size()) - 1;
}

// --- Bots ---------------------------------------------------------------------------------

const TBXBotParametersPool& TBXLeaguesConfiguration::GetBeyondHighestLeagueTierBotParameters(
    std::int32_t difficultyTier) const {
    // A static pool, because the method returns a reference that must outlive the call.
    static const TBXBotParametersPool none;
    const TierList tiers = tierDefinitions();
    if (beyondHighestTierBotParameters.empty())
        return tiers.empty() || !tiers.back() ? none : tiers.back()->botsParameters;
    const std::int32_t count = static_cast<std::int32_t>(beyondHighestTierBotParameters.size());
    const std::int32_t index =
        std::max(0, std::min(difficultyTier - static_cast<std::int32_t>(tiers.size()), count - 1));
    return beyondHighestTierBotParameters[static_cast<std::size_t>(index)].botsParameters;
}

TBXBotParametersDraw TBXLeaguesConfiguration::ChooseNumRandomBotParameters(
    const TBXBotParametersPool& bots, int num) {
    // The size is fixed up front, so callers get num entries even on failure; a negative num gives
    // none.
    TBXBotParametersDraw chosen(static_cast<std::size_t>(std::max(0, num)));
    TBXBotParametersPool shuffled = bots;
    KVT::Extensions::Shuffle(shuffled);
    if (shuffled.empty()) {
        KVTLogger::LogError("Leagues: No bot parameters to pull from, unable to build game.");
        return chosen;
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // A set repeats only once the whole pool has been dealt: five draws from three sets take
        // shuffled positions 0, 1, 2, 0, 1. A null set, or one without parameters, leaves its
        // entry empty.
        const auto& set = shuffled[i % shuffled.size()];
        // The parameters live as long as their set: share its ownership.
        if (set && set->GetBotParameters())
            chosen[i] =
                std::shared_ptr<const Bots::TBXIBotParameters>(set, set->GetBotParameters());
    }
    return chosen;
}

}  // namespace TBX::Leagues
