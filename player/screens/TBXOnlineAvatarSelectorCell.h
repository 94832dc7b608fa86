#pragma once
// One cell of the composed-avatar editor's carousel: the whole avatar drawn
// with the overlay of its own place in the carousel and the editor's other
// choices, over a background that shrinks with the cell's distance from
// the middle while the cell fades.
//
// Data fields: "avatarImage", "cellBgImage" (Image ids), "canvasGroup"
// (CanvasGroup id), "cellSize" (width and height; the template's size when
// unset).
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "player/avatars/TBXOnlineAvatarRenderer.h"
#include "ui/controls/layout/KVTCarouselScroller.h"

namespace TBX::Profile {

struct AvatarSelectionData;

class TBXOnlineAvatarSelectorCell : public KVT::UI::KVTCarouselScrollerCellView {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorCell>& t);

    Engine::Vector2 GetCellSize() const { return cellSize; }
    // The background image's scale on both axes.
    void SetScale(float scale);
    // The cell's opacity, clamped to [0, 1].
    void SetAlpha(float alpha);
    // Draws the avatar of `data`'s current base, hairstyle, hair colour and
    // hat with the overlay at `overlayIndex` (none out of range). The cell's
    // renderer is made on first use with `loader`.
    void ShowAvatar(const AvatarSelectionData& data, std::int32_t overlayIndex,
                    const Avatars::TBXAvatarTextureLoader& loader);
    // Draws it again with the current choices, keeping its overlay.
    void Redraw(const AvatarSelectionData& data);
    std::int32_t OverlayIndex() const { return overlayIndex; }
    const std::shared_ptr<Engine::Texture>& AvatarTexture() const { return avatarTexture; }

    Engine::Vector2 cellSize;
    Engine::Handle<Engine::UI::Image> avatarImage, cellBgImage;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    std::unique_ptr<Avatars::TBXOnlineAvatarRenderer> avatarRenderer;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::int32_t overlayIndex = -1;
    std::shared_ptr<Engine::Texture> avatarTexture;
};

}  // namespace TBX::Profile
