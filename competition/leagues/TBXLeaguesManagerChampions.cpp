// The leagues manager's champions and ruleset hooks: both sub-managers come
// from virtual factories that make none in the base, and every hook below
// answers "absent" without them.
#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"

namespace TBX::Leagues {

std::unique_ptr<TBXLeaguesChampionsManager> TBXLeaguesManager::MakeChampions(
    const TBXLeaguesChampionsBotPointsDistributionConfig& /*config*/) {
    return nullptr;
}

std::unique_ptr<TBXILeaguesRulesetManager> TBXLeaguesManager::MakeRulesetManager(
    std::shared_ptr<Ruleset::TBXLeaguesRulesetConfiguration> /*configuration*/) {
    return nullptr;
}

// Needs both a manager and its consent. IsInChampionsTier asks only the manager about the tier, so
// the two answers can differ.
bool TBXLeaguesManager::isChampionsCapabilityEnabled() const {
    return championsManager != nullptr && championsManager->isChampionsCapabilityEnabled();
}

bool TBXLeaguesManager::isRulesetCapabilityEnabled() const {
    return rulesetManager_ != nullptr && rulesetManager_->isRulesetCapabilityEnabled();
}

// The manager keeps ownership; callers get a plain pointer, null when no ruleset manager was made.
TBXILeaguesRulesetQueries* TBXLeaguesManager::rulesetManager() const {
    return rulesetManager_.get();
}

bool TBXLeaguesManager::IsInChampionsTier() const {
    return championsManager != nullptr && championsManager->IsInChampionTier();
}

// IsInChampionsTier comes first because its true answer proves championsManager is not null, which
// the second half relies on.
bool TBXLeaguesManager::IsInChampionsTierWithPromotionZone() const {
    return IsInChampionsTier() && championsManager->GetPromotionZoneLogic() != nullptr;
}

bool TBXLeaguesManager::IsInChampionsTierWithThresholdRules() const {
    return IsInChampionsTier() && championsManager->GetThresholdLogic() != nullptr;
}

// Zero covers both a missing manager and a manager without a current champions tier.
std::int32_t TBXLeaguesManager::GetCurrentChampionTierNumPromotingParticipants() const {
    const auto tier = championsManager ? championsManager->GetCurrentChampionTier() : nullptr;
    return tier ? tier->numPromotingParticipants : 0;
}

// The -1 marks the absence of a series and is also returned when a manager exists but its
// capability is off.
std::int32_t TBXLeaguesManager::GetChampionsSeries() const {
    return isChampionsCapabilityEnabled() ? championsManager->GetCurrentChampionSeries() : -1;
}

void TBXLeaguesManager::AdvanceChampionsSeries() {
    if (championsManager) championsManager->AdvanceChampionSeries();
}

// Outside a promotion-zone champions tier this does nothing. Inside one, the ranking is rebuilt
// after the bots' points are updated, as it would otherwise still show the old order.
void TBXLeaguesManager::UpdateChampionsBotPointsIfNeeded() {
    auto* zone = IsInChampionsTier() ? championsManager->GetPromotionZoneLogic() : nullptr;
    if (!zone) return;
    zone->UpdateBotsPoints(false);
    UpdateRanking();
}

// Zero means that there is no special opponent manager to ask.
std::int32_t TBXLeaguesManager::GetActiveSpecialOpponentUniqueId() const {
    return specialOpponentManager_ ? specialOpponentManager_->ActiveSpecialOpponentUniqueId() : 0;
}

}  // namespace TBX::Leagues
