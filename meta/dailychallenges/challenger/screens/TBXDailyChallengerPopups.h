/*
 * Declares scene components in two roles: elements, which hold handles to one layout's labels,
 * buttons and images, and controllers, which own a set of such layouts and pass texts, pictures
 * and actions on to them. The win elements extend the loss elements, and both result controllers
 * share one template, so a change to either base reaches both popups. A result popup is used in a
 * fixed order: Init, then InitResultsInfo to wire the buttons, then the texts and actions. Closing
 * it goes through the dismiss function that its creator supplies. The reveal widget stands apart
 * and is driven by calls that set its picture, name, brightness and fades.
 */
#pragma once
// The daily challenger's popups: the feature reveal (play now or not now),
// the reveal animation widget of a challenger's portrait, and the win and
// loss result popups with their next and menu buttons (each answers once).
//
// Feature reveal elements: "layoutType", "presentationTarget", "present",
// "dismiss", "playNowButton", "notNowButton" (Button ids); controller:
// "layoutPrefabs", "bgDim" (KVTBackgroundDimmer id).
// Reveal widget: "rootCanvasGroup", "yourChallengerTitleCanvasGroup",
// "challengerSilhouetteCanvasGroup", "challengerNameCanvasGroup" (CanvasGroup
// ids), "challengerSilhouetteRectTransform" (object id),
// "challengerAvatarImage" (Image id), "challengerAvatarName" (Label id).
// Result elements: those of the layout element base, "titleText",
// "mainText", "nextButtonText" (Label ids), "buttonLeft", "buttonRight"
// (Button ids); the win's also "mainImage" (Image id),
// "mainImageConcussionStars" (object id), "winAnimation"
// (ClipAnimationComponent id), "winAnimationClipIdle",
// "winAnimationClipStamp" (clip names). Controllers: "layoutPrefabs",
// "dimmer" (KVTBackgroundDimmer id), "onlyDimTablet",
// "clickingDimmerDismissesView".
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/cardgame/TBXIDailyChallengerFeatureReveal.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace TBX::DailyChallenges {

using Action = std::function<void()>;

// --- Feature reveal ---
class TBXDailyChallengerFeatureRevealElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    // Ties the scene field names listed at the top to the members below. A renamed scene field has
    // to be renamed in this description too, or the handle stays unfilled.
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerFeatureRevealElements>& t);
    Engine::Handle<Engine::UI::Button> playNowButton, notNowButton;
};

// Inherits KVTIDimmableView virtually, so that another base which also inherits it virtually
// shares one subobject and conversions to the interface stay unambiguous.
class TBXDailyChallengerFeatureRevealController
    : public KVT::UI::KVTMultiLayoutUI<TBXDailyChallengerFeatureRevealElements>,
      public virtual KVT::UI::KVTIDimmableView,
      public UI::TBXIDailyChallengerFeatureReveal {
public:
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerFeatureRevealController>& t);
    // Binding again replaces both earlier actions instead of adding to them, so a popup that is
    // bound twice runs the later pair alone.
    void InitButtonCallbacks(Action playNow, Action notNow) override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override;
    // Claims the key press without acting on it: the popup stays open and neither action runs,
    // while the true result keeps the press from being treated as unhandled.
    bool HandleBackButtonPressed() override { return true; }
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
};

// --- Reveal animation widget ---
class TBXDailyChallengerRevealAnimationWidget : public Engine::Component {
public:
    // Material property behind SetAvatarImageBrightnessValue. The name must match the one in the
    // shader exactly, since it is looked up by string.
    static constexpr std::string_view CHALLENGER_SHADER_BRIGHTNESS_NAME = "_HsvBright";
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerRevealAnimationWidget>& t);

    void SetChallengerAvatarImage(const Engine::Sprite& picture);
    void SetChallengerNameText(const std::string& text);
    void SetAvatarImageBrightnessValue(float value);
    // Not started.
    std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener> AlphaFadeInChallengerSilhouette(
        Engine::UI::CanvasGroup* group, bool fadeIn, float duration, float delay,
        KVT::UI::KVTTweenerBase::TweenEasing easing);
    void ResetChallengerSilhouetteState();
    void HideAllCanvasGroups();

    Engine::Handle<Engine::UI::CanvasGroup> rootCanvasGroup, yourChallengerTitleCanvasGroup,
        challengerSilhouetteCanvasGroup, challengerNameCanvasGroup;
    Engine::Handle<Engine::Object> challengerSilhouetteRectTransform;
    Engine::Handle<Engine::UI::Image> challengerAvatarImage;
    Engine::Handle<Engine::UI::Label> challengerAvatarName;
    // The scale starts at one because a zero scale would collapse the silhouette to nothing if it
    // were applied.
    Engine::Vector3 challengerSilhouetteOriginalPosition,
        challengerSilhouetteOriginalScale{1, 1, 1}, challengerSilhouetteOriginalRotation;

protected:
    void OnStart() override;
};

// --- Result popups ---
class TBXDailyChallengerResultsLoseController;

// Also the base of the win elements: a field or button rule added here shows up in both result
// popups.
class TBXDailyChallengerResultsLoseElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr std::string_view CHALLENGER_SHADER_BRIGHTNESS_NAME = "_HsvBright";
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerResultsLoseElements>& t);
    // Wires the left and right buttons, each answering once.
    void InitResultsInfo();
    void SetTitleText(const std::string& text);
    void SetMainText(const std::string& text);
    // Fills the label and stores the action for the right button. It can follow InitResultsInfo,
    // because the action is looked up at the press and not at the wiring.
    void SetNextButtonTextWithOnClickCallback(const std::string& text, Action action);
    // Replaces the stored action and leaves alreadyPressedMenuButton as it is, so a new action
    // alone does not make a used button answer again.
    void SetDoneButtonOnClickCallback(Action action) {
        doneButtonClickCallback = std::move(action);
    }
    // Right is the next button and left is the menu button. Both handlers guard themselves with
    // their own flag below.
    void OnRightButton();
    void OnLeftButton();

    Engine::Handle<Engine::UI::Label> titleText, mainText, nextButtonText;
    Engine::Handle<Engine::UI::Button> buttonLeft, buttonRight;
    // Two flags, not one: pressing next must leave the menu button usable. Two presses of each
    // button give one next action and one menu action.
    bool alreadyPressedNextButton = false;
    bool alreadyPressedMenuButton = false;
    Action nextButtonClickCallback, doneButtonClickCallback;
};

class TBXDailyChallengerResultsWinElements : public TBXDailyChallengerResultsLoseElements {
public:
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerResultsWinElements>& t);
    void InitWin();
    void SetMainImage(const Engine::Sprite& picture);
    void SetConcussionStarsVisibility(bool visible);
    void PlayStampAnimation(Action onComplete);
    void PlayIdle();
    // Counterpart to PlayStampAnimation and PlayIdle, for a popup that goes away while a clip is
    // still running.
    void EndRunningClip();

    Engine::Handle<Engine::UI::Image> mainImage;
    Engine::Handle<Engine::Object> mainImageConcussionStars;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> winAnimation;
    std::string winAnimationClipIdle, winAnimationClipStamp;
    float winAnimationClipStampDelay = 0.4f;
    KVT::UI::KVTTweenerPtr animationTweener;
};

// The members declared without a body are template members, so they have to be instantiated for an
// Elements type where their definitions are visible. A third result popup needs that step as well.
template <typename Elements>
class TBXDailyChallengerResultsController : public KVT::UI::KVTMultiLayoutUI<Elements>,
                                            public virtual KVT::UI::KVTIDimmableView {
public:
    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void InitResultsInfo();
    void SetTitleText(const std::string& text);
    void SetMainText(const std::string& text);
    void SetNextButtonTextWithOnClickCallback(const std::string& text, Action action);
    // The action is needed in two places: by the left button of a layout and by
    // HandleCloseButtonClicked, which reads menuButtonClickCallback.
    void SetDoneButtonOnClickCallback(Action action);
    // The UI manager dismisses the popup; a press of close also runs the menu action.
    void HandleCloseButtonClicked(bool userPressedCloseButton);
    void DoUpdate(KVT::Common::KVTTimeVals) override {}

    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return _clickingDimmerDismissesView; }
    // Empty, so a dismissal through the dimmer runs neither the next nor the menu action.
    void ViewDismissedByClickingDimmer() override {}
    // Passes false because the back key is not a press of the close button: the popup goes away
    // but the menu action is not run.
    bool HandleBackButtonPressed() override {
        HandleCloseButtonClicked(false);
        return true;
    }
    void ViewWasShown() override {}
    void ViewWasDismissed() override {}
    void ViewWillBeDismissed() override {}
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override {
        // The member sits in a base class that depends on Elements, so an unqualified name would
        // not be found; this-> delays the lookup until instantiation. With no element displayed
        // the result is null, which callers have to accept.
        return this->currentlyDisplayedElement
                   ? this->currentlyDisplayedElement->GetPresentationParams()
                   : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        return this->currentlyDisplayedElement
                   ? this->currentlyDisplayedElement->GetPresentationTarget()
                   : nullptr;
    }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    bool _onlyDimTablet = false;
    bool _clickingDimmerDismissesView = false;
    Action menuButtonClickCallback;
    // Dismisses the popup and hides the toolbar (the UI manager's, given
    // when it creates it).
    std::function<void(KVT::UI::KVTIPresentableUIView&)> dismiss;
    // May stay empty through a close. Calling an empty std::function throws, so test it before
    // use.
    Action hideToolbar;
};

class TBXDailyChallengerResultsLoseController
    : public TBXDailyChallengerResultsController<TBXDailyChallengerResultsLoseElements> {
public:
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerResultsLoseController>& t);
    void ViewWillBeShown() override;
};

class TBXDailyChallengerResultsWinController
    : public TBXDailyChallengerResultsController<TBXDailyChallengerResultsWinElements> {
public:
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerResultsWinController>& t);
    // Overrides the shared template's Init, which therefore runs only if this version calls it.
    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void SetMainImage(const Engine::Sprite& picture);
    void SetConcussionStarsVisibility(bool visible);
    // The action runs once for each instanced layout, not once per call: with two layouts it runs
    // twice. A caller that must react a single time has to guard for that.
    void PlayStampAnimation(Action onComplete);
    void ViewWillBeShown() override;
    void ViewWillBeDismissed() override;
};

}  // namespace TBX::DailyChallenges
