/*
 * Loads a texture by path and shows it, clearing the old sprite on failure; a null image is
 * ignored.
 */
#include "events/hub/KVTEventImages.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace KVT::Events::UI {

void SetEventImage(Engine::UI::Image* image, const std::string& path) {
    if (!image) return;
    if (path.empty()) {
        image->SetSprite(std::nullopt);
        return;
    }
    std::string file = path;
    // A dot anywhere in the path counts as an extension: "a/icon" becomes "a/icon.png".
    if (file.find('.') == std::string::npos) file += ".png";
    auto texture = image->GetWorld().GetResources().Load<Engine::Texture>(file);
    if (texture)
        image->SetSprite(Engine::Sprite::FromTexture(texture));
    else
        image->SetSprite(std::nullopt);
}

}  // namespace KVT::Events::UI
