#pragma once
// The daily goals: one goal per slot each local day (easy, medium, hard and
// the extra goal when that slot is on), progressed by the game's deals,
// moves, wins and losses, paid in XP when a game is won, replaceable during
// the day and replaced by a new set at the next local midnight. The day
// before stays as the old goals for the goals screen. The manager owns every
// runtime goal of both sets.
//
// Index of this class's files: KVTGoalsManager.cpp (creation, frame update,
// refresh and rolls, skips, queries), KVTGoalsManagerGame.cpp (game hooks,
// award and bonus, goal deals, presentation), KVTGoalsManagerStorage.cpp
// (save, load, cloud merge, resets), KVTGoalsManagerReporting.cpp (analytics).
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTISingletonManager.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTILinkHandler.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "game/base/services/KVTProgressionDelta.h"
#include "meta/goals/KVTDailyGoalsNotificationPrompt.h"
#include "meta/goals/KVTGoal.h"
#include "meta/goals/KVTGoalLibrary.h"
#include "meta/goals/KVTStarterGoalsController.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Goals {

class KVTIGoalGameLogic;
class KVTIGoalsAwardScreen;

class KVTGoalsManager : public Common::KVTIGoalsManager,
                        public virtual Common::KVTISingletonManager,
                        public Common::KVTINotificationProvider,
                        public Common::KVTILinkHandler {
public:
    static constexpr std::int32_t MAX_NUM_GOAL_SLOTS = 4;
    static constexpr std::int32_t NORMAL_GOAL_SLOTS = 3;
    static constexpr std::int32_t EXTRA_GOAL_INDEX = 3;
    static constexpr std::int32_t MAX_NUM_RECORDED_GOALS_SKIPPED = 3;
    static constexpr int DAILY_GOAL_REFRESH_HOUR = 0;
    static constexpr std::string_view NOTIFICATION_FLAG = "isNewGoalsReminder";
    static constexpr std::string_view NOTIFICATION_PROMPT_KEY_PREFIX =
        "KVTDailyGoalsNotificationPrompt";
    static constexpr std::int32_t kDefaultBonusExperience = 300;

    // The registered goals manager when it is one of these, else none.
    static KVTGoalsManager* instance();

    // The slot layout is fixed at creation (extra slot on or off).
    KVTGoalsManager(std::shared_ptr<KVTGoalLibrary> goalLibrary, bool extraGoalEnabled);
    ~KVTGoalsManager() override;

    // --- Lifecycle (the game manager drives it) ---
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void OnAppResume();
    // Where the goals read the game in play; none while no game exists.
    void SetGoalGameLogic(KVTIGoalGameLogic* logic) { goalGameLogic = logic; }
    KVTIGoalGameLogic* GetGoalGameLogic() const { return goalGameLogic; }

    // --- Switches (virtual in the order subclasses override them) ---
    virtual bool allowSkipFirstLevelUpIfGoalsWillLevel() const { return false; }
    bool AreGoalsAvailable() const override { return true; }
    bool AreDailyGoalsAvailable() const override { return AreGoalsAvailable(); }
    virtual bool AreLifetimeAchievementsAvailable() const { return false; }
    virtual bool SupportsSimpleGoalsAnimationSkip() const { return false; }
    virtual void LoadGoals(Common::KVTIStorageReader& reader);
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader& previousData) override;
    void ResetPlayerAccountData() override;
    virtual void AddParamsToDictionaryForGoalCompletedEvent(const KVTGoal& goal,
                                                            Platform::AnalyticsParameters& p) const;
    std::shared_ptr<Common::KVTIWinningSequence> CreateGoalCompletedSequence() override;
    void EvaluateGoals() override;
    void MoveRecorded() override;
    void MovePerformed() override;
    void GameDealt() override;
    void GameWon() override;
    // The win's progress on every goal slot, without the award (a round won
    // inside a game that goes on waits for the game's end to pay).
    void ProcessGameWonOnAllGoals(const KVTIGoalGameLogic* logic);
    void GameLost(bool isReplayingSameDeal) override;
    virtual bool IsSpecificDealRequiredForGoalAtIndex(std::int32_t i) const;
    virtual bool ShouldShowForfeitPromptForGoal(std::int32_t i) const;
    virtual void DealGameForGoal(KVTGoal& goal);
    bool ShouldSkipFirstSequenceIfGoalsWillLevelUp(std::int32_t startingLevel) override;
    virtual std::string GetCompleteAGameDescriptionFormat() const;
    virtual std::unique_ptr<KVTGoal> RollGoalForIndex(std::int32_t i);
    virtual System::DateTime GetNextRefreshDate() const;

    // --- Queries ---
    KVTGoal* GetActiveGoalAtIndex(std::int32_t i) const;
    KVTGoal* GetOldGoalAtIndex(std::int32_t i) const;
    std::vector<KVTGoal*> GetActiveGoals() const;
    void ForEachDailyGoal(const std::function<void(KVTGoal&, std::int32_t)>& action) const;
    bool hasOldGoals() const;
    bool IsAnyCurrentGoalAwarded() const;
    bool IsAnyOldGoalAwarded() const;
    bool IsAnyGoalAwarded() const override;
    bool AreAllNormalGoalsAwarded() const;
    bool ShouldShowNewGoalsButton() const;
    std::int32_t numGoalSlots() const { return static_cast<std::int32_t>(currentGoals.size()); }
    bool ShouldShowExtraGoal() const { return extraGoalEnabled; }
    bool ShouldAwardExtraGoal() const { return extraGoalEnabled; }
    bool isExtraGoalEnabled() const { return extraGoalEnabled; }
    bool IsGoalsDealInProgress() const { return isCurrDealFromGoals; }
    System::DateTime nextGoalRefreshTime() const { return nextGoalRefreshTime_; }
    static GoalDifficulty GetDefaultDifficultyForSlot(std::int32_t i);
    bool ShouldUseStarterExtraGoal() const;
    std::int32_t numTotalGoalsSkipped() const;
    std::int32_t numTotalGoalsWon() const;
    const KVTStarterGoalsController& starterGoalsController() const { return *starterGoals; }
    KVTStarterGoalsController& starterGoalsController() { return *starterGoals; }
    KVTGoalLibrary& goalLibrary() const { return *goalLibrary_; }
    const std::array<std::int32_t, MAX_NUM_RECORDED_GOALS_SKIPPED>& skippedGoals() const {
        return skippedGoals_;
    }

    // --- Player actions ---
    void SkipGoalAtIndex(std::int32_t i);
    void DealGameForGoalAtIndex(std::int32_t i);
    bool IsCurrentGameValidForGoalAtIndex(std::int32_t i) const;
    void RefreshGoalsFromNewGoalsButton();
    void MarkAllAwardedGoalsAsShown() override;
    void AwardAndUpdateGoalsDuringSimpleSkipOfGoalsAnimationSequence();
    void OnGoalsTutorialWasShown();
    void OnGoalsAchievementsTutorialWasShown() { hasEverShownGoalsAchievementsTutorial = true; }

    // --- Refresh ---
    void RefreshGoalsIfNeeded(bool force);
    void RefreshGoalsIfNeededAndSuppressGoalsToast(bool force);
    void ResetToStarterGoals();
    void ResetToFTUE();
    void ClearOldGoals();
    void ClearSkippedGoals();
    void ResetGoalSkipTracking();

    // --- Reporting ---
    void AddGoalsParameters(std::map<std::string, std::string, std::less<>>& p) const override;
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    void LogGoalAnalyticEvent(std::string_view eventName, const KVTGoal& goal,
                              Platform::AnalyticsParameters* parameters = nullptr) const;

    // --- Reminders, the reminder prompt and the toasts ---
    static constexpr std::array<std::int32_t, 5> NOTIFICATION_DAYS = {1, 2, 3, 7, 30};
    std::vector<Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    void SetGoalNotificationsEnabled(bool on);
    // Turns reminders on once the system allows notifications (asked when
    // onlyEnableIfPermissionGranted); the callback receives the answer.
    void EnableDailyGoalNotifications(std::function<void(bool)> callback,
                                      bool onlyEnableIfPermissionGranted);
    void DoSetGoalNotificationsEnabled(bool on);
    void VerifyNotificationsEligibility();
    void ShowOpenOSNotificationPagePrompt();
    void SetGoalAnimationsEnabled(bool on);
    virtual void AttemptShowNewGoalsToast();
    virtual float GetNewGoalsToastDelay() const;
    virtual void ShowNewGoalsToast(std::function<void()> onDismissed);
    bool ShouldShowGoalsProgressToast(const KVTGoal& goal) const;
    void ShowGoalsProgressToast(KVTGoal* goal);
    KVTDailyGoalsNotificationPrompt& notificationPrompt() { return *notificationPrompt_; }
    // A reminder link: refused while goals are off or the goals screen is
    // on top, kept while another screen than the play menu is.
    Common::KVTLinkManager::LinkStatus AttemptHandleLink(
        Common::KVTLinkManager::PendingLink& pendingLink,
        Common::KVTLinkManager::HandlingContext context) override;
    // An event to Flurry and TreasureData without parameters.
    void LogGoalsEvent(std::string_view name) const { LogEvent(name, nullptr); }

    std::int32_t notificationHour = 20;
    bool isNewGoalsToastQueued = false;
    bool isGoalsProgressToastQueued = false;
    // What the game answers and does for the messaging; unset: a fresh
    // install is not, no multiplayer match runs, the screens are closed.
    std::function<bool()> isFreshInstall;
    std::function<bool()> isMultiplayerMatch;
    std::function<std::string()> appTitle;
    std::function<void()> refreshSettingsMenu;
    std::function<void()> updateGoalsButtonBadge;
    std::function<void()> playGoalProgressToastSound;
    std::function<void()> showGoalsScreen;
    std::function<void()> onGoalToastTapped;
    // The screens a reminder link meets: the goals screen on top, another
    // screen than the play menu on top, and whether the UI manager lets a
    // link open a view now; then the play menu goes and the goals screen shows.
    std::function<bool()> isGoalsScreenOnTop;
    std::function<bool()> isOtherScreenThanPlayMenuOnTop;
    std::function<bool()> canDeepLinkToView;
    std::function<void()> openGoalsFromLink;
    // The end-of-game goal step: the goals screen opened to animate the
    // award (done, and leaving to deal a goal's game, reported back), the
    // results' tap-to-skip setting, and the goals screen that exists now
    // (none when there is none), whose award steps a tap skips.
    std::function<void(std::function<void()> onDone, std::function<void()> onCloseToDealGoalGame)>
        showGoalsScreenForAward;
    std::function<bool()> isTapToSkipEnabled;
    std::function<KVTIGoalsAwardScreen*()> goalsAwardScreen;

    // --- The stand-in operations the lower layers call ---
    bool AreGoalAnimationsEnabled() const override { return goalAnimationsEnabled; }
    bool IsPremiumGoalEnabled() const override { return extraGoalEnabled; }
    // The oldest goal delta leaves the goals' own queue (its caller releases
    // the progression manager's).
    bool DequeueGoalsProgressionDelta() override;
    void SetGoalsProgressToastText(std::string text) override {
        goalsProgressToastText = std::move(text);
    }
    void SetSkippingGoalAwardSequence(bool skipping) override {
        isSkippingGoalAwardSequence = skipping;
    }

    // The number on the toolbar's goals badge (the UI manager's count),
    // given by the game that shows the badge.
    std::function<std::int32_t()> goalsBadgeCount;

    // --- Authored values and state ---
    std::int32_t bonusExperience = kDefaultBonusExperience;
    bool isNewGoalsButtonFeatureEnabled = false;
    bool goalAnimationsEnabled = true;
    bool goalNotificationsEnabled = false;
    bool hasEverSkippedGoal = false;
    bool hasEverShownGoalsTutorial = false;
    bool hasEverShownGoalsAchievementsTutorial = false;
    std::int32_t numEasyGoalsSkipped = 0;
    std::int32_t numMediumGoalsSkipped = 0;
    std::int32_t numHardGoalsSkipped = 0;
    std::int32_t numExtraGoalsSkipped = 0;
    std::int32_t numEasyGoalsWon = 0;
    std::int32_t numMediumGoalsWon = 0;
    std::int32_t numHardGoalsWon = 0;
    std::int32_t numExtraGoalsWon = 0;
    std::int32_t totalXPEarnedFromGoals = 0;
    std::int32_t numTimesBonusEarned = 0;
    bool isCurrDealFromGoals = false;
    bool wasDealStartedFromGoals = false;
    bool isSkippingGoalAwardSequence = false;
    bool goalsRefreshedFromNewGoalsButton = false;
    bool suppressGoalToastDuringNextRefreshOnly = false;
    std::string goalsProgressToastText;
    std::list<Common::KVTProgressionDelta> goalsProgressionDeltas;
    float secondsSinceLastTimeSync = std::numeric_limits<float>::max();
    float approxSecondsToRefreshTime = std::numeric_limits<float>::max();
    Common::KVTEvent<> onNewGoalsReady;
    Common::KVTEvent<KVTGoal*> onGoalWasAchieved;
    // The award's presentation was skipped at once: the goals screen ends its
    // card flips and hides the XP bar.
    Common::KVTEvent<> onAwardSequenceSkipped;

protected:
    KVTIGoalGameLogic* goalGameLogic = nullptr;

    // The game logic's state says a game is in progress that is not a replay.
    bool ShouldGoalsProcessCurrentGameState() const;
    void RefreshDailyGoalsIfNeeded(bool force);
    void HideGoalsScreenNewGoalsButtons();
    GoalDifficulty EaseDifficultyIfAppropriate(GoalDifficulty difficulty) const;
    void HandleGoalWasSkipped(std::int32_t i);
    void HandleGoalStateChanged(KVTGoalBase* goal);
    void ListenTo(KVTGoal& goal);
    void ProcessCompletedGoalsOnGameWon();
    void PayGoal(KVTGoal& goal, std::int32_t xp);
    void UpdateGoalCompletedStatistics(const KVTGoal& goal);
    // Adds XP through the progression manager and keeps its delta.
    void AddGoalExp(std::int32_t xp);
    std::vector<std::int32_t> ExclusionList() const;
    std::int32_t GamesWonForRoll() const;
    std::uint32_t ExperienceForRoll() const;
    void LogEvent(std::string_view name, const Platform::AnalyticsParameters* p) const;
    Common::KVTDealDescription CombinedDealDescription(const KVTGoal& goal) const;

    std::shared_ptr<KVTGoalLibrary> goalLibrary_;
    std::unique_ptr<KVTStarterGoalsController> starterGoals;
    bool extraGoalEnabled = false;
    System::DateTime nextGoalRefreshTime_;
    std::vector<std::unique_ptr<KVTGoal>> currentGoals;
    std::vector<std::unique_ptr<KVTGoal>> oldGoals;
    std::array<std::int32_t, MAX_NUM_RECORDED_GOALS_SKIPPED> skippedGoals_{};
    std::unique_ptr<KVTDailyGoalsNotificationPrompt> notificationPrompt_;
    // Seconds until the queued new-goals toast shows; negative: none queued.
    float newGoalsToastCountdown_ = -1.0f;
    bool registeredAsProvider_ = false;
};

}  // namespace KVT::Goals
