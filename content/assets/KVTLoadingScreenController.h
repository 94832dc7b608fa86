#pragma once
// The loading screen, the first thing the app shows: a component on the
// loading canvas's root. When started it reads its configuration, shows a
// tip, optionally draws the screen for two frames, then starts loading the
// game (the main scene, when one is named, loads beside the loading scene)
// and becomes visible to the rest of the app: sounds stay silent and toasts
// wait meanwhile. Once the game manager allows it to go, it waits until the
// last 10 frame times lie within a tolerance of each other (at most a few
// seconds), becomes invisible, fades the canvas out, tells the owner and
// destroys its root object. Stepped once a frame by the engine.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/assets/KVTLoadingScreenConfig.h"
#include "content/assets/KVTLoadingViewBase.h"
#include "content/assets/KVTTextHintsLoader.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace Engine {
class Object;
}
namespace Engine::Anim {
class AnimatorComponent;
}
namespace KVT::Platform {
class KVTIConsentManagementHandler;
class KVTIUserDataRightsConsentHandler;
}  // namespace KVT::Platform
namespace Engine::UI {
class CanvasGroup;
class CanvasScaler;
class Label;
}  // namespace Engine::UI

namespace KVT::Assets {

class KVTLoadingScreenController : public Engine::Component {
public:
    // Data fields: "sceneNameToLoad", "loadingScreenConfigReference" (a
    // resource path of the configuration), "fadeTime",
    // "frameAverageTolerance", "maxFrameStabilizationWaitTime" and the three
    // tip margins.
    static void DescribeFields(Engine::FieldTable<KVTLoadingScreenController>& t);

    ~KVTLoadingScreenController() override;

    // The one controller; a second one created does nothing.
    static KVTLoadingScreenController* instance() { return _instance; }

    // The loading canvas's parts: found on the object and its children
    // "LoadingText" and "TipLabel" when not set.
    Engine::UI::CanvasScaler* canvasScaler = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    Engine::UI::Label* loadingText = nullptr;
    Engine::UI::Label* tipsLabel = nullptr;
    // Destroyed at the end; the component's own object when not set.
    Engine::Object* sceneRootObject = nullptr;
    // The device class, told by the tablet test the first time it is asked
    // and kept for the screen's life.
    bool isTablet();
    float phonePortraitTipsLabelMargin = 0.0f;
    float phoneLandscapeTipsLabelMargin = 0.0f;
    float tabletTipsLabelMargin = 0.0f;
    std::string sceneNameToLoad;
    std::string loadingScreenConfigReference;
    std::optional<KVTLoadingScreenConfig> loadingScreenConfig;
    // The tips, when the owner gives them (they need the engine's preferences
    // and the language).
    std::unique_ptr<KVTTextHintsLoader> loadingScreenTips;
    // The suits' animation: found on the child "LoadingAnimation" (given its
    // animator and states when it has none); enabled while the game loads.
    Engine::Anim::AnimatorComponent* loadingAnimation = nullptr;
    // Enables the animator and plays the grey suits.
    void SetLoadingAnimationSuitsGrey();

    // The first-launch consent popups (current and legacy) and the
    // consent-notice step, when the privacy service gives them.
    Platform::KVTIUserDataRightsConsentHandler* userDataRightsConsentHandler = nullptr;
    Platform::KVTIUserDataRightsConsentHandler* userDataRightsConsentHandlerLegacy = nullptr;
    Platform::KVTIConsentManagementHandler* consentManagementHandler = nullptr;
    // The crash reporter's listener for the analytics client's start.
    std::function<void()> onFirebaseInitialized;
    // The main scene starts loading (after consent, when the loading scene
    // asks for it): the app's own main-scene objects begin their work here.
    std::function<void()> onMainSceneLoadStarted;
    // Whether the save store was ever written (the engine preference
    // "KVT_LastSaveFile" exists); read when unset.
    std::function<bool()> isFreshInstall;
    static constexpr float CONSENT_SHORT_WAIT = 0.1f;

    // The game manager's permission to go (its dismissal flag), polled each
    // frame once the game is loading; and what the game manager does once
    // the screen is gone (memory clean-up, launch sign-in, the banner ad).
    std::function<bool()> dismissLoadingScreen;
    std::function<void()> onLoadingScreenDismissed;

    // Bound to orientation changes: the canvas matches height (landscape) or
    // width (portrait) of its reference resolution, and the tip and loading
    // text take the device's size (80 on tablets, 100 on phones) with the
    // device's left and right tip margins. A turn (the screen's shape, a
    // square counting as landscape) is also passed to the consent popup the
    // screen showed.
    void SetLandscapeOrientation();
    void SetPortraitOrientation();

    bool useDefaultTip() const { return loadingScreenConfig && loadingScreenConfig->useDefaultTip; }
    std::string defaultTip() const {
        return loadingScreenConfig ? loadingScreenConfig->defaultTip : std::string();
    }
    // The optional view the configuration placed on the screen, while it
    // wants to stay.
    KVTLoadingViewBase* loadingView = nullptr;
    bool IsShowingLoadingView() const;

    enum class Phase { Consent, ShortWait, Starting, Waiting, Stabilizing, Fading, Done };

    float fadeTime = 1.0f;
    float frameAverageTolerance = 0.1f;
    float maxFrameStabilizationWaitTime = 2.0f;
    static constexpr std::size_t kFrameCollectionCapacity = 11;
    static constexpr int LOAD_SCENE_FRAME_DELAY = 2;

    static bool isLoadingScreenVisible() { return _isLoadingScreenVisible; }

    // The start-up sequence (run when the engine starts the component):
    // the configuration, a tip and the optional two drawn frames, then
    // BeginLoadingGame.
    void BeginLoadingProcess();
    // The main scene starts loading under the screen, which becomes visible.
    void BeginLoadingGame();

    // Permission to go has come (the game manager's dismissal flag with no
    // optional view that wants to stay): the frame-time wait begins.
    void DismissLoadingScreen(double realTimeSinceStartup);

    // One frame with its real step and the real time since start-up; returns
    // the phase after the step. `canvasAlpha` is the fading group's alpha.
    Phase Step(float frameStep, double realTimeSinceStartup);
    Phase phase() const { return phase_; }
    float canvasAlpha() const { return canvasAlpha_; }

    static void ResetForTests() {
        _isLoadingScreenVisible = false;
        _instance = nullptr;
    }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void FindParts();
    void ShowHintIfAble(bool showDefaultHintIfNeeded);
    void StartConsentFlow();
    void OnConsentAccepted();
    void WriteUSPrivacyString();
    void ProcessConfiguration();
    void StartShortWait();
    void TryShowOptionalView();
    void SetLoadingAnimationEnabled(bool enabled);
    // A callback of the consent steps that runs once this controller is gone does nothing.
    std::function<void()> WhileAlive(void (KVTLoadingScreenController::*step)());
    void SetTextSizes(float size, float margin);
    bool FramesSettled(float frameStep);
    void Finish();

    static inline bool _isLoadingScreenVisible = false;
    static inline KVTLoadingScreenController* _instance = nullptr;
    Phase phase_ = Phase::Waiting;
    int framesBeforeLoading_ = -1;  // the render-first frames still to draw
    float shortWaitLeft_ = 0.0f;
    std::shared_ptr<KVTLoadingScreenController*> self_ =
        std::make_shared<KVTLoadingScreenController*>(this);
    bool landscape_ = true;
    // The consent popup this screen showed; it hears every later turn.
    Platform::KVTIUserDataRightsConsentHandler* shownConsentHandler_ = nullptr;
    bool duplicate_ = false;
    bool tabletChecked = false;
    bool _isTablet = false;
    std::deque<float> frameCollection;
    double stabilizationStart_ = 0.0;
    float canvasAlpha_ = 1.0f;
};

}  // namespace KVT::Assets
