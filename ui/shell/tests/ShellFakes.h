/*
 * Each fake answers the manager's calls from plain public fields, so a test sets a field to steer
 * a decision and reads one to see the outcome. Calls that would end in an animation split in two:
 * the new state is stored at once, and the completion callback waits in a list until the test
 * finishes it. Calls whose order matters leave a line in a journal, and many others do nothing.
 * The factory creates the toolbar and header as components in the test's world and keeps pointers
 * to them, so its world has to be set before the first widget is requested.
 */
#pragma once
// Stand-ins for the shell's widgets that keep their state where a test can
// read it: a toolbar whose slide completes when the test says so, a header
// whose hide animation likewise, a play menu and card action buttons.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/KVTHotSwapBank.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/shell/widgets/interfaces/KVTIHeaderController.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"
#include "ui/shell/widgets/interfaces/KVTIReplayControls.h"
#include "ui/shell/widgets/interfaces/KVTIToolbarController.h"
#include "ui/shell/widgets/interfaces/RummyIShellWidgetFactory.h"
#include "ui/shell/widgets/interfaces/RummyITableEffects.h"

namespace ShellTest {

using namespace KVT::UI;
using Buttons = KVTToolbarButtons;

// Starts shown and interactable with no callback, so a button the manager has not touched reads as
// usable.
struct ButtonState {
    bool shown = true;
    bool interactable = true;
    std::function<void()> callback;
};

// Both a component, which the world owns, and the interface through which the manager drives it.
class FakeToolbar : public Engine::Component, public KVTIToolbarController {
public:
    // Indexed by the button's enum value. The array does no range check, so a button with a value
    // of 11 or more would need a larger array.
    std::array<ButtonState, 11> buttons;
    // Flips as soon as a toggle is asked for, not when the slide ends.
    bool showing = true;
    bool playGlow = false;
    int initCount = 0;
    // The amount on the goals badge, with -1 for no badge, so that a badge showing 0 can still be
    // told apart.
    int goalsBadge = -1;
    bool settingsBadge = false;
    bool bannerSpace = false;
    float height = 300;
    // Completions of toggles not yet finished. While one waits here, even an empty one, the
    // toolbar refuses another toggle.
    std::vector<std::function<void()>> pendingSlides;
    std::vector<std::string> journal;

    ButtonState& B(Buttons b) { return buttons[static_cast<std::size_t>(b)]; }
    // Ends every running slide, as the tween would.
    void FinishSlides() {
        // The list is taken over before any callback runs, so a callback may toggle the toolbar
        // again: the new slide joins the fresh list and waits for the next call instead of
        // changing the one being walked.
        auto slides = std::move(pendingSlides);
        // A moved-from vector is valid but its content is unspecified, so it is emptied
        // explicitly.
        pendingSlides.clear();
        for (auto& s : slides)
            if (s) s();
    }
    // Calls the stored callback whatever the shown and interactable states are; a test that cares
    // about these must check them itself.
    void Press(Buttons b) {
        if (B(b).callback) B(b).callback();
    }

    Engine::Object& gameObject() override { return GetObject(); }
    // Ignores the layouts and only counts, so a test can tell whether the toolbar was set up once
    // or again.
    void Init(const KVTLayout&, const KVTLayout&) override { ++initCount; }
    void HandleScreenSizeChanged(const KVTLayout&) override { journal.push_back("resize"); }
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void HandleHandednessChanged(KVTHandedness) override {}
    // A later callback replaces the earlier one, and an empty one makes a press do nothing.
    void SetToolbarButtonCallback(Buttons b, std::function<void()> c) override {
        B(b).callback = std::move(c);
    }
    void SetToolbarButtonDisabledCallback(Buttons, std::function<void()>) override {}
    void SetInteractionWithToolbarButton(Buttons b, bool i) override { B(b).interactable = i; }
    // Overwrites the individual settings with one value; the former state of each button is not
    // kept, so enabling all also enables those that had been off before.
    void SetInteractionWithAllToolbarButtons(bool i) override {
        for (auto& s : buttons) s.interactable = i;
    }
    void ShowToolbarButton(Buttons b, bool s) override { B(b).shown = s; }
    bool GetToolbarButtonIsInteractable(Buttons b) const override {
        return buttons[static_cast<std::size_t>(b)].interactable;
    }
    bool GetToolbarButtonGameObjectIsActive(Buttons b) const override {
        return buttons[static_cast<std::size_t>(b)].shown;
    }
    void StartPlayButtonGlow() override { playGlow = true; }
    void StopPlayButtonGlow() override { playGlow = false; }
    void SetPlayButtonGlowVisualParameters(Engine::Color, Engine::Color,
                                           GlowModification) override {}
    void StartHintButtonGlow() override {}
    // Stopping the hint glow is journalled while starting it leaves no trace.
    void StopHintButtonGlow() override { journal.push_back("stopHintGlow"); }
    void StartInfoButtonGlow() override {}
    void StopInfoButtonGlow() override {}
    void SetPlayButtonSprite(std::string_view) override {}
    // Setting by path clears the sprite and setting by sprite clears the path, so at most one of
    // the two is filled and it tells which way was used last.
    void SetUndoButtonSprite(std::string_view path) override {
        undoSpritePath = std::string(path);
        undoSprite.reset();
    }
    // An empty optional leaves both records empty.
    void SetUndoButtonSprite(const std::optional<Engine::Sprite>& sprite) override {
        undoSprite = sprite;
        undoSpritePath.clear();
    }
    std::optional<Engine::Sprite> GetDefaultUndoButtonSprite() const override {
        return defaultUndoSprite;
    }
    // The Undo icon last set, by path or as a sprite, and the template's own.
    std::string undoSpritePath;
    // The default stays empty unless a test fills it, which makes the toolbar report that it has
    // no icon of its own.
    std::optional<Engine::Sprite> undoSprite, defaultUndoSprite;
    void SetUndoButtonLabel(std::string_view) override {}
    void AttachBadgeToSettings() override { settingsBadge = true; }
    void RemoveBadgeFromSettings() override { settingsBadge = false; }
    void AttachBadgeToGoalsButton(int amount) override { goalsBadge = amount; }
    void RemoveBadgeFromGoalsButton() override { goalsBadge = -1; }
    void AttachBadgeToPlayButton() override { playBadge = true; }
    void RemoveBadgeFromPlayButton() override { playBadge = false; }
    bool playBadge = false;
    void AttachBadgeToMoreGames() override {}
    void RemoveBadgeFromMoreGames() override {}
    void PlayGoalsButtonWiggleAnimation() override {}
    void SetupCrossPromoTray(bool) override {}
    void ToggleCrossPromoTray() override {}
    void ForceAllCrossPromoTraysClosed() override {}
    // The tray reports closed and never open or ready, whatever is toggled or forced.
    bool IsCrossPromoTrayOpen() const override { return false; }
    bool IsCrossPromoTrayReady() const override { return false; }
    bool IsCrossPromoTrayClosed() const override { return true; }
    void UpdateCrossPromoTrayOpenedPosition() override { ++trayRepositions; }
    // One size for any device kind; it is whatever the test stored.
    Engine::Vector2 GetCrossPromoTrayImageSize(KVTLayout::LayoutDevices) const override {
        return trayImageSize;
    }
    int trayRepositions = 0;
    Engine::Vector2 trayImageSize;
    // The toolbar answers 1 and the header 0, so the two banner places can be told apart.
    int GetBannerAdPosition() const override { return 1; }
    void ShowBannerAd(
        std::shared_ptr<const KVT::Common::KVTInternalBannerAdDefinition> d) override {
        // The journal line records whether a definition came with the call: "ownBanner+house" with
        // one, "ownBanner" for null.
        journal.push_back(d ? "ownBanner+house" : "ownBanner");
    }
    void HideBannerAd() override { journal.push_back("hideBanner"); }
    void ToggleBannerAdSpace(bool a) override { bannerSpace = a; }
    bool IsBannerAdGameObjectActive() const override { return bannerSpace; }
    // The height follows the space switch: 100 while the space is on, otherwise 0.
    float GetBannerAdSpaceHeight() const override { return bannerSpace ? 100.0f : 0.0f; }
    // The state changes now and the callback is queued. Starting from a shown toolbar,
    // IsToolbarShowing is false straight after the call, while the completion runs only in
    // FinishSlides.
    void ToggleToolbar(std::function<void()> onCompletion, bool) override {
        showing = !showing;
        pendingSlides.push_back(std::move(onCompletion));
    }
    bool IsToolbarShowing() const override { return showing; }
    // Refuses while a slide is pending, so a test has to call FinishSlides between two toggles
    // that the manager guards with this.
    bool CanToggleToolbar() const override { return pendingSlides.empty(); }
    float GetWidth() const override { return 2048; }
    float GetHeight() const override { return height; }
    bool BlocksScreenPoint(Engine::Vector2 p, const Engine::Camera*) const override {
        // Only the height of the point counts: y 49 is blocked and y 50 is not, whatever the
        // height field says.
        return p.y < 50;
    }
};

// Works like the toolbar fake, but its queue holds the end of showing as well as of hiding, and it
// reports fixed sizes.
class FakeHeader : public Engine::Component, public KVTIHeaderController {
public:
    bool visible = true;
    bool buttonsInteractable = true;
    bool dealTypeInteractable = true;
    bool settingsBadge = false;
    bool bannerObject = false;
    bool bannerGradient = false, bannerOpaque = false;
    // Empty until the manager sets an image, so "not set" differs from any image value.
    std::optional<KVT::Assets::WinningDealImages> dealTypeImage;
    HeaderContentMode mode = HeaderContentMode::Objective;
    std::function<void()> settingsAction, dealTypeAction;
    std::vector<std::function<void()>> pendingHides;
    std::vector<std::string> journal;

    void FinishAnimations() {
        // Taken over first for the same reason as the toolbar's slides: a callback may start
        // another show or hide while this loop runs.
        auto hides = std::move(pendingHides);
        pendingHides.clear();
        for (auto& h : hides)
            if (h) h();
    }

    Engine::Object& gameObject() override { return GetObject(); }
    void Init(const KVTLayout&, const KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVTLayout&) override { journal.push_back("resize"); }
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void HandleHandednessChanged(KVTHandedness) override {}
    // Keeps the text as well as the call, for example "score 120", so repeated updates stay
    // visible in order.
    void SetScoreText(std::string_view t) override { journal.push_back("score " + std::string(t)); }
    void SetTimeText(std::string_view) override {}
    void SetMovesText(std::string_view) override {}
    void SetScoreVisibility(bool) override {}
    void SetTimeVisibility(bool) override {}
    void SetMovesVisibility(bool) override {}
    bool HasSettingsButton() const override { return true; }
    void SetSettingsButtonVisible(bool) override {}
    void SetSettingsButtonCallback(std::function<void()> a) override {
        settingsAction = std::move(a);
    }
    void SetDealTypeButtonVisible(bool) override {}
    void SetDealTypeButtonCallback(std::function<void()> a) override {
        dealTypeAction = std::move(a);
    }
    void SetDealTypeButtonInteraction(bool i) override { dealTypeInteractable = i; }
    void SetDealTypeButtonImage(KVT::Assets::WinningDealImages i) override { dealTypeImage = i; }
    void SetButtonsInteraction(bool i) override { buttonsInteractable = i; }
    void SetBadgeVisibleForSettingsButton(bool v) override { settingsBadge = v; }
    void SetBadgeVisibleForDealTypeButton(bool) override {}
    void SetHeaderContentMode(HeaderContentMode m) override { mode = m; }
    void SetStatsContainerVisiblity(bool, bool) override {}
    void SetHeaderVisibility(bool show, bool, std::function<void()> onDone) override {
        // The visibility changes at once; only the completion waits for FinishAnimations. The call
        // is queued for showing too, and an empty completion is skipped there.
        visible = show;
        pendingHides.push_back(std::move(onDone));
    }
    void ToggleHeaderIfVisible() override {}
    void ToggleBannerAdGameObject(bool a) override { bannerObject = a; }
    bool IsBannerAdGameObjectActive() const override { return bannerObject; }
    void ShowEmptyBannerSpace() override { journal.push_back("emptyBanner"); }
    void HideBannerAd() override { journal.push_back("hideBanner"); }
    int GetBannerAdPosition() const override { return 0; }
    void SetBannerGradientVisibility(bool v) override { bannerGradient = v; }
    void SetBannerOpaqueVisibility(bool v) override { bannerOpaque = v; }
    bool GetCurrentBannerGradientVisibility() const override { return bannerGradient; }
    bool GetCurrentBannerOpaqueVisibility() const override { return bannerOpaque; }
    void SetFloatingButtonPosition(Engine::Vector3, int) override {}
    float GetHeight() const override { return 200; }
    float GetHeaderButtonWidth() const override { return 150; }
    float GetTopPanelSize() const override { return 200; }
    float GetLeftPanelSize() const override { return 0; }
    float GetRightPanelSize() const override { return 0; }
    bool BlocksScreenPoint(Engine::Vector2, const Engine::Camera*) const override { return false; }
    bool IsObjectiveHeaderAnimationPlaying() const override { return false; }
    void PlayObjectiveIntroAnimation(float) override {}
    void PrepareForObjectiveIntroAnimation() override {}
    // Only the type and the achieved flag are noted, one pair per call; the goal itself is
    // ignored.
    void ConfigureObjectiveDisplay(const KVT::Goals::KVTGoalBase&, KVTObjectiveHeaderType type,
                                   bool achieved) override {
        objectiveDisplays.push_back({type, achieved});
    }
    std::vector<std::pair<KVTObjectiveHeaderType, bool>> objectiveDisplays;
    void UpdateObjectiveProgressDisplay(const KVT::Goals::KVTGoalBase&) override {}
    void SetObjectiveDisplayAchievedState(bool) override {}
    void SetObjectiveDecorationImages(const std::string&, const std::string&) override {}
    void SetObjectiveDecorationColors(Engine::Color, Engine::Color) override {}
    void ResetObjectiveContainerState() override {}
    void SetObjectiveContainerVisibility(bool) override {}
    void CleanUpObjectiveCompleteAnimation() override {}
    // Completes within the call, unlike the header's show and hide, so whatever the manager chains
    // to it has already run when this returns.
    void PlayObjectiveCompleteAnimation(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    // There is no progress display to point at, so callers get null.
    Engine::UI::RectTransform* GetObjectiveProgressDisplayTransform() const override {
        return nullptr;
    }
};

// A fake screen's view and layout steps, which do nothing.
template <typename Interface>
class FakeScreen : public Engine::Component, public virtual Interface {
public:
    void Init(const KVTLayout&, const KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    // Reports the back button as handled, though nothing happens.
    bool HandleBackButtonPressed() override { return true; }
    // Null for both the parameters and the target: the fake asks for no particular presentation.
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }
};

// Records what the manager wires up. A button never set is absent from both maps, which differs
// from one set to invisible; reading it with [] would add it as false or empty, while find leaves
// the maps alone.
class FakePlayMenu : public FakeScreen<KVTIPlayMenuController> {
public:
    std::map<PlayMenuButtons, std::function<void()>> callbacks;
    std::map<PlayMenuButtons, bool> visible;
    int centred = 0;
    KVTPresentationParams params;

    Engine::Object& gameObject() override { return GetObject(); }
    void SetButtonCallback(PlayMenuButtons b, std::function<void()> c) override {
        // The last callback for a button wins; a test runs it straight from the map.
        callbacks[b] = std::move(c);
    }
    void SetButtonVisible(PlayMenuButtons b, bool v) override { visible[b] = v; }
    void CentreDisplayedElements() override { ++centred; }
};

// Counts the effect requests. The counts are the whole result, since nothing is drawn.
class FakeTableEffects : public Rummy::UI::RummyITableEffects {
public:
    int stackEffects = 0, lastCardReplays = 0;
    void PlayDrawDiscardStackVFXIfNeeded() override { ++stackEffects; }
    void ResetLastCardInHandVFXFromRotation() override { ++lastCardReplays; }
};

// Builds the fakes under the given parent, as the widgets' factory does.
class FakeFactory : public Rummy::UI::RummyIShellWidgetFactory {
public:
    // Must be set before a toolbar or header is created, as it is dereferenced without a check.
    Engine::World* world = nullptr;
    // Null until the manager has asked for the widget. The object belongs to the world, so the
    // pointer must not be used after the world is gone.
    FakeToolbar* toolbar = nullptr;
    FakeHeader* header = nullptr;
    // Held by value and handed out by address, so the factory must outlive the manager that uses
    // it.
    FakeTableEffects tableEffects;
    // The paths in the order they were requested. Table effects have no path and do not appear
    // here.
    std::vector<std::string> requested;

    KVTIToolbarController* CreateToolbar(std::string_view path, Engine::Object& parent) override {
        requested.emplace_back(path);
        // The path is noted but no template is loaded: the widget is a bare object with the fake
        // added. A second request makes another object and points the factory at it.
        toolbar = &world->CreateObject("Toolbar", parent).Add<FakeToolbar>();
        return toolbar;
    }
    KVTIHeaderController* CreateHeader(std::string_view path, Engine::Object& parent) override {
        requested.emplace_back(path);
        header = &world->CreateObject("Header", parent).Add<FakeHeader>();
        return header;
    }
    Rummy::UI::RummyITableEffects* CreateTableEffects() override { return &tableEffects; }
    // The replay controls come from the test's maker; none without one.
    std::function<KVTIReplayControls*(Engine::Object& parent)> makeReplayControls;
    KVTIReplayControls* CreateReplayControls(std::string_view path,
                                             Engine::Object& parent) override {
        // Noted even when no maker is set, so a test can see that controls were asked for although
        // it got none.
        requested.emplace_back(path);
        return makeReplayControls ? makeReplayControls(parent) : nullptr;
    }
};

}  // namespace ShellTest
