/*
 * Turns one JSON entry into a permanent reward object, chosen by its type string. The factory
 * parses the text only once a type matches, then hands the object to a shared helper that fills in
 * its key and its numeric id.
 */
#include "meta/rewards/TBXCardGameRewardAssets.h"

#include <nlohmann/json.hpp>

#include "meta/rewards/TBXEmoteReward.h"
#include "meta/rewards/TBXOfflineAvatarReward.h"
#include "meta/rewards/TBXOnlineHatsReward.h"

namespace TBX::Rewards {

namespace {

// The member pointer lets one template fill emoteID, avatarID or hatId. Both fields are read with
// at(), so an entry without its key or id throws to the factory's caller and yields no half-filled
// reward.
template <typename Kind>
std::shared_ptr<Kind> Make(const nlohmann::json& j,
                           const std::shared_ptr<const TBXRewardKindServices>& services,
                           const char* idField, std::int32_t Kind::*id) {
    auto reward = std::make_shared<Kind>(services);
    reward->_rewardKey = j.at("rewardKey").get<std::string>();
    (*reward).*id = j.at(idField).get<std::int32_t>();
    return reward;
}

}  // namespace

KVT::Common::KVTVisualCustomizationUnlockableRewards::AssetFactory MakeCardGameRewardFactory(
    std::shared_ptr<const TBXRewardKindServices> services) {
    return [services = std::move(services)](const std::string& type, const std::string& text)
               -> std::shared_ptr<KVT::Common::KVTVisualCustomizationReward> {
        if (type == "TBXEmoteReward")
            return Make(nlohmann::json::parse(text), services, "emoteID", &TBXEmoteReward::emoteID);
        if (type == "TBXOfflineAvatarReward")
            return Make(nlohmann::json::parse(text), services, "avatarID",
                        &TBXOfflineAvatarReward::avatarID);
        if (type == "TBXOnlineHatsReward")
            return Make(nlohmann::json::parse(text), services, "hatId",
                        &TBXOnlineHatsReward::hatId);
        // An unknown type gives null, not an exception.
        return nullptr;
    };
}

}  // namespace TBX::Rewards
