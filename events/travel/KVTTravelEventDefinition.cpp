/*
 * Answers how a travel badge is drawn for a given reward status. The badge picture comes from the
 * event definition's assets; the border and both colours come from the node configuration that
 * badgeNodeConfig supplies. Each getter falls back to an empty path or white when something it
 * needs is absent, so callers need no checks of their own.
 */
#include "events/travel/KVTTravelEventDefinition.h"

#include <stdexcept>

#include "events/travel/KVTTravelEventRewardsStatus.h"

namespace KVT::Events::Travel {

std::string KVTTravelEventAssets::GetEventHubBarIcon(int) const {
    throw std::logic_error("Travel events have no icon bar in the events hub (not implemented)");
}

namespace {

const KVTTravelEventRewardsStatus* TravelStatus(const KVTIEventRewardsStatus* status) {
    // Gives null for a null status and for a status of another event kind; the getters treat both
    // alike.
    return dynamic_cast<const KVTTravelEventRewardsStatus*>(status);
}

constexpr Engine::Color WHITE{1, 1, 1, 1};

}  // namespace

std::string KVTTravelEventBadgeRewardDefinition::GetBadgeSprite(
    const KVTIEventDefinition* definition, const KVTIEventRewardsStatus* status) const {
    const auto* d = dynamic_cast<const KVTTravelEventDefinition*>(definition);
    const auto* s = TravelStatus(status);
    if (!d || !s) return {};
    // With a grey picture set, SecondBadge gives the grey one and ThirdBadge the coloured one.
    return d->travelEventAssets().GetBadgeSpriteForStatus(s->badgeStatus);
}

std::string KVTTravelEventBadgeRewardDefinition::GetBadgeBorderSprite(
    const KVTIEventDefinition*, const KVTIEventRewardsStatus* status) const {
    const auto* s = TravelStatus(status);
    // Two things may be absent: the function itself, and the configuration it returns.
    const auto* config = badgeNodeConfig ? badgeNodeConfig() : nullptr;
    if (!s || !config) return {};
    return config->GetBadgeBorderSpriteForStatus(s->badgeStatus);
}

Engine::Color KVTTravelEventBadgeRewardDefinition::GetBadgeColor(
    const KVTIEventDefinition*, const KVTIEventRewardsStatus* status) const {
    const auto* s = TravelStatus(status);
    const auto* config = badgeNodeConfig ? badgeNodeConfig() : nullptr;
    if (!s || !config) return WHITE;
    return config->GetBadgeColorForStatus(s->badgeStatus, false);
}

Engine::Color KVTTravelEventBadgeRewardDefinition::GetBadgeBorderColor(
    const KVTIEventDefinition*, const KVTIEventRewardsStatus* status) const {
    const auto* s = TravelStatus(status);
    const auto* config = badgeNodeConfig ? badgeNodeConfig() : nullptr;
    if (!s || !config) return WHITE;
    return config->GetBorderColorForStatus(s->badgeStatus);
}

}  // namespace KVT::Events::Travel
