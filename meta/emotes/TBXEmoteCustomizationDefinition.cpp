#include "meta/emotes/TBXEmoteCustomizationDefinition.h"

#include <string>

namespace TBX::Customization {

TBXEmoteCustomizationDefinition::TBXEmoteCustomizationDefinition(
    std::shared_ptr<const Emotes::TBXEmoteDefinition> emote)
    : emote_(std::move(emote)) {
    if (!emote_) return;
    _uniqueId = emote_->UniqueId();
    name = emote_->name;
    _displayOrder = emote_->DisplayOrder();
    // The emote's own picture in the current art style; an emote that names
    // none shows the shared picture of its id.
    assetBundleName = emote_->GetRelativeAssetBundlePath();
    if (assetBundleName.empty()) assetBundleName = EMOTE_ART_FOLDER;
    resourceName = emote_->resourceName.empty() ? "emote_" + std::to_string(emote_->UniqueId())
                                                : emote_->resourceName;
}

}  // namespace TBX::Customization
