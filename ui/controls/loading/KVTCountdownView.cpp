/*
 * Runs a countdown as a chain of tweens: StartCountdown sets the counters and calls Step, which
 * shows a number, lowers the counter and has Play call Step again when the pulse ends. At zero the
 * go object takes over and its pulse leads to End, which runs the caller's callback. Dismissing
 * the view early also goes through End, so the caller is still told.
 */
#include "ui/controls/loading/KVTCountdownView.h"

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

void KVTCountdownView::DescribeFields(Engine::FieldTable<KVTCountdownView>& t) {
    t.Field("countdownAnimator", &KVTCountdownView::countdownAnimator)
        .Field("countdownLabel", &KVTCountdownView::countdownLabel)
        .Field("goAnimator", &KVTCountdownView::goAnimator);
}

void KVTCountdownView::StartCountdown(int seconds, std::function<void()> onComplete) {
    onCountDownComplete = std::move(onComplete);
    numCountDownSeconds = totalCountDownSeconds = seconds;
    if (auto* go = goAnimator.Get()) go->SetActive(false);
    if (auto* number = countdownAnimator.Get()) number->SetActive(true);
    Step();
}

void KVTCountdownView::InitializeCountdownSounds(std::vector<std::string> sounds) {
    countdownSounds = std::move(sounds);
}

void KVTCountdownView::Step() {
    // The index counts up as the seconds run down. Starting from 3 it is 0, 1, 2 for the numbers
    // and 3 for the go step, so a full set of sounds has four names; steps past the list are
    // silent.
    const int index = totalCountDownSeconds - numCountDownSeconds;
    if (index >= 0 && static_cast<std::size_t>(index) < countdownSounds.size())
        KVTUIControlsHost::PlayAudioHook(countdownSounds[static_cast<std::size_t>(index)]);
    Engine::Handle<KVTCountdownView> self(this);
    if (numCountDownSeconds < 1) {
        if (auto* go = goAnimator.Get()) go->SetActive(true);
        if (auto* number = countdownAnimator.Get()) number->SetActive(false);
        Play(goAnimator.Get(), [self] {
            if (auto* v = self.Get()) v->End();
        });
        return;
    }
    if (auto* label = countdownLabel.Get()) label->SetText(std::to_string(numCountDownSeconds));
    --numCountDownSeconds;
    Play(countdownAnimator.Get(), [self] {
        if (auto* v = self.Get()) v->Step();
    });
}

void KVTCountdownView::Play(Engine::Object* target, std::function<void()> then) {
    // A pulse: the object grows from 1.4 to its own size over the step.
    Engine::Handle<Engine::Object> object(target);
    auto tweener = std::make_shared<KVTGenericTweener>(
        [object](float f, bool) {
            if (auto* o = object.Get()) {
                // The scale runs from 1.4 at f = 0 through 1.2 at f = 0.5 to 1.0 at f = 1.
                const float s = 1.4f - 0.4f * f;
                o->GetTransform().SetLocalScale({s, s, 1});
            }
        },
        STEP_DURATION, 0.0f, KVTTweenerBase::TweenEasing::Linear,
        [then = std::move(then)] { then(); });
    clipTweener = tweener;
    tweener->Start();
}

void KVTCountdownView::End() {
    clipTweener.reset();
    // The callback is moved out before the call, so it runs once and may itself start a new
    // countdown without its new callback being cleared.
    auto action = std::move(onCountDownComplete);
    onCountDownComplete = nullptr;
    if (action) action();
}

void KVTCountdownView::ViewWasDismissed() {
    if (clipTweener) clipTweener->Remove(false, false);
    clipTweener.reset();
    End();
    GetWorld().Destroy(GetObject());
}

void KVTCountdownView::OnDestroyed() {
    if (clipTweener) clipTweener->Remove(false, false);
    clipTweener.reset();
}

}  // namespace KVT::UI
