#pragma once
// Simulated safe-area insets for trying layouts on a screen without notches:
// the UI manager base holds one (debugSafeArea), off unless a developer
// turns it on; nothing in this game reads it.
#include "engine/math/Rect.h"

namespace Engine {
class Screen;
}

namespace KVT::UI {

// Insets as fractions of the screen: left and right of its width, top and
// bottom of its height, per orientation.
struct KVTDebugSafeAreaInsets {
    enum class SafeAreaType : int {
        Fullscreen = 0,
        iPhoneX = 1,
        iPhone14ProMax = 2,
        iPadPro11 = 3,
        iPadPro13 = 4,
        SingleEdge = 5,
        DoubleEdgeAsymmetrical = 6,
        Custom = 7,
    };
    bool enabled = false;
    SafeAreaType safeAreaType = SafeAreaType::Fullscreen;
    bool inverted = false;
    float portraitLeft = 0, portraitTop = 0, portraitRight = 0, portraitBottom = 0;
    float landscapeLeft = 0, landscapeTop = 0, landscapeRight = 0, landscapeBottom = 0;

    // The safe rectangle of the screen in pixels, y from the bottom, with the
    // insets of the UI manager's current orientation; the whole screen when
    // not enabled.
    Engine::Rect GetCurrSafeAreaRect(const Engine::Screen& screen) const;
    // The same for a screen of that size and orientation.
    Engine::Rect GetCurrSafeAreaRect(int width, int height, bool portrait) const;
};

}  // namespace KVT::UI
