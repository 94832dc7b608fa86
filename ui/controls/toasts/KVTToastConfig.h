#pragma once
// One toast request: its text, icon, time on screen, callbacks and the
// vertical positions of its tap area per orientation (0: the template's).
#include <functional>
#include <string>

namespace KVT::UI {

enum class ToastImages : int { DailyChallenge = 0, None = 2 };

class KVTToastConfig {
public:
    using Action = std::function<void()>;

    KVTToastConfig(std::string argText, ToastImages argIcon, float argShowDuration,
                   Action argTappedCB = {}, Action argDismissedCB = {},
                   bool argShouldUnderlineTextIfTappable = false, Action argShowingCB = {})
        : text(std::move(argText)),
          shouldUnderlineTextIfTappable(argShouldUnderlineTextIfTappable),
          icon(argIcon),
          showDuration(argShowDuration),
          tappedCB(std::move(argTappedCB)),
          dismissedCB(std::move(argDismissedCB)),
          showingCB(std::move(argShowingCB)) {}
    virtual ~KVTToastConfig() = default;

    // The same text and icon.
    virtual bool Equals(const KVTToastConfig* other) const {
        return other && other->text == text && other->icon == icon;
    }
    virtual std::size_t GetHashCode() const {
        return std::hash<std::string>()(text) ^ std::hash<int>()(static_cast<int>(icon));
    }
    // Subclasses check that what the toast announces still holds.
    virtual bool IsStillValid() const { return true; }
    bool operator==(const KVTToastConfig& other) const { return Equals(&other); }

    std::string text;
    bool shouldUnderlineTextIfTappable = false;
    ToastImages icon = ToastImages::None;
    float showDuration = 0;
    Action tappedCB;
    Action dismissedCB;
    Action showingCB;
    bool canBeDismissedEarly = true;
    float portraitYPosition = 0;
    float landscapeYPosition = 0;
};

}  // namespace KVT::UI
