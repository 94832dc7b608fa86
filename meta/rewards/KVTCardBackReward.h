#pragma once
// A reward asset that unlocks a card back, with the message box that
// announces it (its picture, title and text) and offers a preview.
//
// Asset form: {"type": "KVTCardBackReward", "rewardKey", "cardBackId",
// "messageBoxImageName", "titleString", "mainTextString" (text keys)}.
#include <cstdint>
#include <string>

#include "meta/rewards/KVTVisualCustomizationReward.h"

namespace KVT::Common {

class KVTCardBackReward : public KVTVisualCustomizationReward {
public:
    std::int32_t cardBackId() const { return _cardBackId; }
    void SetRewardStatus(bool unlocked) override { SetCardBackVisibility(unlocked); }
    std::shared_ptr<KVTResourceDefinition> GetCorrespondingCustomizationOption() const override;
    void SetCardBackVisibility(bool visible);
    // The box through the UI manager: Close, and Preview, which opens the
    // customization previewer on this back with the table's background and
    // face. Nothing without a UI manager.
    void ShowCardBackRewardMessagebox();

    std::int32_t _cardBackId = 0;
    std::string messageBoxImageName;
    std::string titleString, mainTextString;

private:
    // Where the back was found last: checked before the list is searched
    // again, since a store's load looks every reward's back up.
    mutable std::size_t cachedIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace KVT::Common
