#include "ui/shell/flows/KVTCustomizationApply.h"

#include "game/base/services/KVTUserSettings.h"

namespace KVT::UI {

void KVTCustomizationApplyWait::Start(std::function<void()> apply) {
    elapsed_ = 0.0f;
    apply_ = std::move(apply);
}

bool KVTCustomizationApplyWait::Update(float deltaSeconds) {
    if (!apply_) return false;
    elapsed_ += deltaSeconds;
    if (elapsed_ < APPLY_DELAY_SECONDS) return false;
    // Cleared first: the apply may start another wait.
    auto apply = std::move(apply_);
    apply_ = nullptr;
    apply();
    return true;
}

void ApplyCustomizationChoice(KVTICustomizationTarget& target, KVTCustomizeMode mode,
                              const KVTCustomizationChoice& choice,
                              Common::KVTUserSettings* settings) {
    const bool darkMode = mode == KVTCustomizeMode::DarkModeTheme;
    if (!darkMode) target.CacheCurrentCustomizationOptions();
    target.ChangeBackground(choice.background);
    target.ChangeCardVisuals(choice.cardFace, choice.cardBack, false);
    if (!darkMode) target.CacheCurrentCustomizationOptions();
    target.SavePreferencesNow();
    target.ReportAnalyticsForVisuals();
    if (settings && settings->isDarkModeEnabled) settings->isDarkModeEnabled = false;
}

bool FinishCustomImage(const KVTCustomImageSteps& steps) {
    const bool succeeded = steps.cropAndSave && steps.cropAndSave();
    if (succeeded && steps.applySaved) steps.applySaved();
    if (steps.dismiss) steps.dismiss();
    if (steps.onSet) steps.onSet(succeeded);
    return succeeded;
}

}  // namespace KVT::UI
