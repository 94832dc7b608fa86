#pragma once
// The level-up popup of the end-of-game level-up step: the level reached (a
// label and its optional shadow), the title earned, and on a significant
// level (a multiple of the level table's interval) a celebration that keeps
// the frame rate full for its length. A moment after it shows, the XP bar
// takes the title chosen at the level-up and the popup's sounds play. The
// done button or the back key closes it; the dimmer does not.
//
// Element data fields: those of KVTMultiLayoutElementBase,
// "_showHideCanvasGroup" (CanvasGroup id), "txtLevel", "txtLevelShadow",
// "txtReward" (Label ids), "significantLevelObject" (object id),
// "significantLevelAnimationLength", "doneButton" (KVTTMPButton id).
// Controller: "layoutPrefabs", "bgDim", "delayBeforeAutoProgressionRefresh",
// "levelUpPopupOffset".
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/manager/KVTILevelUpView.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::Progression {

class KVTLevelUpElements : public UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTLevelUpElements>& t);

    virtual void LoadData(int levelEarned, bool isSignificantLevel, const std::string& rewardText);
    void SetCloseCallback(std::function<void()> action) { onCloseCallback = std::move(action); }
    void HandleDoneButtonCallback();
    void StopSignificantLevelCelebration();

    Engine::Handle<Engine::UI::CanvasGroup> _showHideCanvasGroup;
    Engine::Handle<Engine::UI::Label> txtLevel, txtLevelShadow, txtReward;
    Engine::Handle<Engine::Object> significantLevelObject;
    float significantLevelAnimationLength = 7.0f;
    Engine::Handle<UI::KVTTMPButton> doneButton;
    std::function<void()> onCloseCallback;

protected:
    void OnDestroyed() override;

private:
    int celebrationBlocker = 0;
    std::shared_ptr<Timer::KVTCountdownTimer> celebrationTimer;
};

class KVTLevelUpController : public UI::KVTMultiLayoutUI<KVTLevelUpElements>,
                             public virtual UI::KVTILevelUpView,
                             public virtual UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTLevelUpController>& t);

    void SetData(int levelEarned, const std::string& rewardText,
                 std::function<void()> doneCallback) override;
    // The titles list opened from the bar: the celebrations stop.
    void TitleListShown();
    bool IsSignificant() const { return significant; }

    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<UI::KVTBackgroundDimmer> bgDim;
    float delayBeforeAutoProgressionRefresh = 0.5f;
    int levelUpPopupOffset = -140;

protected:
    void OnDestroyed() override;

private:
    // The close handler of every layout: the done action, once.
    void HandleClose();
    void StopCountdown();
    void RefreshAfterDelay();

    std::shared_ptr<Timer::KVTCountdownTimer> countdownNewTitle;
    std::function<void()> handleDismissedCallback;
    int frameRateBlocker = 0;
    bool significant = false;
};

}  // namespace KVT::Progression
