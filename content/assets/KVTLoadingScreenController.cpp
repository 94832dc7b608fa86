#include "content/assets/KVTLoadingScreenController.h"

#include <algorithm>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace KVT::Assets {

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
