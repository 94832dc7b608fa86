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

// The wait before a previewed choice is applied, counted down by the frame.
class KVTCustomizationApplyWait {
public:
    static constexpr float APPLY_DELAY_SECONDS = 0.5f;

    // Starts the wait; a wait already running is replaced.
    void Start(std::function<void()> apply);
    // Runs the apply once the delay has passed; true on that frame.
    bool Update(float deltaSeconds);
    bool IsRunning() const { return static_cast<bool>(apply_); }

private:
    float elapsed_ = 0.0f;
    std::function<void()> apply_;
};

// Steps 1-5 of applying a choice: cache (not for dark mode), change, cache
// again, save, report; the dark-mode setting reads off afterwards until the
// dark-mode caller turns it on.
void ApplyCustomizationChoice(KVTICustomizationTarget& target, KVTCustomizeMode mode,
                              const KVTCustomizationChoice& choice,
                              Common::KVTUserSettings* settings);

// Finishing a custom image: the crop and save first; only when they
// succeeded is the result applied; the screen is dismissed (removing the
// temporary preview) either way, and the caller learns whether it worked.
struct KVTCustomImageSteps {
    std::function<bool()> cropAndSave;
    std::function<void()> applySaved;
    std::function<void()> dismiss;
    std::function<void(bool succeeded)> onSet;
};
bool FinishCustomImage(const KVTCustomImageSteps& steps);

}  // namespace KVT::UI
