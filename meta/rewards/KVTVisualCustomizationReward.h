#pragma once
// A permanent visual reward: a text key and the customization option it
// stands for, which it shows (unlocked) or hides (locked). Reward assets are
// data of the "UnlockableRewards" folder; dynamic rewards are made at run
// time.
#include <cstdint>
#include <memory>
#include <optional>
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
    // The unique id the "still to be seen" mark of its option is kept under;
    // none without an option. Kinds whose options are not framework resource
    // definitions answer it themselves.
    virtual std::optional<std::int32_t> CorrespondingOptionUniqueId() const {
        const auto option = GetCorrespondingCustomizationOption();
        return option ? std::optional<std::int32_t>(option->UniqueId()) : std::nullopt;
    }

    // The game logic's customization options, which the rewards write into
    // (through the registered store); none without them.
    static KVTCustomizationOptions* GameOptions();

    std::string _rewardKey;
};

}  // namespace KVT::Common
