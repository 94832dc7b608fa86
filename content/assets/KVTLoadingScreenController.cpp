#include "content/assets/KVTLoadingScreenController.h"

#include <algorithm>

#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {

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
    if (_instance == this) _instance = nullptr;
}

// --- Start-up ---

void KVTLoadingScreenController::OnCreated() {
    if (_instance != nullptr && _instance != this) {
        duplicate_ = true;
        return;
    }
    _instance = this;
}

void KVTLoadingScreenController::OnStart() {
    if (duplicate_) return;
    FindParts();
    const Engine::Screen& screen = GetWorld().GetScreen();
    landscape_ = screen.Width() >= screen.Height();
    if (landscape_)
        SetLandscapeOrientation();
    else
        SetPortraitOrientation();
    BeginLoadingProcess();
}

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
}

void KVTLoadingScreenController::BeginLoadingProcess() {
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
        if (asset) asset->Unload();
    }
    // This build asks for no consent popup at start: the configuration is
    // processed at once.
    if (loadingScreenConfig && loadingScreenConfig->renderFrameBeforeLoadingMainScene) {
        // Drawn for two frames with a tip before the game starts loading.
        ShowHintIfAble(useDefaultTip());
        phase_ = Phase::Starting;
        framesBeforeLoading_ = LOAD_SCENE_FRAME_DELAY;
        return;
    }
    BeginLoadingGame();
}

void KVTLoadingScreenController::ShowHintIfAble(bool showDefaultHintIfNeeded) {
    if (!loadingScreenTips) return;
    loadingScreenTips->ShowHintIfAble(showDefaultHintIfNeeded, defaultTip());
    if (tipsLabel != nullptr) {
        tipsLabel->SetText(loadingScreenTips->label.text);
        tipsLabel->SetEnabled(loadingScreenTips->label.enabled);
    }
}

void KVTLoadingScreenController::BeginLoadingGame() {
    if (loadingScreenTips && !loadingScreenTips->isShowingHint()) ShowHintIfAble(useDefaultTip());
    _isLoadingScreenVisible = true;
    phase_ = Phase::Waiting;
    if (!sceneNameToLoad.empty() && !duplicate_) {
        try {
            GetWorld().LoadScene(sceneNameToLoad, Engine::SceneLoadMode::Additive);
        } catch (const std::exception& e) {
            Common::KVTLogger::LogError("Loading screen: cannot load " + sceneNameToLoad + ": " +
                                        e.what());
        }
    }
}

// --- Orientation ---

void KVTLoadingScreenController::SetTextSizes(float size, float margin) {
    if (tipsLabel != nullptr) {
        tipsLabel->SetMaxFontSize(size);
        tipsLabel->SetFontSize(size);
        if (auto* rect = tipsLabel->GetRectTransform()) {
            rect->SetOffsetMin({margin, rect->OffsetMin().y});
            rect->SetOffsetMax({-margin, rect->OffsetMax().y});
        }
    }
    if (loadingText != nullptr) loadingText->SetMaxFontSize(size);
}

void KVTLoadingScreenController::SetLandscapeOrientation() {
    if (canvasScaler != nullptr) {
        canvasScaler->SetMatchWidthOrHeight(1.0f);
        canvasScaler->SetReferenceResolution({2732.0f, 2048.0f});
    }
    SetTextSizes(isTablet ? 80.0f : 100.0f,
                 isTablet ? tabletTipsLabelMargin : phoneLandscapeTipsLabelMargin);
}

void KVTLoadingScreenController::SetPortraitOrientation() {
    if (canvasScaler != nullptr) {
        canvasScaler->SetMatchWidthOrHeight(0.0f);
        canvasScaler->SetReferenceResolution({2048.0f, 2732.0f});
    }
    SetTextSizes(isTablet ? 80.0f : 100.0f,
                 isTablet ? tabletTipsLabelMargin : phonePortraitTipsLabelMargin);
}

// --- Each frame ---

void KVTLoadingScreenController::OnFrame() {
    if (duplicate_ || phase_ == Phase::Done) return;
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (const bool landscape = screen.Width() >= screen.Height(); landscape != landscape_) {
        landscape_ = landscape;
        if (landscape)
            SetLandscapeOrientation();
        else
            SetPortraitOrientation();
    }
    const double now = GetWorld().Clock().TimeSinceStart();
    if (phase_ == Phase::Waiting && dismissLoadingScreen && dismissLoadingScreen() &&
        !IsShowingLoadingView())
        DismissLoadingScreen(now);
    Step(GetWorld().Clock().RealStepF(), now);
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(canvasAlpha_);
    if (phase_ == Phase::Done) Finish();
}

void KVTLoadingScreenController::Finish() {
    if (onLoadingScreenDismissed) onLoadingScreenDismissed();
    if (sceneRootObject != nullptr) GetWorld().Destroy(*sceneRootObject);
}

void KVTLoadingScreenController::DismissLoadingScreen(double realTimeSinceStartup) {
    if (phase_ != Phase::Waiting) return;
    phase_ = Phase::Stabilizing;
    stabilizationStart_ = realTimeSinceStartup;
    frameCollection.clear();
}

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
            _isLoadingScreenVisible = false;
            phase_ = Phase::Fading;
            fadeStarted_ = false;
            break;
        case Phase::Fading:
            // The first fading frame only waits; each later one lowers the alpha.
            if (fadeStarted_)
                canvasAlpha_ = std::max(0.0f, canvasAlpha_ - frameStep / std::max(fadeTime, 1e-6f));
            fadeStarted_ = true;
            if (canvasAlpha_ <= 0.0f) phase_ = Phase::Done;
            break;
    }
    return phase_;
}

}  // namespace KVT::Assets
