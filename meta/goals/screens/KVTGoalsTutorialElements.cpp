/*
 * Loops a sample goal being completed on a card and in one cell of a summary bar.
 * StartTutorialAnimation ticks the cell, pulses its check mark and completes the card;
 * resetDelayTimer then leads to Reset, which unticks and flips, and restartDelayTimer leads back
 * to the start. The tweens and timers sit in shared members, so a start or stop first settles the
 * tweens, then cancels the timers.
 */
#include "meta/goals/screens/KVTGoalsTutorialElements.h"

#include <utility>

#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Goals {
namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;

template <typename T>
T* At(const std::vector<Engine::Handle<T>>& list, std::int32_t i) {
    return i >= 0 && i < static_cast<std::int32_t>(list.size())
               ? list[static_cast<std::size_t>(i)].Get()
               : nullptr;
}
// The member is emptied before Remove runs, so a tween stored in it by a completion callback is
// not overwritten.
void Finish(UI::KVTTweenerPtr& tween) {
    if (auto t = std::exchange(tween, nullptr); t && !t->tweenCompleted()) t->Remove(true, false);
}
void Stop(UI::KVTTweenerPtr& tween) {
    if (auto t = std::exchange(tween, nullptr); t && !t->tweenCompleted()) t->Remove(false, false);
}

}  // namespace

void KVTGoalsTutorialElements::DescribeFields(Engine::FieldTable<KVTGoalsTutorialElements>& t) {
    auto base = t.As<UI::KVTPaginatedPopupElements>();
    UI::KVTPaginatedPopupElements::DescribeFields(base);
    using E = KVTGoalsTutorialElements;
    t.Field("goalView", &E::goalView)
        .Field("goalIncompleteParents", &E::goalIncompleteParents)
        .Field("goalCompleteParents", &E::goalCompleteParents)
        .Field("goalCompleteCheckmarks", &E::goalCompleteCheckmarks)
        .Field("ANIMATED_GOAL_INDEX", &E::ANIMATED_GOAL_INDEX);
}

void KVTGoalsTutorialElements::Init(Action close, Action next, Action previous) {
    KVTPaginatedPopupElements::Init(std::move(close), std::move(next), std::move(previous));
    if (auto* card = goalView.Get()) card->SetIsMuted(true);
}

void KVTGoalsTutorialElements::OnDestroyed() {
    FinishTweens();
    StopTimers();
    KVTPaginatedPopupElements::OnDestroyed();
}

// Up goes before down because finishing the scale-up can run its callback, which creates the
// scale-down. The explicit scale puts the mark back to 1 even if the pulse was left at 1.5.
void KVTGoalsTutorialElements::FinishTweens() {
    Finish(completeFadeTweener);
    Finish(checkmarkScaleUpTweener);
    Finish(checkmarkScaleDownTweener);
    if (auto* check = At(goalCompleteCheckmarks, ANIMATED_GOAL_INDEX))
        check->GetTransform().SetLocalScale({1, 1, 1});
}

void KVTGoalsTutorialElements::StopTimers() {
    Stop(restartDelayTimer);
    Stop(resetDelayTimer);
}

// Follows the fade: with alpha going from 0 to 1, the cell counts as ticked once past 0.5.
bool KVTGoalsTutorialElements::IsSlotTicked() const {
    auto* complete = At(goalCompleteParents, ANIMATED_GOAL_INDEX);
    return complete && complete->GetObject().IsActiveSelf() && complete->Alpha() > 0.5f;
}

void KVTGoalsTutorialElements::Tick(bool achieved, bool animated, std::function<void()> onFaded) {
    auto* incomplete = At(goalIncompleteParents, ANIMATED_GOAL_INDEX);
    auto* complete = At(goalCompleteParents, ANIMATED_GOAL_INDEX);
    if (!incomplete || !complete) return;  // a missing part: left alone
    // Both parts are active during a fade, so shown reads false until settle has run; callers
    // therefore finish a running fade first. An unchanged state returns without calling onFaded.
    const bool shown = complete->GetObject().IsActiveSelf() && !incomplete->IsActiveSelf();
    if (shown == achieved) return;
    Engine::Handle<Engine::Object> off(incomplete);
    Engine::Handle<Engine::UI::CanvasGroup> on(complete);
    auto settle = [off, on, achieved, onFaded = std::move(onFaded)] {
        if (auto* i = off.Get()) i->SetActive(!achieved);
        if (auto* c = on.Get()) {
            c->SetAlpha(achieved ? 1.0f : 0.0f);
            c->GetObject().SetActive(achieved);
        }
        if (onFaded) onFaded();
    };
    if (!animated) {
        settle();
        return;
    }
    incomplete->SetActive(true);
    complete->GetObject().SetActive(true);
    completeFadeTweener = std::make_shared<UI::KVTCanvasGroupAlphaTweener>(
        achieved ? 0.0f : 1.0f, achieved ? 1.0f : 0.0f, complete, CHECKMARK_FADE_DURATION, 0.0f,
        Easing::IOSEaseInOut, std::move(settle));
    completeFadeTweener->Start();
}

void KVTGoalsTutorialElements::StartTutorialAnimation() {
    const auto slots = static_cast<std::int32_t>(goalCompleteParents.size());
    if (ANIMATED_GOAL_INDEX >= slots) return;
    // Tweens come before timers: finishing an untick fade can run its callback, which starts
    // restartDelayTimer, and StopTimers must then cancel it.
    FinishTweens();
    StopTimers();
    auto* card = goalView.Get();
    if (card) card->SetViewChecked(false);
    Tick(true, true, nullptr);
    if (auto* check = At(goalCompleteCheckmarks, ANIMATED_GOAL_INDEX)) {
        const Engine::Vector3 one{1, 1, 1}, big{1.5f, 1.5f, 1};
        // The scale-up waits 0.33 s, the length of the fade, then grows until 0.49 s, and the
        // scale-down ends at about 0.65 s.
        checkmarkScaleUpTweener = std::make_shared<UI::KVTScaleTweener>(
            one, big, check, false, CHECKMARK_SCALEUP_DURATION, CHECKMARK_SCALEUP_DELAY,
            Easing::Linear, [this, check, one, big] {
                checkmarkScaleDownTweener = std::make_shared<UI::KVTScaleTweener>(
                    big, one, check, false, CHECKMARK_SCALEDOWN_DURATION, 0.0f, Easing::Linear);
                checkmarkScaleDownTweener->Start();
            });
        checkmarkScaleUpTweener->Start();
    }
    auto pause = [this] {
        resetDelayTimer =
            std::make_shared<UI::KVTGenericTweener>(RESET_DELAY_TIME, [this] { Reset(); });
        resetDelayTimer->Start();
    };
    if (card) {
        card->AnimateGoalCompletion(pause);
    } else {
        // Without a card the cell loops alone, with the 1.5 s pause starting at once.
        pause();
    }
}

void KVTGoalsTutorialElements::Reset() {
    resetDelayTimer = nullptr;
    FinishTweens();
    // The restart waits for the untick fade to end, so the next tick begins from a settled cell:
    // 0.33 s of fade plus 1 s of delay.
    Tick(false, true, [this] {
        restartDelayTimer = std::make_shared<UI::KVTGenericTweener>(
            RESTART_DELAY_TIME, [this] { StartTutorialAnimation(); });
        restartDelayTimer->Start();
    });
    if (auto* card = goalView.Get()) card->AnimateModelToNew(nullptr, nullptr);
}

void KVTGoalsTutorialElements::StopTutorialAnimation() {
    FinishTweens();
    StopTimers();
    // No animation and no callback, so the cell is open at once and nothing restarts the loop.
    Tick(false, false, nullptr);
    if (auto* card = goalView.Get()) {
        card->CancelAnimateGoalCompletion(false);
        card->CancelGoalFlipTweener();
        card->SetViewChecked(false);
    }
}

}  // namespace KVT::Goals
