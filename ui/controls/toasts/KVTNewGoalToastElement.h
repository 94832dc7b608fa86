#pragma once
// The new-goals toast. After a pause its bar slides open, its check mark
// bounces, the toast flies into the goals button (in the toolbar, or in the
// header), the button's check bounces and the button gets its badge. Every
// step first checks that the animation should go on (no view came up over
// the game); when not, it cleans up instead: the toast turns transparent
// and its parts go back to their places.
//
// Data fields: those of KVTToastElement, "checkImageTransform",
// "maskContainer", "textBar", "checkCircle", "yOffsetFromToolbar".
#include <functional>
#include <memory>
#include <vector>

#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/controls/toasts/KVTToastController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTNewGoalToastElement : public KVTToastElement {
public:
    static constexpr float ANIMATION_DELAY = 2.35f;
    static constexpr float SLIDE_ANIMATION_DURATION = 0.33333334f;
    static constexpr float CHECK_BOUNCE_ANIMATION_DURATION = 0.23333333f;
    static constexpr float CHECK_RESET_ANIMATION_DURATION = 0.033333335f;
    static constexpr float POST_BOUNCE_DELAY = 0.05f;
    static constexpr float GO_TO_GOALBUTTON_ANIMATION_DURATION = 0.5f;
    static constexpr float FADE_DELAY = 0.4f;
    static constexpr float FADE_DURATION = 0.1f;

    static void DescribeFields(Engine::FieldTable<KVTNewGoalToastElement>& t);

    using KVTToastElement::ConfigToast;
    void ConfigToast(const KVTToastConfig& config) override;
    void SetToastText(const KVTToastConfig& config) override;
    void SetToastImage(const KVTToastConfig&) override {}
    void StartAnimatingAfterDelay(bool goalButtonInHeader);
    void CleanUpAnimations();
    bool shouldContinueAnimating() const;
    bool animating() const { return _animating; }

    Engine::Handle<Engine::Object> checkImageTransform;
    Engine::Handle<Engine::Object> maskContainer;
    Engine::Handle<Engine::Object> textBar;
    Engine::Handle<Engine::Object> checkCircle;
    float yOffsetFromToolbar = 40;
    bool isGoalButtonInHeader = false;

protected:
    void OnDestroyed() override;
    // The check mark the toast flies into, which bounces at the arrival.
    virtual Engine::Object* GoalButtonCheck() const;
    // After the arrival's bounce: the goals button's badge, then the clean-up.
    virtual void Badge();

private:
    // Runs the step, or cleans up when the animation should stop.
    void Continue(void (KVTNewGoalToastElement::*step)());
    void Slide();
    void BounceToastCheck();
    void Fly();
    void BounceButtonCheck();
    void Bounce(Engine::Object& target, void (KVTNewGoalToastElement::*next)());
    KVTTweenerPtr Track(KVTTweenerPtr tweener);
    Engine::UI::CanvasGroup* TargetGroup() const;

    bool _animating = false;
    Engine::Vector3 containerMaskOriginalPosition, textBarOriginalPosition,
        checkCircleOriginalPosition, presentationTargetOriginalPosition;
    bool setOriginalPositions = false;
    std::vector<KVTTweenerPtr> activeTweeners;
    std::shared_ptr<Timer::KVTCountdownTimer> delayTimer;
};

// Plays the new-goals sounds and starts the element's animation once the
// toast has slid in; a screen change stops it.
//
// Data fields: those of KVTToastController, "isGoalButtonInHeader".
class KVTNewGoalToastController : public KVTToastController {
public:
    static void DescribeFields(Engine::FieldTable<KVTNewGoalToastController>& t);

    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void HandleScreenSizeChanged(const KVTLayout& layout) override;
    KVTNewGoalToastElement* currentElementAsNewGoal() const {
        return dynamic_cast<KVTNewGoalToastElement*>(currentlyDisplayedElement);
    }

    bool isGoalButtonInHeader = false;
};

}  // namespace KVT::UI
