/*
 * Keeps a streak from the days passed to LogDailyWinStreak, storing each as a plain date and
 * checking that list to turn away repeats. The notification prompt goes through Offer, and the
 * other answers come from fields the test sets or from constants. Setters and Mark methods only
 * store their value or raise a flag, so a test can see that they were called.
 */
#pragma once
// A daily streak that logs each day once and counts up.
#include <algorithm>
#include <vector>

#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"
#include "game/base/tests/recorders/WithoutCloudData.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Testing {

class RecordingDailyStreakManager : public WithoutCloudData<Common::KVTIDailyStreakManager>,
                                    public RecordingPromptOffers {
public:
    bool AttemptToShowDailyStreakNotification() override {
        return Offer("DailyStreakNotification");
    }
    bool ShouldAvoidLoggingStreakForCurrentDeal(const Common::KVTDealBase* deal) const override {
        // The null check must come first, since type is read through the pointer; a missing deal
        // is treated like a Multi one.
        return deal == nullptr || deal->type == Common::KVTDealBase::Type::Multi;
    }
    void OnGameDealt() override { ++gamesDealt; }
    bool IsPerfectWeek() const override { return perfectWeek; }
    void LogDailyWinStreak(System::DateTime now, bool, bool) override {
        // A second win on the same date changes nothing. Gaps do not reset the count: wins on the
        // 1st, the 1st again and the 5th give a streak of 2.
        if (!IsActivityLogged(now)) {
            loggedDays.push_back(now.Date());
            ++currentStreak;
        }
    }
    std::int32_t GetCurrentStreak() const override { return currentStreak; }
    bool HasSeenDailyStreakAnimationsToday() const override { return seenAnimationsToday; }
    bool IsActivityLogged(System::DateTime day) const override {
        // Stored days are compared with a date without time, so entries a test adds by hand must
        // be plain dates as well.
        return std::find(loggedDays.begin(), loggedDays.end(), day.Date()) != loggedDays.end();
    }
    void OnWinningSequencesCompleted() override {}
    // A streak step that ends at once.
    std::shared_ptr<Common::KVTIWinningSequence> CreateDailyStreakAnimationSequence() override {
        // The zero duration lets a winning sequence include the step without waiting for an
        // animation.
        return std::make_shared<Common::KVTTimedSequence>(
            Common::KVTWinningSequenceKind::DailyStreak, 0.0f);
    }
    // An empty value here means there is no remaining ad-free reward time to report.
    std::optional<System::TimeSpan> NoAdsRewardRemaining() const override { return std::nullopt; }
    bool ShouldShowDailyStreakHubAtStartup() const override { return false; }
    void AttemptRestoreStreakFromUrl(const std::string&, const std::string&) override {}

    bool IsFeatureEnabled() const override { return featureEnabled; }
    bool ShouldShowDailyStreakNewFeaturePopup() const override {
        return shouldShowDailyStreakNewFeaturePopup;
    }
    void SetShouldShowDailyStreakNewFeaturePopup(bool show) override {
        shouldShowDailyStreakNewFeaturePopup = show;
    }
    void MarkFreezePromptSeen() override { seenFreezePrompt = true; }
    void MarkNoAdsPromptSeen() override { seenNoAdsPrompt = true; }
    void SetLastDayAttemptedShowStreakHubStartup(System::DateTime day) override {
        lastDayAttemptedShowStreakHubStartup = day;
    }
    bool IsFreezeAwardPending() const override { return pendingFreezeAward; }
    std::int32_t GetHighestWinStreak() const override { return highestWinStreak; }
    std::int32_t GetFreezesAvailable() const override { return freezesAvailable; }
    bool ShouldShowUITrackerBadge() const override { return showUiTrackerBadge; }

    bool shouldShowDailyStreakNewFeaturePopup = false;
    bool seenFreezePrompt = false;
    bool seenNoAdsPrompt = false;
    System::DateTime lastDayAttemptedShowStreakHubStartup;
    bool pendingFreezeAward = false;
    bool showUiTrackerBadge = false;
    // Not raised when currentStreak grows; a test that needs the two to agree sets both.
    std::int32_t highestWinStreak = 0;
    std::int32_t freezesAvailable = 0;
    bool featureEnabled = true;
    bool perfectWeek = false;
    // May be preset by a test; the next newly logged day then adds one to it, whatever the length
    // of loggedDays.
    std::int32_t currentStreak = 0;
    bool seenAnimationsToday = false;
    std::vector<System::DateTime> loggedDays;
    std::int32_t gamesDealt = 0;
};

}  // namespace KVT::Testing
