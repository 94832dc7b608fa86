#pragma once
// A permanent visual reward: a text key and the customization option it
// stands for, which it shows (unlocked) or hides (locked). Reward assets are
// data of the "UnlockableRewards" folder; dynamic rewards are made at run
// time.
#include <memory>
#include <string>

#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTCustomizationOptions;

class KVTVisualCustomizationReward {
public:
    virtual ~KVTVisualCustomizationReward() = default;
    const std::string& rewardKey() const { return _rewardKey; }
    // Shows or hides the option the reward stands for.
    virtual void SetRewardStatus(bool unlocked) = 0;
    // None when the option does not exist.
    virtual std::shared_ptr<KVTResourceDefinition> GetCorrespondingCustomizationOption() const = 0;

    // The game logic's customization options, which the rewards write into
    // (through the registered store); none without them.
    static KVTCustomizationOptions* GameOptions();

    std::string _rewardKey;
};

}  // namespace KVT::Common
