/*
 * Runs the collection menu from setup to destruction and switches it between browsing and
 * previewing. Init wires the instanced layouts, and SetAnimationCollectionPacks fills all of them,
 * so a layout change needs no refill. A tap on an animation travels through its layout to
 * OnCollectedItemPressed, which queues one animation; DoUpdate drives that queue, and the
 * completion callback, a cancelling tap, a layout change and the dismissal all end in StopPreview.
 * They share previewAnimationRunning, which decides whether there is anything to stop. The
 * surrounding game is reached through hooks, each checked before its call.
 */
#include "meta/collection/KVTAnimationCollectionMenuController.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningAnimationObject.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace KVT::Collection {

using Easing = UI::KVTTweenerBase::TweenEasing;

void KVTAnimationCollectionMenuController::DescribeFields(
    Engine::FieldTable<KVTAnimationCollectionMenuController>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<UI::KVTMultiLayoutUI<KVTAnimationCollectionMenuElements>>());
    t.Field("dimmer", &KVTAnimationCollectionMenuController::_dimmer);
}

KVTAnimationCollectionMenuController::~KVTAnimationCollectionMenuController() = default;

void KVTAnimationCollectionMenuController::Init(const UI::KVTLayout& currentLayout,
                                                const UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The callbacks hold a handle instead of this, so a press that arrives after the menu is
    // destroyed finds null and does nothing.
    Engine::Handle<KVTAnimationCollectionMenuController> self(this);
    for (auto* e : instancedLayouts) {
        e->SetUp();
        e->SetOnDoneButtonPressed([self] {
            if (auto* menu = self.Get()) menu->RequestDone();
        });
    }
}

// Falls back to 0 when the hook is unset or yields no chooser, so the first pack still counts as
// reached and is the one scrolled to.
int KVTAnimationCollectionMenuController::CurrentPackIndex() const {
    const Common::KVTWinningAnimations* chooser = hooks.chooser ? hooks.chooser() : nullptr;
    return chooser ? chooser->GetCurrentWinningAnimationPackIndex() : 0;
}

void KVTAnimationCollectionMenuController::SetAnimationCollectionPacks(
    const std::vector<Common::KVTWinningAnimationPack>& packs) {
    packs_ = packs;
    const Common::KVTWinningAnimations* chooser = hooks.chooser ? hooks.chooser() : nullptr;
    const int current = CurrentPackIndex();
    Engine::Handle<KVTAnimationCollectionMenuController> self(this);
    for (auto* e : instancedLayouts) {
        e->SetAnimationCollectionPacks(packs_, current, chooser);
        e->SetOnCollectedItemButtonPressedCallback([self](const ObjectPtr& object) {
            if (auto* menu = self.Get()) menu->OnCollectedItemPressed(object);
        });
    }
    ScrollToCurrentPack();
}

void KVTAnimationCollectionMenuController::ScrollToCurrentPack() {
    if (auto* e = currentlyDisplayedElement) e->SetScrollToPackIndex(CurrentPackIndex());
}

void KVTAnimationCollectionMenuController::HandleScreenSizeChanged(
    const UI::KVTLayout& currentLayout) {
    // Stopped without a fade and before the base call, so no tween is left running on a layout
    // that is about to be replaced. The scroll comes last because it applies only to the displayed
    // layout.
    StopPreview(false);
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    ScrollToCurrentPack();
}

bool KVTAnimationCollectionMenuController::clickingDimmerDismissesView() {
    return hooks.isTablet && hooks.isTablet();
}

bool KVTAnimationCollectionMenuController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

void KVTAnimationCollectionMenuController::RequestDone() {
    // The flag is never cleared: however many of the button, back key and dimmer are pressed, one
    // menu object makes one request and runs one done action.
    if (doneRequested_) return;
    doneRequested_ = true;
    if (hooks.requestDismissal) hooks.requestDismissal();
    if (onDoneButtonPressed) onDoneButtonPressed();
}

void KVTAnimationCollectionMenuController::ViewWillBeShown() {
    if (hooks.hideOpenMapScreen) showHiddenMapScreen_ = hooks.hideOpenMapScreen();
}

void KVTAnimationCollectionMenuController::ViewWillBeDismissed() {
    StopPreview(false);
    // With no preview started there is nothing to restore, and previewResetDone_ keeps a second
    // call from resetting the table again.
    if (!wasPreviewAnimationShown || previewResetDone_) return;
    // The table as it was before the first preview.
    previewResetDone_ = true;
    if (hooks.resetCardsAfterPreview) hooks.resetCardsAfterPreview();
    if (hooks.showHUD) hooks.showHUD(true);
    if (hooks.setSharedDimmerEnabled) hooks.setSharedDimmerEnabled(true);
    if (hooks.setResultsCrossPromoTrayVisible) hooks.setResultsCrossPromoTrayVisible(true);
}

void KVTAnimationCollectionMenuController::ViewWasDismissed() {
    // Runs what ViewWillBeShown stored, if anything, before the object is destroyed. The
    // destruction means a menu object serves for one showing.
    if (auto show = std::move(showHiddenMapScreen_)) show();
    GetWorld().Destroy(GetObject());
}

// Returns null without a dimmer. A dimmer that has no canvas group gets one on first use, and
// later calls find that same group.
Engine::UI::CanvasGroup* KVTAnimationCollectionMenuController::DimmerCanvasGroup() {
    auto* dimmerView = _dimmer.Get();
    if (!dimmerView) return nullptr;
    Engine::Object& object = dimmerView->GetObject();
    auto* group = object.Find<Engine::UI::CanvasGroup>();
    return group ? group : &object.Add<Engine::UI::CanvasGroup>();
}

void KVTAnimationCollectionMenuController::StartTransition(bool intoPreview, float duration,
                                                           float delay) {
    // A fade still running is cancelled before its sequence is replaced, so two fades never write
    // to the same alpha.
    if (transitionTweenSequence && transitionTweenSequence->isPlaying())
        transitionTweenSequence->CancelSequence(false, false, false);
    transitionTweenSequence = std::make_unique<UI::KVTTweenSequenceController>();
    const float from = intoPreview ? 1.0f : 0.0f;
    const float to = intoPreview ? 0.0f : 1.0f;
    const Easing easing = intoPreview ? Easing::QuadIn : Easing::QuadOut;
    Engine::UI::CanvasGroup* packs =
        currentlyDisplayedElement ? currentlyDisplayedElement->packCollectionCanvasGroup.Get()
                                  : nullptr;
    for (Engine::UI::CanvasGroup* group : {packs, DimmerCanvasGroup()}) {
        if (!group) continue;
        // The start value is set at once because the tween may wait first. On the way back
        // StopPreview has just set alpha 1, and without this line the packs could show for the 0.1
        // s delay and then jump to 0.
        group->SetAlpha(from);
        transitionTweenSequence->AddTweener(UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
            from, to, group, duration, delay, easing));
    }
    transitionTweenSequence->StartSequence();
}

bool KVTAnimationCollectionMenuController::PreviewCancelInput() const {
    const Engine::Input& input = GetWorld().GetInput();
    // Only the first touch is looked at, so lifting a second finger does not count; a left mouse
    // release does.
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Ended) return true;
    return input.GetMouseButtonUp(Engine::MouseButton::Left);
}

void KVTAnimationCollectionMenuController::OnCollectedItemPressed(const ObjectPtr& object) {
    if (!object || previewAnimationRunning || IsTransitionPlaying()) return;
    if (hooks.logEvent) hooks.logEvent("SettingSelected", {{"SettingSelection", object->name}});
    if (!previewSequenceQueue)
        previewSequenceQueue = std::make_unique<Common::KVTWinningSequenceQueue>();
    if (hooks.showPlayfield) hooks.showPlayfield();
    if (hooks.prepareCardsForPreview) hooks.prepareCardsForPreview();
    if (hooks.showHUD) hooks.showHUD(false);
    if (hooks.clearHints) hooks.clearHints();
    if (hooks.setSharedDimmerEnabled) hooks.setSharedDimmerEnabled(false);
    if (hooks.setResultsCrossPromoTrayVisible) hooks.setResultsCrossPromoTrayVisible(false);
    // SetPreviewMode drops the packs of every layout to alpha 0 at once, then StartTransition puts
    // the displayed one back to 1 and fades it. In the opposite order the fade's starting value
    // would be overwritten.
    for (auto* e : instancedLayouts) e->SetPreviewMode(true);
    StartTransition(true, PREVIEW_TRANSITION_DURATION, 0.0f);
    std::shared_ptr<Common::KVTWinningAnimationBase> animation =
        hooks.buildPreviewAnimation ? hooks.buildPreviewAnimation(*object) : nullptr;
    // Set before the null check below, since StopPreview returns early unless a preview is marked
    // as running. wasPreviewAnimationShown stays true afterwards, so the dismissal also undoes the
    // hook calls made above.
    previewAnimationRunning = true;
    wasPreviewAnimationShown = true;
    previewElapsedTime = 0.0f;
    if (!animation) {
        // Without a table there is nothing to show: the menu comes straight back.
        StopPreview(true);
        return;
    }
    // The animation's own skipping is off because DoUpdate watches for the ending tap itself.
    animation->setCanBeSkipped(false);
    animation->timeLimit = PREVIEW_TIME_LIMIT;
    animation->setDisplayingPreview(true);
    animation->setCenterOnRectParameters(true);
    previewSequenceQueue->Enqueue({animation});
    Engine::Handle<KVTAnimationCollectionMenuController> self(this);
    previewSequenceQueue->BeginSequences([self] {
        if (auto* menu = self.Get()) menu->StopPreview(true);
    });
}

void KVTAnimationCollectionMenuController::DoUpdate(Common::KVTTimeVals timeVals) {
    if (!previewAnimationRunning || !previewSequenceQueue) return;
    previewSequenceQueue->DoUpdate(timeVals);
    // The queue may have completed the preview during its update.
    if (!previewAnimationRunning) return;
    previewElapsedTime += timeVals.deltaGameTime();
    // The wait keeps the release of the opening tap from ending the preview: with the 0.2 s limit,
    // a release at 0.15 s is ignored and one at 0.25 s ends it.
    if (previewElapsedTime >= PREVIEW_TRANSITION_DURATION && PreviewCancelInput()) {
        previewSequenceQueue->CancelAllSequences(false);
        StopPreview(true);
    }
}

void KVTAnimationCollectionMenuController::StopPreview(bool withTransition) {
    if (!previewAnimationRunning || !previewSequenceQueue) return;
    // Cleared before the queue is cancelled, so if cancelling runs the completion callback, the
    // nested StopPreview returns at the check above.
    previewAnimationRunning = false;
    previewElapsedTime = 0.0f;
    previewSequenceQueue->CancelAllSequences(true);
    if (transitionTweenSequence && transitionTweenSequence->isPlaying())
        transitionTweenSequence->CancelSequence(false, false, false);
    // Every layout goes back to full alpha here, which is the final state without a transition.
    // With one, StartTransition sets the displayed packs and the dimmer to 0 again and fades them
    // in.
    for (auto* e : instancedLayouts) e->SetPreviewMode(false);
    if (auto* group = DimmerCanvasGroup()) group->SetAlpha(1.0f);
    if (withTransition) StartTransition(false, PREVIEW_TRANSITION_DURATION, PREVIEW_END_DELAY);
}

}  // namespace KVT::Collection
