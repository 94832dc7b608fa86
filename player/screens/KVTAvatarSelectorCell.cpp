/*
 * Shows one avatar picture in a carousel cell and ties its opacity to its size. The cell keeps the
 * definition and the loaded texture, which the shared picture helper receives together with the
 * image.
 */
#include "player/screens/KVTAvatarSelectorCell.h"

#include "engine/core/FieldTable.h"

namespace KVT::UI {

void KVTAvatarSelectorCell::DescribeFields(Engine::FieldTable<KVTAvatarSelectorCell>& t) {
    t.Field("cellSize", &KVTAvatarSelectorCell::cellSize)
        .Field("avatarImage", &KVTAvatarSelectorCell::avatarImage);
}

void KVTAvatarSelectorCell::SetImage(
    std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> definition,
    const AvatarTextureSource& source) {
    ShowAvatarPicture(std::move(definition), source, avatarDefinition, loadedAsset,
                      avatarImage.Get());
}

void KVTAvatarSelectorCell::SetAlphaAndScale(float value) {
    auto* image = avatarImage.Get();
    if (!image) return;
    Engine::Color colour = image->GetColor();
    colour.a = value;
    image->SetColor(colour);
    // Depth scale stays 1: a value of 0.75 gives opacity 0.75 and scale 0.75, 0.75, 1.
    image->GetObject().GetTransform().SetLocalScale({value, value, 1});
}

}  // namespace KVT::UI
