#pragma once
// The screen family of KVTUtil: the screen density with its fallbacks,
// physical sizes in inches, the aspect ratio, the tablet rule, and the safe
// area (the part of the screen clear of notches, rounded corners and system
// bars) in screen pixels, canvas units and world units. Every function reads
// the engine's screen at the moment of the call. Main thread only.
#include "engine/math/Rect.h"

namespace KVT::Common::KVTUtil {

enum class StatusBarStyle : int { Default = 0, Light = 1 };
enum class StatusBarAnimation : int { None = 0, Fade = 1, Slide = 2 };

// Dots per inch: the device-model override, else the reported density, else
// 240; never 0 or less.
float GetScreenDPI();
// The length of a vector of screen pixels, in inches.
float GetScreenVectorLengthInches(float screenX, float screenY);
float GetScreenDiagonal();
// Longer side / shorter side (1 or more).
float GetScreenAspectRatio();
// Android only: a diagonal of at least 5 inches when the aspect ratio is below
// 1.4, else of at least 7 inches.
bool IsDeviceTablet();

// In screen pixels, origin at the bottom left.
Engine::Rect GetSafeAreaRect();
// In canvas units of the UI manager's main canvas.
Engine::Rect GetSafeAreaInUISpace();
// Centred at the safe area's centre mapped through the game camera (at depth
// 0), the size kept in pixels; in pixels when there is no game camera.
Engine::Rect GetSafeAreaInWorldSpace();
// The edge offsets (lower-left, upper-right) that make a rectangle stretched
// over the whole canvas cover exactly the safe area.
struct SafeAreaOffsets {
    Engine::Vector2 offsetMin;
    Engine::Vector2 offsetMax;
};
SafeAreaOffsets GetFullscreenSafeAreaOffsets();
// False only when the safe area is the whole screen (within 0.0001 pixel).
bool DeviceHasSafeArea();

// The size in which an image's picture is shown in a rectangle of
// `rectSize`: the rectangle itself unless the picture keeps its aspect; then
// the picture scaled to the rectangle's height when the rectangle is wider
// than high, else to its width.
Engine::Vector2 GetDisplayedSize(Engine::Vector2 rectSize, bool preserveAspect,
                                 Engine::Vector2 spriteSize);

// Nothing to do on this platform.
inline void ToggleStatusBar(bool, StatusBarStyle, StatusBarAnimation) {}
inline void ApplyiOSDeferSystemGesturesIfNeeded() {}

// Forgets the density override looked up for the device model (for tests).
void ResetScreenCaches();

}  // namespace KVT::Common::KVTUtil
