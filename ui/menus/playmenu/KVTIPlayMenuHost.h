#pragma once
// What the play menu asks of the UI manager that shows it: the XP bar that
// shows with the menu and its height, by which the menu centres itself in
// the space below the bar, its puzzle-piece flag and closing the menu. The UI manager implements
// it; the menu finds it through the controls host and goes on without it.
#include <functional>
#include <optional>

namespace KVT::UI {

class KVTIPlayMenuHost {
public:
    virtual ~KVTIPlayMenuHost() = default;
    virtual void ShowProgressionUI(bool withInteraction, std::function<void()> onShown) = 0;
    virtual void HideProgressionUI(std::function<void()> onHidden) = 0;
    // The XP bar's height while the bar exists and shows; none otherwise.
    virtual std::optional<float> GetVisibleProgressionBarHeight() const = 0;
    // Whether the play menu may show its puzzle-piece icons.
    virtual bool ShouldShowPuzzlePieceBadgeOnPlayMenu() const = 0;
    // Closes the play menu (a dimmer tap on a layout without a Close button).
    virtual void DismissPlayMenu() = 0;
};

}  // namespace KVT::UI
