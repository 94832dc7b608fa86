#pragma once
// One layout of the daily streak's end-of-game view: the week calendar, the
// streak counted from the old number to the new one, the celebration of the
// day, today's tick and, when today's win earned a freeze (or no-ads time),
// today's gift opening and the award flying into the XP bar's tracker.
// The screen's clips play on its animation component (a missing clip
// completes at once); the clip played last is kept by name.
//
// Data fields: those of the layout element base, "dayStreakCollectedText",
// "dayStreakUncollectedText", "previousStreakNumber", "newStreakNumber",
// "dailyStreakBodyTextfield" (Label ids), "parentDailyStreakBodyTextfield",
// "dailyStreakMedal", "freezeAward", "noAdsAward" (Object ids),
// "dailyStreakCalendar" (calendar id), "dailyStreakEndGameRewardAnimation"
// (ClipAnimationComponent id) with its "clips", and the award and medal
// flights' values (names as the fields below; curves as lists of keys).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClipField.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "meta/streak/KVTDailyStreakCalendar.h"
#include "meta/streak/KVTDailyStreakClips.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT {

namespace DailyStreak {
class KVTDailyStreakManager;
}
namespace UI {
class KVTIDailyStreakUITracker;
}

class KVTDailyStreakEndGameElements : public UI::KVTMultiLayoutElementBase {
public:
    static constexpr float CONFETTI_DELAY = 0.85f;
    static constexpr float DISMISS_DELAY = 0.2f;
    static constexpr float CHECKMARK_DELAY = 2.9f;
    static constexpr const char* TRANSITION_IN_CLIP = "dailyStreakTransitionIn";

    static void DescribeFields(Engine::FieldTable<KVTDailyStreakEndGameElements>& t);

    void Configure();
    void StartAnimations(std::function<void()> onRewardAnimationsComplete);
    bool ShouldPlayCalendarAwardAnimations() const;
    void StartOpenGiftAnimation(std::function<void()> finalAction);
    void OnAwardAnimationsFinished(std::function<void()> callback);
    void CancelTweeners(bool screenSizeChanged);
    void SetBannerAdsContainerText(const std::string& text);
    void SetBannerAdsPresentIconState(bool isPresentOpen);
    void SetBannerAdsContainerVisibility(bool visible);
    // The badge clip of the day: milestone, perfect week or an ordinary day.
    const char* BadgeClipName() const;

    Engine::Handle<Engine::UI::Label> dayStreakCollectedText, dayStreakUncollectedText;
    Engine::Handle<DailyStreak::KVTDailyStreakCalendar> dailyStreakCalendar;
    Engine::Handle<Engine::UI::Label> previousStreakNumber, newStreakNumber;
    Engine::Handle<Engine::Object> dailyStreakMedal;
    DailyStreak::KVTDailyStreakManager* dailyStreakManager = nullptr;
    Engine::Handle<Engine::Object> freezeAward, noAdsAward;
    Engine::Handle<Engine::Object> parentDailyStreakBodyTextfield;
    Engine::Handle<Engine::UI::Label> dailyStreakBodyTextfield;
    UI::KVTIDailyStreakUITracker* uiTracker = nullptr;
    Engine::Handle<Engine::Object> bannerAdsContainer, bannerAdsPresentIconOpen,
        bannerAdsPresentIconClosed;
    Engine::Handle<Engine::UI::Label> bannerAdsContainerText;

    Engine::Handle<Engine::Anim::ClipAnimationComponent> dailyStreakEndGameRewardAnimation;
    DailyStreak::KVTClipList clips;

    // The award flight (scene values; these defaults keep a bare template moving).
    Engine::Vector3 scaleUpEnd{1.3f, 1.3f, 1.0f};
    float scaleUpDelay = 0.0f;
    float scaleUpDuration = 0.3f;
    UI::KVTAnimationCurvePtr scaleUpCurve;
    float positionDownTweenDuration = 0.3f;
    float positionDownTweenDelay = 0.1f;
    float positionUpTweenDuration = 0.6f;
    Engine::Vector3 downPosition{0.0f, 0.0f, 0.0f};
    float positionUpTweenDelay = 0.4f;
    float fadeOutDuration = 0.3f;
    float fadeOutDelay = 0.9f;
    float scaleDownDuration = 0.4f;
    float scaleDownDelay = 0.6f;
    Engine::Vector3 scaleDownScale{0.5f, 0.5f, 1.0f};
    UI::KVTTweenerBase::TweenEasing positionDownEasing = UI::KVTTweenerBase::TweenEasing::SineOut;
    UI::KVTTweenerBase::TweenEasing positionUpEasing = UI::KVTTweenerBase::TweenEasing::SineInOut;
    // The medal flight.
    bool useDunkingAnimation = false;
    float medalToProgressBarDuration = 1.0f;
    UI::KVTAnimationCurvePtr medalPositionCurve, medalPositionOffsetCurve;
    float medalPositionOffsetValue = 300.0f;
    UI::KVTAnimationCurvePtr medalScaleCurve;
    float postDunkDelay = 0.5f;

    // What the flow did last, for the people and tests that watch it.
    std::string lastClipPlayed;
    std::string lastCelebrationSound;

private:
    UI::KVTTweenerPtr After(float seconds, std::function<void()> action);
    void PlayClip(std::string_view name, std::function<void()> onComplete);
    void StartAwardToProgressionBarAnimations(DailyStreak::KVTDailyStreakCalendarDay& day,
                                              Engine::Object& picture,
                                              std::function<void()> finalAction, bool freezeMessage,
                                              bool noAdsMessage);
    void AnimateMedalToProgressBar(std::function<void()> next);
    bool IsActiveLayout() const;
    std::vector<UI::KVTTweenerPtr> tweeners_;
    std::unique_ptr<UI::KVTTweenSequenceController> awardSequenceController_;
    Engine::Handle<Engine::Object> earnedReward_;
};

}  // namespace KVT
