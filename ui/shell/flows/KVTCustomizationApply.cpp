/*
 * Carries out a customization choice on the target in a fixed order.
 */
#include "ui/shell/flows/KVTCustomizationApply.h"

#include "game/base/services/KVTUserSettings.h"

namespace KVT::UI {

void ApplyCustomizationChoice(KVTICustomizationTarget& target, KVTCustomizeMode mode,
                              const KVTCustomizationChoice& choice,
                              Common::KVTUserSettings* settings) {
    const bool darkMode = mode == KVTCustomizeMode::DarkModeTheme;
    // Has to run before the changes below, which replace the options it caches.
    if (!darkMode) target.CacheCurrentCustomizationOptions();
    target.ChangeBackground(choice.background);
    target.ChangeCardVisuals(choice.cardFace, choice.cardBack, false);
    if (!darkMode) target.CacheCurrentCustomizationOptions();
    target.SavePreferencesNow();
    target.ReportAnalyticsForVisuals();
    // Settings may be null, and the flag is written only when it is on.
    if (settings && settings->isDarkModeEnabled) settings->isDarkModeEnabled = false;
}

}  // namespace KVT::UI
