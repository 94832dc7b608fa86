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
// "noAdsTimer", and the tween values of the freeze flight.
#include <functional>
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
    bool IsFreezeSequencePlaying() const { return !tweeners_.empty(); }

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
    Engine::Handle<Engine::Object> freezeIcon;

    float scaleUpScale = 1.35f;
    float scaleUpDelay = 0.0f, scaleUpDuration = 0.3f;
    float toPositionYOffset = -50.0f;
    float positionTweenDuration = 0.35f, positionTweenDelay = 0.35f;
    float fadeOutDuration = 0.5f, fadeOutDelay = 0.8f;
    float scaleDownDuration = 0.5f, scaleDownDelay = 0.15f;
    float scaleDownScale = 0.6f;
    float freezesUsedTextScale = 1.2f, freezesUsedTextDuration = 0.3f, freezesUsedTextDelay = 0.0f;

private:
    void SetNextEarned(Engine::UI::Label* label, int value, bool atCapacity);
    bool closeBound_ = false;
    std::function<void()> onDismissed_;
    std::vector<UI::KVTTweenerPtr> tweeners_;
    Engine::Handle<Engine::Object> flyingFreeze_;
};

}  // namespace KVT
