#pragma once
// The store of permanent visual rewards as the framework and the game
// reach it: unlocks for good (card backs, backgrounds, faces and the card
// game's emotes, avatars and hats), the "still to be seen" marks of their
// options, and the support restore link. The store registers as its
// instance; without it no reward is unlocked and a restore link is ignored.
// Its saving and cloud merge go through its save contracts.
#include <cstdint>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Assets {
class KVTResourceDefinition;
}  // namespace KVT::Assets

namespace KVT::Common {

using Assets::KVTResourceDefinition;

enum class KVTVisualCustomizationRewardType : std::int32_t {
    None = -1,
    CardBack = 0,
    Background = 1,
    CardFace = 2,
};

class KVTIVisualCustomizationUnlockableRewards
    : public KVTSingletonBehaviour<KVTIVisualCustomizationUnlockableRewards> {
public:
    virtual bool IsRewardUnlocked(const std::string& rewardKey) const = 0;
    // Unlocks the reward asset of that key (flagging its option to be seen);
    // false when no reward asset has the key.
    virtual bool UnlockRewardWithKey(const std::string& rewardKey) = 0;
    // The marks of options without a kind of their own (emotes, avatars, hats).
    virtual bool DoesDefinitionNeedToBeSeen(std::int32_t uniqueId) const = 0;
    virtual void UpdateRewardNeedsToBeSeenStatus(std::int32_t uniqueId, bool needsToBeSeen) = 0;
    // The mark of an option. Card backs, backgrounds and card faces number
    // their ids from 1 each, so a store keeps their marks by kind; this
    // default keeps them by id alone.
    virtual bool DoesDefinitionNeedToBeSeen(const KVTResourceDefinition& definition) const;
    virtual void UpdateRewardNeedsToBeSeenStatus(const KVTResourceDefinition& definition,
                                                 bool needsToBeSeen);
    virtual void AttemptToUnlockDynamicReward(KVTVisualCustomizationRewardType type,
                                              const std::string& resourceId) = 0;
    // True when a locked card-back reward of that key was unlocked now.
    virtual bool AttemptToUnlockCardBackReward(const std::string& rewardKey, bool showMessage) = 0;
    // A support restore link's code and hash; false when the code is not
    // Base64 or not gzip (nothing is unlocked then). The store checks the
    // hash itself and logs a mismatch.
    virtual bool AttemptRewardRestoreAFromUrl(const std::string& code, const std::string& hash) = 0;

protected:
    KVTIVisualCustomizationUnlockableRewards() = default;
};

// The reward kind of a card back, background or card face; None for any
// other option.
KVTVisualCustomizationRewardType RewardTypeOfOption(const KVTResourceDefinition& definition);

}  // namespace KVT::Common
