/*
 * Turns the inset fractions of one orientation into a pixel rectangle; the overload that takes a
 * screen adds its size and the orientation of the manager's stored layout.
 */
#include "ui/framework/views/KVTDebugSafeAreaInsets.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

Engine::Rect KVTDebugSafeAreaInsets::GetCurrSafeAreaRect(const Engine::Screen& screen) const {
    const bool portrait = KVTUIManagerBaseCore::currentLayout().orientation ==
                          KVTLayout::LayoutOrientations::Portrait;
    return GetCurrSafeAreaRect(screen.Width(), screen.Height(), portrait);
}

Engine::Rect KVTDebugSafeAreaInsets::GetCurrSafeAreaRect(int width, int height,
                                                         bool portrait) const {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (!enabled) return {0, 0, w, h};
    const float left = portrait ? portraitLeft : landscapeLeft;
    const float right = portrait ? portraitRight : landscapeRight;
    const float top = portrait ? portraitTop : landscapeTop;
    const float bottom = portrait ? portraitBottom : landscapeBottom;
    // On a 1000 by 2000 portrait screen with top 0.05 and bottom 0.02, y is 40, yMax is 1900 and
    // the height 1860; top is taken off yMax because y grows upwards.
    const float x = left * w;
    const float y = bottom * h;
    const float xMax = w - right * w;
    const float yMax = h - top * h;
    return {x, y, xMax - x, yMax - y};
}

}  // namespace KVT::UI
