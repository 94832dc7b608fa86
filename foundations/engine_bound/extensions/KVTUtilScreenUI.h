#pragma once
// The screen helpers of KVTUtil that work on UI elements: fitting a
// full-canvas rectangle to the safe area, and the size an image's picture is
// shown in. Main thread only.
#include "engine/math/Vector2.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace KVT::Common::KVTUtil {

// Writes GetFullscreenSafeAreaOffsets as the rectangle's edge offsets: a
// rectangle anchored to all four canvas edges then covers the safe area.
void UpdateFullscreenRectTransformToSafeAreaSize(Engine::UI::RectTransform& argRectTransform);

// GetDisplayedSize of the image's rectangle size, whether it keeps the
// picture's aspect and its sprite's pixel size. An image without a sprite
// (or with an empty one) fills its rectangle.
Engine::Vector2 GetDisplayedSize(const Engine::UI::Image& image);

}  // namespace KVT::Common::KVTUtil
