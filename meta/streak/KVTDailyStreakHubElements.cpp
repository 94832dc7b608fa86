/*
 * Fills one layout of the hub with the streak number, calendar, captions, award lines and badge,
 * and plays the flight of a spent freeze onto yesterday. Configure comes first and can run again:
 * it picks the freeze count and calendar state that the flight later changes.
 * StartFreezeUsedAnimation then clones the icon and hands five tweens to the sequence controller;
 * the landing goes on to OnFreezeLanded. CancelTweeners stops all of this and removes the clone,
 * but restores no text or day state, so a new Configure has to follow if the layout stays in use.
 */
#include "meta/streak/KVTDailyStreakHubElements.h"

#include <algorithm>
#include <memory>

#include "content/localization/KVTLocalization.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundations/time/KVTDateTime.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT {

using Common::KVTDateTime;
using Content::KVTLocalization;
using DailyStreak::KVTDailyStreakManager;
using DailyStreak::StreakDayState;
using Key = Content::LocKey::KVT;
using UI::KVTGenericTweener;
using UI::KVTTweenerBase;

namespace {

// A layout may leave out an object or label: an empty handle is skipped here and in SetText, so
// callers need no check of their own.
void SetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// A pulse of the label's scale from 1 to `peak` and back.
UI::KVTTweenerPtr Pulse(Engine::UI::Label* label, float peak, float duration, float delay,
                        KVTTweenerBase::TweenEasing easing, std::function<void()> onStart) {
    // With no label the handle is empty and the scaling is skipped, yet onStart still runs, so a
    // text change tied to it is not lost.
    Engine::Handle<Engine::Object> target(label ? &label->GetObject() : nullptr);
    // The flag is shared because the tween's function may be copied; with a plain captured bool
    // each copy would run onStart again.
    auto started = std::make_shared<bool>(false);
    return std::make_shared<KVTGenericTweener>(
        [target, peak, started, onStart](float f, bool) {
            if (!*started) {
                *started = true;
                if (onStart) onStart();
            }
            if (auto* o = target.Get()) {
                // The factor f blends from 1 to the peak: with a peak of 1.1, f = 0.5 gives 1.05
                // and f = 1 gives 1.1, before the ping-pong brings it back.
                const float s = 1.0f + (peak - 1.0f) * f;
                o->GetTransform().SetLocalScale({s, s, 1.0f});
            }
        },
        duration, delay, easing, nullptr, KVTTweenerBase::PlayStyle::PingPongOnce);
}

// A tween of the object's scale between two scales.
UI::KVTTweenerPtr ScaleBetween(const Engine::Handle<Engine::Object>& target, Engine::Vector3 from,
                               Engine::Vector3 to, float duration, float delay,
                               UI::KVTAnimationCurvePtr curve = nullptr) {
    return std::make_shared<KVTGenericTweener>(
        [target, from, to](float f, bool) {
            if (auto* o = target.Get()) o->GetTransform().SetLocalScale(from + (to - from) * f);
        },
        duration, delay, KVTTweenerBase::TweenEasing::Linear, nullptr,
        KVTTweenerBase::PlayStyle::Once, std::move(curve));
}

}  // namespace

void KVTDailyStreakHubElements::DescribeFields(Engine::FieldTable<KVTDailyStreakHubElements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    using E = KVTDailyStreakHubElements;
    // The names are the keys of the layout's data, so renaming one here means changing the data
    // with it. A member left out of this table keeps its default.
    t.Field("dailyStreakNumNotEarned", &E::dailyStreakNumNotEarned)
        .Field("dailyStreakNumEarned", &E::dailyStreakNumEarned)
        .Field("dailyStreakNotEarned", &E::dailyStreakNotEarned)
        .Field("dailyStreakEarned", &E::dailyStreakEarned)
        .Field("closeBtn", &E::closeBtn)
        .Field("textDayStreakCollected", &E::textDayStreakCollected)
        .Field("textDayStreakUnCollected", &E::textDayStreakUnCollected)
        .Field("dailyStreakCalendar", &E::dailyStreakCalendar)
        .Field("freezesUsed", &E::freezesUsed)
        .Field("nextEarnedFreeze", &E::nextEarnedFreeze)
        .Field("nextEarnedNoAds", &E::nextEarnedNoAds)
        .Field("noAdsTimerContainer", &E::noAdsTimerContainer)
        .Field("noAdsTimer", &E::noAdsTimer)
        .Field("freezeTitle", &E::freezeTitle)
        .Field("freezeBody", &E::freezeBody)
        .Field("freezeBox", &E::freezeBox)
        .Field("noAdsBody", &E::noAdsBody)
        .Field("noAdsBox", &E::noAdsBox)
        .Field("scaleUpScale", &E::scaleUpScale)
        .Field("scaleUpDelay", &E::scaleUpDelay)
        .Field("scaleUpDuration", &E::scaleUpDuration)
        .Field("scaleUpCurve", &E::scaleUpCurve)
        .Field("toPositionYOffset", &E::toPositionYOffset)
        .Field("positionTweenDuration", &E::positionTweenDuration)
        .Field("positionTweenDelay", &E::positionTweenDelay)
        .Field("fadeOutDuration", &E::fadeOutDuration)
        .Field("fadeOutDelay", &E::fadeOutDelay)
        .Field("scaleDownDuration", &E::scaleDownDuration)
        .Field("scaleDownDelay", &E::scaleDownDelay)
        .Field("scaleDownScale", &E::scaleDownScale)
        .Field("positionEasing", &E::positionEasing)
        .Field("freezesUsedTextScale", &E::freezesUsedTextScale)
        .Field("freezesUsedTextDuration", &E::freezesUsedTextDuration)
        .Field("freezesUsedTextDelay", &E::freezesUsedTextDelay)
        .Field("freezesUsedTextEasing", &E::freezesUsedTextEasing)
        .Field("freezeIcon", &E::freezeIcon);
}

// With the next award at 7 and a streak of 5, the result is 2 once today is logged and 1 before
// that. At a streak of 6 with today still open it is 0, which SetNextEarned shows as an empty
// line.
int KVTDailyStreakHubElements::GetNextEarnedValue(int nextEarnedStreak, int currentStreak,
                                                  bool todayLogged) {
    // Today counts as a day still to win until it is won.
    return todayLogged ? nextEarnedStreak - currentStreak : nextEarnedStreak - currentStreak - 1;
}

// Singular is for exactly 1; zero and negative values get the plural key.
const char* KVTDailyStreakHubElements::GetNextEarnedInDaysLocKey(int value) {
    return value == 1 ? "DAILY_STREAK_NEXT_EARNED" : "DAILY_STREAK_NEXT_EARNED_PLURAL";
}

void KVTDailyStreakHubElements::SetNextEarned(Engine::UI::Label* label, int value,
                                              bool atCapacity) {
    if (!label) return;
    // Covers both an award due with today's win (0) and the -1 that Configure passes when no award
    // is ahead.
    if (value < 1) {
        label->SetText("");
        return;
    }
    const std::string v = std::to_string(value);
    // Being full is tested first, so the maximum wording also wins for a value of 1.
    if (atCapacity)
        label->SetText(KVTLocalization::Get(Key::DAILY_STREAK_NEXT_EARNED_MAX, v));
    else if (value == 1)
        label->SetText(KVTLocalization::Get(Key::DAILY_STREAK_NEXT_EARNED, v));
    else
        label->SetText(KVTLocalization::Get(Key::DAILY_STREAK_NEXT_EARNED_PLURAL, v));
}

void KVTDailyStreakHubElements::Configure(EntryPoint entryPoint, bool shouldAnimateYesterday,
                                          std::function<void()> onDismissed) {
    dailyStreakManager = KVTDailyStreakManager::instance();
    auto* m = dailyStreakManager;
    auto* calendar = dailyStreakCalendar.Get();
    onDismissed_ = std::move(onDismissed);
    if (!m || !calendar) {
        // The controller configures its layouts one after another with the same dismissal, so only
        // the active one may report the failure.
        if (GetObject().IsActiveSelf() && onDismissed_) onDismissed_();
        return;
    }
    // Configure runs again after a screen size change, and a second listener would repeat the
    // closing sound. The listener reads onDismissed_ when pressed, so one binding also serves
    // callbacks set later.
    if (!closeBound_) {
        closeBound_ = true;
        if (auto* button = closeBtn.Get())
            button->onClick.AddListener([this] {
                auto* manager = KVTDailyStreakManager::instance();
                if (manager && manager->hooks.playAudioHook)
                    manager->hooks.playAudioHook("dailyStreakHubClosed");
                if (GetObject().IsActiveSelf() && onDismissed_) onDismissed_();
            });
    }
    if (!freezeSequenceController)
        freezeSequenceController = std::make_unique<UI::KVTTweenSequenceController>();
    const bool opening = entryPoint == EntryPoint::Opening;
    const std::int32_t s = m->GetCurrentStreak();
    SetText(dailyStreakNumNotEarned, std::to_string(s));
    SetText(dailyStreakNumEarned, std::to_string(s));
    calendar->Configure();
    const bool sunday = KVTDateTime::Today().DayOfWeek() == System::DayOfWeek::Sunday;
    // Three cases: from the play menu the calendar takes its plain current state; at opening with
    // animation, yesterday is left for the flight to settle; at opening without it, the plain
    // state is used except on a Sunday, when the previous day is still marked through the second
    // call, with animation off.
    if (!opening || (!shouldAnimateYesterday && !sunday))
        calendar->UpdateCalendarStatus();
    else
        calendar->MarkPreviousCompletedStreakDays(1, shouldAnimateYesterday);
    // The freeze inventory has to exist whenever the manager does, as it is used here without a
    // test. The subscription inventory is optional and yields -1 below when absent.
    auto& freezes = *m->streakFreezeInventory;
    // Before the flight the line leaves yesterday out of the count; the fifth tween of the
    // animation swaps in the real description. Without animation the real one shows at once.
    SetText(freezesUsed, opening && shouldAnimateYesterday
                             ? freezes.GetFreezesAvailableExcludeYesterdayDescription()
                             : freezes.GetFreezesAvailableDescription());
    const System::DateTime today = KVTDateTime::Today();
    const bool todayLogged = m->IsActivityLogged(KVTDateTime::Now());
    // The protected wording needs a frozen yesterday and no win yet today; a win today brings the
    // normal caption back, even at opening.
    const bool protectedDay = opening && m->IsDateFrozen(today.AddDays(-1)) && !todayLogged;
    const std::string caption =
        KVTLocalization::Get(protectedDay ? Key::DAILY_STREAK_HUB_DAY_STREAK_PROTECTED
                                          : Key::DAILY_STREAK_HUB_DAY_STREAK);
    SetText(textDayStreakCollected, caption);
    SetText(textDayStreakUnCollected, caption);
    SetText(freezeTitle, KVTLocalization::Get(Key::DAILY_STREAK_HUB_FREEZE_TITLE));
    SetText(freezeBody, KVTLocalization::Get(Key::DAILY_STREAK_HUB_FREEZE_BODY));
    SetText(noAdsBody,
            KVTLocalization::Get(m->useDailyChallengeRewardText
                                     ? Key::DAILY_STREAK_HUB_NO_ADS_BODY
                                     : Key::DAILY_STREAK_HUB_NO_ADS_NO_DAILY_CHALLENGE_BODY));
    const bool running = m->IsSubscriptionItemActive();
    const int nextFreeze = freezes.GetNextAwardStreak(s);
    const int nextNoAds =
        m->streakSubscriptionInventory ? m->streakSubscriptionInventory->GetNextAwardStreak(s) : -1;
    // A negative next streak means no further award. It stays -1 instead of going through the day
    // arithmetic, and the label ends up empty.
    const int freezeDays = nextFreeze < 0 ? -1 : GetNextEarnedValue(nextFreeze, s, todayLogged);
    const int noAdsDays = nextNoAds < 0 ? -1 : GetNextEarnedValue(nextNoAds, s, todayLogged);
    SetNextEarned(nextEarnedFreeze.Get(), freezeDays,
                  freezes.freezesAvailable >= freezes.GetMaximumFreezes());
    SetNextEarned(nextEarnedNoAds.Get(), noAdsDays, false);
    if (opening) {
        SetText(freezeBody, KVTLocalization::Get(Key::DAILY_STREAK_HUB_FREEZE_BODY));
        if (auto* l = nextEarnedFreeze.Get()) l->GetObject().SetActive(false);
    }
    SetActive(freezeBox, true);
    // With no award ahead nextNoAds is -1, so s < nextNoAds fails and the box shows only while a
    // subscription runs. With a streak of 5 and the next award at 7 it shows either way, provided
    // rewards can be received.
    SetActive(noAdsBox, entryPoint == EntryPoint::PlayMenu &&
                            m->CanReceiveTemporarySubscriptionRewards() &&
                            (running || s < nextNoAds));
    // The countdown and the next award line take turns: one is shown exactly when the other is
    // hidden. OnNoAdsTimerReachedZero makes the same swap when time runs out.
    SetActive(noAdsTimerContainer, running);
    if (auto* l = nextEarnedNoAds.Get()) l->GetObject().SetActive(!running);
    ConfigureBadge();
}

void KVTDailyStreakHubElements::ConfigureBadge() {
    auto* m = dailyStreakManager;
    // A missing manager counts as not earned, so one of the two badges is still shown.
    const bool earned = m && m->IsActivityLogged(KVTDateTime::Now());
    SetActive(dailyStreakEarned, earned);
    SetActive(dailyStreakNotEarned, !earned);
}

void KVTDailyStreakHubElements::UpdateNoAdsTimer(Common::KVTTimeVals timeVals) {
    auto* timer = noAdsTimer.Get();
    if (!timer) return;
    // The swap can repeat on later updates while the timer stays at zero; it only sets active
    // states, so repeating it changes nothing.
    if (timer->DoUpdateAndUpdateTimer(timeVals) <= 0) OnNoAdsTimerReachedZero();
}

void KVTDailyStreakHubElements::OnNoAdsTimerReachedZero() {
    SetActive(noAdsTimerContainer, false);
    if (auto* l = nextEarnedNoAds.Get()) l->GetObject().SetActive(true);
}

void KVTDailyStreakHubElements::StartFreezeUsedAnimation() {
    // A restart in mid-flight first drops the running tweens and the old clone, so two flights
    // never move at once.
    if (IsFreezeSequencePlaying()) CancelTweeners();
    auto* m = dailyStreakManager;
    if (m && m->hooks.playAudioHook) m->hooks.playAudioHook("dailyStreakFreezeUsedStart");
    auto* icon = freezeIcon.Get();
    auto* calendar = dailyStreakCalendar.Get();
    if (!icon || !calendar) return;
    // A clone from a flight that ran to its end is still there, faded out, because landing does
    // not destroy it. It goes here or in CancelTweeners.
    if (auto* old = flyingFreeze_.Get()) GetWorld().Destroy(*old);
    startingFreezePosition = icon->GetTransform().Position();
    Engine::Object& copy = GetWorld().Clone(*icon, &GetObject());
    // The clone hangs under this layout's object and not the icon's parent, so the world position
    // is set again to make it start exactly over the icon.
    copy.GetTransform().SetPosition(startingFreezePosition);
    copy.SetActive(true);
    flyingFreeze_ = &copy;
    // A group already on the cloned icon is reused; alpha is reset because the icon's own value is
    // copied with it and the fade counts down from 1.
    auto* group = copy.Find<Engine::UI::CanvasGroup>();
    if (!group) group = &copy.Add<Engine::UI::CanvasGroup>();
    group->SetAlpha(1.0f);
    auto* yesterday = calendar->GetYesterdayDayPosition();
    if (!yesterday) return;
    if (!freezeSequenceController)
        freezeSequenceController = std::make_unique<UI::KVTTweenSequenceController>();

    using Easing = KVTTweenerBase::TweenEasing;
    // The steps hold handles and not pointers, so one that runs after the clone is destroyed does
    // nothing.
    const Engine::Handle<Engine::Object> target(&copy);
    const Engine::Vector3 one{1.0f, 1.0f, 1.0f};
    // 1 and 2: the pop up along its curve, then the shrink.
    auto scaleUp =
        ScaleBetween(target, one, scaleUpScale, scaleUpDuration, scaleUpDelay, scaleUpCurve);
    // Starts at the scale the pop ends on; if the two differed, the clone would jump in size
    // between them.
    auto scaleDown =
        ScaleBetween(target, scaleUpScale, scaleDownScale, scaleDownDuration, scaleDownDelay);
    // 3: the flight in world space to below yesterday's day; its landing
    // freezes the day and pulses the caption.
    Engine::Vector3 end = yesterday->GetObject().GetTransform().Position();
    end.y += toPositionYOffset;
    end.z = 1.0f;
    const Engine::Vector3 start = startingFreezePosition;
    Engine::Handle<DailyStreak::KVTDailyStreakCalendarDay> day(yesterday);
    // The landing callback holds a plain this, so the tween must not outlive the layout. The
    // controller calls CancelTweeners on its layouts before the view is dismissed.
    auto move = std::make_shared<KVTGenericTweener>(
        [target, start, end](float f, bool) {
            if (auto* o = target.Get()) o->GetTransform().SetPosition(start + (end - start) * f);
        },
        positionTweenDuration, positionTweenDelay, positionEasing,
        [this, day] { OnFreezeLanded(day); });
    // 4: the fade of the copy.
    Engine::Handle<Engine::UI::CanvasGroup> groupHandle(group);
    auto fade = std::make_shared<KVTGenericTweener>(
        [groupHandle](float f, bool) {
            if (auto* g = groupHandle.Get()) g->SetAlpha(1.0f - f);
        },
        fadeOutDuration, fadeOutDelay, Easing::Linear);
    // 5: the freezes line pulses and shows the real count as it starts.
    Engine::Handle<Engine::UI::Label> count = freezesUsed;
    // The count is read when the pulse starts, not when the tween is built, so it reflects the
    // inventory at that moment.
    auto countPulse = Pulse(
        freezesUsed.Get(), freezesUsedTextScale, freezesUsedTextDuration, freezesUsedTextDelay,
        freezesUsedTextEasing, [count] {
            if (auto* manager = KVTDailyStreakManager::instance())
                SetText(count, manager->streakFreezeInventory->GetFreezesAvailableDescription());
        });
    std::vector<UI::KVTTweenerPtr> tweens{scaleUp, scaleDown, move, fade, countPulse};
    // The tweens go in by rising delay, and equal delays keep the order listed above: delays of
    // 0.3, 0.1 and 0.1 come out as second, third, first.
    std::stable_sort(tweens.begin(), tweens.end(),
                     [](const auto& a, const auto& b) { return a->delay < b->delay; });
    freezeSequenceController->AddTweeners(tweens);
    freezeSequenceController->StartSequence();
}

void KVTDailyStreakHubElements::OnFreezeLanded(
    const Engine::Handle<DailyStreak::KVTDailyStreakCalendarDay>& day) {
    Engine::Handle<Engine::UI::Label> caption = textDayStreakUnCollected;
    // This pulse runs outside the sequence, so it is kept in captionPulse_ for CancelTweeners to
    // reach. The caption changes on the pulse's first step, together with the start of the
    // movement.
    captionPulse_ = Pulse(caption.Get(), 1.1f, 0.3f, 0.0f, freezesUsedTextEasing, [caption] {
        SetText(caption, KVTLocalization::Get(Key::DAILY_STREAK_HUB_DAY_STREAK_PROTECTED));
    });
    captionPulse_->Start();
    // The day turns frozen only now, when the icon reaches it; Configure left it unsettled for
    // this moment.
    if (auto* d = day.Get()) d->SetState(StreakDayState::Frozen, true);
    auto* manager = KVTDailyStreakManager::instance();
    if (manager && manager->hooks.playAudioHook)
        manager->hooks.playAudioHook("dailyStreakFreezeUsedLands");
}

// May be called with nothing running, as each step tests what it stops. The tweens go before the
// clone they move, and the calendar's own tweens are stopped as well, since landing may have
// started one there.
void KVTDailyStreakHubElements::CancelTweeners() {
    if (IsFreezeSequencePlaying()) freezeSequenceController->CancelSequence(false, false, false);
    if (captionPulse_) captionPulse_->Remove(false, false);
    captionPulse_ = nullptr;
    if (auto* calendar = dailyStreakCalendar.Get()) calendar->CancelTweeners();
    if (auto* copy = flyingFreeze_.Get()) GetWorld().Destroy(*copy);
    flyingFreeze_ = nullptr;
}

}  // namespace KVT
