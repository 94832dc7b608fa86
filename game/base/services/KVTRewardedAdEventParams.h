#pragma once
// What a feature tells a rewarded-video request about itself: its entry
// point and reward, for the video's analytics, and any further parameter the
// request adds ("AdSource", "rv_event_tier", a click's "AdNet"). Values keep
// their types (the reward as a number).
#include <cstdint>
#include <string>

#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

using KVTAdEventParamMap = KVTPlayerData;

class KVTIAdEventParams {
public:
    virtual ~KVTIAdEventParams() = default;
    virtual void Add(const std::string& key, const std::string& value) = 0;
    virtual KVTAdEventParamMap ToDictionary() const = 0;
};

class KVTRewardedAdEventParams : public KVTIAdEventParams {
public:
    KVTRewardedAdEventParams() = default;
    // "Entry_Point", "Reward_Detail" (type "_" amount) and "Gained_Reward".
    KVTRewardedAdEventParams(const std::string& gameLocation, const std::string& rewardType,
                             std::int32_t rewardAmount) {
        adParams["Entry_Point"] = gameLocation;
        adParams["Reward_Detail"] = rewardType + "_" + std::to_string(rewardAmount);
        adParams["Gained_Reward"] = rewardAmount;
    }
    void Add(const std::string& key, const std::string& value) override { adParams[key] = value; }
    KVTAdEventParamMap ToDictionary() const override { return adParams; }

    KVTAdEventParamMap adParams;
};

}  // namespace KVT::Common
