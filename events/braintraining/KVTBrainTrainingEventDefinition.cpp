/*
 * Answers the lookups that the authored brain-training records cannot give from a plain field: an
 * icon by index, a badge by tier, the points a tier asks for. The tier lookups walk their lists
 * front to back and take the first match, so the lists need no sorting. The badge reward receives
 * its arguments through the framework's interfaces, narrows both to the brain-training types, and
 * then goes through the same tier lookup as any other badge.
 */
#include "events/braintraining/KVTBrainTrainingEventDefinition.h"

#include <algorithm>

#include "events/braintraining/KVTBrainTrainingEventRewardsStatus.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::BrainTraining {

using Common::KVTLogger;

std::string KVTBrainTrainingEventAssets::GetEventHubBarIcon(int index) const {
    if (eventHubIconBarIconsList.empty()) return {};
    // The empty check has to come first, because with no entries last would be -1 and the clamp's
    // bounds would be reversed. With three icons last is 2, so index -1 gives the first icon and
    // index 7 the third.
    const int last = static_cast<int>(eventHubIconBarIconsList.size()) - 1;
    return eventHubIconBarIconsList[static_cast<std::size_t>(std::clamp(index, 0, last))]
        .eventHubIconBarIcon();
}

const KVTBrainTrainingEventAssets::BrainTrainingEventsBadgeTierConfig*
KVTBrainTrainingEventAssets::GetBadgeConfigForBadgeTier(KVTBrainTrainingEventBadgeTier tier) const {
    for (const auto& c : brainTrainingEventsBadgeConfigs)
        if (c.badgeTier == tier) return &c;
    // NONE has no configuration to find, so it returns null without the assignment error.
    if (tier != KVTBrainTrainingEventBadgeTier::NONE)
        KVTLogger::LogErrorFormat(
            "Badge Config could not be found for badge tier: {0}. Did you forget to assign it in "
            "the inspector?",
            TierName(tier));
    return nullptr;
}

std::string KVTBrainTrainingEventAssets::GetBadgeSpriteForTier(
    KVTBrainTrainingEventBadgeTier tier) const {
    if (const auto* c = GetBadgeConfigForBadgeTier(tier)) return c->badgeSprite();
    KVTLogger::LogError(
        "Error: Returning blank sprite as badge config is null. This should not happen.");
    return blankBadgeResource;
}

std::string KVTBrainTrainingEventBadgeRewardDefinition::GetBadgeSprite(
    const KVTIEventDefinition* definition, const KVTIEventRewardsStatus* status) const {
    const auto* d = dynamic_cast<const KVTBrainTrainingEventDefinition*>(definition);
    const auto* s = dynamic_cast<const KVTBrainTrainingEventRewardsStatus*>(status);
    // A definition or status of another event kind, or a null pointer, fails its cast and yields
    // an empty path.
    if (d == nullptr || s == nullptr) return {};
    return d->brainTrainingEventAssets().GetBadgeSpriteForTier(s->highestCompletedBadgeTier);
}

std::string KVTBrainTrainingEventDefinition::BrainTrainingEventGameType::GetPointsToDisplay(
    std::int32_t progress, std::int32_t required) {
    return std::to_string(progress) + "/" + std::to_string(required);
}

const KVTBrainTrainingEventTierPointsConfig*
KVTBrainTrainingEventDefinition::GetEventPointsConfigForTier(
    KVTBrainTrainingEventBadgeTier tier) const {
    for (const auto& c : brainTrainingTiers)
        if (c.badgeTierLevel() == tier) return &c;
    KVTLogger::LogErrorFormat("Unable to find KVTBrainTrainingEventTierPointsConfig for tier: {0}",
                              TierName(tier));
    // Callers must be ready for null: the instance turns it into a requirement of 0.
    return nullptr;
}

}  // namespace KVT::Events::BrainTraining
