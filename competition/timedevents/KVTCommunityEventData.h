#pragma once
// One community event as the player meets it: the chosen variant, the wins
// while it is playable, the helper share, which popups and toolbar messages
// were shown (per tier where it counts), the server values, and the tiers,
// progress and helper standing computed from the community value. The flag
// arrays follow the definition's tier count: a new definition pads them with
// false, and every read is bounds-checked.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competition/timedevents/KVTCommunityEventDefinition.h"
#include "competition/timedevents/KVTCommunityEventServer.h"
#include "competition/timedevents/KVTTimedEventData.h"
#include "foundations/core/KVTAliveToken.h"

namespace KVT::TimedEvents {

class KVTCommunityEventData : public KVTTimedEventData<KVTCommunityEventDefinition> {
public:
    static constexpr std::int32_t currentVersionCode = 1;
    static constexpr const char* KEY_HAS_COMPLETED_EVENT = "HasCompletedEvent";
    static constexpr const char* KEY_HAS_SHOWN_START_POPUP = "HasShownEventStartPopup";
    static constexpr const char* KEY_HAS_SHOWN_END_POPUP = "HasShownEventEndPopup";
    static constexpr const char* KEY_VARIANT = "HasShownVariantPopup";
    static constexpr const char* KEY_PLAYER_WINS = "PlayerWins";
    static constexpr const char* KEY_MAX_HELPER_PERCENTAGE = "MaxHelperPercentage";
    static constexpr const char* KEY_HAS_SHOWN_STARTING_SOON = "HasShownStartingSoon";
    static constexpr const char* KEY_UNLOCKED_TIER_ARRAY = "HasShownUnlockedTier-Array";
    static constexpr const char* KEY_MESSAGE_INTRO = "HasShownPlayfieldMessage-Intro";
    static constexpr const char* KEY_MESSAGE_TIER_ARRAY =
        "HasShownPlayfieldMessage-TierUnlockedArray";
    static constexpr const char* KEY_MESSAGE_EXPIRING = "HasShownPlayfieldMessage-Expiring";
    static constexpr std::int32_t DEFAULT_TOP_PLAYERS = 500000;

    bool hasCompletedEvent = false;
    std::optional<std::string> variantSelected;
    std::int32_t playerWins = 0;
    float maxHelperPercentage = 0.0f;
    bool hasShownEventStartPopup = false;
    bool hasShownEventEndPopup = false;
    bool hasShownEventStartingSoonPopup = false;
    std::vector<bool> hasShownUnlockedPopupForTier;
    bool hasShownPlayfieldMessage_Intro = false;
    std::vector<bool> hasShownPlayfieldMessage_TierUnlocked;
    bool hasShownPlayfieldMessage_Expiring = false;
    KVTCommunityEventServerData serverData;
    // Expires with this event: a server reply asked for it tells by this,
    // not by the address, whether its event is still there.
    Common::KVTAliveToken alive;
    // (threshold, ranking figure), figures descending.
    std::vector<std::pair<float, std::int32_t>> helperRankingTierThresholds;

    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void SetTimedEventDefinition(std::shared_ptr<KVTCommunityEventDefinition> definition) override;
    void HandleAdParamsReady() override;
    bool ShouldIgnoreEvent() const;
    void RecomputeStatus() { SetTimedEventStatus(-1); }

    // --- Tiers and progress -------------------------------------------------------------
    const std::vector<KVTCommunityEventTierRequirements>& GetTierRequirements() const;
    std::int32_t GetMaximumNumberOfTiers() const;
    std::int32_t GetNumberOfTiersCompleted() const;
    std::int32_t GetInProgressTierIndex(bool isLastSeenValue) const;
    double GetProgressTowardsNextTierPercentageValue(bool isLastSeenValue) const;
    std::string GetProgressTowardsNextTierPercentageText(bool isLastSeenValue) const;
    static std::string FormatProgressPercentage(double value);
    std::int32_t GetTierForNextUnlockPopup() const;
    bool ShouldShowUnlockedPopup() const { return GetTierForNextUnlockPopup() >= 0; }

    // --- Helper standing ----------------------------------------------------------------
    void BuildHelperRankingTierData();
    float GetHelperPercentage(bool getMax);
    std::string GetHelperRankingTopPlayersNumberText(bool getMax);

    // --- Variants -----------------------------------------------------------------------
    // The definition's variants; none without a definition.
    const std::vector<KVTCommunityEventVariant>& GetVariants() const;
    const KVTCommunityEventVariant* GetVariant(const std::string& variantId) const;
    const KVTCommunityEventVariant* GetSelectedVariant() const;
    std::string GetSelectedVariantName() const;
    // The selected variant's preview definitions; none without a selection.
    std::vector<ResourceDefinitionPtr> GetPreviewDefinitionsForSelectedVariants(
        bool includeNulls) const;
    // Every resource definition of every variant's tiers, in variant order.
    std::vector<ResourceDefinitionPtr> GetAllRewardsForAllVariants() const;
    // The resource definitions of that tier of the selected variant; none
    // without a selection or for a tier out of range.
    std::vector<ResourceDefinitionPtr> GetRewardsUnlockedForTier(std::int32_t tier) const;

    // --- Popup conditions and eligibility ---------------------------------------------
    bool ShouldShowChoicePopup() const;
    bool ShouldShowStartingSoonPopup() const;
    bool ShouldShowStartPopup() const;
    bool ShouldShowEndPopup() const;
    bool IsEligibleForCurrentBucket() const;
    bool IsEligibleForCurrentVersion() const;

    // Bounds-checked flag access (false outside the array; a set beyond it is dropped).
    static bool Flag(const std::vector<bool>& flags, std::int32_t tier);
    static void SetFlag(std::vector<bool>& flags, std::int32_t tier);

    // The community value read by the tiers (the last seen one when asked).
    std::int32_t Value(bool isLastSeenValue) const {
        return isLastSeenValue ? serverData.lastViewedCommunityProgress
                               : serverData.cachedCommunityProgress;
    }
    // The app clock's date (helper days, expiring message); tests set another.
    std::function<System::DateTime()> now;
    System::DateTime Now() const;
};

}  // namespace KVT::TimedEvents
