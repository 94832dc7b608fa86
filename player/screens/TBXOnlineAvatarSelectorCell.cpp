/*
 * Draws one whole avatar per carousel cell through a renderer the cell owns. ShowAvatar fixes the
 * cell's overlay and Redraw takes the other parts from the shared choices, so ShowAvatar has to
 * come first. The resulting texture is kept and shown as the avatar image's sprite until the cell
 * is destroyed.
 */
#include "player/screens/TBXOnlineAvatarSelectorCell.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"
#include "player/screens/TBXOnlineAvatarSelectorElements.h"

namespace TBX::Profile {

void TBXOnlineAvatarSelectorCell::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorCell>& t) {
    using C = TBXOnlineAvatarSelectorCell;
    t.Field("cellSize", &C::cellSize)
        .Field("avatarImage", &C::avatarImage)
        .Field("cellBgImage", &C::cellBgImage)
        .Field("canvasGroup", &C::canvasGroup);
}

void TBXOnlineAvatarSelectorCell::OnCreated() {
    // A size counts as set only when both sides are positive: 120 by 0 is replaced as a whole by
    // the template's size, and the 120 is lost.
    if (cellSize.x > 0 && cellSize.y > 0) return;
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) cellSize = rect->SizeDelta();
}

void TBXOnlineAvatarSelectorCell::OnDestroyed() {
    // The renderer cleans up before it is released; the texture is shared, so another holder can
    // keep it alive.
    if (avatarRenderer) avatarRenderer->Cleanup();
    avatarRenderer.reset();
    avatarTexture.reset();
}

void TBXOnlineAvatarSelectorCell::SetScale(float scale) {
    if (auto* bg = cellBgImage.Get())
        bg->GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void TBXOnlineAvatarSelectorCell::SetAlpha(float alpha) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void TBXOnlineAvatarSelectorCell::ShowAvatar(const AvatarSelectionData& data, std::int32_t overlay,
                                             const Avatars::TBXAvatarTextureLoader& loader) {
    // The loader matters on the first call only; a different one passed later is ignored while the
    // renderer exists.
    if (!avatarRenderer)
        avatarRenderer = std::make_unique<Avatars::TBXOnlineAvatarRenderer>(loader);
    // Kept as given, even when out of range, so OverlayIndex can return an index that has no
    // overlay.
    overlayIndex = overlay;
    const auto& overlays = data.avatarOverlays;
    // With 5 overlays, 0 to 4 pick one, while -1 and 5 clear it. The sign is tested before the
    // cast, which would turn -1 into a huge index.
    avatarRenderer->SetOverlay(overlay >= 0 && overlay < static_cast<std::int32_t>(overlays.size())
                                   ? overlays[static_cast<std::size_t>(overlay)]
                                   : nullptr);
    Redraw(data);
}

void TBXOnlineAvatarSelectorCell::Redraw(const AvatarSelectionData& data) {
    // Before the first ShowAvatar there is no renderer, and so nothing to draw again. The overlay
    // is left alone below: it belongs to the cell's place, not to the current choice.
    if (!avatarRenderer) return;
    avatarRenderer->SetBase(data.currentBase());
    avatarRenderer->SetHairstyle(data.currentHairstyle());
    avatarRenderer->SetHairColor(data.currentHairColor());
    avatarRenderer->SetHat(data.currentHat());
    // The kept picture is drawn again in place, so the sprite is set each time.
    avatarTexture = avatarRenderer->RenderAvatarIfNeeded(false);
    // A render that yields no texture clears the sprite, so an outdated avatar doesn't stay
    // visible.
    if (auto* image = avatarImage.Get())
        image->SetSprite(avatarTexture ? std::optional(Engine::Sprite::FromTexture(avatarTexture))
                                       : std::nullopt);
}

}  // namespace TBX::Profile
