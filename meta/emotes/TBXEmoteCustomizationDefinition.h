#pragma once
// An emote as a tile of the customization grids: the resource definition the
// picker's tiles show, over the emote's own definition (its id, name, order
// and whether it is offered now). Its picture is the emote's own in the
// current art style, or "emotes/emote_<id>" for an emote that names none.
#include <memory>

#include "game/base/services/KVTResourceDefinitions.h"
#include "player/emotes/TBXEmoteConfiguration.h"

namespace TBX::Customization {

class TBXEmoteCustomizationDefinition : public KVT::Common::KVTResourceDefinition {
public:
    static constexpr const char* EMOTE_ART_FOLDER = "emotes";

    explicit TBXEmoteCustomizationDefinition(
        std::shared_ptr<const Emotes::TBXEmoteDefinition> emote);

    bool IsActive() const override { return emote_ && emote_->_isActive; }
    const Emotes::TBXEmoteDefinition* emote() const { return emote_.get(); }

private:
    std::shared_ptr<const Emotes::TBXEmoteDefinition> emote_;
};

}  // namespace TBX::Customization
