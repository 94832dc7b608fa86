#pragma once
// One avatar of the plain picture-avatar selector: its picture, which fades
// and shrinks together with its distance from the carousel's middle.
//
// Data fields: "cellSize" (the cell's width in the carousel), "avatarImage"
// (an Image id).
#include <memory>

#include "engine/ui/Image.h"
#include "player/screens/KVTAvatarSelectorElementsV2.h"

namespace KVT::UI {

class KVTAvatarSelectorCell : public KVTCarouselScrollerCellView {
public:
    static void DescribeFields(Engine::FieldTable<KVTAvatarSelectorCell>& t);
    // Shows the avatar's picture; without one the picture stays as it was
    // and the loading error is logged.
    void SetImage(std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> definition,
                  const AvatarTextureSource& textures);
    // The picture's opacity and its scale both become `value`.
    void SetAlphaAndScale(float value);

    float cellSize = 0.0f;
    Engine::Handle<Engine::UI::Image> avatarImage;
    std::shared_ptr<const KVT::Avatars::KVTAvatarDefinition> avatarDefinition;
    std::shared_ptr<Engine::Texture> loadedAsset;

protected:
    void OnDestroyed() override { loadedAsset.reset(); }
};

}  // namespace KVT::UI
