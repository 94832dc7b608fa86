/*
 * Draws and animates one layout of the goals screen: the goal cards, the summary bar with its
 * ticks, the bonus panel and the buttons. Init wires the clicks, records the layout's own colours
 * and finds the extra card, then loads the goals; the later drawing relies on those values. Clicks
 * are passed on through callbacks that the owner sets. Running animations are kept in tween
 * members, with their pending callbacks held beside them or in the tween, so that a cancel method
 * can end them early and choose whether the caller is told. Layout objects are reached through
 * handles and may be missing.
 */
#include "meta/goals/screens/KVTGoalsElements.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "meta/goals/KVTGoalsManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Goals {
namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;
// The resting scale of the ticks, at which each pulse begins and ends.
constexpr Engine::Vector3 kOne{1, 1, 1};

void Show(Engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}
template <typename T>
T* At(const std::vector<Engine::Handle<T>>& list, std::int32_t i) {
    // An index out of range and an empty handle both give null, so the lists of summary-bar parts
    // may be shorter than the list of cards.
    return i >= 0 && i < static_cast<std::int32_t>(list.size())
               ? list[static_cast<std::size_t>(i)].Get()
               : nullptr;
}
// The member is emptied before the tween is removed, so a completion callback that runs inside
// Remove already sees it free. A tween that has completed is just dropped.
void End(UI::KVTTweenerPtr& tween, bool toEnd, bool callOnComplete) {
    if (auto t = std::exchange(tween, nullptr); t && !t->tweenCompleted())
        t->Remove(toEnd, callOnComplete);
}
// The list is taken out first, so a callback that adds a tween to the member does not disturb this
// loop. Tweens ended here jump to their final value.
void EndAll(std::vector<UI::KVTTweenerPtr>& list, bool callOnComplete) {
    auto taken = std::move(list);
    list.clear();
    for (auto& t : taken) End(t, true, callOnComplete);
}
// Returns the tween it started, so that a caller can create, start and store one in a single
// expression.
UI::KVTTweenerPtr Started(UI::KVTTweenerPtr t) {
    t->Start();
    return t;
}
UI::KVTTweenerPtr Scale(Engine::Object* o, Engine::Vector3 from, Engine::Vector3 to, float duration,
                        float delay, Easing easing, std::function<void()> done = {}) {
    return Started(std::make_shared<UI::KVTScaleTweener>(from, to, o, false, duration, delay,
                                                         easing, std::move(done)));
}
UI::KVTTweenerPtr Fade(Engine::UI::CanvasGroup* g, float from, float to, float duration,
                       float delay, Easing easing, std::function<void()> done = {}) {
    return Started(std::make_shared<UI::KVTCanvasGroupAlphaTweener>(from, to, g, duration, delay,
                                                                    easing, std::move(done)));
}
UI::KVTTweenerPtr Tint(Engine::UI::Graphic* g, Engine::Color from, Engine::Color to, float duration,
                       float delay, std::function<void()> done = {}) {
    return Started(std::make_shared<UI::KVTUIGraphicColorTweener>(
        from, to, g, duration, delay, Easing::IOSEaseInOut, std::move(done)));
}
// A tween that animates nothing and serves as a timer.
UI::KVTTweenerPtr Delay(float seconds, std::function<void()> done) {
    return Started(std::make_shared<UI::KVTGenericTweener>(seconds, std::move(done)));
}

}  // namespace

// Binds the names used in the layout data to the members, after those of the base class. A name
// must stay as it is for existing data even if the member is renamed.
void KVTGoalsElements::DescribeFields(Engine::FieldTable<KVTGoalsElements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    using E = KVTGoalsElements;
    t.Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("bonusCompleteTimerTextAndProgressBarColor",
               &E::bonusCompleteTimerTextAndProgressBarColor)
        .Field("bonusIncompleteBackground", &E::bonusIncompleteBackground)
        .Field("goalProgressBarBackground", &E::goalProgressBarBackground)
        .Field("goalIncompleteParents", &E::goalIncompleteParents)
        .Field("goalCompleteParents", &E::goalCompleteParents)
        .Field("goalCompleteCheckmarks", &E::goalCompleteCheckmarks)
        .Field("goalCompleteRadialGlows", &E::goalCompleteRadialGlows)
        .Field("goalCompleteStarGlows", &E::goalCompleteStarGlows)
        .Field("bonusIncompleteParent", &E::bonusIncompleteParent)
        .Field("bonusIncompleteAmountText", &E::bonusIncompleteAmountText)
        .Field("bonusCompleteParent", &E::bonusCompleteParent)
        .Field("bonusCompleteAmountText", &E::bonusCompleteAmountText)
        .Field("bonusCoinIconTransform", &E::_bonusCoinIconTransform)
        .Field("bonusCompleteRadialGlow", &E::bonusCompleteRadialGlow)
        .Field("bonusCompleteStarGlow", &E::bonusCompleteStarGlow)
        .Field("goalScrollRect", &E::goalScrollRect)
        .Field("goalViews", &E::goalViews)
        .Field("buttonDone", &E::buttonDone)
        .Field("infoButton", &E::infoButton)
        .Field("buttonNewGoals", &E::buttonNewGoals);
}

// Many completion callbacks hold a plain this pointer, so the tweens are ended here with their
// callbacks switched off.
void KVTGoalsElements::OnDestroyed() {
    for (auto* t : {&completeFadeTweener, &checkmarkScaleUpTweener, &checkmarkScaleDownTweener,
                    &scrollTweener, &bonusFadeTimer})
        End(*t, false, false);
    for (auto* l :
         {&bonusCheckmarkScaleUpTweeners, &bonusCheckmarkScaleDownTweeners, &bonusGlowScaleTweeners,
          &bonusGlowGraphicColorTweeners, &checkFadeTweeners, &bonusFadeTweeners})
        EndAll(*l, false);
}

// A manager set on this object takes precedence over the global one. The result can be null, and
// callers check for it.
KVTGoalsManager* KVTGoalsElements::Manager() const {
    return goalsManager ? goalsManager : KVTGoalsManager::instance();
}

// The extra card is the last entry of goalViews when it is in use, so four cards with an extra one
// give three normal cards.
std::int32_t KVTGoalsElements::NumNormalCards() const {
    const auto n = static_cast<std::int32_t>(goalViews.size());
    return extraGoalView ? n - 1 : n;
}

// As long as the manager has old goals, the cards show those, so that the flip to the new set has
// something to start from.
KVTGoal* KVTGoalsElements::GoalForSlot(std::int32_t index) const {
    auto* m = Manager();
    if (!m) return nullptr;
    return m->hasOldGoals() ? m->GetOldGoalAtIndex(index) : m->GetActiveGoalAtIndex(index);
}

// ---------------------------------------------------------------------------
// Building and drawing

void KVTGoalsElements::Init() {
    if (auto* done = buttonDone.Get()) {
        // Old listeners go first, so a second Init does not make one click fire twice.
        done->onClick.RemoveAllListeners();
        done->onClick.AddListener([this] { HandleDoneButtonClicked(); });
    }
    if (auto* info = infoButton.Get()) {
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener([this] { HandleInfoButtonClicked(); });
    }
    auto* m = Manager();
    // The Done and info buttons are already wired at this point and work even when there are no
    // daily goals to draw.
    if (!m || !m->AreDailyGoalsAvailable()) return;
    if (auto* fresh = buttonNewGoals.Get(); fresh && m->isNewGoalsButtonFeatureEnabled) {
        fresh->onClick.RemoveAllListeners();
        fresh->onClick.AddListener([this] { HandleNewGoalsButtonClicked(); });
    }
    bonusText_ = std::to_string(m->bonusExperience);
    if (auto* l = bonusIncompleteAmountText.Get()) l->SetText(bonusText_);
    if (auto* l = bonusCompleteAmountText.Get()) l->SetText(bonusText_);
    // The colours set in the layout serve as the look of the unachieved bonus. They have to be
    // read before RefreshDailyGoals below, which may recolour the same objects.
    if (auto* l = textCountdownTimer.Get()) bonusIncompleteTimerTextColor = l->GetColor();
    if (auto* bar = goalProgressBarBackground.Get())
        goalProgressBarBackgroundColor = bar->GetColor();
    for (auto& handle : goalViews) {
        auto* view = handle.Get();
        if (!view) continue;
        view->onPlayClicked = [this](KVTGoalView* v) { HandleGoalViewPlayClicked(v); };
        view->onSkipClicked = [this](KVTGoalView* v) { HandleGoalViewSkipClicked(v); };
        // Asks the manager each time the card calls it, so the card sees the current value and not
        // the one at Init.
        view->isSkippingAwardSequence = [this] {
            auto* mm = Manager();
            return mm && mm->isSkippingGoalAwardSequence;
        };
    }
    // Must come before RefreshDailyGoals, which tells the extra card apart by this pointer.
    if (m->isExtraGoalEnabled() && !goalViews.empty()) {
        extraGoalView = goalViews.back().Get();
        if (extraGoalView) {
            extraGoalView->GetObject().SetActive(true);
            extraGoalView->SetPlayButtonVisible(true);
        }
    }
    RefreshDailyGoals();
}

void KVTGoalsElements::RefreshDailyGoals() {
    bool allSeen = true;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(goalViews.size()); ++i) {
        auto* view = goalViews[static_cast<std::size_t>(i)].Get();
        KVTGoal* goal = GoalForSlot(i);
        // A slot without a card or a goal is passed over and has no influence on the bonus.
        if (!view || !goal) continue;
        view->LoadModelImmediate(goal);
        // The extra card shows its goal but has no tick and does not count for the bonus.
        if (view == extraGoalView) continue;
        const bool seen = goal->currentGoalState() == GoalState::AwardedAndSeen;
        allSeen = allSeen && seen;
        SetGoalChecked(i, seen, false);
    }
    // One normal goal that has not been seen is enough to show the bonus as open: seen, seen and
    // in progress gives false.
    SetBonusAchieved(allSeen, false, nullptr);
}

// Redraws each card from the goal it already holds; RefreshDailyGoals is the one that assigns
// goals.
void KVTGoalsElements::ReloadGoalView() {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->ReloadViewFromModel();
}

void KVTGoalsElements::SetTimeLeftSB(std::string_view text) {
    if (auto* l = textCountdownTimer.Get()) l->SetText(text);
}

KVTGoalView* KVTGoalsElements::GetGoalViewAtIndex(std::int32_t index) const {
    return At(goalViews, index);
}

// ---------------------------------------------------------------------------
// Scrolling

void KVTGoalsElements::ScrollToGoalAtIndex(std::int32_t index, bool animated,
                                           std::function<void()> onCompleted, bool alwaysDelay) {
    // Lets the scroll rect work out the target by jumping there, then either leaves the list at
    // that place or puts it back and tweens the distance. If a needed part is missing, the
    // completion runs at once.
    auto* scroll = goalScrollRect.Get();
    auto* view = GetGoalViewAtIndex(index);
    auto* content = scroll ? scroll->Content() : nullptr;
    auto* item = view ? Engine::UI::RectTransform::Of(view->GetObject()) : nullptr;
    if (!scroll || !content || !item) {
        if (onCompleted) onCompleted();
        return;
    }
    // Must be read before ScrollToItem, which moves the content.
    const Engine::Vector2 start = content->AnchoredPosition();
    const Engine::Vector2 target = scroll->ScrollToItem(*item, false);
    const Engine::Vector2 d{target.x - start.x, target.y - start.y};
    // Compares the squared distance, so moves shorter than one unit are not animated. An offset of
    // (0.5, 0.5) gives 0.5 and stays snapped, while (0, -120) gives 14400 and is tweened. The
    // alwaysDelay flag skips this test.
    if (alwaysDelay || (animated && d.x * d.x + d.y * d.y >= 1.0f)) {
        // Undoes the jump, so that the tween begins where the user last saw the list.
        content->SetAnchoredPosition(start);
        // Stops an earlier scroll where it is, as two tweens would fight over the same position.
        End(scrollTweener, false, false);
        // Kept in a member and not in the tween, so that CancelScrollToGoalAtIndex can take it
        // over.
        scrollCallback_ = std::move(onCompleted);
        Engine::Handle<Engine::UI::RectTransform> moving(content);
        auto tween = std::make_shared<UI::KVTGenericTweener>(
            [moving, start, d](float f, bool) {
                // With a start of 0 and a distance of -120, a factor of 0.5 puts the content at
                // -60.
                if (auto* c = moving.Get())
                    c->SetAnchoredPosition({start.x + d.x * f, start.y + d.y * f});
            },
            SCROLL_DURATION, 0.0f, Easing::IOSEaseInOut, nullptr,
            UI::KVTTweenerBase::PlayStyle::Once, nullptr);
        // A weak pointer, because a tween that owned itself through its own callback would never
        // be freed.
        std::weak_ptr<UI::KVTTweenerBase> self = tween;
        tween->SetOnTweenCompleted([this, self] {
            // Clears the member only if it still holds this tween and not a newer one.
            if (scrollTweener && scrollTweener == self.lock()) scrollTweener = nullptr;
            // Taken out before the call, so that the callback may start another scroll and store a
            // new one.
            if (auto done = std::exchange(scrollCallback_, nullptr)) done();
        });
        scrollTweener = Started(tween);
        return;
    }
    // The content already sits at the target, because ScrollToItem has moved it there.
    if (onCompleted) onCompleted();
}

// Also useful when nothing is scrolling, since it then simply jumps to the card. The callback, if
// wanted, runs last, when the list is already in place.
void KVTGoalsElements::CancelScrollToGoalAtIndex(std::int32_t index, bool performCallback) {
    End(scrollTweener, true, false);
    auto done = std::exchange(scrollCallback_, nullptr);
    if (auto* scroll = goalScrollRect.Get())
        if (auto* view = GetGoalViewAtIndex(index))
            if (auto* item = Engine::UI::RectTransform::Of(view->GetObject()))
                scroll->ScrollToItem(*item, false);
    if (performCallback && done) done();
}

bool KVTGoalsElements::IsScrolling() const {
    // A tween that has completed but is still stored does not count as scrolling.
    return scrollTweener && !scrollTweener->tweenCompleted();
}

// ---------------------------------------------------------------------------
// Completion and the summary bar

void KVTGoalsElements::AnimateGoalCompletion(std::int32_t index, std::function<void()> onComplete) {
    auto* view = GetGoalViewAtIndex(index);
    // The extra card has no part in the summary bar, so for it only the animation of the card
    // itself plays.
    if (view && view != extraGoalView) {
        if (auto* complete = At(goalCompleteParents, index)) {
            // Made transparent before it is activated, so that it does not appear at full strength
            // for a moment.
            complete->SetAlpha(0.0f);
            complete->GetObject().SetActive(true);
            // The incomplete look stays underneath until the fade ends and is hidden only then, so
            // the bar never shows a gap.
            completeFadeTweener =
                Fade(complete, 0, 1, KVTGoalView::COMPLETE_FADE_DURATION, 0, Easing::Linear,
                     [this, index] { Show(At(goalIncompleteParents, index), false); });
        }
        if (auto* check = At(goalCompleteCheckmarks, index)) {
            const Engine::Vector3 big{KVTGoalView::CHECKMARK_SCALE, KVTGoalView::CHECKMARK_SCALE,
                                      1};
            // Delayed by the length of the fade, so the tick pulses once it is fully visible.
            // Shrinking back is a second tween, started when this one ends.
            checkmarkScaleUpTweener = Scale(
                check, kOne, big, KVTGoalView::CHECKMARK_SCALE_DURATION,
                KVTGoalView::COMPLETE_FADE_DURATION, Easing::Linear, [this, check, big] {
                    checkmarkScaleDownTweener = Scale(
                        check, big, kOne, KVTGoalView::CHECKMARK_SCALE_DURATION, 0, Easing::Linear);
                });
        }
    }
    if (view) {
        // The card's own animation decides when the caller is told; the fade and the pulse in the
        // bar do not report back.
        view->AnimateGoalCompletion(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void KVTGoalsElements::CancelAnimateGoalCompletion(std::int32_t index, bool performCallback) {
    // The callback is wanted here, because it hides the incomplete look.
    End(completeFadeTweener, true, true);
    // No callback here, because it would start the shrinking tween that is being cancelled.
    End(checkmarkScaleUpTweener, true, false);
    End(checkmarkScaleDownTweener, true, false);
    // Ending the growing tween leaves the tick enlarged, so its scale is set back by hand.
    if (auto* check = At(goalCompleteCheckmarks, index)) check->GetTransform().SetLocalScale(kOne);
    if (auto* view = GetGoalViewAtIndex(index)) view->CancelAnimateGoalCompletion(performCallback);
}

bool KVTGoalsElements::IsGoalChecked(std::int32_t index) const {
    auto* complete = At(goalCompleteParents, index);
    // During a fade the tick counts once it is more than half visible: an alpha of 0.7 is checked,
    // 0.3 is not.
    return complete && complete->GetObject().IsActiveSelf() && complete->Alpha() > 0.5f;
}

void KVTGoalsElements::StopChecks() {
    EndAll(checkFadeTweeners, false);
}

// Brings the tick of one normal card into the wanted state and does nothing if the bar already
// shows it. The extra card is ignored.
void KVTGoalsElements::SetGoalChecked(std::int32_t index, bool achieved, bool animated) {
    auto* view = GetGoalViewAtIndex(index);
    if (!view || view == extraGoalView) return;
    auto* incomplete = At(goalIncompleteParents, index);
    auto* complete = At(goalCompleteParents, index);
    // During a fade both looks are active, so neither of these two tests holds and a new call is
    // carried out, not mistaken for a repeat.
    const bool showsAchieved = complete && complete->GetObject().IsActiveSelf() &&
                               (!incomplete || !incomplete->IsActiveSelf());
    const bool showsNot = (!complete || !complete->GetObject().IsActiveSelf()) &&
                          (!incomplete || incomplete->IsActiveSelf());
    if ((achieved && showsAchieved) || (!achieved && showsNot)) return;
    // May run at the end of a fade, so it holds handles and checks them again. It leaves exactly
    // one of the two looks active.
    auto settle = [incomplete = Engine::Handle<Engine::Object>(incomplete),
                   complete = Engine::Handle<Engine::UI::CanvasGroup>(complete), achieved] {
        if (auto* i = incomplete.Get()) i->SetActive(!achieved);
        if (auto* c = complete.Get()) {
            c->SetAlpha(achieved ? 1.0f : 0.0f);
            c->GetObject().SetActive(achieved);
        }
    };
    // Without the completed look there is nothing to fade, so the change is made at once.
    if (!animated || !complete) {
        settle();
        return;
    }
    // Both looks must be active while one fades over the other; settle switches the spare one off.
    Show(incomplete, true);
    complete->GetObject().SetActive(true);
    checkFadeTweeners.push_back(Fade(complete, achieved ? 0.0f : 1.0f, achieved ? 1.0f : 0.0f,
                                     CHECK_FADE_DURATION, 0, Easing::IOSEaseInOut, settle));
}

bool KVTGoalsElements::IsBonusAchieved() const {
    auto* complete = bonusCompleteParent.Get();
    // Looks only at whether the panel is active, so it is already true while the panel is still
    // fading in.
    return complete && complete->GetObject().IsActiveSelf();
}

// Switches the bonus panel, the countdown text and the progress bar together between their two
// looks, either at once or as a set of parallel fades.
void KVTGoalsElements::SetBonusAchieved(bool achieved, bool animated,
                                        std::function<void()> onComplete) {
    auto* complete = bonusCompleteParent.Get();
    auto* incomplete = bonusIncompleteParent.Get();
    // A missing object counts as matching, so it does not force a redraw that could not change it.
    const bool completeMatches = !complete || complete->GetObject().IsActiveSelf() == achieved;
    const bool incompleteMatches = !incomplete || incomplete->IsActiveSelf() == !achieved;
    if (completeMatches && incompleteMatches) return;
    const float completeAlpha = achieved ? 1.0f : 0.0f;
    const Engine::Color timerColor =
        achieved ? bonusCompleteTimerTextAndProgressBarColor : bonusIncompleteTimerTextColor;
    const Engine::Color barColor =
        achieved ? bonusCompleteTimerTextAndProgressBarColor : goalProgressBarBackgroundColor;
    auto* background = bonusIncompleteBackground.Get();
    auto* timer = textCountdownTimer.Get();
    auto* bar = goalProgressBarBackground.Get();
    // Reads the members again when it runs, because the objects may have gone by the end of the
    // fade.
    auto settle = [this, achieved] {
        if (auto* c = bonusCompleteParent.Get()) c->GetObject().SetActive(achieved);
        if (auto* i = bonusIncompleteParent.Get()) i->SetActive(!achieved);
    };
    if (!animated) {
        if (complete) complete->SetAlpha(completeAlpha);
        if (background) background->SetAlpha(1.0f - completeAlpha);
        if (timer) timer->SetColor(timerColor);
        if (bar) bar->SetColor(barColor);
        settle();
        if (onComplete) onComplete();
        return;
    }
    // Both panels stay active for the crossfade, and settle hides the one that is no longer
    // needed.
    if (complete) complete->GetObject().SetActive(true);
    Show(incomplete, true);
    // Earlier fades end without callbacks; otherwise an old settle could switch the panels back to
    // the previous state.
    EndAll(bonusFadeTweeners, false);
    if (complete)
        bonusFadeTweeners.push_back(Fade(complete, 1.0f - completeAlpha, completeAlpha,
                                         CHECK_FADE_DURATION, 0, Easing::IOSEaseInOut, settle));
    // Runs opposite to the panel: when the bonus is achieved, the panel goes from 0 to 1 and this
    // background from 1 to 0.
    if (background)
        bonusFadeTweeners.push_back(Fade(background, completeAlpha, 1.0f - completeAlpha,
                                         CHECK_FADE_DURATION, 0, Easing::IOSEaseInOut));
    // The tints start from the colour of the other state, not from whatever colour is on screen at
    // the moment.
    const Engine::Color oppositeTimer =
        achieved ? bonusIncompleteTimerTextColor : bonusCompleteTimerTextAndProgressBarColor;
    const Engine::Color oppositeBar =
        achieved ? goalProgressBarBackgroundColor : bonusCompleteTimerTextAndProgressBarColor;
    if (timer)
        bonusFadeTweeners.push_back(Tint(timer, oppositeTimer, timerColor, CHECK_FADE_DURATION, 0));
    if (bar) {
        // The bar's tint carries the completion, as it lasts as long as the other fades. Without a
        // bar the caller is told right away.
        bonusFadeTweeners.push_back(
            Tint(bar, oppositeBar, barColor, CHECK_FADE_DURATION, 0, std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

// ---------------------------------------------------------------------------
// The bonus animation and the glows

void KVTGoalsElements::AnimateBonusAchieved(std::function<void()> onComplete) {
    // Plays a wave of glows and tick pulses over the normal cards, then the glow of the bonus
    // panel, while a timer switches the panel itself.
    bonusCheckmarkScaleUpTweeners.clear();
    bonusCheckmarkScaleDownTweeners.clear();
    bonusCheckmarkScaleUpTweeners.reserve(3);
    bonusCheckmarkScaleDownTweeners.reserve(3);
    bonusGlowScaleTweeners.reserve(8);
    bonusGlowGraphicColorTweeners.reserve(8);
    float d = 0.0f;
    const Engine::Vector3 big{KVTGoalView::CHECKMARK_SCALE, KVTGoalView::CHECKMARK_SCALE, 1};
    for (std::int32_t i = 0; i < NumNormalCards(); ++i) {
        AnimateGlowFX(At(goalCompleteRadialGlows, i), At(goalCompleteStarGlows, i), 0.5f, d);
        if (auto* check = At(goalCompleteCheckmarks, i)) {
            // The tick follows the glow of its card by 0.083, so the first three pulse at 0.083,
            // 0.243 and 0.403.
            bonusCheckmarkScaleUpTweeners.push_back(
                Scale(check, kOne, big, KVTGoalView::CHECKMARK_SCALE_DURATION, d + 0.083f,
                      Easing::Linear, [this, check, big] {
                          bonusCheckmarkScaleDownTweeners.push_back(
                              Scale(check, big, kOne, KVTGoalView::CHECKMARK_SCALE_DURATION, 0,
                                    Easing::Linear));
                      }));
        }
        d += 0.16f;
    }
    AnimateGlowFX(bonusCompleteRadialGlow.Get(), bonusCompleteStarGlow.Get(), 0.66f, 0.916f);
    // Held in a member until the timer fires, so that a cancel in the meantime can still run it or
    // drop it.
    bonusCallback_ = std::move(onComplete);
    bonusFadeTimer = Delay(BONUS_PANEL_DELAY, [this] {
        // The timer has done its work, so the member is freed before the panel is switched.
        bonusFadeTimer = nullptr;
        SetBonusAchieved(true, true, std::exchange(bonusCallback_, nullptr));
    });
    // Only a layout that is active on screen makes the sound, so hidden ones stay silent.
    if (playAudioHook && GetObject().IsActiveInHierarchy()) playAudioHook("goalBonus");
}

// Each image grows and fades out at the same time, and both durations are shares of twice
// animationLength. With a length of 0.5 the radial glow grows for 0.33 and the star glow for 0.5.
void KVTGoalsElements::AnimateGlowFX(Engine::UI::Image* radialGlow, Engine::UI::Image* starGlow,
                                     float animationLength, float delay) {
    const float T = 2.0f * animationLength;
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color clear{1, 1, 1, 0};
    auto glow = [&](Engine::UI::Image* image, float startScale, float endScale, float scaleShare,
                    float fadeShare) {
        if (!image) return;
        Engine::Object* o = &image->GetObject();
        Engine::Handle<Engine::UI::Image> handle(image);
        auto scale = std::make_shared<UI::KVTScaleTweener>(
            Engine::Vector3{startScale, startScale, 1}, Engine::Vector3{endScale, endScale, 1}, o,
            false, scaleShare * T, delay, Easing::IOSEaseInOut);
        // The image is reset and shown when the tween starts, which also clears what an earlier
        // run left behind.
        scale->startCallbacks.Add([handle, startScale] {
            if (auto* g = handle.Get()) {
                g->GetObject().GetTransform().SetLocalScale({startScale, startScale, 1});
                g->SetColor({1, 1, 1, 1});
                g->GetObject().SetActive(true);
            }
        });
        bonusGlowScaleTweeners.push_back(Started(scale));
        // The fade begins 0.16 of T after the growth and hides the image at its end. For the star
        // glow with T = 1 that is 0.16 + 0.33 = 0.49, just before the growth ends at 0.5.
        bonusGlowGraphicColorTweeners.push_back(
            Tint(image, white, clear, fadeShare * T, delay + 0.16f * T, [handle] {
                if (auto* g = handle.Get()) g->GetObject().SetActive(false);
            }));
    };
    glow(radialGlow, 1.0f, 6.0f, 0.33f, 0.16f);
    glow(starGlow, 0.0f, 4.0f, 0.5f, 0.33f);
}

void KVTGoalsElements::CancelAnimateBonusAchieved(bool useCompletionCallback) {
    EndAll(bonusCheckmarkScaleUpTweeners, false);
    EndAll(bonusCheckmarkScaleDownTweeners, false);
    EndAll(bonusGlowScaleTweeners, false);
    // These callbacks do run, because they are what hides the glow images.
    EndAll(bonusGlowGraphicColorTweeners, true);
    // The timer is dropped without switching the panel, so the caller has to set the final bonus
    // state, as the award cleanup does.
    End(bonusFadeTimer, false, false);
    auto done = std::exchange(bonusCallback_, nullptr);
    if (useCompletionCallback && done) done();
}

// A missing card reports completion at once, so a caller that counts finished flips is not left
// waiting.
void KVTGoalsElements::AnimateFlipToGoal(std::int32_t index, KVTGoal* newGoal,
                                         std::function<void()> onComplete) {
    if (auto* view = GetGoalViewAtIndex(index)) {
        view->AnimateModelToNew(newGoal, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// Ends only the flips inside the cards; a scroll in progress goes on.
void KVTGoalsElements::StopAllGoalFlipTweeners() {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->CancelGoalFlipTweener();
}

// ---------------------------------------------------------------------------
// Buttons

void KVTGoalsElements::SetDoneButtonInteractable(bool interactable) {
    if (auto* b = buttonDone.Get()) b->SetInteractable(interactable);
}
bool KVTGoalsElements::GetDoneButtonInteractable() const {
    auto* b = buttonDone.Get();
    // A missing button is reported as not interactable.
    return b && b->IsInteractable();
}
void KVTGoalsElements::SetInfoButtonInteractable(bool interactable) {
    if (auto* b = infoButton.Get()) b->SetInteractable(interactable);
}
void KVTGoalsElements::SetNewGoalsButtonInteractable(bool interactable) {
    if (auto* b = buttonNewGoals.Get()) b->SetInteractable(interactable);
}
void KVTGoalsElements::SetViewButtonsInteractable(bool interactable) {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->SetButtonsInteractable(interactable);
}
void KVTGoalsElements::SetViewPlayButtonsInteractable(bool interactable) {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->SetPlayButtonInteractable(interactable);
}
void KVTGoalsElements::SetViewSkipButtonsInteractable(bool interactable) {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->SetSkipButtonInteractable(interactable);
}
void KVTGoalsElements::SetAllButtonsInteractable(bool interactable) {
    SetDoneButtonInteractable(interactable);
    SetViewButtonsInteractable(interactable);
    SetInfoButtonInteractable(interactable);
    SetNewGoalsButtonInteractable(interactable);
    // The list is locked along with the buttons, so the user cannot drag it away while an
    // animation is moving it.
    if (auto* scroll = goalScrollRect.Get()) scroll->SetVertical(interactable);
}
void KVTGoalsElements::SetSkipButtonsVisible(bool visible) {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->SetSkipButtonVisible(visible);
}
void KVTGoalsElements::SetPlayButtonsVisible(bool visible) {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->SetPlayButtonVisible(visible);
}
void KVTGoalsElements::SetNewGoalsButtonsVisible(bool visible) {
    // Switches the whole object on or off, whereas SetNewGoalsButtonInteractable leaves it
    // visible.
    if (auto* b = buttonNewGoals.Get()) b->GetObject().SetActive(visible);
}
void KVTGoalsElements::SetTMPSpriteAssetForDescText(const std::string& spriteAsset) {
    for (auto& v : goalViews)
        if (auto* view = v.Get()) view->SetTMPSpriteAssetForDescText(spriteAsset);
}
void KVTGoalsElements::HandleDoneButtonClicked() {
    if (onButtonDoneClicked) onButtonDoneClicked();
}
void KVTGoalsElements::HandleInfoButtonClicked() {
    if (onInfoButtonClicked) onInfoButtonClicked();
}
void KVTGoalsElements::HandleNewGoalsButtonClicked() {
    if (onNewGoalsButtonClicked) onNewGoalsButtonClicked();
}
void KVTGoalsElements::HandleGoalViewPlayClicked(KVTGoalView* view) {
    // Passes on the goal index that the card reports, not the card's position in goalViews.
    if (view && onPlayClicked) onPlayClicked(view->goalIndex());
}
void KVTGoalsElements::HandleGoalViewSkipClicked(KVTGoalView* view) {
    if (view && onSkipClicked) onSkipClicked(view->goalIndex());
}

}  // namespace KVT::Goals
