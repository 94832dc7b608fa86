#pragma once
// One layout of the daily streak's hub: the streak count in an earned or
// not-earned look, the week calendar, the freezes held against the capacity,
// when the next freeze (and, in the framework, the next no-ads time) comes,
// the no-ads countdown, and the start-up animation of a freeze flying onto
// yesterday's day.
//
// Data fields: those of the layout element base, "dailyStreakNumNotEarned",
// "dailyStreakNumEarned", "textDayStreakCollected", "textDayStreakUnCollected",
// "freezesUsed", "nextEarnedFreeze", "nextEarnedNoAds", "freezeTitle",
// "freezeBody", "noAdsBody" (Label ids), "dailyStreakNotEarned",
// "dailyStreakEarned", "noAdsTimerContainer", "freezeBox", "noAdsBox",
// "freezeIcon" (Object ids), "closeBtn" (Button id), "dailyStreakCalendar",
// "noAdsTimer", and the tween values of the freeze flight (names as the
// fields below; scales as [x, y, z], curves as lists of keys, easings by number).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/streak/KVTDailyStreakCalendar.h"
#include "meta/streak/KVTDailyStreakManager.h"
#include "meta/streak/KVTDailyStreakNoAdsTimer.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT {

class KVTDailyStreakHubElements : public UI::KVTMultiLayoutElementBase {
public:
    using EntryPoint = DailyStreak::KVTDailyStreakManager::DailyStreakHubEntryPoint;

    static void DescribeFields(Engine::FieldTable<KVTDailyStreakHubElements>& t);

    void Configure(EntryPoint entryPoint, bool shouldAnimateYesterday,
                   std::function<void()> onDismissed);
    void UpdateNoAdsTimer(Common::KVTTimeVals timeVals);
    void StartFreezeUsedAnimation();
    void CancelTweeners();
    static int GetNextEarnedValue(int nextEarnedStreak, int currentStreak, bool todayLogged);
    static const char* GetNextEarnedInDaysLocKey(int value);
    void ConfigureBadge();
    void OnNoAdsTimerReachedZero();
    bool IsFreezeSequencePlaying() const {
        return freezeSequenceController && freezeSequenceController->isPlaying();
    }

    Engine::Handle<Engine::UI::Label> dailyStreakNumNotEarned, dailyStreakNumEarned;
    Engine::Handle<Engine::Object> dailyStreakNotEarned, dailyStreakEarned;
    Engine::Handle<Engine::UI::Button> closeBtn;
    DailyStreak::KVTDailyStreakManager* dailyStreakManager = nullptr;
    Engine::Handle<Engine::UI::Label> textDayStreakCollected, textDayStreakUnCollected;
    Engine::Handle<DailyStreak::KVTDailyStreakCalendar> dailyStreakCalendar;
    Engine::Handle<Engine::UI::Label> freezesUsed, nextEarnedFreeze, nextEarnedNoAds;
    Engine::Handle<Engine::Object> noAdsTimerContainer;
    Engine::Handle<UI::KVTDailyStreakNoAdsTimer> noAdsTimer;
    Engine::Handle<Engine::UI::Label> freezeTitle, freezeBody, noAdsBody;
    Engine::Handle<Engine::Object> freezeBox, noAdsBox;
    // The start-up flight of a freeze onto yesterday: five tweens started
    // together, each placed in time by its delay.
    std::unique_ptr<UI::KVTTweenSequenceController> freezeSequenceController;
    Engine::Vector3 scaleUpScale{1.35f, 1.35f, 1.0f};
    float scaleUpDelay = 0.0f, scaleUpDuration = 0.3f;
    UI::KVTAnimationCurvePtr scaleUpCurve;
    float toPositionYOffset = -50.0f;
    float positionTweenDuration = 0.35f, positionTweenDelay = 0.35f;
    float fadeOutDuration = 0.5f, fadeOutDelay = 0.8f;
    float scaleDownDuration = 0.5f, scaleDownDelay = 0.15f;
    Engine::Vector3 scaleDownScale{0.6f, 0.6f, 1.0f};
    UI::KVTTweenerBase::TweenEasing positionEasing = UI::KVTTweenerBase::TweenEasing::SineInOut;
    float freezesUsedTextScale = 1.2f, freezesUsedTextDuration = 0.3f, freezesUsedTextDelay = 0.0f;
    UI::KVTTweenerBase::TweenEasing freezesUsedTextEasing = UI::KVTTweenerBase::TweenEasing::Linear;
    Engine::Handle<Engine::Object> freezeIcon;
    // Where the last flight started: the icon's world position.
    Engine::Vector3 startingFreezePosition{0.0f, 0.0f, 0.0f};

private:
    void SetNextEarned(Engine::UI::Label* label, int value, bool atCapacity);
    // The flight's end: yesterday turns iced and the caption says so.
    void OnFreezeLanded(const Engine::Handle<DailyStreak::KVTDailyStreakCalendarDay>& day);
    bool closeBound_ = false;
    std::function<void()> onDismissed_;
    // The caption's pulse, started when the freeze lands.
    UI::KVTTweenerPtr captionPulse_;
    Engine::Handle<Engine::Object> flyingFreeze_;
};

}  // namespace KVT
