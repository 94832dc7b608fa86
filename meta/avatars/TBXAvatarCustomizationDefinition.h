#pragma once
// A picture avatar as a tile of the customization grids: the resource
// definition the picker's tiles show, over the avatar's own definition (its
// id, name, order and whether it is offered now). Its picture is the one the
// game draws for the avatar.
#include <functional>
#include <memory>

#include "game/base/services/KVTResourceDefinitions.h"
#include "meta/customize/KVTICustomizationPictureSource.h"
#include "player/avatars/TBXAvatarDefinition.h"

namespace TBX::Customization {

class TBXAvatarCustomizationDefinition : public KVT::Common::KVTResourceDefinition,
                                         public KVT::UI::KVTICustomizationPictureSource {
public:
    using Picture =
        std::function<std::shared_ptr<Engine::Texture>(const Avatars::TBXAvatarDefinition&)>;

    TBXAvatarCustomizationDefinition(std::shared_ptr<const Avatars::TBXAvatarDefinition> avatar,
                                     Picture picture);

    bool IsActive() const override { return avatar_ && avatar_->_isActive; }
    std::shared_ptr<Engine::Texture> CustomizationPicture() const override;
    const Avatars::TBXAvatarDefinition* avatar() const { return avatar_.get(); }

private:
    std::shared_ptr<const Avatars::TBXAvatarDefinition> avatar_;
    Picture picture_;
};

}  // namespace TBX::Customization
