#pragma once
// A daily-streak manager for the shell's tests: inert, with the prompt flags
// and the hub's start-up test as plain fields (the hub opens at start-up
// while a freeze was used yesterday and it has not been shown today).
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTDailyStreakManager.h"

namespace ShellTest {

struct FakeDailyStreak : KVT::Common::KVTDailyStreakManager {
    bool AttemptToShowDailyStreakNotification() override { return false; }
    bool ShouldAvoidLoggingStreakForCurrentDeal(const KVT::Common::KVTDealBase*) const override {
        return false;
    }
    void OnGameDealt() override {}
    bool IsPerfectWeek() const override { return false; }
    void LogDailyWinStreak(KVT::System::DateTime, bool, bool) override {}
    std::int32_t GetCurrentStreak() const override { return 0; }
    bool HasSeenDailyStreakAnimationsToday() const override { return false; }
    bool IsActivityLogged(KVT::System::DateTime) const override { return false; }
    void OnWinningSequencesCompleted() override {}
    void ResetPlayerAccountData() override {}
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter&) override {}
    std::optional<KVT::System::TimeSpan> NoAdsRewardRemaining() const override {
        return std::nullopt;
    }
    void AttemptRestoreStreakFromUrl(const std::string&, const std::string&) override {}
    bool ShouldShowDailyStreakHubAtStartup() const override {
        return freezeUsedYesterday &&
               lastDayAttemptedShowStreakHubStartup != KVT::Common::KVTDateTime::Today();
    }
    bool IsFeatureEnabled() const override { return true; }
    bool freezeUsedYesterday = true;
};

}  // namespace ShellTest
