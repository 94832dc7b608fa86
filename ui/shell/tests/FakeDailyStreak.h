#pragma once
// A daily-streak manager for the shell's tests: inert, with the prompt flags
// of the recording manager and the hub's start-up test (the hub opens at
// start-up while a freeze was used yesterday and it has not been shown today).
#include "foundations/time/KVTDateTime.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"

namespace ShellTest {

struct FakeDailyStreak : KVT::Testing::RecordingDailyStreakManager {
    bool AttemptToShowDailyStreakNotification() override { return false; }
    bool ShouldAvoidLoggingStreakForCurrentDeal(const KVT::Common::KVTDealBase*) const override {
        return false;
    }
    void LogDailyWinStreak(KVT::System::DateTime, bool, bool) override {}
    bool ShouldShowDailyStreakHubAtStartup() const override {
        return freezeUsedYesterday &&
               lastDayAttemptedShowStreakHubStartup != KVT::Common::KVTDateTime::Today();
    }
    bool freezeUsedYesterday = true;
};

}  // namespace ShellTest
