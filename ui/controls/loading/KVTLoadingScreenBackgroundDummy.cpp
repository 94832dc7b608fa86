/*
 * Shows a cover object at full alpha and takes it away at once or through an alpha fade. Show and
 * Dismiss both drop a running fade first, so one tween at a time drives the canvas group. A
 * dismissal that completes ends in Hide, which switches the object off before it runs the caller's
 * callback.
 */
#include "ui/controls/loading/KVTLoadingScreenBackgroundDummy.h"

#include "ui/framework/tween/KVTFloatTweeners.h"

namespace KVT::UI {

void KVTLoadingScreenBackgroundDummy::DescribeFields(
    Engine::FieldTable<KVTLoadingScreenBackgroundDummy>& t) {
    t.Field("canvasGroup", &KVTLoadingScreenBackgroundDummy::canvasGroup)
        .Field("fadeOutTime", &KVTLoadingScreenBackgroundDummy::fadeOutTime)
        .Field("orientationAnchors", &KVTLoadingScreenBackgroundDummy::orientationAnchors);
}

void KVTLoadingScreenBackgroundDummy::Show() {
    // A fade still running would hide the copy that was just shown again.
    if (auto tweener = std::move(fadeTweener)) tweener->Remove(false, false);
    GetObject().SetActive(true);
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1);
    _isVisible = true;
    for (auto& a : orientationAnchors)
        if (auto* anchors = a.Get()) anchors->UpdateOrientationAnchors();
}

void KVTLoadingScreenBackgroundDummy::Hide(const std::function<void()>& onDismissed) {
    GetObject().SetActive(false);
    _isVisible = false;
    if (onDismissed) onDismissed();
}

void KVTLoadingScreenBackgroundDummy::Dismiss(bool immediately, std::function<void()> onDismissed) {
    auto* group = canvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the dismissal takes the immediate path
    // and the callback still runs.
    if (immediately || !group) {
        if (auto tweener = std::move(fadeTweener)) tweener->Remove(false, false);
        Hide(onDismissed);
        return;
    }
    if (auto tweener = std::move(fadeTweener)) tweener->Remove(false, false);
    Engine::Handle<KVTLoadingScreenBackgroundDummy> self(this);
    // During the fade isVisible stays true; it turns false in Hide.
    fadeTweener = KVTCanvasGroupAlphaTweener::GetPooledTween(
        1.0f, 0.0f, group, fadeOutTime, 0.0f, KVTTweenerBase::TweenEasing::Linear,
        [self, onDismissed = std::move(onDismissed)] {
            if (auto* d = self.Get()) {
                // The finished tween is dropped before Hide, so an onDismissed that calls Show
                // finds no fade to remove.
                d->fadeTweener.reset();
                d->Hide(onDismissed);
            }
        });
    fadeTweener->Start();
}

void KVTLoadingScreenBackgroundDummy::OnDestroyed() {
    if (auto tweener = std::move(fadeTweener)) tweener->Remove(false, false);
}

}  // namespace KVT::UI
