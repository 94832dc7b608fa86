#pragma once
// The loading screen's state while the main scene starts behind it: whether
// it is visible (sounds stay silent and toasts wait meanwhile), and its
// dismissal, stepped once a frame: first wait until the last 10 frame times
// lie within a tolerance of each other (at most a few seconds), then become
// invisible and fade the canvas out.
#include <cstddef>
#include <deque>

namespace Engine::UI {
class CanvasScaler;
class Label;
}  // namespace Engine::UI

namespace KVT::Assets {

class KVTLoadingScreenController {
public:
    // The loading canvas's parts, set from the loading screen template.
    Engine::UI::CanvasScaler* canvasScaler = nullptr;
    Engine::UI::Label* loadingText = nullptr;
    Engine::UI::Label* tipsLabel = nullptr;
    bool isTablet = false;
    float phonePortraitTipsLabelMargin = 0.0f;
    float phoneLandscapeTipsLabelMargin = 0.0f;
    float tabletTipsLabelMargin = 0.0f;

    // Bound to orientation changes: the canvas matches height (landscape) or
    // width (portrait) of its reference resolution, and the tip and loading
    // text take the device's size (80 on tablets, 100 on phones) with the
    // device's left and right tip margins.
    void SetLandscapeOrientation();
    void SetPortraitOrientation();

    enum class Phase { Waiting, Stabilizing, Fading, Done };

    float fadeTime = 1.0f;
    float frameAverageTolerance = 0.1f;
    float maxFrameStabilizationWaitTime = 2.0f;
    static constexpr std::size_t kFrameCollectionCapacity = 11;

    static bool isLoadingScreenVisible() { return _isLoadingScreenVisible; }
    // The main scene starts loading under the screen.
    void BeginLoadingGame() { _isLoadingScreenVisible = true; }

    // Permission to go has come (the game manager's dismissal flag with no
    // optional view that wants to stay): the frame-time wait begins.
    void DismissLoadingScreen(double realTimeSinceStartup);

    // One frame with its real step and the real time since start-up; returns
    // the phase after the step. `canvasAlpha` is the fading group's alpha.
    Phase Step(float frameStep, double realTimeSinceStartup);
    Phase phase() const { return phase_; }
    float canvasAlpha() const { return canvasAlpha_; }

    static void ResetForTests() { _isLoadingScreenVisible = false; }

private:
    void SetTextSizes(float size, float margin);
    bool FramesSettled(float frameStep);

    static inline bool _isLoadingScreenVisible = false;
    Phase phase_ = Phase::Waiting;
    std::deque<float> frameCollection;
    double stabilizationStart_ = 0.0;
    float canvasAlpha_ = 1.0f;
    bool fadeStarted_ = false;
};

}  // namespace KVT::Assets
