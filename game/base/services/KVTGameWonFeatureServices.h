#pragma once
// The feature managers that count a won or lost deal (daily streak, daily
// challenges, progression, goals, puzzle pieces, the limited-time events and
// their hub, winning-deal leaderboards, the timed-event library, audio), each
// as the least interface the game logic relies on with a plain stand-in
// behaviour. Each is a singleton found through its instance; a feature whose
// manager is absent (or reports itself unavailable) is skipped by the logic.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/services/KVTWinningDealLeaderboardResults.h"
#include "game/base/services/KVTAfterGameServices.h"

namespace KVT::Common {

class KVTGameWonResult;
class KVTIGameLogicBase;
class KVTTouchCardGroup;

enum class KVTDailyChallengeStatus : std::int32_t {
    NeverAttempted = 0,
    Attempted = 1,
    CompletedLate = 2,
    CompletedOnTime = 3,
    Viewed = 4,
    CompletedLatePerfect = 5,
    CompletedOnTimePerfect = 6,
};
enum class KVTDailyChallengeTrophyType : std::int32_t {
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3
};

bool IsCompletedStatus(KVTDailyChallengeStatus status);

// The daily-challenge result of a won game.
struct KVTDailyChallengeResults {
    KVTDailyChallengeStatus crownEarned = KVTDailyChallengeStatus::NeverAttempted;
    KVTDailyChallengeTrophyType trophyEarned = KVTDailyChallengeTrophyType::None;
    bool DidEarnCrown() const { return IsCompletedStatus(crownEarned); }
    bool DidEarnTrophy() const { return trophyEarned != KVTDailyChallengeTrophyType::None; }
};

// One placement on a local leaderboard.
struct KVTLocalLeaderboardResult {
    enum class TimeScope : std::int32_t { Week = 0, Month = 1, AllTime = 2 };
    std::int32_t rank = -1;
    std::int32_t leaderboardType = 0;
    TimeScope timeScope = TimeScope::Week;
};

// The experience awarded for a win.
struct KVTGameWonExpResult {
    std::uint32_t totalExpApplied = 0;
    bool extraBonus = false;
    std::uint32_t GetTotalExpApplied() const { return totalExpApplied; }
    bool HasExtraBonus() const { return extraBonus; }
};

struct KVTPuzzleUpdateResult {
    bool pieceAdded = false;
};

// What the features gave a win, kept with the win's result until the next deal.
struct KVTGameWonFeatureResults {
    std::optional<KVTWinningDealLeaderboardResults> winningDealLeaderboardResults;
    std::optional<std::vector<KVTLocalLeaderboardResult>> localLeaderboardResults;
    std::optional<KVTGameWonExpResult> expResult;
    std::optional<KVTPuzzleUpdateResult> puzzleResult;
};

// A feature manager whose saved data the game logic carries through the cloud
// merge, the export copy and the account reset; each feature supplies its own.
class KVTILogicCloudData : public KVTICloudSaveable {
public:
    void MergeNewDataFromCloud(KVTIStorageReader&, KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(KVTIStorageWriter&) override {}
    virtual void ResetPlayerAccountData() {}
};

// The collection of card winning animations the player has seen, saved with
// the game logic's data; the results layer supplies it.
class KVTIWinningAnimationCollection : public KVTISaveable, public KVTILogicCloudData {
public:
    // Takes the list of every winning animation and pack.
    virtual void Initialize() = 0;
};

class KVTDailyStreakManager : public KVTSingletonBehaviour<KVTDailyStreakManager>,
                              public KVTPromptOffers,
                              public KVTILogicCloudData {
public:
    virtual bool AttemptToShowDailyStreakNotification() { return Offer("DailyStreakNotification"); }
    static bool IsFeatureAvailable() { return instance() != nullptr && instance()->featureEnabled; }
    virtual bool ShouldAvoidLoggingStreakForCurrentDeal(const KVTDealBase* deal) const {
        return deal == nullptr || deal->type == KVTDealBase::Type::Multi;
    }
    virtual void OnGameDealt() { ++gamesDealt; }
    virtual bool IsPerfectWeek() const { return perfectWeek; }
    bool pendingFreezeAward = false;
    bool perfectWeek = false;
    std::int32_t highestWinStreak = 0;
    std::int32_t freezesAvailable = 0;
    virtual void LogDailyWinStreak(System::DateTime now, bool awardRewards,
                                   bool refreshNotifications);
    virtual std::int32_t GetCurrentStreak() const { return currentStreak; }
    virtual bool HasSeenDailyStreakAnimationsToday() const { return seenAnimationsToday; }
    virtual bool IsActivityLogged(System::DateTime day) const;
    virtual void OnWinningSequencesCompleted() { ++sequencesCompletedCalls; }

    bool featureEnabled = true;
    std::int32_t currentStreak = 0;
    bool seenAnimationsToday = false;
    std::vector<System::DateTime> loggedDays;
    std::int32_t sequencesCompletedCalls = 0;
    std::int32_t gamesDealt = 0;
};

// A server-supplied deal's leaderboards.
class KVTIWinningDealsManagerBase {
public:
    virtual ~KVTIWinningDealsManagerBase() = default;
    virtual KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const KVTDealBase& deal, const KVTGameWonResult& r) = 0;
    virtual void ReportWinningDealResults(const KVTDealBase& deal, const KVTGameWonResult& r) = 0;
};

// Stand-in leaderboards: the ranks set here, and a count of the reports.
class KVTStandInWinningDealLeaderboards : public KVTIWinningDealsManagerBase {
public:
    KVTWinningDealLeaderboardResults UpdateWinningDealResults(const KVTDealBase&,
                                                              const KVTGameWonResult&) override {
        ++leaderboardUpdates;
        return ranks;
    }
    void ReportWinningDealResults(const KVTDealBase&, const KVTGameWonResult&) override {
        ++leaderboardReports;
    }
    KVTWinningDealLeaderboardResults ranks{-1, -1, -1, -1};
    std::int32_t leaderboardUpdates = 0;
    std::int32_t leaderboardReports = 0;
};

// The record of past daily challenges.
class KVTDailyChallengesArchives {
public:
    virtual ~KVTDailyChallengesArchives() = default;
    virtual bool HasChallengeBeenCompleted(System::DateTime day) const;
    // Stand-in: bronze, silver and gold after one, two and three completed
    // days of the month; none once all three are earned.
    virtual KVTDailyChallengeTrophyType GetNextTrophyForMonth(System::DateTime day) const;
    virtual KVTDailyChallengeStatus GetStatusForDay(System::DateTime day) const;

    struct DayData {
        KVTDailyChallengeStatus status = KVTDailyChallengeStatus::NeverAttempted;
        std::int32_t score = 0;
        std::int32_t time = 0;
        std::int32_t moves = 0;
        std::int32_t timesRecorded = 0;
        std::int32_t attempts = 0;
    };
    // The first day after `from`, up to `current`, whose challenge is not
    // completed; `from` when none is left.
    virtual System::DateTime GetNextAvailableDailyChallengeDate(System::DateTime from,
                                                                System::DateTime current) const;
    // Up to `count` days from `from` to `current` (both included) whose
    // challenge is not completed and that are not ignored.
    virtual std::vector<System::DateTime> GetNextAvailableDailyChallengeDates(
        System::DateTime from, System::DateTime current, std::int32_t count,
        const std::vector<System::DateTime>& ignored) const;
    // How often the day's deal was attempted.
    virtual std::int32_t GetNumTimesDealAttempted(System::DateTime day,
                                                  bool useCurrentDealType) const;
    std::map<System::DateTime, DayData> days;  // by calendar date
    // Days completed on time with a perfect game.
    virtual std::int32_t GetNumJeweledCrowns() const;
    std::int32_t totalChallengesCompleted = 0;
};

// The daily-challenge service: a day's challenge deal, fetched asynchronously,
// and the record of each day played.
class KVTDailyChallengesManager : public KVTSingletonBehaviour<KVTDailyChallengesManager>,
                                  public KVTStandInWinningDealLeaderboards,
                                  public KVTPromptOffers {
public:
    // Prompts after a game and at a deal.
    virtual bool AttemptToShowDCCloudSavePopup(const KVTDailyChallengeResults&) {
        return Offer("DCCloudSavePopup");
    }
    virtual bool AttemptToShowInGameReminder() { return Offer("DCInGameReminder"); }
    // Whether the results of the deal offer the future days.
    virtual bool ShouldShowFutureDCEndGamePopup(const KVTDealBase&) const {
        return futureDaysPopup;
    }
    // Whether the day's challenge is unlocked by watching a rewarded video.
    virtual bool ShouldShowRVForDate(System::DateTime) const { return false; }
    bool futureDaysPopup = false;
    virtual bool AttemptToShowLateCrownPrompt(System::DateTime) { return Offer("LateCrownPrompt"); }
    virtual bool AttemptToShowNonPerfectCrownPrompt(System::DateTime) {
        return Offer("NonPerfectCrownPrompt");
    }
    virtual bool AttemptToShowNotificationPrompt() { return Offer("DCNotificationPrompt"); }
    virtual bool AttemptToShowStuckPromptOnDeal(const KVTDealBase&) {
        return Offer("DCStuckPromptOnDeal");
    }
    using OnChallengeLoaded = std::function<void(std::shared_ptr<KVTDealBase>)>;
    // The reply carries no deal when the challenge could not be fetched.
    virtual void GetChallengeForDay(System::DateTime day, System::DateTime currentTime,
                                    const OnChallengeLoaded& reply) = 0;
    virtual void SetDataForDay(System::DateTime day, KVTDailyChallengeStatus status,
                               std::int32_t score, std::int32_t time, std::int32_t moves);
    virtual void RefreshNotifications() { ++notificationRefreshes; }
    virtual bool IsChallengeInProgress(System::DateTime day) const;
    // A day's challenge without a status becomes viewed.
    virtual void MarkChallengeViewed(System::DateTime day);
    // A day's challenge that was only viewed (or never opened) becomes attempted.
    virtual void MarkChallengeAttempted(System::DateTime day);
    virtual void RemoveDealFromCache(const KVTDealBase&) { ++dealsRemovedFromCache; }
    virtual void FillCache() { ++cacheFills; }

    KVTDailyChallengesArchives archives;
    System::DateTime lastDailyChallengeDealtAtTime;
    bool currentDailyChallengeIsReplay = false;
    bool notificationsEnabled = false;
    std::optional<System::DateTime> challengeInProgress;
    std::int32_t notificationRefreshes = 0;
    std::int32_t dealsRemovedFromCache = 0;
    std::int32_t cacheFills = 0;
};

// An experience delta queued for presentation: the level before and after.
struct KVTProgressionDelta {
    std::int32_t currentLevel = 1;
    std::int32_t nextLevel = 1;
};

class KVTProgressionManager : public KVTSingletonBehaviour<KVTProgressionManager> {
public:
    static bool IsProgressionEnabled() { return instance() != nullptr && instance()->enabled; }
    // Stand-in: expPerWin experience, a level every expPerLevel; the delta is queued.
    virtual KVTGameWonExpResult AddExpForGameWon(const KVTDealBase* deal,
                                                 const KVTDailyChallengeResults& dc);
    virtual bool GetDeltaWillLevel() const;
    virtual std::int32_t GetDeltaCurrentLevel() const;
    virtual std::int32_t GetDeltaNextLevel() const;
    // The player's level and experience for the analytics events.
    virtual std::map<std::string, std::string, std::less<>> GetProgressionEventInformation() const {
        return {{"parameter_level", std::to_string(Level())}};
    }
    virtual void DequeueProgressionDeltaQueue();
    std::int32_t Level() const { return 1 + static_cast<std::int32_t>(totalExp / expPerLevel); }

    bool enabled = true;
    std::uint32_t expPerWin = 40;
    std::uint32_t expPerLevel = 100;
    bool extraBonus = false;
    std::uint32_t totalExp = 0;
    std::deque<KVTProgressionDelta> deltas;
};

class KVTGoalsManager : public KVTSingletonBehaviour<KVTGoalsManager>, public KVTILogicCloudData {
public:
    static bool IsGoalsEnabled() { return instance() != nullptr && instance()->goalsAvailable; }
    virtual bool AreDailyGoalsAvailable() const { return dailyGoalsAvailable; }
    virtual bool IsAnyGoalAwarded() const { return goalAwarded; }
    virtual void MarkAllAwardedGoalsAsShown() {
        goalAwarded = false;
        ++markedShown;
    }
    virtual void GameDealt() { ++gamesDealt; }
    virtual void AddGoalsParameters(std::map<std::string, std::string, std::less<>>& p) const {
        p["parameter_goals_active"] = std::to_string(goalsProgressionDeltas.size());
    }
    virtual void GameWon() { ++gamesWon; }
    virtual void GameLost(bool isReplayingSameDeal) { lostCalls.push_back(isReplayingSameDeal); }
    // A move was recorded on the move stacks, then performed.
    virtual void MoveRecorded() { ++movesRecorded; }
    virtual void MovePerformed() { ++movesPerformed; }
    std::int32_t movesRecorded = 0;
    std::int32_t movesPerformed = 0;
    virtual bool ShouldSkipFirstSequenceIfGoalsWillLevelUp(std::int32_t) {
        return skipFirstLevelUp;
    }

    bool goalsAvailable = true;
    bool dailyGoalsAvailable = true;
    bool goalAnimationsEnabled = true;
    bool goalAwarded = false;
    bool skipFirstLevelUp = false;
    std::deque<std::int32_t> goalsProgressionDeltas;
    std::int32_t markedShown = 0;
    std::int32_t gamesWon = 0;
    std::int32_t gamesDealt = 0;
    std::vector<bool> lostCalls;
};

class KVTPuzzleManager : public KVTSingletonBehaviour<KVTPuzzleManager>, public KVTPromptOffers {
public:
    virtual bool ShouldSuppressPuzzlePiecePrompt() const { return suppressPrompt; }
    virtual bool AttemptToShowFirstPieceEarnedExplanationPopup() {
        return Offer("FirstPieceEarnedExplanationPopup");
    }
    virtual bool AttemptToShowEndOfContentPrompt() { return Offer("EndOfContentPrompt"); }
    virtual void ShowPuzzleGallery(std::string_view analyticsName) {
        galleriesShown.emplace_back(analyticsName);
    }
    bool suppressPrompt = false;
    std::vector<std::string> galleriesShown;
    virtual KVTPuzzleUpdateResult AwardNewPieceIfPossible() {
        ++awardAttempts;
        return {pieceAvailable};
    }
    virtual bool ShouldShowPuzzlePieceVisuals() const { return showVisuals; }
    // Marks a puzzle deal in the deal's analytics.
    virtual void AddPuzzleDealParameters(std::map<std::string, std::string, std::less<>>& p) const {
        if (puzzleDeal) p["parameter_puzzledeal"] = "Yes";
    }
    bool puzzleDeal = false;

    bool pieceAvailable = true;
    bool showVisuals = true;
    std::int32_t awardAttempts = 0;
};

// Any limited-time event manager the events hub can own a deal for.
class KVTIEventManager {
public:
    virtual ~KVTIEventManager() = default;
    virtual bool IsFeatureEnabled() const = 0;
};

// An event whose deals carry an objective and its own winning step.
class KVTIObjectiveEventManager : public KVTIEventManager {
public:
    virtual bool ShouldShowObjectiveWinningSequence() const = 0;
    virtual float GetObjectiveWinningSequenceDelay() const = 0;
    virtual void PlayObjectiveVictorySound() = 0;
};

// The shared part of the event managers that deal their own games.
class KVTEventManagerBase : public KVTIEventManager, public KVTILogicCloudData {
public:
    bool IsFeatureEnabled() const override { return featureEnabled; }
    virtual bool IsPlayingEventDeal() const { return playingEventDeal; }
    // The event's map of levels, the next one unlocked when asked.
    virtual void ShowSagaMap(bool unlockNextLevel, bool withTransition) {
        sagaMapsShown.push_back(unlockNextLevel && withTransition ? "unlock+transition"
                                : unlockNextLevel                 ? "unlock"
                                                                  : "plain");
    }
    std::vector<std::string> sagaMapsShown;
    virtual void OnEventDealReset(bool isReplayingSameDeal) {
        resets.push_back(isReplayingSameDeal);
    }
    virtual void OnDealComplete() { ++dealsCompleted; }
    // Deals the event deal again, or eases its objective and deals it; the
    // event decides which.
    virtual void ReplayOrEaseDealObjective() { ++replaysOrEases; }
    std::int32_t replaysOrEases = 0;
    virtual void ClearCurrDeal() {
        playingEventDeal = false;
        ++dealsCleared;
    }
    // Whether the header plays the objective intro at the start of the deal.
    virtual bool ShouldPlayObjectiveIntroAnimation() const { return playObjectiveIntro; }
    // Whether the objective of the event's current deal lets auto-complete run.
    virtual bool ShouldAutoCompleteForCurrDealObjective() const { return true; }
    // The objective of the event's current deal may take a tap move over;
    // true when it handled the tap itself.
    virtual bool AttemptOverrideTapToMoveLogic(KVTIGameLogicBase& /*gameLogic*/,
                                               KVTTouchCardGroup& /*group*/) {
        return false;
    }
    // Whether the header prepares the objective intro before the event's deal.
    virtual bool ShouldPrepareForObjectiveIntroAnimation() const { return playObjectiveIntro; }
    bool playObjectiveIntro = false;

    bool featureEnabled = true;
    bool activeEvent = true;
    bool eventCompleted = false;
    bool playingEventDeal = false;
    std::vector<bool> resets;
    std::int32_t dealsCompleted = 0;
    std::int32_t dealsCleared = 0;
};

// One singleton per event kind, with its static availability test.
template <typename Manager>
class KVTEventManagerKind : public KVTSingletonBehaviour<Manager>, public KVTEventManagerBase {
public:
    static bool IsFeatureAvailable() {
        auto* m = KVTSingletonBehaviour<Manager>::instance();
        return m != nullptr && m->featureEnabled;
    }
};

class KVTHolidayEventsManager : public KVTEventManagerKind<KVTHolidayEventsManager> {
public:
    virtual void ShowEventFailedPopup() { ++failedPopupsShown; }
    // Set when the event has just replaced a weekly-events deal after taking
    // the weekly events over; the next deal then offers no prompt.
    bool hasReplacedWeeklyEventsDealAfterMigration = false;
    std::int32_t failedPopupsShown = 0;
};
class KVTTravelEventsManager : public KVTEventManagerKind<KVTTravelEventsManager> {};
class KVTTravelSouvenirEventsManager : public KVTEventManagerKind<KVTTravelSouvenirEventsManager> {
public:
    // A drag of the souvenir deal's cards has started.
    virtual void OnCardsDragStarted(KVTTouchCardGroup& /*group*/) {}
    // Removes every card token; the pool is cleared when asked.
    virtual void RemoveAllTokens(bool /*clearPool*/) {}
    virtual void AttachTokensToCards() { ++tokensAttached; }
    std::int32_t tokensAttached = 0;
};
class KVTBrainTrainingEventsManager : public KVTEventManagerKind<KVTBrainTrainingEventsManager> {
public:
    virtual bool IsMiniGameActive() const { return miniGameActive; }
    bool miniGameActive = false;
    virtual void OnEventGameDealt() { ++eventGamesDealt; }
    std::int32_t eventGamesDealt = 0;
};
class KVTJigsawEventsManager : public KVTEventManagerKind<KVTJigsawEventsManager> {
public:
    virtual bool ShouldShowJigsawWinningSequence(bool /*isResultsScreen*/) const {
        return showWinningSequence;
    }
    virtual std::map<std::string, std::string, std::less<>> CreateJigsawAnalyticsParams() const {
        return {{"parameter_jigsaw_event", "Active"}};
    }
    virtual bool ShouldShowJigsawToast() const { return showToast; }
    // Shows the jigsaw puzzle view, opened from the given place.
    virtual void ShowPuzzleView(std::string_view /*entryPoint*/) {}
    virtual void ShowPlayfieldButtonToast() { ++toastsShown; }
    bool showWinningSequence = true;
    bool showToast = false;
    std::int32_t toastsShown = 0;
};
// The weekly events: their deals are the WeeklyEvent deals.
class KVTWeeklyEventsManager : public KVTEventManagerKind<KVTWeeklyEventsManager> {};

class KVTEventsHubManager : public KVTSingletonBehaviour<KVTEventsHubManager>,
                            public KVTILogicCloudData {
public:
    static bool IsFeatureAvailable() { return instance() != nullptr && instance()->featureEnabled; }
    // The event manager that owns the deal, or null.
    virtual KVTIEventManager* GetEventManagerForDeal(const KVTDealBase*) const { return dealOwner; }
    virtual void RefreshPlayfieldButtonBadge() { ++badgeRefreshes; }
    // Shows the events hub, animated unless instant; onClose runs when it closes.
    virtual void ShowEventsHub(bool /*instant*/, std::function<void()> /*onClose*/) {}
    // The hub's button on the table, when the scene has one.
    virtual void SetPlayfieldButtonInteractable(bool interactable) {
        if (hasPlayfieldButton) playfieldButtonInteractable = interactable;
    }

    bool featureEnabled = true;
    bool hasPlayfieldButton = true;
    bool playfieldButtonInteractable = false;
    KVTIEventManager* dealOwner = nullptr;
    std::int32_t badgeRefreshes = 0;
};

class KVTTimedEventLibraryManager : public KVTSingletonBehaviour<KVTTimedEventLibraryManager>,
                                    public KVTPromptOffers {
public:
    virtual bool AttemptToShowAfterGamePrompts() { return Offer("TimedEventAfterGamePrompts"); }
    virtual bool ShowPromptForDeal() { return Offer("TimedEventDealPrompt"); }
    virtual void UpdateActiveEventStatusIfNeeded() { ++statusUpdates; }
    std::int32_t statusUpdates = 0;
    virtual void OnGameWon() { ++gamesWon; }
    std::int32_t gamesWon = 0;
};

// The cloud-save client of the maker's account service.
class KVTCloudSaveClient : public KVTSingletonBehaviour<KVTCloudSaveClient>,
                           public KVTPromptOffers {
public:
    virtual bool AttemptToShowCloudSaveAfterGamePopup() { return Offer("CloudSaveAfterGamePopup"); }
    static bool IsAvailable() { return instance() != nullptr && instance()->available; }
    virtual void LoadLatestCloud() { ++loadsRequested; }
    bool available = true;
    std::int32_t loadsRequested = 0;
};

// Sponsored ads: a campaign re-evaluated at each deal.
class KVTSponsoredAdManager : public KVTSingletonBehaviour<KVTSponsoredAdManager> {
public:
    virtual void EvaluateCampaignActivity() { ++evaluations; }
    std::int32_t evaluations = 0;
};

// The sound hooks the game logic plays.
class KVTAudioManager : public KVTSingletonBehaviour<KVTAudioManager> {
public:
    static constexpr std::string_view VICTORY_SOUND = "victorySound";
    static constexpr std::string_view SHUFFLE_SOUND = "shuffleSound";
    static constexpr std::string_view GAME_FLOURISH_SOUND = "playGameFlourish";
    // Seconds of the hook's clip; 0 when the hook or its clip is missing.
    virtual float GetHookClipLength(std::string_view hook) const {
        auto it = clipLengths.find(hook);
        return it == clipLengths.end() ? 0.0f : it->second;
    }
    std::map<std::string, float, std::less<>> clipLengths;
    // Plays the hook once; onComplete runs when it has played (at once here).
    virtual void PlayCoreSound(std::string_view hook, const std::function<void()>& onComplete,
                               float delay, float pitch);
    std::vector<std::string> played;
};

}  // namespace KVT::Common
