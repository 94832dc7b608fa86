/*
 * Lets a test play the services around these flows by hand. It sets plain fields, such as sets of
 * days or levels, to decide what the fakes answer, and reads counters, lists and last values to
 * see what was asked. Requests that would be answered later are kept as callbacks, so the flow
 * stays in its waiting state until the test calls one. Queries a test has no field for return
 * fixed neutral values.
 */
#pragma once
// Feature managers the calendar, saga-map and leaderboard flows reach through
// their interfaces: each registers as its instance while it lives and notes
// what the flows asked of it. Asynchronous replies wait until the test
// answers them.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTISagaMapWorldSpace.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"

namespace ShellTest {

using KVT::System::DateTime;

struct FakeArchives : KVT::Common::KVTIDailyChallengesArchives {
    std::set<DateTime> completed;
    DateTime nextAvailable;
    bool HasChallengeBeenCompleted(DateTime day) const override {
        // The time of day is cut off before the lookup, so the set must hold plain dates. With 10
        // December at midnight in it, asking for 10 December at 15:00 finds it.
        return completed.count(day.Date()) > 0;
    }
    KVT::Common::KVTDailyChallengeTrophyType GetNextTrophyForMonth(DateTime) const override {
        return {};
    }
    KVT::Common::KVTDailyChallengeStatus GetStatusForDay(DateTime) const override { return {}; }
    DateTime GetNextAvailableDailyChallengeDate(DateTime from, DateTime) const override {
        // A default DateTime means the test chose no day, and the search then answers with its own
        // starting date. A chosen day is returned as it is, whatever range was asked for.
        return nextAvailable == DateTime() ? from.Date() : nextAvailable;
    }
    std::vector<DateTime> GetNextAvailableDailyChallengeDates(
        DateTime, DateTime, std::int32_t, const std::vector<DateTime>&) const override {
        return {};
    }
    std::int32_t GetNumTimesDealAttempted(DateTime, bool) override { return 0; }
    std::int32_t GetNumberOfJeweledCrowns() const override { return 0; }
    std::int32_t totalChallengesCompleted() const override { return 0; }
    std::int32_t GetNumEarnedCrownsForMonth(DateTime, bool) const override { return 0; }
    std::int32_t GetNumCrownsNeededForTrophy(KVT::Common::KVTDailyChallengeTrophyType,
                                             DateTime) const override {
        return 0;
    }
    bool CheckIfDateIsPlayable(DateTime) const override { return true; }
};

struct FakeDailyChallenges : KVT::Testing::RecordingDailyChallengesManager {
    FakeArchives archive;
    // A day is looked up in inProgress by its date alone, but in cached and rvDays exactly as
    // passed in, time of day included.
    std::set<DateTime> cached, inProgress, rvDays;
    std::vector<OnChallengeLoaded> challengeRequests;
    int uiShown = 0;

    KVT::Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVT::Common::KVTDealBase&, const KVT::Common::KVTGameWonResult&) override {
        return {-1, -1, -1, -1};
    }
    void ReportWinningDealResults(const KVT::Common::KVTDealBase&,
                                  const KVT::Common::KVTGameWonResult&) override {}
    bool AttemptToShowDCCloudSavePopup(const KVT::Common::KVTDailyChallengeResults&) override {
        return false;
    }
    bool AttemptToShowInGameReminder() override { return false; }
    bool ShouldShowFutureDCEndGamePopup(const KVT::Common::KVTDealBase&) const override {
        return false;
    }
    bool ShouldShowRVForDate(DateTime day) const override { return rvDays.count(day) > 0; }
    bool AttemptToShowLateCrownPrompt(DateTime) override { return false; }
    bool AttemptToShowNonPerfectCrownPrompt(DateTime) override { return false; }
    bool AttemptToShowNotificationPrompt() override { return false; }
    bool AttemptToShowStuckPromptOnDeal(const KVT::Common::KVTDealBase&) override { return false; }
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
        DateTime, DateTime, const OnChallengeLoaded& reply) override {
        // The reply is kept, not called, and the handle returned is a default one. The test
        // finishes the load by calling the stored reply, in whatever order it likes.
        challengeRequests.push_back(reply);
        return {};
    }
    void SetDataForDay(DateTime, KVT::Common::KVTDailyChallengeStatus, std::int32_t, std::int32_t,
                       std::int32_t) override {}
    void RefreshNotifications() override {}
    bool IsChallengeInProgress(DateTime day) const override {
        return inProgress.count(day.Date()) > 0;
    }
    void MarkChallengeViewed(DateTime) override {}
    void MarkChallengeAttempted(DateTime) override {}
    void RemoveDealFromCache(const KVT::Common::KVTDealBase&) override {}
    void FillCache() override {}
    // Hands out the member itself, so a day the test adds to archive.completed is seen by a flow
    // that already holds the reference.
    KVT::Common::KVTIDailyChallengesArchives& archives() override { return archive; }
    void OnUIShown() override { ++uiShown; }
    bool IsChallengeCached(DateTime day) const override { return cached.count(day) > 0; }
};

// Holds time-dependent actions and fetches until the test answers them.
struct HeldServerTime : KVT::Common::KVTServerTimeManager {
    // The clock stands still at 15:00 on this day until a test changes it, so results that depend
    // on the date do not vary with the day of the run.
    DateTime now = DateTime(2026, 12, 10, 15, 0, 0);
    // Separate from the valid flag given to Answer: a test can report untrusted time here and
    // still answer an action as valid.
    bool trusted = false;
    std::vector<TimeDependentAction> waiting;
    std::vector<TimeRequestCompleted> fetches;
    DateTime currentTime() const override { return now; }
    void PerformTimeDependentAction(TimeDependentAction action) override {
        // The action is queued even when trusted is true, so a flow never gets its answer inside
        // its own call.
        waiting.push_back(std::move(action));
    }
    bool IsServerTimeAvailableAndTrusted() const override { return trusted; }
    void FetchLatestTime(TimeRequestCompleted callback) override {
        fetches.push_back(std::move(callback));
    }
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float) const override {
        // The number of seconds is ignored. The answer is true until the first fetch and false
        // from then on, as nothing here empties the list.
        return fetches.empty();
    }
    // Answers the oldest held action.
    void Answer(bool valid) {
        // At least one action must be waiting. It is taken out of the list before it runs because
        // it may ask for the time again, and that would add to the list while it is in use.
        auto action = std::move(waiting.front());
        waiting.erase(waiting.begin());
        action(now, valid);
    }
};

struct FakeSagaMap : KVT::Common::KVTISagaMapWorldSpace {
    // The value -1 means that no move has been asked for, which keeps it apart from a move to
    // level 0.
    int mapLevel = -1, markerLevel = -1, pathShown = 0;
    std::string marker;
    std::set<int> blocked, decoration;
    void MoveMapToLevel(int level, bool) override { mapLevel = level; }
    void MoveMarkerToLevel(int level) override { markerLevel = level; }
    void SetMarkerSprite(const std::string& path) override { marker = path; }
    void ShowPathUpToHighestLockedLevel() override { ++pathShown; }
    bool IsLevelBlocked(int level) const override { return blocked.count(level) > 0; }
    bool IsDecorationLevel(int level) const override { return decoration.count(level) > 0; }
    void SetUnlockNextLevelTransitionInProgress(bool inProgress) override {
        // The flag is only stored, so a test can read whether a flow has begun a transition and
        // not yet ended it.
        isUnlockNextLevelTransitionInProgress = inProgress;
    }
    bool isUnlockNextLevelTransitionInProgress = false;
};

struct FakeWeeklyEvents : KVT::Testing::RecordingWeeklyEventsManager {
    bool IsFeatureEnabled() const override { return true; }
    bool IsPlayingEventDeal() const override { return playingEventDeal; }
    void ShowSagaMap(bool, bool) override {}
    void OnEventDealReset(bool) override {}
    void OnDealComplete() override {}
    void ReplayOrEaseDealObjective() override {}
    void ClearCurrDeal() override {}
    bool ShouldPlayObjectiveIntroAnimation() const override { return false; }
    bool ShouldAutoCompleteForCurrDealObjective() const override { return true; }
    bool AttemptOverrideTapToMoveLogic(KVT::Common::KVTIGameLogicBase&,
                                       KVT::Common::KVTTouchCardGroup&) override {
        return false;
    }
    bool ShouldPrepareForObjectiveIntroAnimation() const override { return false; }
    void ResetPlayerAccountData() override {}
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader&,
                               KVT::Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter&) override {}
    const KVT::Common::KVTIWeeklyEventDefinition* GetCurrentEventDefinition() const override {
        // Points at the member below, so it is never null, stays valid while the fake lives, and
        // shows changes a test makes to it.
        return &definition;
    }
    bool ShouldWeeklyEventsBeDelayed() const override { return delayed; }
    // Ends the delay for good: ShouldWeeklyEventsBeDelayed answers false afterwards unless the
    // test sets the flag again.
    void ForceDelayedStartHasPassed() override { delayed = false; }
    // Each call adds its flag, so the length gives the number of calls and the values tell which
    // came from a blocker.
    void PlayNextLevelOnSagaMap(bool fromBlocker) override { playedNext.push_back(fromBlocker); }
    void TransitionSagaMapFromLastLevelToCurrentLevel(std::function<void()> done) override {
        // The transition lasts until the test calls this function. Only the latest is kept, so a
        // second transition replaces a callback that has not been run.
        pendingTransition = std::move(done);
    }

    KVT::Testing::FixedWeeklyEventDefinition definition{"badge", "Lisbon", "marker"};
    bool playingEventDeal = false, delayed = false;
    std::vector<bool> playedNext;
    std::function<void()> pendingTransition;
};

}  // namespace ShellTest
