/*
 * Supplies customer support with the event's availability, a one-line progress text and the number
 * of rewards earned. BrainTrainingSupportSource returns these as callbacks that look the manager
 * up on each call, so the answers follow the current state. The progress callback hands the active
 * event to SupportDetailedProgress, which formats it.
 */
#include "events/braintraining/KVTBrainTrainingSupportSource.h"

#include "events/braintraining/KVTBrainTrainingEventInstance.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "foundations/extensions/StringExtensions.h"

namespace KVT::Events::BrainTraining {

std::optional<std::string> SupportDetailedProgress(const KVTBrainTrainingEventInstance* event) {
    if (!event) return std::nullopt;
    const auto* tier = event->GetCurrentTierPointsConfig();
    // Without a tier configuration the required points read 0, so 3 card points show as "Card:
    // 3/0".
    return Extensions::SafeFormat("Tier: {0}, Card: {1}/{2}, MiniGame: {3}/{4}",
                                  TierName(event->currentTier), event->cardGamePoints,
                                  tier ? tier->cardGamePointsRequired() : 0, event->miniGamePoints,
                                  tier ? tier->miniGamePointsRequired() : 0);
}

Common::KVTServiceDataCenter::EventKindSource BrainTrainingSupportSource() {
    using Manager = KVTBrainTrainingEventsManager;
    Common::KVTServiceDataCenter::EventKindSource s;
    s.isFeatureAvailable = [] { return Manager::IsFeatureAvailable(); };
    s.detailedProgress = []() -> std::optional<std::string> {
        // The manager is not asked for while the feature is unavailable; progress is then empty.
        auto* m = Manager::IsFeatureAvailable() ? Manager::instance() : nullptr;
        return m ? SupportDetailedProgress(m->activeEvent().get()) : std::nullopt;
    };
    s.rewardsEarned = [] {
        auto* m = Manager::IsFeatureAvailable() ? Manager::instance() : nullptr;
        return m ? m->GetNumRewardsEarned() : 0;
    };
    return s;
}

}  // namespace KVT::Events::BrainTraining
