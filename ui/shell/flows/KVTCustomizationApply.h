#pragma once
// Applying a previewed customization, and finishing a custom image from a
// photo. The choice is applied after a fixed wait behind the loading
// indicator; a dark-mode theme leaves the cached choice from before dark mode
// alone, so switching dark mode off later returns to it.
#include <functional>
#include <memory>

namespace KVT::Common {
struct KVTUserSettings;
class KVTBackgroundDefinition;
class KVTCardFaceDefinition;
class KVTCardBackDefinition;
}  // namespace KVT::Common

namespace KVT::UI {

// What the previewer shows; the picker's types map onto the first three.
enum class KVTCustomizeMode {
    Background = 0,
    CardBack = 1,
    CardFace = 2,
    HolidayTheme = 3,
    CommunityEvent = 5,
    DarkModeTheme = 6,
    SponsoredAd = 7,
    None = 8,
};

struct KVTCustomizationChoice {
    std::shared_ptr<Common::KVTBackgroundDefinition> background;
    std::shared_ptr<Common::KVTCardFaceDefinition> cardFace;
    std::shared_ptr<Common::KVTCardBackDefinition> cardBack;
};

// What applying needs of the game logic and the preferences.
class KVTICustomizationTarget {
public:
    virtual ~KVTICustomizationTarget() = default;
    virtual void CacheCurrentCustomizationOptions() = 0;
    virtual void ChangeBackground(std::shared_ptr<Common::KVTBackgroundDefinition> background) = 0;
    virtual void ChangeCardVisuals(std::shared_ptr<Common::KVTCardFaceDefinition> face,
                                   std::shared_ptr<Common::KVTCardBackDefinition> back,
                                   bool forceReload) = 0;
    virtual void SavePreferencesNow() = 0;
    virtual void ReportAnalyticsForVisuals() = 0;
    virtual void UpdateLayout() = 0;
};

// Steps 1-5 of applying a choice: cache (not for dark mode), change, cache
// again, save, report; the dark-mode setting reads off afterwards until the
// dark-mode caller turns it on.
void ApplyCustomizationChoice(KVTICustomizationTarget& target, KVTCustomizeMode mode,
                              const KVTCustomizationChoice& choice,
                              Common::KVTUserSettings* settings);

}  // namespace KVT::UI
