#pragma once
// The store of permanent visual rewards: the unlocked reward keys and the
// options still to be seen (two stored texts), the reward assets of the
// "UnlockableRewards" folder, unlocking (which shows the option and flags it
// to be seen), the cloud union and the support restore link. It registers
// as the store's instance; the game manager saves, loads and merges it.
//
// The restore link's digest (MD5 of the code and a salt) is a checksum
// against mistyped links, not an authentication: anyone who knows the salt
// can make one. Without a configured salt every link is refused.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "meta/rewards/KVTCardBackReward.h"
#include "meta/rewards/KVTDynamicReward.h"
#include "meta/rewards/KVTRewardFlags.h"

namespace KVT::Common {

class KVTVisualCustomizationUnlockableRewards : public KVTIVisualCustomizationUnlockableRewards,
                                                public KVTISaveable,
                                                public KVTICloudSaveable {
public:
    static constexpr std::string_view UNLOCKABLE_REWARDS_KEY =
        "KVTVisualCustomizationUnlockableRewards";
    static constexpr std::string_view NEEDS_TO_BE_SEEN_REWARDS_KEY = "NeedsToBeSeenRewardsKey";
    // The setting of the configuration file that holds the restore salt.
    static constexpr std::string_view REWARDS_RESTORE_MD5_SALT_SETTING = "RewardsRestoreSalt";
    // The decompressed restore text may not be larger.
    static constexpr std::size_t MAX_RESTORE_TEXT_BYTES = 64 * 1024;

    using Reward = std::shared_ptr<KVTVisualCustomizationReward>;
    // Makes the reward asset of a "type" from its JSON text; none for a
    // type it does not know. The card game adds its kinds here.
    using AssetFactory = std::function<Reward(const std::string& type, const std::string& json)>;

    struct Settings {
        // The folder of the reward assets (every .json file, in name order).
        std::filesystem::path rewardsFolder;
        // The salt of the restore links; empty refuses them.
        std::string restoreSalt;
        // The game logic's customization options.
        std::function<KVTCustomizationOptions*()> options;
        std::vector<AssetFactory> assetFactories;
    };

    explicit KVTVisualCustomizationUnlockableRewards(Settings settings);

    KVTCustomizationOptions* Options() const {
        return settings_.options ? settings_.options() : nullptr;
    }

    // [SECTION] rewards
    bool IsRewardUnlocked(const KVTVisualCustomizationReward& reward) const {
        return unlockableRewards.Get(reward.rewardKey());
    }
    bool IsRewardUnlocked(const std::string& rewardKey) const override {
        return unlockableRewards.Get(rewardKey);
    }
    void UnlockReward(KVTVisualCustomizationReward& reward);
    bool UnlockRewardWithKey(const std::string& rewardKey) override;
    template <typename T = KVTVisualCustomizationReward>
    std::shared_ptr<T> GetRewardDefinition(std::string_view rewardKey) const {
        for (const auto& reward : rewardDefinitions)
            if (reward->rewardKey() == rewardKey)
                if (auto typed = std::dynamic_pointer_cast<T>(reward)) return typed;
        return nullptr;
    }
    void AttemptToUnlockDynamicReward(KVTVisualCustomizationRewardType type,
                                      const std::string& resourceId) override;
    bool AttemptToUnlockCardBackReward(const std::string& rewardKey, bool showMessage) override;
    bool AttemptToUnlockCardBackReward(const std::shared_ptr<KVTCardBackReward>& reward,
                                       bool showMessage);
    // The box a card-back unlock shows; the reward's own by default.
    std::function<void(KVTCardBackReward&)> showCardBackMessage;

    // [SECTION] options still to be seen
    // A card back's, background's or card face's mark is kept under its kind
    // and id ("CardBack:3"), as their ids repeat across kinds. A mark stored
    // under the id alone (as other options keep theirs, and as every mark
    // was kept before) still counts for each kind until that kind's own mark
    // is written.
    static std::string SeenMarkKey(KVTVisualCustomizationRewardType type, std::int32_t uniqueId);
    bool DoesDefinitionNeedToBeSeen(const KVTResourceDefinition& definition) const override;
    bool DoesDefinitionNeedToBeSeen(std::int32_t uniqueId) const override {
        return rewardsWhichNeedToBeSeen.Get(std::to_string(uniqueId));
    }
    void UpdateRewardNeedsToBeSeenStatus(const KVTResourceDefinition* definition,
                                         bool needsToBeSeen) {
        if (definition) UpdateRewardNeedsToBeSeenStatus(*definition, needsToBeSeen);
    }
    void UpdateRewardNeedsToBeSeenStatus(const KVTResourceDefinition& definition,
                                         bool needsToBeSeen) override;
    void UpdateRewardNeedsToBeSeenStatus(std::int32_t uniqueId, bool needsToBeSeen) override {
        rewardsWhichNeedToBeSeen.Set(std::to_string(uniqueId), needsToBeSeen);
    }

    // [SECTION] stored texts, saving, the cloud and the restore link
    // Fills the map from a stored text; entries already present stay.
    static void ParseRewards(std::string_view text, KVTRewardFlags& map);
    static void ParseNeedsToBeSeenRewards(std::string_view text, KVTRewardFlags& map) {
        ParseRewards(text, map);
    }
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) override { SaveMyData(writer); }
    void MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData) override;
    bool AttemptRewardRestoreAFromUrl(const std::string& code, const std::string& hash) override;

    KVTRewardFlags unlockableRewards;
    KVTRewardFlags rewardsWhichNeedToBeSeen;
    std::vector<Reward> rewardDefinitions;

private:
    void LoadRewardAssets();
    Reward MakeReward(const std::string& type, const std::string& json) const;

    Settings settings_;
    bool assetsLoaded_ = false;
};

// A reward key the stored texts can hold: not empty, without ",", "=" or "|".
bool IsStorableRewardKey(std::string_view key);

}  // namespace KVT::Common
