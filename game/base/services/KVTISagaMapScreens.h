#pragma once
// The weekly event's three screens as the UI manager drives them: the saga
// map screen over the world-space map, the badge book and the playfield
// button. The screens live with the saga map (a game that has the weekly
// events registers their component types); the UI manager builds them from
// its screen directory and reaches them through these interfaces only.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace KVT::UI {
struct KVTLayout;
struct KVTPresentationParameter;
}  // namespace KVT::UI

namespace KVT::Common {

class KVTISagaMapWorldSpace;
class KVTIWeeklyEventDefinition;

class KVTISagaMapScreen {
public:
    // What the screen's buttons run; the back key acts as home.
    struct ButtonHandlers {
        std::function<void()> play, home, settings, goals, badges;
    };

    // What the screen asks of the UI manager around it while it is up; an
    // empty entry does nothing.
    struct Host {
        std::function<void()> hideInGameHeader, clearHints, pauseGameplayTimer, enableInput;
        std::function<void(bool)> showHud;
        std::function<void(std::string_view)> logEvent;
    };

    virtual ~KVTISagaMapScreen() = default;
    // Before the screen is shown.
    virtual void SetHost(Host host) = 0;
    // The map behind the screen (none: the screen shows without moving
    // cameras); onViewDismiss runs once the screen was dismissed.
    virtual void Configure(KVTISagaMapWorldSpace* worldSpace,
                           std::function<void()> onViewDismiss) = 0;
    // Wired once per screen; a later call changes nothing.
    virtual void ConfigureButtons(ButtonHandlers handlers) = 0;
    // The play button is interactable or not, and gleams only when enabled.
    virtual void SetPlayButtonEnabled(bool enabled, bool gleam) = 0;
    virtual bool IsPlayButtonEnabled() const = 0;
    virtual void UpdatePlayButtonText(const std::string& text, bool isLevelBlocked) = 0;
    // Sets the countdown only when the whole seconds change.
    virtual void UpdateTimeLeftLabel(int secondsLeft, const std::string& text) = 0;
    // The badge of levelWon flies into the badges button; onCompleted(true)
    // once when it played, at once with false when there is none to earn.
    virtual void AttemptShowBadgeEarnedAnimation(int levelWon,
                                                 const KVTIWeeklyEventDefinition* definition,
                                                 int badgeStatus, bool eventCompleted,
                                                 int eventStartYear,
                                                 std::function<void(bool)> onCompleted) = 0;
    virtual bool IsBadgeAnimationPlaying() const = 0;
    // For screens that need the game's cameras a while.
    virtual void HideTemporarily() = 0;
    virtual void ShowTemporarily() = 0;
    virtual bool isShowing() const = 0;
};

class KVTIWeeklyEventsBadgesScreen {
public:
    // Puts a view's target where its presentation tween ends, at once.
    using PlaceAtShownEnd =
        std::function<void(Engine::Object& target, const UI::KVTPresentationParameter& present)>;

    virtual ~KVTIWeeklyEventsBadgesScreen() = default;
    // The close button and the back key run onClose; the layouts not shown
    // when the book opens are put in their shown place with placeAtShownEnd.
    virtual void Configure(std::function<void()> onClose, PlaceAtShownEnd placeAtShownEnd) = 0;
    // The year of the page shown.
    virtual int badgePageYearShown() const = 0;
};

class KVTIWeeklyEventsPlayfieldButton {
public:
    // What the button asks of the app around it; an empty entry answers
    // "nothing" (right hand, no tray, no canvas, no card touched).
    struct Host {
        std::function<bool()> isRightHandMode;
        // Runs the handler at every change of the playing hand (true: right).
        std::function<void(std::function<void(bool rightHand)>)> watchHandedness;
        // Runs the handler whenever the toolbar's cross-promotion tray opens
        // or closes.
        std::function<void(std::function<void()>)> watchCrossPromoTray;
        // The UI manager's canvas behind the UI, where the button lives.
        std::function<Engine::Object*()> uiBackgroundCanvas;
        // Whether a card group is being touched on the table.
        std::function<bool()> cardOnTheWay;
        std::function<void(std::string_view)> logEvent;
        // The toolbar's height in a layout, and the UI manager's mini bottom
        // bar height (the deal number's label where it shows), canvas units.
        std::function<float(const UI::KVTLayout&)> toolbarHeightForLayout;
        std::function<float()> miniBottomBarHeight;
    };

    virtual ~KVTIWeeklyEventsPlayfieldButton() = default;
    // Before the button's Init, which subscribes through it.
    virtual void SetHost(Host host) = 0;
    virtual void SetOnEventButtonPressed(std::function<void()> action) = 0;
    // Shown only when asked to and the weekly events manager wants it.
    virtual void SetButtonVisible(bool visible) = 0;
    virtual bool IsButtonVisible() const = 0;
    virtual void SetButtonInteractable(bool interactable) = 0;
    virtual void OnToolbarToggled(bool toolbarShowing) = 0;
    // Canvas units the button rises above the toolbar in the layout shown.
    virtual float GetHeightAboveToolbar() const = 0;
};

}  // namespace KVT::Common
