#pragma once
// The quick victory banner view: the victory banner with a header root that
// can be hidden, the point where the XP bar's particles start, and a body
// placed below the unsafe band at the top of the screen per device and
// orientation. It stays outroTimerDuration seconds between its intro and
// its outro.
#include "game/results/KVTVictoryAnimation.h"

namespace KVT::UI {

class KVTQuickVictoryAnimation : public KVTVictoryAnimation {
public:
    static void DescribeFields(Engine::FieldTable<KVTQuickVictoryAnimation>& t);

    void SetHeaderActive(bool active);
    // Lowers the view's top edge by the unsafe band at the top of the canvas
    // (canvas units), from the top offset it had the first time.
    void UpdateSizesForSafeArea(float unsafeTopBand);
    // A new screen size: the safe-area adjustment again, then the body's top
    // offset from the reference rect of the device and orientation, or its
    // own first top offset without one.
    void HandleScreenSizeChanged(bool isTablet, bool isPortrait, float unsafeTopBand);

    Engine::Handle<Engine::UI::RectTransform> particleSpawnPos;
    Engine::Handle<Engine::UI::RectTransform> phonePortraitPosition;
    Engine::Handle<Engine::UI::RectTransform> phoneLandscapePosition;
    Engine::Handle<Engine::UI::RectTransform> tabletPortraitPosition;
    Engine::Handle<Engine::UI::RectTransform> tabletLandscapePosition;
    Engine::Handle<Engine::UI::RectTransform> headerRootRectTransform;
    float outroTimerDuration = 3.5f;
    // The lengths of the intro ("Anim_Quick_Victory_Intro") and outro
    // ("Anim_Quick_Victory_Outro") parts.
    float introDuration = 0.5f;
    float outroDuration = 0.4f;

private:
    bool storedOriginalOffset = false;
    float originalElementsOffsetYMax = 0.0f;
    bool storedOriginalSquareYMax = false;
    float originalSquareYMax = 0.0f;
};

}  // namespace KVT::UI
