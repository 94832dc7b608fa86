#pragma once
// What the engine knows of the screen and device: size in pixels, density,
// orientation, the safe area (the part not covered by notches and system
// bars) and the device model and platform texts. The backend sets these; the
// rest of the app reads them.
#include <cstdint>
#include <string>

#include "engine/math/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    // The density assumed when the device reports none.
    static constexpr float FallbackDpi = 240.0f;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // As reported: 0 or less when the device reports no density.
    float Dpi() const { return dpi_; }
    // The reported density, or FallbackDpi when there is none.
    float EffectiveDpi() const { return dpi_ > 0.0f ? dpi_ : FallbackDpi; }
    ScreenOrientation Orientation() const { return orientation_; }
    // In screen pixels with the origin at the bottom left. The whole screen
    // unless the backend has set a smaller area.
    Rect SafeArea() const {
        return hasSafeArea_ ? safeArea_ : Rect(0, 0, float(width_), float(height_));
    }
    const std::string& DeviceModel() const { return deviceModel_; }
    const std::string& Platform() const { return platform_; }
    // Rises on every change, so layout code can notice resizes cheaply.
    std::uint32_t ChangeCount() const { return changeCount_; }

    // Sizes below 1 are taken as 1. The orientation follows the shape
    // (landscape when wider than tall) until SetOrientation says otherwise.
    void SetSize(int width, int height);
    void SetDpi(float dpi);
    void SetOrientation(ScreenOrientation orientation);
    void SetSafeArea(const Rect& area);
    // Back to the whole screen.
    void ClearSafeArea();
    void SetDeviceModel(std::string model);
    void SetPlatform(std::string platform);

private:
    int width_ = 1280;
    int height_ = 720;
    float dpi_ = 0.0f;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    bool hasSafeArea_ = false;
    Rect safeArea_;
    std::string deviceModel_;
    std::string platform_;
    std::uint32_t changeCount_ = 0;
};

}  // namespace Engine
