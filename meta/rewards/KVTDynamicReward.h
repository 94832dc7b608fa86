#pragma once
// A reward made at run time for a reward type and a resource id: its key is
// "DYNAMICREWARD%<type>%<id>" (DYNAMICREWARD%0%12 for the card back 12).
// Every dynamic reward made in a run stays in the cache, so one (type, id)
// pair always maps to one object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "meta/rewards/KVTVisualCustomizationReward.h"

namespace KVT::Common {

// A reward named by other features' data (a type and a resource id).
struct RewardDefinition {
    KVTVisualCustomizationRewardType type = KVTVisualCustomizationRewardType::None;
    std::string resourceId;
};

class KVTDynamicReward : public KVTVisualCustomizationReward {
public:
    static constexpr std::string_view SAVE_PREFIX = "DYNAMICREWARD";
    static constexpr char SPLITTER = '%';

    static std::shared_ptr<KVTDynamicReward> CreateReward(KVTVisualCustomizationRewardType type,
                                                          const std::string& resourceId);
    // None (logged) for a key without the prefix or without three parts.
    static std::shared_ptr<KVTDynamicReward> ParseRewardKey(std::string_view key);
    static bool SupportsRewardKey(std::string_view key) { return key.starts_with(SAVE_PREFIX); }
    static std::shared_ptr<KVTDynamicReward> FindReward(std::string_view type,
                                                        std::string_view resourceId);
    static std::string EnumToString(KVTVisualCustomizationRewardType type);

    void Init(std::string type, std::string resourceId);
    // "DYNAMICREWARD%<type>%<resource id>".
    static std::string BuildRewardKey(std::string_view type, std::string_view resourceId);
    const std::string& rewardType() const { return _rewardType; }
    const std::string& resourceId() const { return _resourceId; }
    std::shared_ptr<KVTResourceDefinition> GetResourceDefinition() const {
        return GetCorrespondingCustomizationOption();
    }
    std::shared_ptr<KVTResourceDefinition> GetCorrespondingCustomizationOption() const override;
    void SetRewardStatus(bool unlocked) override;

private:
    static std::shared_ptr<KVTDynamicReward> FindOrMake(std::string type, std::string resourceId);
    static std::vector<std::shared_ptr<KVTDynamicReward>>& cachedRewards();

    std::string _rewardType, _resourceId;
};

}  // namespace KVT::Common
