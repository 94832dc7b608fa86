/*
 * Simulates the daily-challenge service by writing progress into archivesData and handing the same
 * object out through archives(), so what the marking methods store is what archive queries then
 * read. A day moves from never attempted to viewed to attempted, and on to whatever status
 * SetDataForDay gives it. Prompt methods pass a fixed name to Offer and return its answer,
 * ignoring the deal or date they are given. The remaining answers are constants or fields set by
 * the test.
 */
#pragma once
// A daily-challenge manager over recording archives; each test supplies the
// challenge fetch.
#include <optional>
#include <string>

#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingDailyChallengesArchives.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"
#include "game/base/tests/recorders/RecordingWinningDealLeaderboards.h"

namespace KVT::Testing {

class RecordingDailyChallengesManager
    : public RecordingWinningDealLeaderboards<Common::KVTIDailyChallengesManager>,
      public RecordingPromptOffers {
public:
    using Status = Common::KVTDailyChallengeStatus;
    // The results are not examined; whether the popup shows is decided by Offer alone.
    bool AttemptToShowDCCloudSavePopup(const Common::KVTDailyChallengeResults&) override {
        return Offer("DCCloudSavePopup");
    }
    bool AttemptToShowInGameReminder() override { return Offer("DCInGameReminder"); }
    bool ShouldShowFutureDCEndGamePopup(const Common::KVTDealBase&) const override {
        return futureDaysPopup;
    }
    bool ShouldShowRVForDate(System::DateTime) const override { return false; }
    bool AttemptToShowLateCrownPrompt(System::DateTime) override {
        return Offer("LateCrownPrompt");
    }
    bool AttemptToShowNonPerfectCrownPrompt(System::DateTime) override {
        return Offer("NonPerfectCrownPrompt");
    }
    bool AttemptToShowNotificationPrompt() override { return Offer("DCNotificationPrompt"); }
    bool AttemptToShowCampaignMessage() override { return Offer("DCCampaignMessage"); }
    void OnAppResume() override { ++resumes; }
    bool AttemptToShowStuckPromptOnDeal(const Common::KVTDealBase&) override {
        return Offer("DCStuckPromptOnDeal");
    }
    // A completed day stays completed when it is played again.
    void SetDataForDay(System::DateTime day, Status status, std::int32_t score, std::int32_t time,
                       std::int32_t moves) override {
        // Creates the day's entry as never attempted if it is missing; the date is stripped of its
        // time to match the archive keys.
        auto& data = archivesData.days[day.Date()];
        if (!Common::IsCompletedStatus(data.status)) data.status = status;
        // The best score is kept, while time and moves follow the latest play: 500 points in 90,
        // then 300 points in 60, leaves a score of 500 and a time of 60.
        data.score = std::max(data.score, score);
        data.time = time;
        data.moves = moves;
        ++data.timesRecorded;
    }
    void RefreshNotifications() override {}
    bool IsChallengeInProgress(System::DateTime day) const override {
        // The empty optional is tested first, so no challenge in progress gives false for any day.
        return challengeInProgress && challengeInProgress->Date() == day.Date();
    }
    void MarkChallengeViewed(System::DateTime day) override {
        auto& data = archivesData.days[day.Date()];
        // Viewing only moves a day forward from never attempted, so opening an attempted or
        // completed day again does not lower its status.
        if (data.status == Status::NeverAttempted) data.status = Status::Viewed;
    }
    void MarkChallengeAttempted(System::DateTime day) override {
        auto& data = archivesData.days[day.Date()];
        // A completed day keeps its status when it is attempted again.
        if (data.status == Status::NeverAttempted || data.status == Status::Viewed)
            data.status = Status::Attempted;
        // Counted whatever the status, so replays of a completed day add up and are returned by
        // GetNumTimesDealAttempted.
        ++data.attempts;
    }
    void RemoveDealFromCache(const Common::KVTDealBase&) override {}
    void FillCache() override { ++cacheFills; }
    // Returned by reference to the member, so it is valid only while this manager lives.
    Common::KVTIDailyChallengesArchives& archives() override { return archivesData; }
    // Without a badge, a viewable leaderboard, a cache or replays; the calendar's
    // notes are not kept.
    bool ShouldBadgeFeature() const override { return false; }
    void MarkFeatureBadged() override {}
    bool CanViewLeaderboardForChallenge(System::DateTime, System::DateTime) const override {
        return false;
    }
    void OnUIShown() override {}
    void OnTrophyRoomViewed() override {}
    bool IsChallengeCached(System::DateTime) const override { return false; }
    bool IsValidReplayDate(System::DateTime) const override { return false; }
    std::string GetDCType(System::DateTime) const override { return {}; }
    bool DoesGameSupportPerfectGames() const override { return doesGameSupportPerfectGames; }
    System::DateTime GetLastDailyChallengeDealtAtTime() const override {
        return lastDailyChallengeDealtAtTime;
    }
    void SetCurrentDailyChallengeIsReplay(bool isReplay) override {
        currentDailyChallengeIsReplay = isReplay;
    }
    bool AreNotificationsEnabled() const override { return notificationsEnabled; }

    bool doesGameSupportPerfectGames = false;
    System::DateTime lastDailyChallengeDealtAtTime;
    bool currentDailyChallengeIsReplay = false;
    bool notificationsEnabled = false;
    RecordingDailyChallengesArchives archivesData;
    bool futureDaysPopup = false;
    // Only the date part is compared, so the time of day set here does not matter.
    std::optional<System::DateTime> challengeInProgress;
    std::int32_t cacheFills = 0;
    std::int32_t resumes = 0;
};

}  // namespace KVT::Testing
