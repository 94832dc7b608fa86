/*
 * Stores the screen and device values given by the caller and raises changeCount_ with each call,
 * even when the value is the same as before.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // The stored sizes are compared, and a square counts as portrait: 1280 by 720 gives
    // LandscapeLeft, 500 by 500 gives Portrait.
    orientation_ =
        width_ > height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    ++changeCount_;
}

void Screen::SetDpi(float dpi) {
    dpi_ = dpi;
    ++changeCount_;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    ++changeCount_;
}

void Screen::SetSafeArea(const Rect& area) {
    safeArea_ = area;
    hasSafeArea_ = true;
    ++changeCount_;
}

void Screen::ClearSafeArea() {
    hasSafeArea_ = false;
    ++changeCount_;
}

void Screen::SetDeviceModel(std::string model) {
    deviceModel_ = std::move(model);
    ++changeCount_;
}

void Screen::SetPlatform(std::string platform) {
    platform_ = std::move(platform);
    ++changeCount_;
}

}  // namespace Engine
