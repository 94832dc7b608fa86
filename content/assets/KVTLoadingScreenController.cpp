/*
 * Drives the loading screen as a state machine from launch to its own removal. OnStart finds the
 * canvas parts, sets the orientation and enters the consent steps, whose callbacks lead on to the
 * optional view and to BeginLoadingGame. From then on OnFrame polls for permission to leave and
 * hands each frame to Step, which waits for steady frames, fades and ends. The phase is the state
 * they share, and Step acts only on the current one. A consent callback may run at once or much
 * later, so the phase is set before the call that takes it.
 */
#include "content/assets/KVTLoadingScreenController.h"

#include <algorithm>
#include <cmath>

#include "content/assets/KVTLoadingAnimation.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/analytics/KVTFirebaseHandler.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/privacy/KVTICCPAABTest.h"
#include "platform/privacy/KVTIConsentManagementHandler.h"
#include "platform/privacy/KVTIUserDataRightsAnalytics.h"
#include "platform/privacy/KVTIUserDataRightsConsentHandler.h"
#include "platform/privacy/KVTIUserDataRightsFlags.h"

namespace KVT::Assets {

// The quoted names are the keys the data uses, so renaming one cuts existing data off from its
// member.
void KVTLoadingScreenController::DescribeFields(Engine::FieldTable<KVTLoadingScreenController>& t) {
    using C = KVTLoadingScreenController;
    t.Field("sceneNameToLoad", &C::sceneNameToLoad)
        .Field("loadingScreenConfigReference", &C::loadingScreenConfigReference)
        .Field("fadeTime", &C::fadeTime)
        .Field("frameAverageTolerance", &C::frameAverageTolerance)
        .Field("maxFrameStabilizationWaitTime", &C::maxFrameStabilizationWaitTime)
        .Field("phonePortraitTipsLabelMargin", &C::phonePortraitTipsLabelMargin)
        .Field("phoneLandscapeTipsLabelMargin", &C::phoneLandscapeTipsLabelMargin)
        .Field("tabletTipsLabelMargin", &C::tabletTipsLabelMargin);
}

KVTLoadingScreenController::~KVTLoadingScreenController() {
    // The end of a duplicate must leave the first controller registered, so only the holder clears
    // the pointer.
    if (_instance == this) _instance = nullptr;
}

// --- Start-up ---

void KVTLoadingScreenController::OnCreated() {
    if (_instance != nullptr && _instance != this) {
        // The mark makes OnStart and OnFrame return at once, so a second screen neither starts
        // another load nor destroys its root.
        duplicate_ = true;
        return;
    }
    _instance = this;
}

void KVTLoadingScreenController::OnStart() {
    if (duplicate_) return;
    // The parts must be found first: the orientation setters skip a null scaler or label without a
    // word, and would run again only at the next turn.
    FindParts();
    const Engine::Screen& screen = GetWorld().GetScreen();
    landscape_ = screen.Width() >= screen.Height();
    if (landscape_)
        SetLandscapeOrientation();
    else
        SetPortraitOrientation();
    BeginLoadingProcess();
}

// Fills only what is still null, so parts the owner set beforehand are kept. A part that is not
// found stays null, and its users test for that.
void KVTLoadingScreenController::FindParts() {
    Engine::Object& self = GetObject();
    if (sceneRootObject == nullptr) sceneRootObject = &self;
    if (canvasScaler == nullptr) canvasScaler = self.Find<Engine::UI::CanvasScaler>();
    if (canvasGroup == nullptr) canvasGroup = self.Find<Engine::UI::CanvasGroup>();
    if (loadingText == nullptr)
        if (Engine::Object* o = self.FindChild("LoadingText"))
            loadingText = o->Find<Engine::UI::Label>();
    if (tipsLabel == nullptr)
        if (Engine::Object* o = self.FindChild("TipLabel"))
            tipsLabel = o->Find<Engine::UI::Label>();
    if (loadingAnimation == nullptr)
        if (Engine::Object* o = self.FindChild("LoadingAnimation")) {
            loadingAnimation = o->Find<Engine::Anim::AnimatorComponent>();
            if (loadingAnimation == nullptr)
                loadingAnimation = &o->Add<Engine::Anim::AnimatorComponent>();
        }
    if (loadingAnimation != nullptr) {
        // An animator with its own controller keeps it. The built one has to be in place before
        // SetLoadingAnimationSuitsGrey asks for its state.
        if (!loadingAnimation->GetAnimator().HasController())
            loadingAnimation->SetController(KVTLoadingAnimation::MakeController());
        // Still until the game starts loading.
        loadingAnimation->SetEnabled(false);
    }
}

void KVTLoadingScreenController::BeginLoadingProcess() {
    // A configuration the owner has set wins and nothing is loaded. An empty reference leaves the
    // screen without one, and logs no error.
    if (!loadingScreenConfig && !loadingScreenConfigReference.empty()) {
        auto asset =
            KVTResourcesAssetLoader::LoadAsset<Engine::TextAsset>(loadingScreenConfigReference);
        std::string error;
        if (asset && asset->asset())
            loadingScreenConfig = KVTLoadingScreenConfig::Parse(asset->asset()->Text(), error);
        else
            error = "cannot load " + loadingScreenConfigReference;
        // Without a configuration the screen shows no default tip and loads on.
        if (!loadingScreenConfig)
            Common::KVTLogger::LogError("Loading screen configuration: " + error);
        // Parse has copied what it needs into the configuration's own strings, so the text can go.
        if (asset) asset->Unload();
    }
    StartConsentFlow();
}

// --- Consent ---

std::function<void()> KVTLoadingScreenController::WhileAlive(
    void (KVTLoadingScreenController::*step)()) {
    // The controller alone owns self_, so the weak pointer expires with it and a late callback
    // finds nothing to lock. Capturing self_ itself would keep the holder alive and leave a
    // dangling controller pointer inside it.
    return [self = std::weak_ptr<KVTLoadingScreenController*>(self_), step] {
        if (auto alive = self.lock()) ((**alive).*step)();
    };
}

void KVTLoadingScreenController::StartConsentFlow() {
    // The bucket: a fresh install has never written the save store; the EU
    // test reads the device locale alone, an unknown country counting as EU.
    auto* bucket = Platform::KVTICCPAABTest::Instance();
    if (bucket) {
        // The owner's test decides when there is one; otherwise a missing save key means fresh.
        // With neither the test nor preferences the install counts as fresh.
        bool fresh = true;
        if (isFreshInstall) {
            fresh = isFreshInstall();
        } else if (auto prefs = Platform::KVTEnginePreferences::Shared()) {
            fresh = !prefs->HasKey("KVT_LastSaveFile");
        }
        bucket->Init(fresh, Common::KVTUtil::IsCountryInEU(true, true));
    }
    // This runs before the handler is asked whether to show its popup, so the question is put with
    // the migrated flags and the locale's designation in place.
    if (auto* flags = Platform::KVTIUserDataRightsFlags::Instance()) {
        flags->PerformOneTimeNativeDataMigration();
        flags->PerformGDPRConsentLogicMigration();
        flags->CCPA_ROW_PerformOneTimeConsentLogicMigration();
        flags->SetUserDataRightsDesignationBasedOnLocale();
    }
    // The bucket has to be initialised, as above, before it is asked for the flow. Without a
    // bucket the current handler is taken, not the legacy one.
    Platform::KVTIUserDataRightsConsentHandler* handler = bucket && bucket->UseLegacyFlow()
                                                              ? userDataRightsConsentHandlerLegacy
                                                              : userDataRightsConsentHandler;
    // A missing handler counts as nothing to show. The start then goes through the consent-notice
    // step if there is one, or straight on within this same call.
    if (handler == nullptr || !handler->ShouldShowUserDataRightsConsent()) {
        if (consentManagementHandler != nullptr) {
            // Set before the call, because the callback may run inside it and move the phase on;
            // set afterwards, it would put the screen back into Consent, which Step never leaves
            // by itself.
            phase_ = Phase::Consent;
            consentManagementHandler->CheckConsentManagement(
                [self = WhileAlive(&KVTLoadingScreenController::WriteUSPrivacyString),
                 next = WhileAlive(&KVTLoadingScreenController::ProcessConfiguration)] {
                    // Both halves check separately that the controller still lives, so the second
                    // does nothing if the first led to its end.
                    self();
                    next();
                });
            return;
        }
        WriteUSPrivacyString();
        ProcessConfiguration();
        return;
    }
    if (auto* analytics = Platform::KVTIUserDataRightsAnalytics::Instance())
        analytics->LogEventIfSupported(Platform::KVTIUserDataRightsAnalytics::Trigger::start);
    phase_ = Phase::Consent;
    // The popup opens first; then the tip makes way for it.
    shownConsentHandler_ = handler;
    handler->Init(isTablet(), WhileAlive(&KVTLoadingScreenController::OnConsentAccepted));
    if (loadingScreenTips) loadingScreenTips->HideHint();
    if (tipsLabel != nullptr) tipsLabel->SetEnabled(false);
    // Drags on the popup start after 15 pixels at 240 dpi, scaled to the screen.
    if (auto* events = sceneRootObject != nullptr
                           ? sceneRootObject->FindInChildren<Engine::UI::EventSystem>()
                           : nullptr) {
        const float density = Common::KVTUtil::GetScreenDPI();
        // A density of 480 gives 480 / 240 * 15 = 30 pixels, and 320 gives 20. The lower bound of
        // 1 covers a density reported as zero.
        events->SetDragThreshold(
            std::max(1, static_cast<int>(std::nearbyint(density / 240.0f * 15.0f))));
    }
}

// Runs when the popup has been accepted. The phase is still Consent here, so the screen stays put
// until the notice step calls back, and only StartShortWait moves it on.
void KVTLoadingScreenController::OnConsentAccepted() {
    if (consentManagementHandler != nullptr) {
        consentManagementHandler->CheckConsentManagement(
            WhileAlive(&KVTLoadingScreenController::StartShortWait));
        return;
    }
    StartShortWait();
}

void KVTLoadingScreenController::WriteUSPrivacyString() {
    if (auto* flags = Platform::KVTIUserDataRightsFlags::Instance())
        flags->SetIABUSPrivacyString(true);
}

void KVTLoadingScreenController::ProcessConfiguration() {
    if (loadingScreenConfig && loadingScreenConfig->renderFrameBeforeLoadingMainScene) {
        // Drawn for two frames with the grey suits and a tip before the game
        // starts loading.
        SetLoadingAnimationSuitsGrey();
        // The tip goes up before the view is tried, since a view that does appear hides it.
        ShowHintIfAble(useDefaultTip());
        TryShowOptionalView();
        phase_ = Phase::Starting;
        framesBeforeLoading_ = LOAD_SCENE_FRAME_DELAY;
        return;
    }
    TryShowOptionalView();
    BeginLoadingGame();
}

void KVTLoadingScreenController::StartShortWait() {
    if (useDefaultTip()) ShowHintIfAble(true);
    if (loadingScreenConfig && loadingScreenConfig->renderFrameBeforeLoadingMainScene)
        SetLoadingAnimationSuitsGrey();
    TryShowOptionalView();
    phase_ = Phase::ShortWait;
    // Step takes each frame's real time off this. With frames of 0.03 seconds the 0.1 falls to
    // 0.07, 0.04, 0.01 and then below zero, so the game starts loading on the fourth.
    shortWaitLeft_ = CONSENT_SHORT_WAIT;
}

// --- The optional view and the animation ---

void KVTLoadingScreenController::TryShowOptionalView() {
    if (!loadingScreenConfig) return;
    // Under the canvas group's object the view belongs to the group whose alpha the fade lowers;
    // without a group it goes on the controller's own object.
    Engine::Object& parent = canvasGroup != nullptr ? canvasGroup->GetObject() : GetObject();
    try {
        loadingView = loadingScreenConfig->ShowLoadingView(isTablet(), parent);
        if (loadingView != nullptr) {
            if (loadingScreenTips) loadingScreenTips->HideHint();
            if (tipsLabel != nullptr) tipsLabel->SetEnabled(false);
        }
    } catch (const std::exception& e) {
        // A failing view must not stop the launch. One that was already stored is destroyed and
        // the pointer cleared, so it cannot hold up the dismissal later.
        Common::KVTLogger::LogException("LoadingViewFailed", "Showing the loading view failed", &e);
        if (loadingView != nullptr) GetWorld().Destroy(loadingView->GetObject());
        loadingView = nullptr;
    }
}

bool KVTLoadingScreenController::IsShowingLoadingView() const {
    // Only a living view that still wants to stay holds the screen; the null test has to come
    // first, as most starts may have no view.
    return loadingView != nullptr && loadingView->IsAlive() && !loadingView->ShouldDismissView();
}

void KVTLoadingScreenController::SetLoadingAnimationEnabled(bool enabled) {
    if (loadingAnimation != nullptr) loadingAnimation->SetEnabled(enabled);
}

void KVTLoadingScreenController::SetLoadingAnimationSuitsGrey() {
    if (loadingAnimation == nullptr) return;
    // FindParts left the animator disabled, so it is switched on before the state is played.
    loadingAnimation->SetEnabled(true);
    loadingAnimation->GetAnimator().Play(KVTLoadingAnimation::GREY_SUITS_STATE);
}

void KVTLoadingScreenController::ShowHintIfAble(bool showDefaultHintIfNeeded) {
    if (!loadingScreenTips) return;
    loadingScreenTips->ShowHintIfAble(showDefaultHintIfNeeded, defaultTip());
    // The tips loader keeps the tip in its own label data, which is copied here to the label on
    // the canvas. A font size of zero means none was worked out, and the size set for the
    // orientation stays.
    if (tipsLabel != nullptr) {
        const auto& tip = loadingScreenTips->label;
        tipsLabel->SetText(tip.text);
        tipsLabel->SetEnabled(tip.enabled);
        if (tip.fontSize > 0.0f) {
            tipsLabel->SetMaxFontSize(tip.fontSizeMax);
            tipsLabel->SetFontSize(tip.fontSize);
        }
    }
}

void KVTLoadingScreenController::BeginLoadingGame() {
    // The loading screen's own event system gives way to the game's.
    if (sceneRootObject != nullptr)
        if (auto* events = sceneRootObject->FindInChildren<Engine::UI::EventSystem>())
            GetWorld().Destroy(events->GetObject());
    if (loadingScreenTips && !loadingScreenTips->isShowingHint()) ShowHintIfAble(useDefaultTip());
    // Set before the owner's callback and the scene load below, so code that runs from either
    // already sees the loading screen as visible.
    _isLoadingScreenVisible = true;
    phase_ = Phase::Waiting;
    if (onMainSceneLoadStarted && !duplicate_) onMainSceneLoadStarted();
    if (!sceneNameToLoad.empty() && !duplicate_) {
        try {
            GetWorld().LoadScene(sceneNameToLoad, Engine::SceneLoadMode::Additive);
        } catch (const std::exception& e) {
            // A scene that cannot be loaded is logged and the start goes on. The phase stays
            // Waiting, so the screen still leaves only when dismissLoadingScreen allows it.
            Common::KVTLogger::LogError("Loading screen: cannot load " + sceneNameToLoad + ": " +
                                        e.what());
        }
    }
    SetLoadingAnimationEnabled(true);
    // The listener is added before Initialize, so it is in place even if the client is ready at
    // once.
    if (onFirebaseInitialized)
        Platform::KVTFirebaseHandler::AddOnFirebaseInitializedListener(onFirebaseInitialized);
    Platform::KVTFirebaseHandler::Initialize();
    if (auto* analytics = Platform::KVTIUserDataRightsAnalytics::Instance())
        analytics->LogEventIfSupported(Platform::KVTIUserDataRightsAnalytics::Trigger::complete);
}

// --- Orientation ---

bool KVTLoadingScreenController::isTablet() {
    if (!tabletChecked) {
        _isTablet = Common::KVTUtil::IsDeviceTablet();
        tabletChecked = true;
    }
    return _isTablet;
}

void KVTLoadingScreenController::SetTextSizes(float size, float margin) {
    if (tipsLabel != nullptr) {
        tipsLabel->SetMaxFontSize(size);
        tipsLabel->SetFontSize(size);
        // Left and right of the tip; none above or below.
        tipsLabel->SetMargins({margin, 0.0f, margin, 0.0f});
    }
    // The loading text gets only an upper limit, while the tip above gets both the limit and the
    // size itself.
    if (loadingText != nullptr) loadingText->SetMaxFontSize(size);
}

void KVTLoadingScreenController::SetLandscapeOrientation() {
    if (canvasScaler != nullptr) {
        canvasScaler->SetMatchWidthOrHeight(1.0f);
        canvasScaler->SetReferenceResolution({2732.0f, 2048.0f});
    }
    const bool tablet = isTablet();
    // Tablets use one margin for both orientations; phones have one for each, so a turn changes
    // the margin only on a phone.
    SetTextSizes(tablet ? 80.0f : 100.0f,
                 tablet ? tabletTipsLabelMargin : phoneLandscapeTipsLabelMargin);
}

void KVTLoadingScreenController::SetPortraitOrientation() {
    if (canvasScaler != nullptr) {
        canvasScaler->SetMatchWidthOrHeight(0.0f);
        canvasScaler->SetReferenceResolution({2048.0f, 2732.0f});
    }
    const bool tablet = isTablet();
    SetTextSizes(tablet ? 80.0f : 100.0f,
                 tablet ? tabletTipsLabelMargin : phonePortraitTipsLabelMargin);
}

// --- Each frame ---

void KVTLoadingScreenController::OnFrame() {
    // Done is left out so that Finish runs once, even if further frames come before the root
    // object is gone.
    if (duplicate_ || phase_ == Phase::Done) return;
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (const bool landscape = screen.Width() >= screen.Height(); landscape != landscape_) {
        landscape_ = landscape;
        if (landscape)
            SetLandscapeOrientation();
        else
            SetPortraitOrientation();
        if (shownConsentHandler_ != nullptr) {
            if (landscape)
                shownConsentHandler_->SetLandscapeOrientation();
            else
                shownConsentHandler_->SetPortraitOrientation();
        }
    }
    const double now = GetWorld().Clock().TimeSinceStart();
    // Permission is asked for only in Waiting, so it is not needed again once the wait for steady
    // frames has begun. The view is asked last, after permission is given.
    if (phase_ == Phase::Waiting && dismissLoadingScreen && dismissLoadingScreen() &&
        !IsShowingLoadingView())
        DismissLoadingScreen(now);
    // Runs in the same frame as a dismissal, so that frame's step is the first one collected.
    Step(GetWorld().Clock().RealStepF(), now);
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(canvasAlpha_);
    // The final alpha of zero has been applied by now. Finish comes last because it may destroy
    // the object this component sits on.
    if (phase_ == Phase::Done) Finish();
}

void KVTLoadingScreenController::Finish() {
    // The owner is told first, while the controller and its callback still exist; the root
    // destroyed next is by default the controller's own object.
    if (onLoadingScreenDismissed) onLoadingScreenDismissed();
    if (sceneRootObject != nullptr) GetWorld().Destroy(*sceneRootObject);
}

void KVTLoadingScreenController::DismissLoadingScreen(double realTimeSinceStartup) {
    // Any other phase ignores the call, so a repeated dismissal cannot restart the wait or the
    // fade.
    if (phase_ != Phase::Waiting) return;
    SetLoadingAnimationEnabled(false);
    phase_ = Phase::Stabilizing;
    stabilizationStart_ = realTimeSinceStartup;
    frameCollection.clear();
}

// Needs eleven steps before it first answers, then drops the oldest and compares the ten left.
// With a tolerance of 0.1, steps between 0.016 and 0.050 differ by 0.034 and pass, while a single
// step of 0.3 among them fails until it has moved out of the window.
bool KVTLoadingScreenController::FramesSettled(float frameStep) {
    frameCollection.push_back(frameStep);
    if (frameCollection.size() < kFrameCollectionCapacity) return false;
    frameCollection.pop_front();
    const auto [low, high] = std::minmax_element(frameCollection.begin(), frameCollection.end());
    return *high - *low <= frameAverageTolerance;
}

KVTLoadingScreenController::Phase KVTLoadingScreenController::Step(float frameStep,
                                                                   double realTimeSinceStartup) {
    switch (phase_) {
        case Phase::Consent:
            break;
        case Phase::ShortWait:
            shortWaitLeft_ -= frameStep;
            if (shortWaitLeft_ <= 0.0f) BeginLoadingGame();
            break;
        case Phase::Starting:
            // Each drawn frame counts; after the last the game starts loading.
            if (--framesBeforeLoading_ <= 0) BeginLoadingGame();
            break;
        case Phase::Waiting:
        case Phase::Done:
            break;
        case Phase::Stabilizing:
            // Frame times that never settle give up after the longest wait.
            if (realTimeSinceStartup - stabilizationStart_ < maxFrameStabilizationWaitTime &&
                !FramesSettled(frameStep))
                break;
            // The rest of the app sees the screen as gone from here on, while the canvas is still
            // fully drawn and the fade has yet to start.
            _isLoadingScreenVisible = false;
            phase_ = Phase::Fading;
            break;
        case Phase::Fading:
            // From the frame after the wait ends, each frame lowers the alpha.
            canvasAlpha_ = std::max(0.0f, canvasAlpha_ - frameStep / std::max(fadeTime, 1e-6f));
            // The clamp makes the alpha reach exactly zero. With a fade time of 1 second, frames
            // of 0.02 take about 50 steps; a fade time of zero is replaced by a tiny divisor, so
            // an ordinary frame ends the fade at once.
            if (canvasAlpha_ <= 0.0f) phase_ = Phase::Done;
            break;
    }
    return phase_;
}

}  // namespace KVT::Assets
