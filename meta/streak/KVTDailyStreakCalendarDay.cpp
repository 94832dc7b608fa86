/*
 * Shows one calendar day by fading a tick, an ice cube, a gift box and a background as the day's
 * state changes. SetState and ClearState record the new state first and then start the fades, so
 * currentState runs ahead of what is on screen. Canvas fades go through Fade and background fades
 * through FadeBackground; both apply a zero duration at once and otherwise start a tween kept in
 * tweeners_. CancelTweeners empties that list, which Init does before it resets the day.
 */
#include "meta/streak/KVTDailyStreakCalendarDay.h"

#include <memory>

#include "engine/ui/Graphic.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::DailyStreak {

using UI::KVTGenericTweener;
using UI::KVTTweenerBase;

void KVTDailyStreakCalendarDay::DescribeFields(Engine::FieldTable<KVTDailyStreakCalendarDay>& t) {
    using D = KVTDailyStreakCalendarDay;
    t.Field("checkMarkCanvas", &D::checkMarkCanvas)
        .Field("iceCubeCanvas", &D::iceCubeCanvas)
        .Field("giftBoxCanvas", &D::giftBoxCanvas)
        .Field("boxBackground", &D::boxBackground)
        .Field("fadeDuration", &D::fadeDuration)
        .Field("confetti", &D::confetti)
        .Field("animation", &D::animation)
        .Field("clips", &D::clips);
}

void KVTDailyStreakCalendarDay::Init() {
    // Running fades are removed first, since one left alive would go on writing its alpha over the
    // values reset below.
    CancelTweeners();
    for (auto* canvas : {checkMarkCanvas.Get(), giftBoxCanvas.Get(), iceCubeCanvas.Get()})
        if (canvas) canvas->SetAlpha(0.0f);
    currentState = StreakDayState::Empty;
    // The two reward states switch the background object off, so a reset has to switch it on again
    // as well as restore its alpha.
    if (auto* background = boxBackground.Get()) background->SetActive(true);
    FadeBackground(1.0f, 0.0f);
}

void KVTDailyStreakCalendarDay::SetState(StreakDayState state, bool animate,
                                         std::function<void()> onComplete) {
    // Without animation the duration is 0, and a present canvas then gets its final alpha, and
    // onComplete its call, before SetState returns.
    const float d = animate ? fadeDuration : 0.0f;
    currentState = state;
    auto* background = boxBackground.Get();
    switch (state) {
        case StreakDayState::Empty:
            FadeBackground(1.0f, BACKGROUND_FADE_SECONDS);
            break;
        case StreakDayState::Completed:
            if (background) background->SetActive(true);
            FadeInCanvas(checkMarkCanvas.Get(), d, std::move(onComplete));
            break;
        case StreakDayState::Frozen:
            FadeInCanvas(iceCubeCanvas.Get(), d, std::move(onComplete));
            FadeBackground(0.0f, BACKGROUND_FADE_SECONDS);
            break;
        case StreakDayState::Reward:
            if (background) background->SetActive(false);
            FadeInCanvas(giftBoxCanvas.Get(), d, std::move(onComplete));
            break;
        case StreakDayState::RewardCompleted:
            if (background) background->SetActive(false);
            // The gift is set fully visible because a day can be put in this state directly,
            // without passing through Reward; the tick then fades in over it.
            if (auto* gift = giftBoxCanvas.Get()) gift->SetAlpha(1.0f);
            FadeInCanvas(checkMarkCanvas.Get(), d, std::move(onComplete));
            break;
    }
}

void KVTDailyStreakCalendarDay::ClearState(bool animate, std::function<void()> onComplete) {
    const float d = animate ? fadeDuration : 0.0f;
    Engine::UI::CanvasGroup* canvas = nullptr;
    switch (currentState) {
        case StreakDayState::Reward:
            canvas = giftBoxCanvas.Get();
            break;
        case StreakDayState::Frozen:
            canvas = iceCubeCanvas.Get();
            break;
        case StreakDayState::Completed:
            canvas = checkMarkCanvas.Get();
            break;
        default:
            break;
    }
    // The switch above needs the old state to pick its canvas, so the reset comes after it. It
    // comes before the fade because onComplete may run at once and then already finds the day
    // Empty.
    currentState = StreakDayState::Empty;
    if (canvas)
        FadeOutCanvas(canvas, d, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void KVTDailyStreakCalendarDay::FadeInCanvas(Engine::UI::CanvasGroup* canvas, float duration,
                                             std::function<void()> onComplete) {
    Fade(canvas, 1.0f, duration, std::move(onComplete));
}

void KVTDailyStreakCalendarDay::FadeOutCanvas(Engine::UI::CanvasGroup* canvas, float duration,
                                              std::function<void()> onComplete) {
    Fade(canvas, 0.0f, duration, std::move(onComplete));
}

void KVTDailyStreakCalendarDay::Fade(Engine::UI::CanvasGroup* canvas, float to, float duration,
                                     std::function<void()> onComplete) {
    if (!canvas) return;  // a missing canvas does nothing
    if (duration <= 0.0f) {
        canvas->SetAlpha(to);
        if (onComplete) onComplete();
        return;
    }
    Engine::Handle<Engine::UI::CanvasGroup> target(canvas);
    // Starting from the current alpha avoids a jump when an earlier fade was cut short: from 0.4
    // to 1, the half-way step gives 0.7.
    const float from = canvas->Alpha();
    auto tween = std::make_shared<KVTGenericTweener>(
        [target, from, to](float f, bool) {
            if (auto* c = target.Get()) c->SetAlpha(from + (to - from) * f);
        },
        duration, 0.0f, KVTTweenerBase::TweenEasing::IOSEaseInOut, std::move(onComplete));
    tweeners_.push_back(tween);
    tween->Start();
}

void KVTDailyStreakCalendarDay::FadeBackground(float alpha, float duration) {
    auto* background = boxBackground.Get();
    if (!background) return;
    std::vector<Engine::UI::Graphic*> graphics;
    background->CollectInChildren(graphics, true);
    // The tween outlives this call, so it holds handles and skips any graphic destroyed in the
    // meantime.
    std::vector<Engine::Handle<Engine::UI::Graphic>> targets(graphics.begin(), graphics.end());
    std::vector<float> from;
    // Each graphic keeps its own starting alpha, paired with its handle by index. Fading to 0, one
    // at 0.5 stands at 0.25 half-way while one at 1 stands at 0.5.
    for (auto* g : graphics) from.push_back(g->GetColor().a);
    const auto apply = [targets, from, alpha](float f, bool) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (auto* g = targets[i].Get()) {
                auto c = g->GetColor();
                c.a = from[i] + (alpha - from[i]) * f;
                g->SetColor(c);
            }
    };
    if (duration <= 0.0f) {
        apply(1.0f, true);
        return;
    }
    auto tween = std::make_shared<KVTGenericTweener>(apply, duration, 0.0f,
                                                     KVTTweenerBase::TweenEasing::Linear);
    tweeners_.push_back(tween);
    tween->Start();
}

void KVTDailyStreakCalendarDay::StartConfettiParticles() {
    if (auto* particles = confetti.Get()) particles->Play();
}

// The end-of-game flow asks this before opening the gift, because PlayGiftBoxOpenClip would
// complete at once without the component or the clip.
bool KVTDailyStreakCalendarDay::HasGiftBoxOpenClip() const {
    return animation.Get() && FindClip(clips, GIFT_BOX_OPEN_CLIP);
}

void KVTDailyStreakCalendarDay::PlayGiftBoxOpenClip(std::function<void()> onComplete) {
    // A clip that completes at once returns no tween, so only a started one is kept for
    // CancelTweeners.
    if (auto tween =
            PlayStreakClip(animation.Get(), clips, GIFT_BOX_OPEN_CLIP, std::move(onComplete)))
        tweeners_.push_back(std::move(tween));
}

void KVTDailyStreakCalendarDay::CancelTweeners() {
    for (auto& t : tweeners_)
        if (t) t->Remove(false, false);
    tweeners_.clear();
}

}  // namespace KVT::DailyStreak
