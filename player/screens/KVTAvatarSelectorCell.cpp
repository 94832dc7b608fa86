#include "player/screens/KVTAvatarSelectorCell.h"

#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

void KVTAvatarSelectorCell::DescribeFields(Engine::FieldTable<KVTAvatarSelectorCell>& t) {
    t.Field("cellSize", &KVTAvatarSelectorCell::cellSize)
        .Field("avatarImage", &KVTAvatarSelectorCell::avatarImage);
}

void KVTAvatarSelectorCell::SetImage(
    std::shared_ptr<const TBX::Avatars::TBXAvatarDefinition> definition,
    const AvatarTextureSource& source) {
    loadedAsset.reset();
    avatarDefinition = std::move(definition);
    if (!avatarDefinition) return;
    loadedAsset = source ? source(*avatarDefinition) : nullptr;
    if (!loadedAsset) {
        Common::KVTLogger::LogError("Error loading asset! " + avatarDefinition->name +
                                    " from bundle: " + avatarDefinition->assetBundleName);
        return;
    }
    if (auto* image = avatarImage.Get()) image->SetSprite(Engine::Sprite::FromTexture(loadedAsset));
}

void KVTAvatarSelectorCell::SetAlphaAndScale(float value) {
    auto* image = avatarImage.Get();
    if (!image) return;
    Engine::Color colour = image->GetColor();
    colour.a = value;
    image->SetColor(colour);
    image->GetObject().GetTransform().SetLocalScale({value, value, 1});
}

}  // namespace KVT::UI
