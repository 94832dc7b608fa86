/*
 * Applies the safe area to a rectangle and works out how large an image's picture appears.
 * GetDisplayedSize only gathers the inputs here and leaves the aspect calculation to the overload
 * taking plain sizes.
 */
#include "foundations/engine_bound/extensions/KVTUtilScreenUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTUtilScreen.h"

namespace KVT::Common::KVTUtil {

void UpdateFullscreenRectTransformToSafeAreaSize(Engine::UI::RectTransform& argRectTransform) {
    const SafeAreaOffsets offsets = GetFullscreenSafeAreaOffsets();
    argRectTransform.SetOffsetMin(offsets.offsetMin);
    argRectTransform.SetOffsetMax(offsets.offsetMax);
}

Engine::Vector2 GetDisplayedSize(const Engine::UI::Image& image) {
    const Engine::UI::RectTransform* rect = image.GetRectTransform();
    const Engine::Vector2 size = rect ? rect->Size() : Engine::Vector2();
    const auto& sprite = image.GetSprite();
    // A missing sprite becomes a zero size, so the one test below covers both no sprite and an
    // empty one.
    const Engine::Vector2 spriteSize = sprite ? sprite->TextureRect().Size() : Engine::Vector2();
    // Without a picture there is no aspect to keep (and nothing to divide by).
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return size;
    return GetDisplayedSize(size, image.PreserveAspect(), spriteSize);
}

}  // namespace KVT::Common::KVTUtil
