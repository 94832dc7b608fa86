#pragma once
// One brain-training event as it runs: the tier being worked on with its
// card-game and mini-game points, the points that arrived while a half was
// full (shown once by the event page), the points the page last showed, the
// mini games won, the pending badge animation, the event's own tier
// requirements (stored as a text) and the hub's answers.
//
// Index of this file:
//   [SECTION] Hub answers
//   [SECTION] Requirements, points and tiers
//   [SECTION] Storage and the tier text
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/braintraining/KVTBrainTrainingEventDefinition.h"
#include "events/braintraining/KVTBrainTrainingEventRewardsStatus.h"
#include "events/framework/KVTEventInstance.h"

namespace KVT::Events::BrainTraining {

class KVTBrainTrainingEventInstance
    : public KVTEventInstance<KVTBrainTrainingEventDefinition, KVTBrainTrainingEventRewards,
                              KVTBrainTrainingEventRewardsStatus> {
public:
    using Base = KVTEventInstance<KVTBrainTrainingEventDefinition, KVTBrainTrainingEventRewards,
                                  KVTBrainTrainingEventRewardsStatus>;
    using Tier = KVTBrainTrainingEventBadgeTier;
    using TierList = std::vector<KVTBrainTrainingEventTierPointsConfig>;

    static constexpr Tier MAX_TIER = Tier::Fourth;
    static constexpr std::size_t NUM_TIERS = 4;
    static constexpr char TIER_CONFIG_DIVIDER = ';';
    static constexpr char TIER_GAMES_DIVIDER = ',';
    static constexpr const char* CURRENT_TIER_KEY = "CurrentTier";
    static constexpr const char* CARD_GAME_POINTS_KEY = "CardGamePoints";
    static constexpr const char* MINI_GAME_POINTS_KEY = "MiniGamePoints";
    static constexpr const char* MINI_GAME_PENDING_INVALID_KEY = "MiniGamePendingInvalidPoints";
    static constexpr const char* CARD_GAME_PENDING_INVALID_KEY = "CardGamePendingInvalidPoints";
    static constexpr const char* STARTED_POPUP_KEY = "HasShownEventStartedPopup";
    static constexpr const char* ENDED_POPUP_KEY = "HasShownEventEndedPopup";
    static constexpr const char* DISENGAGEMENT_KEY = "hasUserShownSignOfDisengagement";
    static constexpr const char* CARD_ANIMATION_START_KEY = "CardGameAnimationStartPoints";
    static constexpr const char* MINI_ANIMATION_START_KEY = "MiniGameAnimationStartPoints";
    static constexpr const char* TOTAL_MINI_GAMES_KEY = "TotalMiniGamesCompleted";
    static constexpr const char* PENDING_BADGE_ANIMATION_KEY = "HasPendingBadgeAnimation";
    static constexpr const char* TIER_POINTS_CONFIG_KEY = "eventTierPointsConfig";
    static constexpr const char* HAS_SEEN_EVENT_PAGE_KEY = "HasSeenEventPage";

    explicit KVTBrainTrainingEventInstance(std::shared_ptr<KVTBrainTrainingEventDefinition> d) {
        InitWithDefinition(std::move(d));
    }
    explicit KVTBrainTrainingEventInstance(DefinitionLookup lookup) : Base(std::move(lookup)) {}

    // ---------------------------------------------------------------------------
    // [SECTION] Hub answers
    // In progress and either not completed or not yet shown completed by the
    // page (its animation start points short of the last tier's requirements).
    bool IsEventCardInteractable() const override;
    // The claim-badge text while a badge animation is pending.
    std::string GetEventCardButtonText() const override;
    bool ShouldShowCompletedIconInEventsHub() const override { return true; }
    bool ShouldShowIconProgressBarInEventsHub() const override { return true; }
    std::int32_t GetMaxNumberOfIconsToDisplayInEventsHub() const override { return 4; }
    bool ShouldShowPlayfieldButtonDuringSuppression() const override;
    void MarkEventStartedPopupSeen() { hasSeenEventStartedPopup = true; }
    void MarkEventEndedPopupSeen() { hasSeenEventEndedPopup = true; }
    void MarkEventPageSeen() { hasSeenEventPage = true; }
    void IncrementCompletedMiniGames() { ++totalMiniGamesCompleted; }
    void SetMiniGamePendingInvalidPoints(std::int32_t n) { miniGamePendingInvalidPoints = n; }
    void SetCardGamePendingInvalidPoints(std::int32_t n) { cardGamePendingInvalidPoints = n; }

    // ---------------------------------------------------------------------------
    // [SECTION] Requirements, points and tiers
    // The event's own list when it holds all four tiers, else the definition's.
    const TierList& GetBrainTrainingTiers() const;
    void SetBrainTrainingTiers(TierList tiers) { brainTrainingTiers = std::move(tiers); }
    // The requirement of a tier from the event's own list, then from the
    // definition; none when neither has it (logged).
    const KVTBrainTrainingEventTierPointsConfig* GetTierPointsConfig(Tier tier) const;
    const KVTBrainTrainingEventTierPointsConfig* GetCurrentTierPointsConfig() const {
        return GetTierPointsConfig(currentTier);
    }
    std::int32_t CardRequirement() const;
    std::int32_t MiniGameRequirement() const;
    bool HasCollectedAllCardGamePoints() const { return cardGamePoints >= CardRequirement(); }
    bool HasCollectedAllMiniGamePoints() const { return miniGamePoints >= MiniGameRequirement(); }
    bool CanProgressToNextTier() const {
        return HasCollectedAllCardGamePoints() && HasCollectedAllMiniGamePoints();
    }
    void IncrementCardGamePoints(std::int32_t n);
    // The points actually added after the clamp.
    std::int32_t IncrementMiniGamePoints(std::int32_t n);
    // Completes the tier when both halves are full: its badge is earned, a
    // tier below the last restarts the next one from zero, and the page has
    // a badge animation to play. True when a tier was completed; the manager
    // then tells the hub and restarts the toast spacing.
    bool AttemptToProgressToNextTier();
    bool IsEventCompleted() const override;
    std::int32_t GetEventProgress() const override { return cardGamePoints + miniGamePoints; }
    std::int32_t GetNumberOfLevelsInEvent() const override { return GetTierLevelRequiredPoints(); }
    std::int32_t GetTierLevelRequiredPoints() const {
        return CardRequirement() + MiniGameRequirement();
    }
    std::int32_t GetTotalCardGamePointsEarned() const;
    std::int32_t GetTotalMiniGamePointsEarned() const;
    std::int32_t GetTotalCardGamePointsNeeded() const;
    std::int32_t GetTotalMiniGamePointsNeeded() const;

    // ---------------------------------------------------------------------------
    // [SECTION] Storage and the tier text
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    // "tier,card,mini;" per entry of the event's own list; empty without one.
    std::string CreateTierPointsConfigString() const;
    // Four well-formed tiers with requirements above 0, or nothing: a
    // malformed text is reported as a handled exception and gives an empty list.
    static TierList ParseTierPointsConfigString(std::string_view text);

    Tier currentTier = Tier::First;
    std::int32_t cardGamePoints = 0;
    std::int32_t miniGamePoints = 0;
    std::int32_t miniGamePendingInvalidPoints = 0;
    std::int32_t cardGamePendingInvalidPoints = 0;
    std::int32_t miniGameAnimationStartPoints = 0;
    std::int32_t cardGameAnimationStartPoints = 0;
    std::int32_t totalMiniGamesCompleted = 0;
    bool hasPendingBadgeAnimation = false;
    bool isBadgeAnimating = false;
    bool areCardGamePointsAnimating = false;
    bool areMiniGamePointsAnimating = false;
    bool hasSeenEventPage = false;

protected:
    std::unique_ptr<KVTBrainTrainingEventRewardsStatus> CreateRewardsStatus() const override {
        return std::make_unique<KVTBrainTrainingEventRewardsStatus>();
    }

private:
    template <typename Field>
    std::int32_t SumOverTiers(Field field, bool earned) const;

    TierList brainTrainingTiers;
};

}  // namespace KVT::Events::BrainTraining
