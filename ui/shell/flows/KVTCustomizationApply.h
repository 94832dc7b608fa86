#pragma once
// Applying a previewed customization, and finishing a custom image from a
// photo. The choice is applied after a fixed wait behind the loading
// indicator; a dark-mode theme leaves the cached choice from before dark mode
// alone, so switching dark mode off later returns to it.
#include <functional>
#include <string>

namespace KVT::Common {
struct KVTUserSettings;
}

namespace KVT::UI {

enum class KVTCustomizeMode { None, Background, CardFace, CardBack, DarkModeTheme };

struct KVTCustomizationChoice {
    std::string background;
    std::string cardFace;
    std::string cardBack;
};

// What applying needs of the game logic and the preferences.
class KVTICustomizationTarget {
public:
    virtual ~KVTICustomizationTarget() = default;
    virtual void CacheCurrentCustomizationOptions() = 0;
    virtual void ChangeBackground(const std::string& background) = 0;
    virtual void ChangeCardVisuals(const std::string& face, const std::string& back,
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
