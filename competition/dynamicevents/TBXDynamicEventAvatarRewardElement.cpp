/*
 * Keeps a copy of the trophy last given and shows it through two optional images. Passing null
 * drops the copy, deactivates the object and clears both images.
 */
#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"

#include "engine/core/Object.h"

namespace TBX::DynamicEvent {

void TBXDynamicEventAvatarRewardElement::DescribeFields(
    Engine::FieldTable<TBXDynamicEventAvatarRewardElement>& t) {
    using V = TBXDynamicEventAvatarRewardElement;
    t.Field("crownImage", &V::crownImage).Field("frameImage", &V::frameImage);
}

void TBXDynamicEventAvatarRewardElement::SetDisplayedReward(
    const TBXAvatarTrophySprites* argReward) {
    currentRewardShown_ = argReward ? std::optional(*argReward) : std::nullopt;
    GetObject().SetActive(argReward != nullptr);
    // Disables an image without a sprite, so a trophy with just a crown shows no empty frame.
    auto show = [](Engine::UI::Image* image, const std::optional<Engine::Sprite>& sprite) {
        if (!image) return;
        image->SetSprite(sprite);
        image->SetEnabled(sprite.has_value());
    };
    show(crownImage.Get(), argReward ? argReward->avatarTrophy : std::nullopt);
    show(frameImage.Get(), argReward ? argReward->avatarTrophyFrame : std::nullopt);
}

}  // namespace TBX::DynamicEvent
