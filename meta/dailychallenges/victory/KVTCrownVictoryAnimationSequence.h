#pragma once
// The crown step of a won daily challenge: the earned crown appears, drops
// into its day on the small calendar of the month, flies on into the trophy
// meter, whose bar then fills, and the calendar goes. Nine stages run
// strictly in order, each started by the end of the one before.
#include <memory>

#include "foundations/timers/KVTCountdownTimer.h"
#include "meta/dailychallenges/victory/KVTDailyChallengeVictoryAnimationSequence.h"

namespace KVT::DailyChallenges {

class KVTCrownVictoryAnimationSequence final : public KVTDailyChallengeVictoryAnimationSequence {
public:
    static constexpr std::string_view CROWN_PULSE_ANIM = "anim_calendar_crown_pulse";
    static constexpr std::string_view CROWN_TROPHY_BAR_ANIM = "anim_calendar_crown_trophy_bar";
    static constexpr float CROWN_TO_CALENDAR_ANIMATION_DURATION = 0.5f;
    static constexpr float CROWN_TO_TROPHY_METER_ANIMATION_DURATION = 0.5f;
    static constexpr float CROWN_TO_TROPHY_METER_ANIMATION_DELAY = 0.6f;
    static constexpr float CROWN_FADE_OUT_ANIMATION_DURATION = 0.2f;
    static constexpr float GHOST_CROWN_POSITION_ANIMATION_DURATION = 0.7f;
    static constexpr float GHOST_CROWN_POSITION_ANIMATION_DELAY = 0.6f;
    static constexpr float GHOST_CROWN_FADE_OUT_ANIMATION_DURATION = 0.2f;
    static constexpr float SPARKLE_END_DELAY = 0.3f;
    static constexpr float DISMISS_PAUSE_DURATION = 1.5f;

    using KVTDailyChallengeVictoryAnimationSequence::KVTDailyChallengeVictoryAnimationSequence;
    ~KVTCrownVictoryAnimationSequence() override;

    // The crown a day's status earned.
    static Assets::CrownImages CrownFor(Common::KVTDailyChallengeStatus status);

    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void OnAnimationComplete() override;
    float GetDuration() const override;
    void OnCalendarViewDisplayed();
    void OnCrownMovedToCalendar();
    void OnCrownPulseAnimationComplete();
    void OnCrownMovedToTrophyMeter();
    void OnCrownAnimationComplete();
    void OnProgressBarAnimationComplete();
    void OnCalendarViewDismissed();
    void PlayCrownAppearSFX() { PlaySound("crownAppear"); }
    void PlayCrownDropSFX() { PlaySound("crownDrop"); }
    void PlayNumberIncreaseSFX() { PlaySound("dcNumberIncrease"); }
    void PlayTrophyMeterMoveSFX() { PlaySound("crownMoveOnMeter"); }
    UI::KVTTweenerPtr GetLongestTweener() const;
    // The stage the step has reached (1 start .. 9 dismissed), for tests.
    int stage() const { return stage_; }

private:
    KVTDailyChallengesEndGameCalendarController* Calendar() const;
    KVTDailyChallengesEndGameCalendarElements* Elements() const;
    UI::KVTTweenerPtr Clip(Engine::Anim::ClipAnimationComponent* player, std::string_view name,
                           float delay, std::function<void()> onDone);
    std::function<void()> Guarded(void (KVTCrownVictoryAnimationSequence::*stage)());
    void NextStage(int stage);

    Engine::Handle<KVTDailyChallengeDayIcon> dayIcon;
    std::shared_ptr<Timer::KVTCountdownTimer> animationCompleteTimer;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int stage_ = 0;
};

}  // namespace KVT::DailyChallenges
