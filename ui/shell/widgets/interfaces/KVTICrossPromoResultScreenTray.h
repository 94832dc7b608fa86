#pragma once
// The cross-promotion tray of the results screens, as the UI manager and the
// screens use it: built once by the UI manager, attached while a results
// screen shows, opened at the toolbar's offset, shown or hidden by whether
// the screen has room for it. The cross-promotion feature provides the tray;
// without it (none given) the screens show none.
#include <functional>

namespace KVT::UI {

class KVTICrossPromoResultScreenTray {
public:
    virtual ~KVTICrossPromoResultScreenTray() = default;
    // Builds the trays for the device, closed and hidden; toolbarPlacements
    // keeps the toolbar's spot tags, close runs when a tap outside closes it.
    virtual void SetupCrossPromoTray(bool /*toolbarPlacements*/, std::function<void()> /*close*/) {}
    // Every frame: the tap-outside rule of the open tray.
    virtual void DoUpdate(float /*realDeltaTime*/) {}
    virtual void Close(bool /*animate*/) {}
    virtual bool IsResultScreenTrayReady() const = 0;
    virtual void Attach() = 0;
    virtual void Detach() = 0;
    virtual bool IsAttached() const = 0;
    // Moves the open position to the toolbar's offset (not above the bar).
    virtual void UpdateOpenPosition() = 0;
    virtual void Open(bool animated) = 0;
    virtual void SetVisibility(bool visible) = 0;
    // The tray's height with its toolbar offset, in canvas units.
    virtual float TrayHeight() const = 0;
    // How the tray opens (picked when it opens) and whether it scrolls by
    // itself.
    enum class OpenAnimType { Scroll = 0, Bounce = 1 };
    virtual void SetTrayOpenAnimTypeSelector(std::function<OpenAnimType()> selector) = 0;
    virtual void SetAutoScrolling(bool on) = 0;
    // The cross-promotion manager wants the results screens' alternate
    // layouts, made with room for the tray.
    virtual bool UsesAlternateResultsLayout() const { return false; }
};

// What decides whether a results screen has room for the tray.
struct KVTResultsTrayScreen {
    bool isTablet = false;
    bool isPortrait = false;
    float heightOverWidth = 0.0f;
};

// Never without a ready tray or during an online game; always on tablets;
// on phones only in portrait at a height-to-width ratio of at least cutoff.
inline bool ShouldShowResultsTray(const KVTICrossPromoResultScreenTray* tray,
                                  const KVTResultsTrayScreen& screen, float cutoff,
                                  bool onlineGameInProgress = false) {
    if (!tray || !tray->IsResultScreenTrayReady() || onlineGameInProgress) return false;
    if (screen.isTablet) return true;
    return screen.isPortrait && screen.heightOverWidth >= cutoff;
}

}  // namespace KVT::UI
