/*
 * Plays the crown's flight as a chain of callbacks: StartSequence arms a timer, and from then on
 * the end of a tween, clip or meter animation calls the next On... method. Where there is nothing
 * to animate, several stages call their successor directly, while a stage whose required views are
 * absent returns and the chain rests there. Stages share the view's crown objects, so each starts
 * from the position and scale the last one left, and StartSequence resets them for a new run.
 * Callbacks into this object check the shared alive flag first, because timers and tweens may
 * outlive it. The completion callback is moved out before it is called, so it runs once at most
 * per start.
 */
#include "meta/dailychallenges/victory/KVTCrownVictoryAnimationSequence.h"

#include <algorithm>

#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "meta/dailychallenges/screens/KVTDailyChallengeDayIcon.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::DailyChallenges {

namespace {

using Common::KVTDailyChallengesManager;
using Easing = UI::KVTTweenerBase::TweenEasing;
using Status = Common::KVTDailyChallengeStatus;
using Color = UI::KVTVictoryAnimation::VictoryColor;

// Also false when there is no UI manager, so a true result lets callers use instance() without
// another null check.
bool TapToSkip() {
    auto* ui = Common::KVTIUIManagerBase::instance();
    return ui && ui->IsTapToSkipWinAnimEnabled();
}

// A null object, or one without a RectTransform, gives a zero size; callers check for that before
// dividing.
Engine::Vector2 RectSize(const Engine::Object* o) {
    auto* rect = o ? Engine::UI::RectTransform::Of(*o) : nullptr;
    return rect ? rect->Size() : Engine::Vector2{};
}

Engine::Object* IconImageObject(KVTDailyChallengeVictoryAnimation& view) {
    auto* swap = view.iconView.Get();
    auto* image = swap ? swap->targetImage() : nullptr;
    return image ? &image->GetObject() : nullptr;
}

// Time from start to finish including the delay: 0.7 s after a 0.6 s delay spans 1.3 s. A null
// tween gives -1, so even a tween of zero length beats the empty starting value in
// GetLongestTweener.
float Span(const UI::KVTTweenerPtr& t) {
    return t ? t->duration + t->delay : -1.0f;
}

}  // namespace

// The flag drops first, so a guarded callback fired by stopping the timer or clearing the tweens
// does nothing to a half-destroyed object.
KVTCrownVictoryAnimationSequence::~KVTCrownVictoryAnimationSequence() {
    *alive = false;
    if (animationCompleteTimer) animationCompleteTimer->Stop();
    ClearTweeners();
}

// The step flies the crown the calendar's day shows.
Assets::CrownImages KVTCrownVictoryAnimationSequence::CrownFor(Status status) {
    return KVTDailyChallengeDayIcon::CrownFor(status);
}

std::function<void()> KVTCrownVictoryAnimationSequence::Guarded(
    void (KVTCrownVictoryAnimationSequence::*next)()) {
    // The callback holds the flag weakly and touches this only after the flag is found both
    // present and true. Capturing the shared pointer itself would keep the flag alive but would
    // add no protection to the object.
    std::weak_ptr<bool> weak = alive;
    return [this, weak, next] {
        if (auto a = weak.lock(); a && *a) (this->*next)();
    };
}

KVTDailyChallengesEndGameCalendarController* KVTCrownVictoryAnimationSequence::Calendar() const {
    auto* view = View();
    return view ? view->calendarController.Get() : nullptr;
}

KVTDailyChallengesEndGameCalendarElements* KVTCrownVictoryAnimationSequence::Elements() const {
    auto* calendar = Calendar();
    return calendar ? calendar->displayed() : nullptr;
}

// Returns null when the player, the named state or its clip is absent. In that case onDone is
// never called, so a caller that relies on it to advance must do so itself, as
// OnCrownMovedToCalendar does.
UI::KVTTweenerPtr KVTCrownVictoryAnimationSequence::Clip(
    Engine::Anim::ClipAnimationComponent* player, std::string_view name, float delay,
    std::function<void()> onDone) {
    if (!player) return nullptr;
    const auto* state = player->Player().FindState(name);
    if (!state || !state->clip) return nullptr;
    auto tween = UI::KVTClipAnimationTweener::Create(player, state->clip, delay, Easing::Linear,
                                                     std::move(onDone));
    Hold(tween);
    return tween;
}

// Emptying the list keeps the previous stage's tweens out of GetLongestTweener, which would
// otherwise hang the next step on one that has already ended.
void KVTCrownVictoryAnimationSequence::NextStage(int stage) {
    stage_ = stage;
    sequenceTweeners.clear();
}

void KVTCrownVictoryAnimationSequence::StartSequence(std::function<void()> onComplete) {
    onSequenceComplete = std::move(onComplete);
    NextStage(1);
    PlayCrownAppearSFX();
    auto* view = View();
    if (!view) return;
    auto* dc = KVTDailyChallengesManager::instance();
    const Common::KVTDailyChallengesArchives* archives = dc ? &dc->archives() : nullptr;
    if (auto* calendar = Calendar()) calendar->GetObject().SetActive(false);
    if (auto* e = Elements()) {
        e->Init(Common::KVTServerTimeManager::instance(), archives);
        e->SelectDay(completedDealDate);
        if (auto* meter = e->trophyMeter()) {
            // The meter is set with -1 here, and stages 6 and 7 pass 0 for the same day, so its
            // label and bar move on only once the crown has arrived.
            meter->Init(archives);
            meter->SetStateImmediate(completedDealDate, -1);
        }
    }
    const float maxSize = view->youWinStandardFontSize.x, minSize = view->youWinStandardFontSize.y;
    view->SetHeaderText("", Color::Golden, maxSize, minSize);
    view->SetSubheaderText("", Color::Golden, maxSize, minSize);
    view->SetCrownView(
        CrownFor(archives ? archives->GetStatusForDay(completedDealDate) : Status::CompletedLate));
    // This must follow SetCrownView, which resets the root to a scale of zero in x and y; in the
    // other order the crown would stay invisible.
    if (auto* root = view->iconRoot.Get()) {
        root->SetActive(true);
        root->GetTransform().SetLocalScale({1, 1, 1});
        root->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (auto* particles = view->iconParticles.Get()) {
        auto& t = particles->GetObject().GetTransform();
        // Only x and y return to the origin, undoing the flight of stage 6; z keeps the particles
        // at their own depth.
        t.SetLocalPosition({0, 0, t.LocalPosition().z});
    }
    // Stage 6 fades this image to alpha 0, so a repeated run has to make it opaque again.
    if (auto* image = view->iconView.Get() ? view->iconView->targetImage() : nullptr)
        image->SetColor({1, 1, 1, 1});
    if (auto* ghost = view->ghostCrown.Get()) ghost->GetObject().SetActive(false);
    Clip(view->victoryAnimation.Get(), CLIP_HALF_A_ANIM, 0.0f, {});
    // The countdown, not the clip's tween, starts stage 2, so the step moves on even if Clip found
    // nothing to play.
    if (auto* timers = Timer::KVTTimerManager::instance()) {
        auto done = Guarded(&KVTCrownVictoryAnimationSequence::OnAnimationComplete);
        animationCompleteTimer = std::make_shared<Timer::KVTCountdownTimer>(
            view->ClipLength(std::string(CLIP_HALF_A_ANIM)),
            [done](Timer::KVTTimerBase&) { done(); });
        timers->StartTimer(animationCompleteTimer);
    }
    ShowView(true);
    if (TapToSkip()) {
        auto* ui = Common::KVTIUIManagerBase::instance();
        ui->ShowHUD(false);
        ui->SetTapToSkipVisibility(true, false, 0.0f);
    }
}

void KVTCrownVictoryAnimationSequence::OnAnimationComplete() {
    NextStage(2);
    auto* view = View();
    auto* calendar = Calendar();
    auto* e = Elements();
    if (!view || !calendar || !e) return;
    calendar->GetObject().SetActive(true);
    const auto* params = calendar->GetPresentationParams();
    UI::KVTTweenerPtr present;
    if (view->viewStack && params)
        present = view->viewStack->CreateTweener(
            calendar->GetPresentationTarget(), params->presentParameters, false,
            Guarded(&KVTCrownVictoryAnimationSequence::OnCalendarViewDisplayed));
    dayIcon = e->GetDayIconForDate(completedDealDate);
    // The day is drawn as merely viewed for now, so its crown doesn't show before the flying one
    // lands. Refresh in OnCrownMovedToCalendar then redraws the calendar.
    if (auto* icon = dayIcon.Get()) icon->SetData(completedDealDate, Status::Viewed);
    const UI::KVTLayout& layout = UI::KVTUIManagerBaseCore::currentLayout();
    if (TapToSkip() && layout.orientation == UI::KVTLayout::LayoutOrientations::Landscape)
        Common::KVTIUIManagerBase::instance()->SetTapToSkipVisibility(false, false, 0.0f);
    // Without a view stack, parameters or a tween there is no slide-in to wait for, so the next
    // stage starts at once.
    if (present)
        Hold(present);
    else
        OnCalendarViewDisplayed();
}

void KVTCrownVictoryAnimationSequence::OnCalendarViewDisplayed() {
    NextStage(3);
    PlayCrownDropSFX();
    auto* view = View();
    auto* icon = dayIcon.Get();
    Engine::Object* root = view ? view->iconRoot.Get() : nullptr;
    if (!root || !icon) return;
    auto& t = root->GetTransform();
    // Both ends are world positions, because the crown and the day icon need not share a parent.
    Hold(UI::KVTPositionTweener::GetPooledTween(t.Position(),
                                                icon->GetObject().GetTransform().Position(), root,
                                                true, CROWN_TO_CALENDAR_ANIMATION_DURATION));
    // One factor from the heights serves both axes, so the crown keeps its proportions: a 40 high
    // day icon and a 200 high crown give 0.2. An unknown height leaves the scale at 1.
    const float displayed = RectSize(IconImageObject(*view)).y;
    const float s = displayed > 0 ? icon->GetImageDimensions().y / displayed : 1.0f;
    // The move and the scale last equally long, but only the scale carries the callback, so the
    // stage ends once.
    Hold(UI::KVTScaleTweener::GetPooledTween(
        {1, 1, 1}, {s, s, 1}, root, false, CROWN_TO_CALENDAR_ANIMATION_DURATION, 0.0f,
        Easing::Linear, Guarded(&KVTCrownVictoryAnimationSequence::OnCrownMovedToCalendar)));
}

void KVTCrownVictoryAnimationSequence::OnCrownMovedToCalendar() {
    NextStage(4);
    if (auto* e = Elements()) e->Refresh();
    auto* view = View();
    if (!view) return;
    // A null result means the pulse will not play and its callback will not come, so the chain is
    // continued by hand.
    if (!Clip(view->iconAnimation.Get(), CROWN_PULSE_ANIM, 0.0f,
              Guarded(&KVTCrownVictoryAnimationSequence::OnCrownPulseAnimationComplete)))
        OnCrownPulseAnimationComplete();
    if (auto* particles = view->iconParticles.Get()) particles->Play();
}

void KVTCrownVictoryAnimationSequence::OnCrownPulseAnimationComplete() {
    NextStage(5);
    auto* view = View();
    auto* e = Elements();
    auto* meter = e ? e->trophyMeter() : nullptr;
    Engine::Object* root = view ? view->iconRoot.Get() : nullptr;
    auto* crown = meter ? meter->crownIcon() : nullptr;
    if (!root || !crown) return;
    auto& t = root->GetTransform();
    // The crown rests on the day for 0.6 s and then flies for 0.5 s, arriving 1.1 s after the
    // stage begins. The scale below uses the same timing and must keep it, since its end starts
    // stage 6.
    Hold(UI::KVTPositionTweener::GetPooledTween(
        t.Position(), crown->GetObject().GetTransform().Position(), root, true,
        CROWN_TO_TROPHY_METER_ANIMATION_DURATION, CROWN_TO_TROPHY_METER_ANIMATION_DELAY,
        Easing::SineIn));
    const Engine::Vector2 icon = RectSize(IconImageObject(*view));
    const Engine::Vector2 target = RectSize(&crown->GetObject());
    // This is an absolute local scale, taken from the unscaled rect sizes, so the shrink of stage
    // 3 is not multiplied in. Each axis is fitted on its own: a 60 by 30 target and a 120 by 120
    // image give 0.5 and 0.25.
    const Engine::Vector3 to{icon.x > 0 ? target.x / icon.x : 1.0f,
                             icon.y > 0 ? target.y / icon.y : 1.0f, 1};
    Hold(UI::KVTScaleTweener::GetPooledTween(
        t.LocalScale(), to, root, false, CROWN_TO_TROPHY_METER_ANIMATION_DURATION,
        CROWN_TO_TROPHY_METER_ANIMATION_DELAY, Easing::SineIn,
        Guarded(&KVTCrownVictoryAnimationSequence::OnCrownMovedToTrophyMeter)));
}

void KVTCrownVictoryAnimationSequence::OnCrownMovedToTrophyMeter() {
    NextStage(6);
    auto* view = View();
    auto* e = Elements();
    auto* meter = e ? e->trophyMeter() : nullptr;
    if (!view || !meter) return;
    meter->UpdateCounterLabel(completedDealDate, 0);
    PlayNumberIncreaseSFX();
    Clip(view->iconAnimation.Get(), CROWN_TROPHY_BAR_ANIM, 0.0f, {});
    if (auto* image = view->iconView.Get() ? view->iconView->targetImage() : nullptr)
        Hold(UI::KVTUIGraphicColorTweener::GetPooledTween({1, 1, 1, 1}, {1, 1, 1, 0}, image,
                                                          CROWN_FADE_OUT_ANIMATION_DURATION));
    const Engine::Vector3 target = meter->GetParticleEffectTargetPosition();
    Engine::Object* root = view->iconRoot.Get();
    const Engine::Vector3 from = root ? root->GetTransform().Position() : Engine::Vector3{};
    if (auto* ghost = view->ghostCrown.Get()) {
        // The start callback runs later, when the view may be gone, so it looks the view up
        // through a handle instead of keeping the raw pointer.
        Engine::Handle<KVTDailyChallengeVictoryAnimation> handle(view);
        auto move = UI::KVTPositionTweener::GetPooledTween(
            from, target, &ghost->GetObject(), true, GHOST_CROWN_POSITION_ANIMATION_DURATION,
            GHOST_CROWN_POSITION_ANIMATION_DELAY, Easing::QuadIn);
        std::weak_ptr<bool> weak = alive;
        // The ghost stays hidden until its move starts, then appears where the crown landed, in
        // the size of the meter's own crown. Its alpha is set back to 1 because an earlier run may
        // have faded it out. The alive check is needed here too, since the sound is played through
        // this.
        move->startCallbacks.Add(
            [this, weak, handle, from, meter = Engine::Handle<KVTTrophyMeterView>(meter)] {
                auto a = weak.lock();
                auto* v = handle.Get();
                if (!a || !*a || !v || !v->ghostCrown.Get()) return;
                Engine::Object& g = v->ghostCrown->GetObject();
                g.SetActive(true);
                g.GetTransform().SetPosition(from);
                if (auto* m = meter.Get(); m && m->crownIcon())
                    if (auto* rect = Engine::UI::RectTransform::Of(g))
                        rect->SetSizeDelta(RectSize(&m->crownIcon()->GetObject()));
                if (auto* group = v->ghostCrownCanvasGroup.Get()) group->SetAlpha(1.0f);
                PlayTrophyMeterMoveSFX();
            });
        Hold(move);
    }
    // The fade begins at 0.6 + 0.7 + 0.3 = 1.6 s, which leaves the sparkle 0.3 s at the target
    // after the ghost arrives. With its own 0.2 s it ends at 1.8 s.
    const float sparkleEnd = GHOST_CROWN_POSITION_ANIMATION_DELAY +
                             GHOST_CROWN_POSITION_ANIMATION_DURATION + SPARKLE_END_DELAY;
    if (auto* particles = view->iconParticles.Get()) {
        const float z = particles->GetObject().GetTransform().Position().z;
        // The particles follow the ghost with the same delay, duration and easing, so change these
        // together; z stays as it was.
        Hold(UI::KVTPositionTweener::GetPooledTween(
            particles->GetObject().GetTransform().Position(), {target.x, target.y, z},
            &particles->GetObject(), true, GHOST_CROWN_POSITION_ANIMATION_DURATION,
            GHOST_CROWN_POSITION_ANIMATION_DELAY, Easing::QuadIn));
    }
    if (auto* group = view->ghostCrownCanvasGroup.Get()) {
        Engine::Handle<Engine::ParticleEmitter> particles(view->iconParticles.Get());
        auto fade = UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
            1.0f, 0.0f, group, GHOST_CROWN_FADE_OUT_ANIMATION_DURATION, sparkleEnd);
        fade->startCallbacks.Add([particles] {
            if (auto* p = particles.Get()) p->Stop();
        });
        Hold(fade);
    }
    // Waiting for the longest tween lets all the parallel effects finish. The fade at 1.8 s
    // normally outlasts the moves at 1.3 s, but without a canvas group another tween takes over
    // the callback.
    if (auto longest = GetLongestTweener())
        longest->SetOnTweenCompleted(
            Guarded(&KVTCrownVictoryAnimationSequence::OnCrownAnimationComplete));
    else
        OnCrownAnimationComplete();
}

UI::KVTTweenerPtr KVTCrownVictoryAnimationSequence::GetLongestTweener() const {
    UI::KVTTweenerPtr longest;
    // The strict comparison keeps the first of equally long tweens, and an empty list gives null,
    // which callers treat as finished.
    for (const auto& t : sequenceTweeners)
        if (Span(t) > Span(longest)) longest = t;
    return longest;
}

void KVTCrownVictoryAnimationSequence::OnCrownAnimationComplete() {
    NextStage(7);
    auto* e = Elements();
    auto* meter = e ? e->trophyMeter() : nullptr;
    if (!meter) return;
    meter->AnimateState(completedDealDate, 0,
                        Guarded(&KVTCrownVictoryAnimationSequence::OnProgressBarAnimationComplete));
}

void KVTCrownVictoryAnimationSequence::OnProgressBarAnimationComplete() {
    NextStage(8);
    auto* view = View();
    auto* calendar = Calendar();
    if (!view || !calendar) return;
    UI::KVTTweenerPtr dismiss;
    const auto* params = calendar->GetPresentationParams();
    if (view->viewStack && params) {
        dismiss = view->viewStack->CreateTweener(calendar->GetPresentationTarget(),
                                                 params->dismissParameters, false, {});
        if (dismiss) {
            // The pause is set before the tween is held and measured, so GetLongestTweener counts
            // it in.
            dismiss->delay = DISMISS_PAUSE_DURATION;
            Engine::Handle<KVTDailyChallengeVictoryAnimation> handle(view);
            // The crown stays visible through the pause and is hidden when the dismissal starts.
            dismiss->startCallbacks.Add([handle] {
                if (auto* v = handle.Get(); v && v->iconRoot.Get()) v->iconRoot->SetActive(false);
            });
            Hold(dismiss);
        }
    }
    // The clip waits for the same pause as the dismissal, so both start together and the longer
    // one ends the stage. A 1.0 s clip spans 2.5 s and outlasts a 0.4 s dismissal at 1.9 s.
    Clip(view->victoryAnimation.Get(), CLIP_HALF_B_ANIM, DISMISS_PAUSE_DURATION, {});
    if (auto longest = GetLongestTweener())
        longest->SetOnTweenCompleted(
            Guarded(&KVTCrownVictoryAnimationSequence::OnCalendarViewDismissed));
    else
        OnCalendarViewDismissed();
}

void KVTCrownVictoryAnimationSequence::OnCalendarViewDismissed() {
    NextStage(9);
    ShowView(false);
    if (auto* calendar = Calendar()) {
        calendar->GetObject().SetActive(false);
        calendar->ViewWasDismissed();
    }
    // The callback is moved to a local and the member cleared before the call, since the callback
    // may start a new sequence and store its own. No member is touched afterwards.
    if (auto done = std::move(onSequenceComplete)) {
        onSequenceComplete = nullptr;
        done();
    }
}

void KVTCrownVictoryAnimationSequence::CancelSequence(bool performCallback, bool immediate) {
    if (auto* calendar = Calendar()) calendar->GetObject().SetActive(false);
    KVTDailyChallengeVictoryAnimationSequence::CancelSequence(performCallback, immediate);
    if (!TapToSkip()) return;
    // A countdown left running would start stage 2 after the cancel and bring the calendar back.
    if (animationCompleteTimer) animationCompleteTimer->Stop();
    if (performCallback)
        if (auto done = std::move(onSequenceComplete)) {
            onSequenceComplete = nullptr;
            done();
        }
}

// Adds the first clip half, a fixed 2 s and the longer of the dismissal and the second half.
// Halves of 1.2 and 1.0 s with a 0.4 s dismissal give 4.2 s. The animation constants do not enter
// the sum, so changing them does not change this result.
float KVTCrownVictoryAnimationSequence::GetDuration() const {
    auto* view = View();
    if (!view) return 0.0f;
    const auto* calendar = view->calendarController.Get();
    auto* c = const_cast<KVTDailyChallengesEndGameCalendarController*>(calendar);
    const auto* params = c ? c->GetPresentationParams() : nullptr;
    const float dismiss = params ? params->dismissParameters.tweenDuration : 0.0f;
    return view->ClipLength(std::string(CLIP_HALF_A_ANIM)) + 2.0f +
           std::max(dismiss, view->ClipLength(std::string(CLIP_HALF_B_ANIM)));
}

}  // namespace KVT::DailyChallenges
