/*
 * Answers lookups on an event's data asset, turning empty resource paths into nullopt, and
 * compares the user's leagues tier with the event's requirement.
 */
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"

#include "competition/services/TBXILeaguesManager.h"

namespace TBX::DynamicEvent {

std::optional<std::string> TBXDynamicEventDefinitionBase::PrefabLocationPair::GetPrefab() const {
    if (prefabAsset.empty()) return std::nullopt;
    return prefabAsset;
}

std::optional<std::string> TBXDynamicEventDefinitionBase::GetResultsBannerIfSupported() const {
    if (resultsBannerControllerAsset.empty()) return std::nullopt;
    return resultsBannerControllerAsset;
}

bool TBXDynamicEventDefinitionBase::IsEventLockedForAppUser() const {
    using Leagues::TBXILeaguesManager;
    // Asked first, so the manager instance is not touched while leagues are off.
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return false;
    return TBXILeaguesManager::instance()->GetHumanPlayerCurrentLeagueTier() <
           minimumLeaguesTierRequirement;
}

std::optional<std::string> TBXDynamicEventDefinitionBase::GetPrefabForLocationStringIfAny(
    const std::string& locationKey) const {
    // The first pair with the key decides: if its path is empty the result is nullopt, and later
    // pairs with that key are not tried.
    for (const auto& pair : prefabLocationPairs)
        if (pair.locationKey == locationKey) return pair.GetPrefab();
    return std::nullopt;
}

}  // namespace TBX::DynamicEvent
