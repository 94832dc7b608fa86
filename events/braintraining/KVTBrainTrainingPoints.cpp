// The brain-training points and tiers of the manager: the remote tier
// requirements, the card-point and mini-game-point awards with their pending
// invalid points, a completed tier and a completed event, and the point
// flights handed to the points controller.
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::BrainTraining {

// Rebuilds the list from nothing, so it ends up either with every tier or empty; without remote
// config it stays empty. Each tier's fallback values come from the default event definition.
void KVTBrainTrainingEventsManager::ValidateAndLoadBrainTrainingEventPointsParameters() {
    firebaseEventTierPointsConfig.clear();
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    if (remote == nullptr) return;
    const auto defaults = GetEventDefinitionByIdTyped(MEMORY_DEFAULT_DEFINITION_ID);
    for (std::int32_t t = 1; t <= DEFAULT_NUM_TIERS; ++t) {
        const auto tier = static_cast<Tier>(t);
        const auto* d = defaults ? defaults->GetEventPointsConfigForTier(tier) : nullptr;
        const std::vector<std::string> args{std::to_string(t), MEMORY_MINI_GAME_STRING};
        // A missing default gives a fallback of 0, which the range check below rejects, so such a
        // tier needs a valid remote value.
        const std::int32_t c = remote->GetRemoteConfigValueInt(
            Common::FormatCompositeLenient(CONFIG_BRAIN_TRAINING_CARD_GAME_POINT_REQUIREMENT_FORMAT,
                                           args),
            d ? d->cardGamePointsRequired() : 0);
        const std::int32_t m = remote->GetRemoteConfigValueInt(
            Common::FormatCompositeLenient(CONFIG_BRAIN_TRAINING_MINI_GAME_POINT_REQUIREMENT_FORMAT,
                                           args),
            d ? d->miniGamePointsRequired() : 0);
        // Both values must lie from 1 to MAX_POINT_THRESHOLD. One bad value discards the tiers
        // already read: if tier 3 has 0 card points, tiers 1 and 2 are dropped too, and no mixed
        // set is left.
        if (c < 1 || c > MAX_POINT_THRESHOLD || m < 1 || m > MAX_POINT_THRESHOLD) {
            Common::KVTLogger::LogErrorFormatAsException(
                "Unable to load firebase remote config for Brain Training Point Threshold Tier "
                "{0}: points thresholds must be between 0 and 999!",
                TierName(tier));
            firebaseEventTierPointsConfig.clear();
            return;
        }
        firebaseEventTierPointsConfig.emplace_back(tier, c, m);
    }
}

// Returns true only if the point counted. Once all card points are collected, the award is added
// to the pending invalid points instead, which ShowEventPage later sets back to 0.
bool KVTBrainTrainingEventsManager::AttemptToAwardCardPoint() {
    auto a = activeEvent();
    if (!a || !a->IsEventInProgress()) return false;
    if (a->HasCollectedAllCardGamePoints()) {
        a->cardGamePendingInvalidPoints += cardPointEarnedPerAward;
        return false;
    }
    a->MarkEventAttempted();
    a->IncrementCardGamePoints(cardPointEarnedPerAward);
    AfterAward(*a);
    return true;
}

bool KVTBrainTrainingEventsManager::AttemptToAwardMiniGamePoints(std::int32_t n) {
    auto a = activeEvent();
    if (!a || !a->IsEventInProgress()) return false;
    // The increment reports how many points it took, and the rest becomes pending: if 5 are
    // offered and 3 are taken, 2 are added to the invalid points. The result is true for any event
    // in progress, even if none were taken.
    const std::int32_t added = a->IncrementMiniGamePoints(n);
    a->miniGamePendingInvalidPoints += n - added;
    AfterAward(*a);
    return true;
}

// A completed tier earns its badge in the hub's analytics and lets the
// toast show again at once; a completed event is reported once.
void KVTBrainTrainingEventsManager::AfterAward(Instance& e) {
    if (e.AttemptToProgressToNextTier()) {
        if (Hub::IsFeatureAvailable()) S::Run(brainServices.hubLogRewardEarnedAnalytics);
        numDealsUntilNextToastShown = 0;
    }
    if (e.IsEventCompleted()) HandleGameCompleted();
}

void KVTBrainTrainingEventsManager::HandleGameCompleted() {
    // The same reset is made by ShowEventPage when it opens for a completed event; here it comes
    // before the completion is logged.
    OnEventDealReset(false);
    LogAnalytics("CompletedPassiveEvent");
}

bool KVTBrainTrainingEventsManager::IsAnimatingBrainTrainingCardPoints() const {
    return pointsController != nullptr && pointsController->IsAnimatingCardPoints();
}

void KVTBrainTrainingEventsManager::AnimateCardPointAwarded(
    Engine::Vector2 canvasPosition, bool pointsAwarded, std::function<void()> animationStartCb) {
    // Without a controller there is no flight, and the start callback is not run.
    if (pointsController)
        pointsController->HandleCardPointAwarded(canvasPosition, pointsAwarded,
                                                 std::move(animationStartCb));
}

void KVTBrainTrainingEventsManager::AnimateMemoryPointAwarded(Engine::Vector3 worldPosition,
                                                              Engine::Transform* parent,
                                                              Engine::Transform* targetImage,
                                                              std::function<void()> callback) {
    // With reduced animations the flight is skipped, but the callback runs at once so that
    // whatever waits for the point to arrive can go on.
    if (S::Ask(brainServices.reducedAnimationsOn)) {
        if (callback) callback();
        return;
    }
    // Without a converter the world x and y serve as canvas coordinates and z is dropped: (3, 4,
    // 5) becomes (3, 4).
    const Engine::Vector2 canvasPosition = brainServices.worldToUISpace
                                               ? brainServices.worldToUISpace(worldPosition)
                                               : Engine::Vector2(worldPosition.x, worldPosition.y);
    if (pointsController)
        pointsController->HandleMiniGamePointAwarded(canvasPosition, parent, targetImage,
                                                     std::move(callback));
}

}  // namespace KVT::Events::BrainTraining
