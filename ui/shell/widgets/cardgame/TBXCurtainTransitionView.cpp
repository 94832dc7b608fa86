/*
 * Shows, hides and stretches the curtain object inside its parent, the container. Closing and
 * opening both show it, bring the container to the front, restart the safety timer and call back
 * before they return; opening then hides it again. The frame update counts the timer down and
 * hides the curtain when it runs out.
 */
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace TBX::UI {

using Engine::UI::RectTransform;

void TBXCurtainTransitionView::DescribeFields(Engine::FieldTable<TBXCurtainTransitionView>& t) {
    using V = TBXCurtainTransitionView;
    t.Field("spineCurtainsWidth", &V::spineCurtainsWidth)
        .Field("spineCurtainsHeight", &V::spineCurtainsHeight)
        .Field("transitionHoldSeconds", &V::_transitionHoldSeconds)
        .Field("openAnimation", &V::openAnimation)
        .Field("closeAnimation", &V::closeAnimation)
        .Field("portraitSkin", &V::portraitSkin)
        .Field("landscapeSkin", &V::landscapeSkin);
}

void TBXCurtainTransitionView::OnCreated() {
    skeleton = GetObject().Find<SpineAnimations::TBXSpineSkeletonGraphicController>();
    Engine::Object* parent = GetObject().Parent();
    // Without a parent the handle stays empty, and both the scaling and the move to the top do
    // nothing.
    containerRectTransform = parent ? RectTransform::Of(*parent) : nullptr;
}

void TBXCurtainTransitionView::OnFrame() {
    if (safetyHideTimer.Update(GetWorld().Clock().RealStepF())) HideCurtain();
}

void TBXCurtainTransitionView::ScaleCurtainsToFillParent() {
    RectTransform* container = containerRectTransform.Get();
    if (!container || spineCurtainsWidth == 0.0f || spineCurtainsHeight == 0.0f) return;
    const Engine::Vector2 size = container->Size();
    // The axes scale separately: a 1366 x 1024 container with art of 2732 x 2732 gives 0.5 by
    // about 0.375.
    GetTransform().SetLocalScale({size.x / spineCurtainsWidth, size.y / spineCurtainsHeight, 1.0f});
}

void TBXCurtainTransitionView::ShowCurtain() {
    if (!GetObject().IsActiveSelf()) GetObject().SetActive(true);
}

void TBXCurtainTransitionView::HideCurtain() {
    GetObject().SetActive(false);
    // Stops the countdown too, so that time left over cannot hide a curtain put up later by
    // ShowCurtain, which does not restart the timer.
    ResetSafetyTimer(0.0f, true);
}

void TBXCurtainTransitionView::SendToTop() {
    if (RectTransform* container = containerRectTransform.Get())
        container->GetObject().SetAsLastSibling();
}

void TBXCurtainTransitionView::ResetSafetyTimer(float baseTimeout, bool onlyClearTimer) {
    safetyHideTimer.Reset(baseTimeout, onlyClearTimer);
}

void TBXCurtainTransitionView::CloseCurtain(const OnCurtainDone& onCurtainClosed) {
    ShowCurtain();
    SendToTop();
    ResetSafetyTimer(0.0f, false);
    if (onCurtainClosed) onCurtainClosed(false);
}

void TBXCurtainTransitionView::OpenCurtain(const OnCurtainDone& onCurtainOpened) {
    ShowCurtain();
    SendToTop();
    ResetSafetyTimer(0.0f, false);
    // Called while the curtain is still up, so work done in the callback stays covered.
    if (onCurtainOpened) onCurtainOpened(false);
    HideCurtain();
}

void TBXCurtainTransitionView::TriggerCurtainTransitionOpenAudio() {
    KVT::UI::KVTShellWidgetsHost::PlayAudioHook("curtainTransitionOpen");
}

void TBXCurtainTransitionView::TriggerCurtainTransitionCloseAudio() {
    KVT::UI::KVTShellWidgetsHost::PlayAudioHook("curtainTransitionClose");
}

}  // namespace TBX::UI
