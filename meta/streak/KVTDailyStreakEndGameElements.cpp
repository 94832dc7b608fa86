/*
 * Plays the end-of-game streak celebration for one layout: a transition, a badge clip, today's
 * tick or gift, an award picture flying to the progression display and, if enabled, the medal's
 * flight there. Configure takes the manager and fills the texts and calendar, and StartAnimations
 * does nothing without both. Each stage starts the next from its completion callback. Timers,
 * clips and the medal flight are kept in tweeners_, while the award flight has its own sequence
 * controller, so CancelTweeners has to stop both. The manager's pending award flags decide which
 * path is taken.
 */
#include "meta/streak/KVTDailyStreakEndGameElements.h"

#include <algorithm>
#include <memory>

#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIDailyStreakUITracker.h"
#include "meta/streak/KVTDailyStreakManager.h"
#include "meta/streak/KVTDailyStreakUITracker.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT {

using DailyStreak::KVTDailyStreakCalendarDay;
using DailyStreak::KVTDailyStreakManager;
using DailyStreak::StreakDayState;
using UI::KVTGenericTweener;
using UI::KVTTweenerBase;

namespace {

void SetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

// The manager and its audio hook are both optional; without either, the flow runs on in silence.
void Play(KVTDailyStreakManager* m, const char* hook) {
    if (m && m->hooks.playAudioHook) m->hooks.playAudioHook(hook);
}

}  // namespace

void KVTDailyStreakEndGameElements::DescribeFields(
    Engine::FieldTable<KVTDailyStreakEndGameElements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    using E = KVTDailyStreakEndGameElements;
    t.Field("dayStreakCollectedText", &E::dayStreakCollectedText)
        .Field("dayStreakUncollectedText", &E::dayStreakUncollectedText)
        .Field("dailyStreakCalendar", &E::dailyStreakCalendar)
        .Field("previousStreakNumber", &E::previousStreakNumber)
        .Field("newStreakNumber", &E::newStreakNumber)
        .Field("dailyStreakMedal", &E::dailyStreakMedal)
        .Field("freezeAward", &E::freezeAward)
        .Field("noAdsAward", &E::noAdsAward)
        .Field("parentDailyStreakBodyTextfield", &E::parentDailyStreakBodyTextfield)
        .Field("dailyStreakBodyTextfield", &E::dailyStreakBodyTextfield)
        .Field("bannerAdsContainer", &E::bannerAdsContainer)
        .Field("bannerAdsContainerText", &E::bannerAdsContainerText)
        .Field("bannerAdsPresentIconOpen", &E::bannerAdsPresentIconOpen)
        .Field("bannerAdsPresentIconClosed", &E::bannerAdsPresentIconClosed)
        .Field("dailyStreakEndGameRewardAnimation", &E::dailyStreakEndGameRewardAnimation)
        .Field("clips", &E::clips)
        .Field("scaleUpEnd", &E::scaleUpEnd)
        .Field("scaleUpDelay", &E::scaleUpDelay)
        .Field("scaleUpDuration", &E::scaleUpDuration)
        .Field("scaleUpCurve", &E::scaleUpCurve)
        .Field("positionDownTweenDuration", &E::positionDownTweenDuration)
        .Field("positionDownTweenDelay", &E::positionDownTweenDelay)
        .Field("positionUpTweenDuration", &E::positionUpTweenDuration)
        .Field("downPosition", &E::downPosition)
        .Field("positionUpTweenDelay", &E::positionUpTweenDelay)
        .Field("fadeOutDuration", &E::fadeOutDuration)
        .Field("fadeOutDelay", &E::fadeOutDelay)
        .Field("scaleDownDuration", &E::scaleDownDuration)
        .Field("scaleDownDelay", &E::scaleDownDelay)
        .Field("scaleDownScale", &E::scaleDownScale)
        .Field("positionDownEasing", &E::positionDownEasing)
        .Field("positionUpEasing", &E::positionUpEasing)
        .Field("useDunkingAnimation", &E::useDunkingAnimation)
        .Field("medalToProgressBarDuration", &E::medalToProgressBarDuration)
        .Field("medalPositionCurve", &E::medalPositionCurve)
        .Field("medalPositionOffsetCurve", &E::medalPositionOffsetCurve)
        .Field("medalPositionOffsetValue", &E::medalPositionOffsetValue)
        .Field("medalScaleCurve", &E::medalScaleCurve)
        .Field("postDunkDelay", &E::postDunkDelay);
}

bool KVTDailyStreakEndGameElements::IsActiveLayout() const {
    return GetObject().IsActiveSelf();
}

// Runs an action later by means of a tween that only waits. Being in tweeners_, the wait is
// stopped by CancelTweeners like the other animations.
UI::KVTTweenerPtr KVTDailyStreakEndGameElements::After(float seconds,
                                                       std::function<void()> action) {
    auto delay = std::make_shared<KVTGenericTweener>(seconds, std::move(action));
    tweeners_.push_back(delay);
    delay->Start();
    return delay;
}

void KVTDailyStreakEndGameElements::PlayClip(std::string_view name,
                                             std::function<void()> onComplete) {
    // The name is recorded before playing, because a missing clip completes at once and its
    // callback may play another clip, whose name must be the one that stays.
    lastClipPlayed = name;
    if (auto tween = DailyStreak::PlayStreakClip(dailyStreakEndGameRewardAnimation.Get(), clips,
                                                 name, std::move(onComplete)))
        tweeners_.push_back(std::move(tween));
}

void KVTDailyStreakEndGameElements::Configure() {
    dailyStreakManager = KVTDailyStreakManager::instance();
    auto* m = dailyStreakManager;
    auto* calendar = dailyStreakCalendar.Get();
    if (!m || !calendar) return;
    // A streak of one day starts today (the first, or again after a gap):
    // it is not "extended", and gets words of its own.
    const std::int32_t s = m->GetCurrentStreak();
    // A streak of 0 gets the "started" wording as well as a streak of 1.
    const bool started = s <= 1;
    using Key = Content::LocKey::KVT;
    const std::string caption = Content::KVTLocalization::Get(
        started ? Key::DAILY_STREAK_END_GAME_FLOW_STARTED : Key::DAILY_STREAK_END_GAME_FLOW);
    if (auto* l = dayStreakCollectedText.Get()) l->SetText(caption);
    if (auto* l = dayStreakUncollectedText.Get()) l->SetText(caption);
    if (auto* l = newStreakNumber.Get()) l->SetText(std::to_string(s));
    // The old number is one less than the new: a streak of 5 shows 4 and 5. The lower limit makes
    // a streak of 0 show 0 and not -1.
    if (auto* l = previousStreakNumber.Get()) l->SetText(std::to_string(std::max(s - 1, 0)));
    // The calendar is configured before any day is marked, since configuring empties the days and
    // would wipe the marks.
    calendar->Configure();
    calendar->MarkPreviousCompletedStreakDays(0, false);
    // Both award pictures start hidden; StartAwardToProgressionBarAnimations shows the one that
    // was earned.
    SetActive(freezeAward, false);
    SetActive(noAdsAward, false);
    // Both the parent and the text field must exist, as the parent is switched on only together
    // with a text to show in it.
    if (m->shouldShowDailyStreakEndResultText() && parentDailyStreakBodyTextfield.Get() &&
        dailyStreakBodyTextfield.Get()) {
        SetActive(parentDailyStreakBodyTextfield, true);
        dailyStreakBodyTextfield->SetText(started ? m->dailyStreakStartedResultText()
                                                  : m->dailyStreakEndResultText());
    }
}

const char* KVTDailyStreakEndGameElements::BadgeClipName() const {
    auto* calendar = dailyStreakCalendar.Get();
    // A milestone outranks a perfect week, so a day that is both gets the month clip.
    // StartAnimations picks its sound in the same order, which keeps the two matched.
    if (calendar && calendar->IsMilestone()) return "ani_daily_streak_reward_month";
    if (dailyStreakManager && dailyStreakManager->IsPerfectWeek())
        return "ani_daily_streak_reward_Week";
    return "ani_daily_streak_reward_day";
}

// Starts the whole flow. After the transition clip, a timer for today's mark and the badge clip
// run side by side, and just one of them leads to the completion: the gift when an award is due,
// otherwise the end of the badge clip.
void KVTDailyStreakEndGameElements::StartAnimations(
    std::function<void()> onRewardAnimationsComplete) {
    auto* m = dailyStreakManager;
    auto* calendar = dailyStreakCalendar.Get();
    if (!m || !calendar) return;
    if (m->hooks.showProgressionUI) m->hooks.showProgressionUI();
    // The tracker is fetched anew on each start and may be null; the later flights check for that.
    uiTracker = m->hooks.progressionUITracker ? m->hooks.progressionUITracker() : nullptr;
    lastCelebrationSound = calendar->IsMilestone() ? "dailyStreakMilestoneCelebration"
                           : m->IsPerfectWeek()    ? "dailyStreakPerfectWeekCelebration"
                                                   : "dailyStreakNormalCelebration";
    // Every layout runs the flow; the sound is heard once, from the one shown.
    if (IsActiveLayout()) Play(m, lastCelebrationSound.c_str());
    // The callback is shared because both branches below hold it, though only one of them will use
    // it.
    auto done = std::make_shared<std::function<void()>>(std::move(onRewardAnimationsComplete));
    // The transition clip starts before the day is marked seen, as the flow reads.
    PlayClip(TRANSITION_IN_CLIP, [this, done] {
        // The choice is made once, before either branch starts, and copied into both. Asking again
        // later could give another answer, as the day's state and the pending flags change during
        // the flow, and the step could then end twice or not at all.
        const bool award = ShouldPlayCalendarAwardAnimations();
        After(CHECKMARK_DELAY, [this, award, done] {
            auto* cal = dailyStreakCalendar.Get();
            if (award) {
                StartOpenGiftAnimation([this, done] {
                    // Once the award has been delivered, today's gift box gets its tick, and then
                    // the step ends.
                    if (auto* c = dailyStreakCalendar.Get())
                        if (auto* today = c->Day(dailyStreakManager->GetLastStreakDayIndex()))
                            today->SetState(StreakDayState::RewardCompleted, true);
                    if (*done) (*done)();
                });
            } else if (cal) {
                // Without an award, today is only ticked here; ending the flow is left to the
                // badge clip.
                cal->MarkCurrentCompletedStreakDay(false);
            }
        });
        PlayClip(BadgeClipName(), [this, award, done] {
            if (!award) OnAwardAnimationsFinished(*done);
        });
    });
    // This does not wait for the clips, so the call is made even when the flow is cancelled
    // midway.
    m->SetLastSeenWinAnimationsDay();
}

// An award is played only if the last streak day falls on today's weekday, that day still shows an
// unopened gift and a freeze or subscription award is pending. A day already at RewardCompleted
// therefore doesn't open again.
bool KVTDailyStreakEndGameElements::ShouldPlayCalendarAwardAnimations() const {
    auto* m = dailyStreakManager;
    auto* calendar = dailyStreakCalendar.Get();
    if (!m || !calendar) return false;
    const int last = m->GetLastStreakDayIndex();
    auto* day = calendar->Day(last);
    const int today = static_cast<int>(Common::KVTDateTime::Today().DayOfWeek());
    return day && last == today && day->currentState == StreakDayState::Reward &&
           (m->pendingFreezeAward || m->pendingSubscriptionAward);
}

void KVTDailyStreakEndGameElements::StartOpenGiftAnimation(std::function<void()> finalAction) {
    auto* m = dailyStreakManager;
    auto* calendar = dailyStreakCalendar.Get();
    if (!m || !calendar) return;
    auto* day = calendar->Day(m->GetLastStreakDayIndex());
    // A hidden layout stops here without calling finalAction; ending the step belongs to the
    // layout on screen.
    if (!day || !IsActiveLayout()) return;
    // Without the clip there is no opened gift for a picture to fly out of, so the award flight
    // and its messages are skipped: the tracker is refreshed and the flow ends at once.
    if (!day->HasGiftBoxOpenClip()) {
        if (m->hooks.updateDailyStreakUITracker) m->hooks.updateDailyStreakUITracker();
        if (m->hooks.hideProgressionUIIfAllowed) m->hooks.hideProgressionUIIfAllowed();
        if (finalAction) finalAction();
        return;
    }
    Play(m, "dailyStreakGiftOpen");
    // The callbacks below run later, so they hold the day by handle and do nothing if it has been
    // destroyed.
    Engine::Handle<KVTDailyStreakCalendarDay> dayHandle(day);
    After(CONFETTI_DELAY, [dayHandle] {
        if (auto* d = dayHandle.Get()) d->StartConfettiParticles();
    });
    lastClipPlayed = KVTDailyStreakCalendarDay::GIFT_BOX_OPEN_CLIP;
    day->PlayGiftBoxOpenClip([this, dayHandle, finalAction = std::move(finalAction)] {
        auto* m = dailyStreakManager;
        auto* d = dayHandle.Get();
        if (!m || !d) return;
        // When both awards are pending, the freeze picture is the one that flies.
        const bool freeze = m->pendingFreezeAward;
        auto& pictureHandle = freeze ? freezeAward : noAdsAward;
        // At most one message is chosen, and only one whose prompt has not been seen. With both
        // awards pending and neither prompt seen, freezeMessage is true and noAdsMessage false.
        const bool freezeMessage = freeze && !m->seenFreezePrompt;
        const bool noAdsMessage =
            !freezeMessage && m->pendingSubscriptionAward && !m->seenNoAdsPrompt;
        auto* picture = pictureHandle.Get();
        // With no picture to fly, the flow goes straight to its closing stage, so it still ends.
        if (!picture) {
            OnAwardAnimationsFinished(finalAction);
            return;
        }
        StartAwardToProgressionBarAnimations(*d, *picture, finalAction, freezeMessage,
                                             noAdsMessage);
    });
}

// Flies the award picture from the day to the tracker with five tweens. They are chained by their
// values: the position goes from start to down to end and the scale from one to up to shrunk, so
// changing one tween's end value means changing the next one's start. The fade's completion cleans
// up and continues the flow.
void KVTDailyStreakEndGameElements::StartAwardToProgressionBarAnimations(
    KVTDailyStreakCalendarDay& day, Engine::Object& picture, std::function<void()> finalAction,
    bool freezeMessage, bool noAdsMessage) {
    // The picture is about to leave this layout, so it is remembered here for CancelTweeners to
    // find.
    earnedReward_ = &picture;
    picture.SetActive(true);
    // Over everything else while it flies: under the canvas root.
    Engine::Object* root = &GetObject();
    while (root->Parent()) root = root->Parent();
    picture.SetParent(root);
    picture.SetAsLastSibling();
    auto& transform = picture.GetTransform();
    const Engine::Vector3 start = day.GetObject().GetTransform().Position();
    // The position and scale are set after the change of parent, so the picture starts on the day
    // at normal size whatever that change did to them.
    transform.SetPosition(start);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* trackerObject = uiTracker ? &uiTracker->GetObject() : nullptr;
    // Without a tracker the end is the start, so the picture drops and comes back to the day.
    const Engine::Vector3 end = trackerObject ? trackerObject->GetTransform().Position() : start;
    const Engine::Vector3 down = downPosition;
    auto* group = picture.Find<Engine::UI::CanvasGroup>();
    // The fade needs a CanvasGroup, so a picture without one gets it here. The alpha is then set
    // to 1, since an earlier run leaves it at 0.
    if (!group) group = &picture.Add<Engine::UI::CanvasGroup>();
    group->SetAlpha(1.0f);
    Engine::Handle<Engine::Object> target(&picture);
    Engine::Handle<Engine::UI::CanvasGroup> groupHandle(group);
    const Engine::Vector3 one{1.0f, 1.0f, 1.0f}, up = scaleUpEnd, shrunk = scaleDownScale;
    // Builds the step function of a scale tween. Scaling from 1 to 1.4, a progress of 0.5 gives
    // 1.2. The handle makes the step do nothing once the picture is gone.
    auto scaleTo = [target](Engine::Vector3 from, Engine::Vector3 to) {
        return [target, from, to](float f, bool) {
            if (auto* o = target.Get()) o->GetTransform().SetLocalScale(from + (to - from) * f);
        };
    };
    auto moveTo = [target](Engine::Vector3 from, Engine::Vector3 to) {
        return [target, from, to](float f, bool) {
            if (auto* o = target.Get()) o->GetTransform().SetPosition(from + (to - from) * f);
        };
    };
    using Easing = KVTTweenerBase::TweenEasing;
    auto scaleUp = std::make_shared<KVTGenericTweener>(
        scaleTo(one, up), scaleUpDuration, scaleUpDelay, Easing::Linear, nullptr,
        KVTTweenerBase::PlayStyle::Once, scaleUpCurve);
    auto drop = std::make_shared<KVTGenericTweener>(moveTo(start, down), positionDownTweenDuration,
                                                    positionDownTweenDelay, positionDownEasing);
    // This flight starts from down, where the drop ends. The earning sound and the particles wait
    // for its completion, when the picture has arrived.
    auto flight = std::make_shared<KVTGenericTweener>(
        moveTo(down, end), positionUpTweenDuration, positionUpTweenDelay, positionUpEasing, [this] {
            Play(dailyStreakManager, "dailyStreakRewardEarn");
            if (auto* tracker = dynamic_cast<DailyStreak::KVTDailyStreakUITracker*>(uiTracker))
                tracker->PlayAwardParticles();
        });
    auto scaleDown = std::make_shared<KVTGenericTweener>(scaleTo(up, shrunk), scaleDownDuration,
                                                         scaleDownDelay, Easing::Linear);
    Engine::Handle<Engine::Object> layout(&GetObject());
    auto fade = std::make_shared<KVTGenericTweener>(
        [groupHandle](float f, bool) {
            if (auto* g = groupHandle.Get()) g->SetAlpha(1.0f - f);
        },
        fadeOutDuration, fadeOutDelay, Easing::Linear,
        [this, target, layout, finalAction, freezeMessage, noAdsMessage] {
            if (auto* o = target.Get()) {
                // The picture is hidden and then put back under its layout, which it left for the
                // flight, so that it belongs to the layout again.
                o->SetActive(false);
                if (auto* l = layout.Get()) o->SetParent(l);
            }
            // The picture is home again, so it is forgotten here; otherwise a later CancelTweeners
            // would destroy it.
            earnedReward_ = nullptr;
            auto* m = dailyStreakManager;
            if (!m) return;
            if (m->hooks.attachBadgeToUITracker) m->hooks.attachBadgeToUITracker();
            // The award counts as delivered from here on. The message flags were copied before the
            // flight, so clearing these does not change which popup follows.
            m->pendingFreezeAward = false;
            m->pendingSubscriptionAward = false;
            auto finish = [this, finalAction] { OnAwardAnimationsFinished(finalAction); };
            // A popup receives the closing stage as its callback, so the flow waits for it.
            // Without a message, or without the hook to show it, a short delay takes its place.
            if (freezeMessage && m->hooks.showDailyStreakFreezePopup)
                m->hooks.showDailyStreakFreezePopup(finish);
            else if (noAdsMessage && m->hooks.showDailyStreakNoAdsPopup)
                m->hooks.showDailyStreakNoAdsPopup(finish);
            else
                After(DISMISS_DELAY, finish);
        });
    // The controller is a member so that it outlives this call and CancelTweeners can reach it.
    awardSequenceController_ = std::make_unique<UI::KVTTweenSequenceController>();
    awardSequenceController_->AddTweeners({scaleUp, drop, flight, scaleDown, fade});
    awardSequenceController_->StartSequence();
}

// The closing stage of both paths. Without the dunking animation it ends at once; with it, the
// medal flies first, the tracker is refreshed when the medal lands, and the end follows after
// postDunkDelay.
void KVTDailyStreakEndGameElements::OnAwardAnimationsFinished(std::function<void()> callback) {
    auto* m = dailyStreakManager;
    auto finish = [m, callback] {
        if (m && m->hooks.hideProgressionUIIfAllowed) m->hooks.hideProgressionUIIfAllowed();
        if (callback) callback();
    };
    if (!useDunkingAnimation) {
        finish();
        return;
    }
    AnimateMedalToProgressBar([this, m, finish] {
        if (m && m->hooks.updateDailyStreakUITracker) m->hooks.updateDailyStreakUITracker();
        After(postDunkDelay, finish);
    });
}

namespace {

// An unset curve gives the fallback, so the medal flight works without curves: linear movement, no
// sideways offset and normal size.
float CurveAt(const UI::KVTAnimationCurvePtr& curve, float f, float fallback) {
    return curve ? curve->Evaluate(f) : fallback;
}

}  // namespace

void KVTDailyStreakEndGameElements::AnimateMedalToProgressBar(std::function<void()> next) {
    auto* medal = dailyStreakMedal.Get();
    // Without a medal or a place to fly to, the next step runs at once and the flow still ends.
    if (!medal || !uiTracker) {
        if (next) next();
        return;
    }
    Engine::Handle<Engine::Object> target(medal);
    const Engine::Vector3 start = medal->GetTransform().Position();
    const Engine::Vector3 end = uiTracker->GetObject().GetTransform().Position();
    auto flight = std::make_shared<KVTGenericTweener>(
        [this, target, start, end](float f, bool) {
            auto* o = target.Get();
            if (!o) return;
            // The progress along the path is held between 0 and 1, so a curve that reaches 1.1
            // does not carry the medal past the tracker.
            const float p = std::clamp(CurveAt(medalPositionCurve, f, f), 0.0f, 1.0f);
            Engine::Vector3 at = start + (end - start) * p;
            // The offset is added after the clamp and bends the path sideways. From x 0 to 100,
            // with a progress of 0.5, an offset curve at 1 and an offset value of 30, the medal is
            // at x 80.
            at.x += CurveAt(medalPositionOffsetCurve, f, 0.0f) * medalPositionOffsetValue;
            o->GetTransform().SetPosition(at);
            const float s = CurveAt(medalScaleCurve, f, 1.0f);
            o->GetTransform().SetLocalScale({s, s, 1.0f});
        },
        medalToProgressBarDuration, 0.0f, KVTTweenerBase::TweenEasing::Linear,
        [this, target, next] {
            // The medal is used up by its flight. It is destroyed before the next step refreshes
            // the tracker.
            if (auto* o = target.Get()) GetWorld().Destroy(*o);
            if (next) next();
        });
    // The flight begins at once (no delay): the collected caption goes as it does.
    if (auto* caption = dayStreakCollectedText.Get()) caption->GetObject().SetActive(false);
    tweeners_.push_back(flight);
    flight->Start();
}

void KVTDailyStreakEndGameElements::CancelTweeners(bool screenSizeChanged) {
    for (auto& t : tweeners_)
        if (t) t->Remove(false, false);
    tweeners_.clear();
    // The award sequence is not in tweeners_, so it is cancelled separately, and only while it is
    // playing.
    if (awardSequenceController_ && awardSequenceController_->isPlaying())
        awardSequenceController_->CancelSequence(false, false, false);
    // The calendar is told to cancel too, since its days keep their fades and gift clips in lists
    // of their own.
    if (auto* calendar = dailyStreakCalendar.Get()) calendar->CancelTweeners();
    // The cast gives null for a missing tracker as well as for one of another type, so this one
    // test covers both.
    if (auto* tracker = dynamic_cast<DailyStreak::KVTDailyStreakUITracker*>(uiTracker))
        tracker->StopAwardParticles();
    // The picture in flight hangs under the canvas root: it goes with the flow.
    if (auto* reward = earnedReward_.Get()) GetWorld().Destroy(*reward);
    earnedReward_ = nullptr;
    auto* m = dailyStreakManager;
    // The flow may have been cut before its own refresh, so the tracker is brought up to date
    // here.
    if (m && m->hooks.updateDailyStreakUITracker) m->hooks.updateDailyStreakUITracker();
    // After a change of screen size the progression display is left as it is; only a plain cancel
    // asks to hide it.
    if (!screenSizeChanged && m && m->hooks.hideProgressionUIIfAllowed)
        m->hooks.hideProgressionUIIfAllowed();
}

void KVTDailyStreakEndGameElements::SetBannerAdsContainerText(const std::string& text) {
    if (auto* l = bannerAdsContainerText.Get()) l->SetText(text);
}

void KVTDailyStreakEndGameElements::SetBannerAdsPresentIconState(bool isPresentOpen) {
    // The two icons are set to opposite states, so the open and the closed present are never both
    // switched on.
    SetActive(bannerAdsPresentIconOpen, isPresentOpen);
    SetActive(bannerAdsPresentIconClosed, !isPresentOpen);
}

void KVTDailyStreakEndGameElements::SetBannerAdsContainerVisibility(bool visible) {
    SetActive(bannerAdsContainer, visible);
}

}  // namespace KVT
