#pragma once
// The curtain that covers the screen while the card-game UI manager swaps a
// view in or out. It only covers, uncovers and times out: closing and opening
// call back at once (no curtain art is animated here), and a curtain left
// closed hides itself after the safety timeout so a lost open never leaves
// the screen covered.
//
// Data fields: "spineCurtainsWidth", "spineCurtainsHeight",
// "transitionHoldSeconds", "openAnimation", "closeAnimation",
// "portraitSkin", "landscapeSkin".
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/widgets/cardgame/TBXCardGameWidgetMath.h"
#include "ui/shell/widgets/spine/TBXSpineSkeletonGraphicController.h"

namespace TBX::UI {

class TBXCurtainTransitionView : public Engine::Component, public Engine::UI::IRectSizeListener {
public:
    using OnCurtainDone = std::function<void(bool wasInterrupted)>;

    static void DescribeFields(Engine::FieldTable<TBXCurtainTransitionView>& t);

    void CloseCurtain(const OnCurtainDone& onCurtainClosed);
    void OpenCurtain(const OnCurtainDone& onCurtainOpened);
    void ShowCurtain();
    void HideCurtain();
    // Moves the container last among its siblings, over all other UI.
    void SendToTop();
    void ResetSafetyTimer(float baseTimeout, bool onlyClearTimer);
    void ScaleCurtainsToFillParent();
    void TriggerCurtainTransitionOpenAudio();
    void TriggerCurtainTransitionCloseAudio();
    // The card-game UI manager holds a closed curtain this long: no time.
    float transitionHoldSeconds() const { return 0.0f; }
    bool IsSafetyTimerRunning() const { return safetyHideTimer.IsRunning(); }

    float spineCurtainsWidth = 2732.0f;
    float spineCurtainsHeight = 2732.0f;
    float _transitionHoldSeconds = 0.25f;
    std::string openAnimation, closeAnimation;
    std::string portraitSkin, landscapeSkin;
    Engine::Handle<SpineAnimations::TBXSpineSkeletonGraphicController> skeleton;
    Engine::Handle<Engine::UI::RectTransform> containerRectTransform;

protected:
    void OnCreated() override;
    void OnStart() override { ScaleCurtainsToFillParent(); }
    void OnFrame() override;
    void OnRectSizeChanged() override { ScaleCurtainsToFillParent(); }

private:
    // Counted by the frame's real time, so a curtain hides even while the
    // game time is paused behind it. It only runs while the curtain shows.
    TBXCurtainSafetyTimer safetyHideTimer;
};

}  // namespace TBX::UI
