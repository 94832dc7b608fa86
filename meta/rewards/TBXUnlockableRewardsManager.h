#pragma once
// The store of rewards that can run out, grouped into channels (Part of the
// card-game layer beside the permanent store): the reward assets of the
// "UnlockableRewards" folder, the unlocked (tracked) rewards with their
// expiry, a channel query for the best-ranked unlocked reward, an expiry
// check every second of real time, saving, the cloud merge and the account
// reset. A singleton manager: every caller tests that it exists first.
//
// Stored values: "TBXUnlockableRewards_TrackedRewards_Keys" lists the tracked
// keys, each followed by the unit separator (code 31); each tracked reward
// keeps its own data under "TBXUnlockableRewards_RewardData_{key}_".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "meta/rewards/TBXUnlockableReward.h"
#include "online/TBXOnlineAvatarRewardSource.h"

namespace TBX::Rewards {

class TBXUnlockableRewardsManager
    : public KVT::Common::KVTSingletonManagerBehaviour<TBXUnlockableRewardsManager>,
      public KVT::Common::KVTICloudSaveableAccountResettable,
      public TBX::Online::TBXOnlineAvatarRewardSource {
public:
    static constexpr std::string_view TRACKED_REWARDS_KEYS_KEY =
        "TBXUnlockableRewards_TrackedRewards_Keys";
    static constexpr std::string_view TRACKED_REWARD_KEY_PREFIX_FORMAT =
        "TBXUnlockableRewards_RewardData_{0}_";
    static constexpr float EXPIRY_CHECK_INTERVAL_SECONDS = 1.0f;
    static constexpr char KEY_SEPARATOR = '\x1f';

    using Reward = std::shared_ptr<TBXUnlockableReward>;

    struct Settings {
        // The folder of the reward assets: the "expiringRewards" lists of its
        // .json files, in file-name order.
        std::string rewardsFolder;
        // Saves the whole store now (no cloud save); the game manager's
        // save by default.
        std::function<void()> saveNow;
    };

    // Answers the online layer's avatar-trophy key while it lives.
    explicit TBXUnlockableRewardsManager(Settings settings);
    ~TBXUnlockableRewardsManager() override;
    // The unlocked avatar trophy's key; empty without one.
    std::string GetAppUserAvatarRewardKey() override;

    // [SECTION] the frame loop and saving
    void DoFirstUpdate() override { RunExpiryCheck(); }
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& prevData) override;
    void ResetPlayerAccountData() override;

    // [SECTION] rewards
    bool IsRewardUnlocked(const std::string& rewardKey);
    bool IsRewardUnlocked(const TBXUnlockableReward& reward) {
        return IsRewardUnlocked(reward.rewardKey());
    }
    void UnlockReward(const std::string& rewardKey, KVT::System::DateTime newExpiry);
    void UnlockReward(const TBXUnlockableReward& reward, KVT::System::DateTime newExpiry) {
        UnlockReward(reward.rewardKey(), newExpiry);
    }
    // No event, no save.
    bool RemoveReward(const std::string& rewardKey);
    int RemoveAllRewardsForChannel(const std::string& channel, const std::string& keyToKeep);
    int RemoveAllRewardsForChannel(const std::string& channel, const TBXUnlockableReward* keep) {
        return RemoveAllRewardsForChannel(channel, keep ? keep->rewardKey() : std::string());
    }
    // In the channel's key order; empty for a channel without unlocked rewards.
    std::vector<Reward> GetAllUnlockedRewardsForChannel(const std::string& channel);
    // The unlocked reward of the channel that ranks first, of exactly the
    // class `exactClass` tests when one is given; none when there is none.
    Reward GetUnlockedRewardForChannel(
        const std::string& channel,
        const std::function<bool(const TBXUnlockableReward&)>& exactClass = {});
    template <typename T>
    std::shared_ptr<T> GetUnlockedRewardForChannel(const std::string& channel) {
        return std::dynamic_pointer_cast<T>(GetUnlockedRewardForChannel(
            channel, [](const TBXUnlockableReward& r) { return typeid(r) == typeid(T); }));
    }

    // The reward and true when it was unlocked, false when it expired or an
    // account reset removed it.
    KVT::Common::KVTEvent<Reward, bool> onRewardUnlockedOrExpired;

    // Makes the reward asset of a "type" from its JSON entry; none for a type
    // it does not know. The avatar trophy is known from the start.
    using AssetFactory = std::function<Reward(const std::string& type, const std::string& json)>;
    std::vector<AssetFactory> assetFactories;

    // [SECTION] what the store holds (read by tests)
    std::map<std::string, Reward> rewardDefinitions;
    // The tracked rewards in the order they were tracked.
    std::vector<Reward> trackedRewards;
    std::map<std::string, std::vector<std::string>> rewardsByChannel;
    float secondsSinceLastExpiryCheck = 0.0f;

private:
    Reward FindTracked(const std::string& key) const;
    Reward FindDefinition(const std::string& key) const;
    void LoadRewardAssets();
    void RunExpiryCheck();
    void Raise(const Reward& reward, bool unlocked);
    static std::string PrefixOf(const std::string& key);

    Settings settings_;
    std::vector<Reward> toRemove_;
};

}  // namespace TBX::Rewards
