#pragma once
// A community event's definition: the timed-event dates, the event's number
// on the community server, the statistic it counts, its tiers, the variants
// with their rewards per tier, the helper figures, the A/B bucket and the
// minimum data version; and the last remote texts ("ad params") accepted for
// it, saved so that a remote event survives restarts without network.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/timedevents/KVTTimedEventDefinition.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"

namespace KVT::TimedEvents {

using Common::KVTVisualCustomizationRewardType;

class KVTCommunityEventResourceDefinition;
using ResourceDefinitionPtr = std::shared_ptr<KVTCommunityEventResourceDefinition>;

struct KVTCommunityEventTierReward {
    std::int32_t rewardID = 0;
    std::string optionalResourcesPathName;
    KVTVisualCustomizationRewardType type = KVTVisualCustomizationRewardType::CardBack;
    // The definition found at the first look-up.
    mutable ResourceDefinitionPtr definition;

    // The option of the reward's type and id in the customization options;
    // none (logged) when there is no such option.
    ResourceDefinitionPtr GetResourceDefinitionForReward() const;
};

struct KVTCommunityEventTierRewards {
    std::vector<KVTCommunityEventTierReward> tierRewards;
    // Built at the first ask.
    mutable std::optional<std::vector<ResourceDefinitionPtr>> definitions;

    // The definitions of the rewards that exist, in order.
    const std::vector<ResourceDefinitionPtr>& BuildDefinitions() const;
    const std::vector<ResourceDefinitionPtr>& GetAllDefinitionsForRewards() const;
    // The single definition of a one-reward group; none otherwise.
    ResourceDefinitionPtr GetPreviewDefinitionForRewards() const;
};

struct KVTCommunityEventVariant {
    std::string variantId;
    std::string displayName;
    std::vector<KVTCommunityEventTierRewards> tierRewards;

    // Each tier's preview definition in tier order; a tier without one is an
    // empty entry with includeNulls, else left out.
    std::vector<ResourceDefinitionPtr> GetPreviewDefinitionsForRewards(bool includeNulls) const;
    std::vector<ResourceDefinitionPtr> GetAllDefinitionsForRewards() const;
};

struct KVTCommunityEventTierRequirements {
    explicit KVTCommunityEventTierRequirements(std::int32_t count = 0) : requirementCount(count) {}
    std::int32_t requirementCount = 0;
};

// What an A/B test manager answers about community-event buckets, when it
// keeps them.
class KVTICommunityEventABTest {
public:
    virtual ~KVTICommunityEventABTest() = default;
    virtual std::string GetCommunityEventBucketName() const = 0;
    virtual void SetCommunityEventBucketName(const std::string& name) = 0;
    virtual std::vector<std::string> GetCommunityEventBucketNames() const = 0;
};

class KVTCommunityEventDefinition : public KVTTimedEventDefinition, public Common::KVTISaveable {
public:
    enum class CommunityEventGoal : std::int32_t { Wins = 1 };

    static constexpr const char* COMMUNITY_EVENT_PREFIX = "CommunityEvent_{0}_";
    static constexpr const char* AD_PARAMS_CONFIG = "CommunityEvent_{0}_Config";
    static constexpr const char* AD_PARAMS_VARIANT = "CommunityEvent_{0}_Variants";
    static constexpr const char* AD_PARAMS_CONFIG_STRING_SAVE_KEY = "LastAdParamsConfigString";
    static constexpr const char* AD_PARAMS_VARIANTS_ARRAY_SAVE_KEY = "LastAdParamsVariantsString";

    std::int32_t serverEventId = 5;
    CommunityEventGoal goalType = CommunityEventGoal::Wins;
    bool usesSharedPlatform = false;
    std::shared_ptr<const std::vector<KVTCommunityEventVariant>> variants =
        std::make_shared<std::vector<KVTCommunityEventVariant>>();
    std::vector<KVTCommunityEventTierRequirements> tierRequirements;
    std::vector<std::int32_t> helperThresholdPerDay;
    std::vector<std::int32_t> helperRankingTiers;
    std::string requiredBucket;
    std::int32_t minimumVersionCode = 1;
    bool automaticallyActivatesFakeServer = false;
    std::string lastAdParamsConfigString;
    std::string lastAdParamsVariantsString;

    std::string GetSaveLoadPrefix() const;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void ClearAdParamsCache();
    // A new definition from the variants text (when asked) and the config
    // text, each the remote one (with useAdParams, when not empty) or else
    // the last accepted one; none when a text fails or the result is invalid.
    // This definition is never changed.
    std::shared_ptr<KVTCommunityEventDefinition> AttemptToGetAdParamsUpdatedDefinition(
        bool tryUpdateVariants, bool useAdParams) const;
    // The first failed check is logged with its message.
    bool IsValid() const;
    CommunityEventGoal GetGoalType() const;
    const std::vector<KVTCommunityEventVariant>& Variants() const { return *variants; }

    bool AttemptUpdateConfig(std::string_view text);
    bool AttemptUpdateVariants(std::string_view text);

    // "month/day/year" as a date; none for another form.
    static std::optional<System::DateTime> ParseDate(std::string_view text);
};

}  // namespace KVT::TimedEvents
