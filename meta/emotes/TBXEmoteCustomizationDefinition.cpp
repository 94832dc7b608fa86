#include "meta/emotes/TBXEmoteCustomizationDefinition.h"

#include <string>

namespace TBX::Customization {

TBXEmoteCustomizationDefinition::TBXEmoteCustomizationDefinition(
    std::shared_ptr<const Emotes::TBXEmoteDefinition> emote)
    : emote_(std::move(emote)) {
    if (!emote_) return;
    UniqueId = emote_->uniqueId;
    name = emote_->name;
    displayOrder = emote_->displayOrder;
    bundleName = EMOTE_ART_FOLDER;
    resourceName = "emote_" + std::to_string(emote_->uniqueId);
}

}  // namespace TBX::Customization
