/*
 * Keeps the unlocked rewards as pointers to the loaded definitions, so an expiry date set on a
 * tracked reward is set on its definition too. Assets must be loaded before saved keys or cloud
 * data can be resolved, which is why LoadMyData starts with them. Unlocking, expiry and account
 * reset change the tracked list and then raise the event; queries may trigger the expiry check
 * themselves. Channel lookups walk the key lists built at load time and test each key against the
 * tracked rewards.
 */
#include "meta/rewards/TBXUnlockableRewardsManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"

namespace TBX::Rewards {

using KVT::Common::KVTLogger;
using KVT::System::DateTime;

namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Only rewardKey is required; without it at() throws and the loader leaves the entry out. An entry
// holding nothing but its type and key becomes a trophy that never expires and has priority -1,
// behind all non-negative ones.
std::shared_ptr<TBXUnlockableReward> TrophyFromJson(const std::string& type,
                                                    const std::string& text) {
    if (type != "TBXAvatarTrophyReward") return nullptr;
    const auto j = nlohmann::json::parse(text);
    auto reward = std::make_shared<TBXAvatarTrophyReward>();
    reward->_rewardKey = j.at("rewardKey").get<std::string>();
    reward->_doesExpire = j.value("doesExpire", false);
    reward->_usesServerTime = j.value("usesServerTime", false);
    reward->_rewardPriority = j.value("rewardPriority", -1);
    reward->avatarTrophy = j.value("avatarTrophy", std::string());
    reward->avatarTrophyFrame = j.value("avatarTrophyFrame", std::string());
    reward->wonEventBackgroundBanner = j.value("wonEventBackgroundBanner", std::string());
    return reward;
}

// Several unlocked rewards of this channel may stand side by side.
bool AllowsSeveral(const TBXUnlockableReward& reward) {
    // A blank channel groups nothing, so its rewards never displace each other.
    return IsBlank(reward.rewardChannel()) || reward.allowMultipleUnlockedRewardsInChannel();
}

}  // namespace

TBXUnlockableRewardsManager::TBXUnlockableRewardsManager(Settings settings)
    : assetFactories{&TrophyFromJson}, settings_(std::move(settings)) {
    if (!settings_.saveNow)
        settings_.saveNow = [] {
            using Base = KVT::Common::KVTGameManagerBase;
            if (auto* manager = Base::instance())
                manager->SavePreferences(true, false, Base::CloudSaveType::DontSave);
        };
    TBX::Online::TBXOnlineAvatarRewardSource::SetSource(this);
}

TBXUnlockableRewardsManager::~TBXUnlockableRewardsManager() {
    // Another source may have been set since construction; only this object's own registration is
    // withdrawn.
    if (TBX::Online::TBXOnlineAvatarRewardSource::Source() == this)
        TBX::Online::TBXOnlineAvatarRewardSource::SetSource(nullptr);
}

std::string TBXUnlockableRewardsManager::GetAppUserAvatarRewardKey() {
    const auto trophy = GetUnlockedRewardForChannel<TBXAvatarTrophyReward>(
        std::string(TBXAvatarTrophyReward::REWARD_CHANNEL));
    return trophy ? trophy->rewardKey() : std::string();
}

// Saving, loading and the cloud merge share this prefix, so changing it would cut off data already
// stored. Key "gold" gives "TBXUnlockableRewards_RewardData_gold_".
std::string TBXUnlockableRewardsManager::PrefixOf(const std::string& key) {
    return "TBXUnlockableRewards_RewardData_" + key + "_";
}

TBXUnlockableRewardsManager::Reward TBXUnlockableRewardsManager::FindTracked(
    const std::string& key) const {
    for (const auto& reward : trackedRewards)
        if (reward->rewardKey() == key) return reward;
    return nullptr;
}

TBXUnlockableRewardsManager::Reward TBXUnlockableRewardsManager::FindDefinition(
    const std::string& key) const {
    const auto it = rewardDefinitions.find(key);
    return it == rewardDefinitions.end() ? nullptr : it->second;
}

// A listener's standard exception is logged and goes no further, so loops over several rewards
// carry on with the next one.
void TBXUnlockableRewardsManager::Raise(const Reward& reward, bool unlocked) {
    try {
        onRewardUnlockedOrExpired.Trigger(reward, unlocked);
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

// [SECTION] the frame loop and saving

void TBXUnlockableRewardsManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    secondsSinceLastExpiryCheck += timeVals.deltaRealTime();
    if (secondsSinceLastExpiryCheck >= EXPIRY_CHECK_INTERVAL_SECONDS) RunExpiryCheck();
}

// Expired rewards are collected first and removed afterwards, because removal changes the list
// being walked. It also runs from IsRewardUnlocked, so the timer restarts with any check, not just
// the one from the frame loop.
void TBXUnlockableRewardsManager::RunExpiryCheck() {
    secondsSinceLastExpiryCheck = 0.0f;
    toRemove_.clear();
    for (const auto& reward : trackedRewards)
        if (reward->doesExpire() && reward->isExpired()) toRemove_.push_back(reward);
    // A listener may query again, which checks again: the loop walks its own
    // list, and a reward a nested check dropped raises no second event.
    const std::vector<Reward> expired = std::move(toRemove_);
    toRemove_.clear();
    for (const auto& reward : expired) {
        // The date is cleared on the shared definition, so the old expiry does not linger there.
        // RemoveReward answers false if a nested check got here first.
        reward->ClearExpirationTime();
        if (RemoveReward(reward->rewardKey())) Raise(reward, false);
    }
}

void TBXUnlockableRewardsManager::LoadRewardAssets() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // With the error code passed in, a folder that cannot be opened gives an empty walk instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(settings_.rewardsFolder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which file wins a duplicate key and the order
    // of keys within a channel, which settles ties.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Exceptions are turned off here: malformed text gives a discarded value, which is not an
        // object, so the file is skipped.
        const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (!doc.is_object()) continue;
        const auto list = doc.find("expiringRewards");
        if (list == doc.end() || !list->is_array()) continue;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& entry = (*list)[i];
            Reward reward;
            try {
                const std::string type = entry.at("type").get<std::string>();
                // Factories are asked in order and the first one to return a reward wins.
                for (const auto& factory : assetFactories)
                    if ((reward = factory(type, entry.dump()))) break;
            } catch (const std::exception& e) {
                KVTLogger::LogErrorFormat("{0}: expiringRewards[{1}]: left out: {2}",
                                          file.filename().string(), std::to_string(i),
                                          std::string(e.what()));
                continue;
            }
            // Unknown types, blank keys and keys already defined are passed over without a log
            // entry; the first definition of a key stays.
            if (!reward || IsBlank(reward->rewardKey()) ||
                rewardDefinitions.count(reward->rewardKey()))
                continue;
            rewardDefinitions.emplace(reward->rewardKey(), reward);
            if (const std::string channel = reward->rewardChannel(); !IsBlank(channel))
                rewardsByChannel[channel].push_back(reward->rewardKey());
        }
    }
}

void TBXUnlockableRewardsManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    LoadRewardAssets();
    const std::string keys =
        reader.GetString(TRACKED_REWARDS_KEYS_KEY, std::string()).value_or(std::string());
    if (IsBlank(keys)) return;
    std::size_t start = 0;
    while (start < keys.size()) {
        // If no separator follows, find gives npos and min cuts it to the text's end. For "a",
        // separator, "b", separator (size 4), the keys are [0,1) and [2,3), and start reaches 4
        // and ends the loop.
        const std::size_t end = std::min(keys.find(KEY_SEPARATOR, start), keys.size());
        const std::string key = keys.substr(start, end - start);
        start = end + 1;
        if (key.empty()) continue;
        const Reward reward = FindDefinition(key);
        // A saved key without a loaded definition is skipped. Rewards restored here raise no
        // event, and those that ran out meanwhile leave at the next expiry check.
        if (!reward) continue;
        reader.LoadMyDataWithPrefix(*reward, PrefixOf(key));
        if (!FindTracked(key)) trackedRewards.push_back(reward);
    }
}

void TBXUnlockableRewardsManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    std::string keys;
    for (const auto& reward : trackedRewards) {
        if (IsBlank(reward->rewardKey())) continue;
        keys += reward->rewardKey();
        keys += KEY_SEPARATOR;
        writer.SaveMyDataWithPrefix(*reward, PrefixOf(reward->rewardKey()));
    }
    // The list is written even when empty, so that an earlier list does not bring removed rewards
    // back.
    writer.SetString(TRACKED_REWARDS_KEYS_KEY, keys);
}

// Merges reward by reward and never removes one merely because the cloud lacks it. A reward
// unlocked on both sides keeps the later expiry, a new one in a shared channel is simply unlocked,
// and in an exclusive channel the better rank wins.
void TBXUnlockableRewardsManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                                        KVT::Common::KVTIStorageReader&) {
    const std::string keys =
        newData.GetString(TRACKED_REWARDS_KEYS_KEY, std::string()).value_or(std::string());
    if (IsBlank(keys)) return;
    bool changed = false;
    std::size_t start = 0;
    while (start < keys.size()) {
        const std::size_t end = std::min(keys.find(KEY_SEPARATOR, start), keys.size());
        const std::string key = keys.substr(start, end - start);
        start = end + 1;
        const Reward definition = key.empty() ? nullptr : FindDefinition(key);
        if (!definition) continue;
        // Reading into the definition itself would overwrite the local expiry, since tracked
        // rewards are those same objects.
        const Reward cloud = definition->Clone();
        newData.LoadMyDataWithPrefix(*cloud, PrefixOf(key));
        if (cloud->isExpired()) continue;
        const DateTime cloudExpiry = cloud->expirationTimeUTC();
        if (IsRewardUnlocked(key)) {
            const Reward local = FindTracked(key);
            if (local && local->doesExpire() && cloudExpiry > local->expirationTimeUTC()) {
                local->SetExpirationTime(cloudExpiry);
                changed = true;
            }
        } else if (AllowsSeveral(*definition)) {
            UnlockReward(key, cloudExpiry);
        } else {
            const Reward current = GetUnlockedRewardForChannel(definition->rewardChannel());
            if (cloud->CompareTo(current.get()) < 0) {
                // The winner inherits the later date. If the local reward has priority 3 and 5
                // days left, and the cloud's has priority 1 and 2 days, the cloud's replaces it
                // and runs for 5 days.
                UnlockReward(key, current ? std::max(current->expirationTimeUTC(), cloudExpiry)
                                          : cloudExpiry);
            } else if (current->doesExpire() && cloudExpiry > current->expirationTimeUTC()) {
                current->SetExpirationTime(cloudExpiry);
                changed = true;
            }
        }
    }
    // UnlockReward saves by itself, so this covers just the dates extended in place.
    if (changed) settings_.saveNow();
}

void TBXUnlockableRewardsManager::ResetPlayerAccountData() {
    // The list is emptied before any event, so a listener that queries the store already finds
    // nothing unlocked.
    const std::vector<Reward> removed = std::move(trackedRewards);
    trackedRewards.clear();
    for (const auto& reward : removed) Raise(reward, false);
}

// [SECTION] rewards

bool TBXUnlockableRewardsManager::IsRewardUnlocked(const std::string& rewardKey) {
    const Reward reward = FindTracked(rewardKey);
    if (!reward) return false;
    if (reward->isExpired()) {
        // The full check runs, so other expired rewards are dropped as well and listeners may be
        // called from within this query.
        RunExpiryCheck();
        return false;
    }
    return true;
}

// Unlocking a tracked reward again only replaces its date, even with an earlier one, and raises no
// event. For a new one the event comes last, when its rivals are gone and the save has been
// requested.
void TBXUnlockableRewardsManager::UnlockReward(const std::string& rewardKey, DateTime newExpiry) {
    Reward reward = FindTracked(rewardKey);
    const bool wasTracked = reward != nullptr;
    if (!reward) reward = FindDefinition(rewardKey);
    if (!reward) return;
    // An expiring reward with the zero date would count as expired at once, so the call is refused
    // before it displaces anything.
    if (reward->doesExpire() && newExpiry == DateTime()) return;
    if (!AllowsSeveral(*reward)) RemoveAllRewardsForChannel(reward->rewardChannel(), rewardKey);
    if (!wasTracked) trackedRewards.push_back(reward);
    reward->SetExpirationTime(newExpiry);
    settings_.saveNow();
    if (!wasTracked) Raise(reward, true);
}

bool TBXUnlockableRewardsManager::RemoveReward(const std::string& rewardKey) {
    const auto it = std::find_if(trackedRewards.begin(), trackedRewards.end(),
                                 [&](const Reward& r) { return r->rewardKey() == rewardKey; });
    if (it == trackedRewards.end()) return false;
    // Only the tracking ends; the definition stays, so the reward can be unlocked again later.
    trackedRewards.erase(it);
    return true;
}

int TBXUnlockableRewardsManager::RemoveAllRewardsForChannel(const std::string& channel,
                                                            const std::string& keyToKeep) {
    const auto list = rewardsByChannel.find(channel);
    if (list == rewardsByChannel.end()) return 0;
    int removed = 0;
    // Defined keys are never blank, so an empty keyToKeep spares none. Only rewards that were
    // tracked are counted.
    for (const auto& key : list->second)
        if (key != keyToKeep && RemoveReward(key)) ++removed;
    return removed;
}

std::vector<TBXUnlockableRewardsManager::Reward>
TBXUnlockableRewardsManager::GetAllUnlockedRewardsForChannel(const std::string& channel) {
    std::vector<Reward> out;
    const auto list = rewardsByChannel.find(channel);
    if (list == rewardsByChannel.end()) return out;
    // A query may drop an expired reward, which changes nothing of the key list.
    for (const auto& key : list->second)
        if (IsRewardUnlocked(key)) out.push_back(FindTracked(key));
    return out;
}

TBXUnlockableRewardsManager::Reward TBXUnlockableRewardsManager::GetUnlockedRewardForChannel(
    const std::string& channel, const std::function<bool(const TBXUnlockableReward&)>& exactClass) {
    const auto list = rewardsByChannel.find(channel);
    if (list == rewardsByChannel.end()) return nullptr;
    Reward best;
    for (const auto& key : list->second) {
        if (!IsRewardUnlocked(key)) continue;
        Reward reward = FindTracked(key);
        if (exactClass && !exactClass(*reward)) continue;
        // The strict comparison keeps the earlier key on a tie. With priorities 5, -1 and 2 in key
        // order, best goes from 5 to 2.
        if (reward->CompareTo(best.get()) < 0) best = std::move(reward);
    }
    return best;
}

}  // namespace TBX::Rewards
