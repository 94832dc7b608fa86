/*
 * Runs a weekly path of objective deals as a singleton that the shell drives through its update
 * calls. DoFirstUpdate() loads the objectives, moves the time mark and refreshes; DoUpdate() then
 * judges the running goal and watches for the turn of the week. The schedule hangs on
 * nextEventRefreshTime, from which start date, week index and definition are derived, and progress
 * hangs on dealsCompleted. RefreshEventIfNeeded() copies the configured values into the running
 * event's fields, which then serve until the next refresh. Virtual methods let a derived event
 * change schedule, objectives and texts.
 */
#pragma once
// The weekly objective events: each week, Sunday 00:00 to Sunday 00:00 local
// time, one event (a definition chosen by the week of the year) with a path
// of deals that each carry an objective; badges at thresholds of completed
// deals, decorations, and the blockers of the saga map. Every schedule
// decision is judged by the latest local time ever seen, so setting the
// clock back changes nothing. Runs only where a scene provides it, and
// switches itself off while the events hub is available.
//
// Index of this file:
//   [SECTION] Schedule and state            (KVTWeeklyEventsManager.cpp)
//   [SECTION] Badges, decorations, prompts, button, analytics, link
//                                           (KVTWeeklyEventsManagerPrompts.cpp)
//   [SECTION] Persistence, cloud, remote configuration, restore
//                                           (KVTWeeklyEventsManagerStorage.cpp)
//   [SECTION] Deal flow                     (KVTWeeklyEventsManagerDeals.cpp)
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "events/objectives/KVTObjectiveHeaderTheme.h"
#include "events/weekly/KVTDealObjective.h"
#include "events/weekly/KVTWeeklyEventTypes.h"
#include "events/weekly/KVTWeeklyEventsArchives.h"
#include "events/weekly/KVTWeeklyEventsData.h"
#include "events/weekly/KVTWeeklyEventsServices.h"
#include "events/weekly/KVTWeeklySagaMap.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEventTarget.h"
#include "foundations/time/DateTime.h"
#include "game/base/data/KVTCardRankSuit.h"
#include "game/base/services/KVTILinkHandler.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Card {
class KVTICard;
}

namespace KVT::Events {

// The first base supplies instance(), the interface and link handler bases are what other code
// calls, and KVTEventTarget ties the card flip delegate to this object's lifetime. Methods without
// virtual or override are fixed steps that a derived event can influence only through the virtual
// ones they call.
class KVTWeeklyEventsManager : public Common::KVTSingletonManagerBehaviour<KVTWeeklyEventsManager>,
                               public Common::KVTIWeeklyEventsManager,
                               public Common::KVTILinkHandler,
                               public Common::KVTEventTarget {
public:
    using DateTime = System::DateTime;
    using LinkStatus = Common::KVTLinkManager::LinkStatus;

    // Date keeps the tutorial on for every deal index until tutorialEndDate; Length also obeys
    // that date but covers only the first deals, as many as there are tutorial objectives.
    enum class TutorialType : std::int32_t { Date = 0, Length = 1 };
    // One set per objective type. The size of the tutorial list carries meaning: it is the number
    // of deals in a Date tutorial event and the index limit of a Length tutorial, and an empty
    // list means no tutorial.
    struct DealObjectiveSet {
        std::vector<KVTDealObjective> tutorialDealObjectives;
        std::vector<KVTDealObjective> allDealObjectives;
        std::vector<KVTDealObjective> easyDealObjectives;
    };

    // 52 full weeks cover only 364 days, so a year of 365 runs into a 53rd.
    static constexpr std::int32_t NUM_WEEKS_IN_YEAR = 53;
    static constexpr std::int32_t NUM_DAYS_IN_WEEK = 7;
    static constexpr std::int32_t REPLAYS_REQUIRED_FOR_EASING = 1;
    static constexpr std::int32_t WEEKLY_EVENT_REFRESH_HOUR = 0;
    // Counted in days from the date held in delayedStartDate; not used when useOldEventLockout is
    // set.
    static constexpr std::int32_t EVENT_LOCKOUT_DAYS = 7;
    static constexpr std::int32_t DEFAULT_CONFIG_BLOCKER_DURATION = 24;
    static constexpr std::int32_t SAGA_MAP_BADGE_LEVEL_MIN = 1;
    static constexpr std::int32_t SAGA_MAP_DECORATION_LEVEL_MIN = 2;
    // The configuration setting that holds the support restore link's salt.
    static constexpr std::string_view RESTORE_MD5_SALT_SETTING = "WeeklyEventsRestoreMD5Salt";
    static DateTime dateFeatureIntroduced() { return DateTime(2022, 1, 1); }

    KVTWeeklyEventsManager();
    ~KVTWeeklyEventsManager() override;

    // ---------------------------------------------------------------------------
    // [SECTION] Schedule and state
    static bool IsFeatureAvailable();
    using Common::KVTSingletonManagerBehaviour<KVTWeeklyEventsManager>::instance;
    bool IsFeatureEnabled() const override;
    // Judges from latestDateTimeEver, and the refresh uses it both to test the stored time and to
    // set the new one. An override in a derived class hides the overload below unless a using
    // declaration brings it back.
    virtual DateTime GetNextRefreshDate() const;
    DateTime GetNextRefreshDate(DateTime date) const;
    std::int32_t GetWeekIndexForDate(DateTime date) const;
    std::int32_t GetCurrentWeekIndex() const override;
    std::int32_t GetEventDefinitionIdForDate(DateTime date) const;
    const KVTWeeklyEventDefinition* GetWeeklyEventDefinitionById(std::int32_t id) const;
    const KVTWeeklyEventDefinition* GetCurrentEventDefinition() const override;
    const KVTWeeklyEventDefinition* GetPreviousEventDefinition() const override;
    const KVTWeeklyEventDefinition* GetNextEventDefinition() const;
    const KVTWeeklyEventDefinition* GetEventDefinitionByDate(DateTime date) const;
    virtual const KVTWeeklyEventDefinition* GetEventDefinitionForWeek(
        const KVTWeeklyEventsWeekArchive& week) const;
    const KVTWeeklyEventDefinition* GetCurrentOrComingSoonEventDefinition() const override {
        return GetCurrentEventDefinition();
    }
    // Cheap to call often: it returns without a change unless the week has turned or the caller
    // forces it. Forcing discards the running event's progress even in the middle of a week, but
    // does nothing while the feature is disabled.
    virtual void RefreshEventIfNeeded(bool forceRefreshEvent);
    virtual void UpdateApproxSecondsToRefreshTime();
    virtual std::string GetTimeLeftString(bool addLabel, bool eventButtonTimer) const;
    bool ShouldWeeklyEventsBeDelayed() const override;
    void ForceDelayedStartHasPassed() override;
    // Takes a zero-based deal index. The answer is worked out from the active objective set, the
    // end date and the type, not from the isTutorialActive field.
    virtual bool IsTutorialActive(std::int32_t dealIndex) const;
    ObjectiveEventStatus GetCurrentEventStatus() const;
    std::int32_t GetCurrDealObjectiveIndex() const;
    // Wider than IsPlayingEventDeal(): an open saga map counts as playing too, even with no weekly
    // deal on the table.
    virtual bool IsPlayingEvent() const;
    virtual std::string GetEventTypeString() const { return "weekly event"; }
    virtual void RecordPaceOfCurrentEvent();
    virtual std::int32_t GetNumDealsForNextEvent() const;
    virtual float GetExtraPaceOffset() const { return 0.0f; }
    virtual std::int32_t GetDefaultNumberDealObjectivesPerWeek() const {
        return defaultNumDealObjectivesPerWeek;
    }
    // An override moves the whole schedule: the refresh date follows it, and so does the weekday
    // that the old lockout treats specially, which is computed as the day before this one.
    virtual System::DayOfWeek WEEKLY_EVENT_REFRESH_DAY_OF_WEEK() const {
        return System::DayOfWeek::Sunday;
    }
    // Derived rather than stored, so start and end cannot drift apart. It means something only
    // once nextEventRefreshTime has been set.
    DateTime currentEventStartDate() const { return nextEventRefreshTime.AddDays(-7); }
    // Compares with >=, so 0 of 0 counts as completed; that is the state of the default fields
    // before a refresh has sized the event.
    bool eventCompleted() const { return dealsCompleted >= dealsInCurrentEvent; }
    // Levels count from 1 while deals completed count from 0. With 10 of 10 deals done this is 11,
    // one past the last level, so a caller must not take it for an existing node.
    std::int32_t highestUnlockedLevel() const { return dealsCompleted + 1; }

    // ---------------------------------------------------------------------------
    // [SECTION] Badges, decorations, prompts, button, analytics, link
    KVTWeeklyEventBadgeStatus GetBadgeStatusForLevel(std::int32_t dealsComplete) const;
    KVTWeeklyEventBadgeStatus GetCurrentBadgeStatus() const;
    // The reference follows the field, and a refresh replaces the contents; copy the list if it
    // has to survive the turn of the week.
    const std::vector<std::int32_t>& GetBadgeLevelsForCurrentEvent() const {
        return dealsToBadgeStatus;
    }
    // Returned by value so an override can build a list of its own. The refresh calls this after
    // the new number of deals is set, so dealsInCurrentEvent already describes the new event.
    virtual std::vector<std::int32_t> GetBadgeLevelsForNextEvent() const {
        return firebaseBadgeLevels;
    }
    virtual std::vector<std::int32_t> GetDecorationLevelsForNextEvent() const {
        return firebaseDecorationLevels;
    }
    std::int32_t GetBlockerDistanceForNextEvent() const { return firebaseBlockerDistance; }
    bool IsDecorationLevel(std::int32_t level) const;
    std::shared_ptr<Engine::Texture> GetDecorationTextureByLevel(std::int32_t level) const;

    bool AttemptToShowStartupPrompt();
    bool AttemptToShowNewEventPrompt();
    bool AttemptToShowWeeklyEventsEndingSoonPopup();
    bool AttemptToShowEndEventPrompt();
    virtual float GetEndingSoonPopupSecondsLeft() const;

    virtual bool ShouldShowPlayfieldButton() const;
    virtual bool ShouldShowPlayfieldButtonOnRight(bool landscape, bool rightHanded) const;
    virtual bool ShouldShowPlayfieldButtonWithCrossPromo(bool landscape) const { return landscape; }
    virtual bool ShouldPlayfieldButtonMatchToolbarHeight(bool landscape) const {
        return !landscape;
    }
    virtual bool ShouldAllowPlayfieldButtonOverlap(bool) const { return false; }
    virtual bool ShouldHideToolbarToShowHeaderObjective() const { return false; }

    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    Common::KVTPlayerData GetWeeklyEventsRVTreasureData() const;
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        return GetWeeklyEventsRVTreasureData();
    }

    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    // Needs no work: DoUpdate() reads the clock on each pass while the feature is enabled, so a
    // week that ended during the pause shows up as a countdown at or below zero and is refreshed
    // by a following update.
    void OnAppResume() override {}
    LinkStatus AttemptHandleLink(Common::KVTLinkManager::PendingLink& link,
                                 Common::KVTLinkManager::HandlingContext context) override;

    // ---------------------------------------------------------------------------
    // [SECTION] Persistence, cloud, remote configuration, restore
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader& prevDataFromCloud) override;
    void ShowCloudProgressSyncPopup();
    virtual void OnCloseCloudProgressSyncPopupPressed();
    void LoadFirebaseRemoteConfigData();
    void SetFirebaseSagaMapValueToDefaultValue();
    // Decimal integers split at the divider; 0 for a piece that is not one.
    static std::vector<std::int32_t> FormatListOfLevelsFromString(std::string_view text,
                                                                  char divider);
    // A checksum against mistyped links, not an authentication: the salt
    // is a configuration setting (unset: every link refused).
    void AttemptBadgeCollectionRestoreFromUrl(const std::string& restoreParam,
                                              const std::string& restoreHash) override;

    // ---------------------------------------------------------------------------
    // [SECTION] Deal flow
    void LoadDealObjectives();
    std::optional<KVTDealObjective> GetDealObjective(std::int32_t dealIndex);
    virtual std::optional<KVTDealObjective> GetEasyDealObjective();
    virtual KVTDealObjective ReplaceDealObjectiveIfNeeded(const KVTDealObjective& objective,
                                                          bool& replacementFound) const;
    virtual bool ReplaceDealNumberIfNeeded(KVTDealObjective& objective) const;
    virtual std::string GetReplacementKeyForObjectiveJSON(std::int32_t dealNumber) const;
    virtual std::string GetReplacementKeyForObjectiveDealNumber(std::int32_t dealNumber) const;
    void AssignNextDealObjective();
    virtual bool AttemptReplaceDealObjectiveInProgress();
    void ReInitializeWeeklyEventObjectivesWithNewData(bool forceRefreshEvent);
    void InitializeUIForCurrentDealObjective();
    void DealNextWeeklyEventsGame();
    virtual void OnWeeklyEventGameDealt();
    std::int32_t GetCurrentDealNumber() const;
    bool ShouldEvaluateDealObjective() const;
    // The frame loop and the first update pass true, since no move caused those evaluations.
    void EvaluateDealObjective(bool notTriggeredByMove);
    bool HasCompletedDealObjective() const;
    bool HasCompletedCurrentEventDeal() const;
    void ResetDealObjectiveProgress();
    void OnDealObjectiveFailed();
    void OnEventDealReset(bool isReplayingSameDeal) override;
    // False at 0 replays and true from 1 on, which matches REPLAYS_REQUIRED_FOR_EASING; change the
    // two together.
    bool WillNextDealEase() const override { return numReplaysOfCurrentObjective > 0; }
    void ReplayOrEaseDealObjective() override;
    void OnDealComplete() override;
    void UpdateCurrWeekData();
    void LogRewardEarnedAnalytics();
    virtual void OnCardFlipped(const Card::KVTICard& card, bool faceUp);
    // Listens to the game logic's card flips (first update).
    void SubscribeToCardFlips();
    bool ShouldAutoCompleteForCurrDealObjective() const override;
    bool ShouldQuickPlayForCurrDealObjective(const Goals::KVTIGoalGameLogic* logic,
                                             const Card::KVTICard* card) const;
    std::string GetDealObjectiveText() const;
    std::string GetNextDealObjectiveText() const;
    std::string GetDealObjectiveSoftFailPopupBodyText() const override;
    virtual std::string GetSoftFailPopupDealObjectiveDescription() const;
    // The suit in the header's gold sprite sheet.
    static std::string FormatSuitToHeaderLabel(Card::KVTCardSuit suit);
    // This class keeps a single objective type, so there is no type number to report and -1 stands
    // for none.
    static std::int32_t DebugGetObjectiveTypeForObjective(const KVTDealObjective&) { return -1; }
    KVTSagaMapWeeklyEventsConfigData CreateSagaMapConfigData() const;
    virtual void OnSagaMapNodeClicked(std::int32_t level);
    void PlayNextLevelOnSagaMap(bool playFromBlockerPrompt) override;
    void OnAdRewardedPlayLevel();
    void OnSagaMapBlockerLevelUpdated();
    DateTime GetNextUnblockTime() const;
    virtual std::string GetBlockerMessageBoxImagePath() const {
        return "Message Box Images/Img_Popup_Icon_MessageBox_level-blocked";
    }
    void TransitionSagaMapFromLastLevelToCurrentLevel(std::function<void()> onComplete) override;
    // This and the two hooks below hand the goal's value back unchanged; an override can adjust it
    // for its own kind of event.
    virtual std::int32_t UpdateDealObjectiveStatValue(const Objectives::KVTObjectiveGoal&,
                                                      std::int32_t value) const {
        return value;
    }
    virtual std::int32_t UpdateDealObjectiveSecondaryStatValue(const Objectives::KVTObjectiveGoal&,
                                                               std::int32_t value) const {
        return value;
    }
    virtual std::string UpdateDealObjectiveStringValue(const Objectives::KVTObjectiveGoal&,
                                                       const std::string& value) const {
        return value;
    }
    // The objective types: this class keeps one.
    virtual const DealObjectiveSet* GetActiveObjectives() const;
    // Returns false because nothing is switched here: activeObjectiveType keeps its value, and
    // GetActiveObjectives() keeps reading the same set.
    virtual bool UpdateActiveObjectiveType() { return false; }
    virtual std::string GetObjectiveTypeName(std::int32_t) const { return {}; }
    virtual void ReplayOrEaseAfterFailure() { ReplayOrEaseDealObjective(); }

    // ---------------------------------------------------------------------------
    // What the game logic, the shell and the screens ask through the interface.
    std::string GetObjectiveText() const override { return GetDealObjectiveText(); }
    int GetBadgeStatus(int level) const override {
        return static_cast<int>(GetBadgeStatusForLevel(level));
    }
    std::string GetBlockerImagePath() const override { return GetBlockerMessageBoxImagePath(); }
    int GetNumBadgesEarned() const override { return archives.GetNumBadgesEarned(); }
    int GetHighestUnlockedLevel() const override { return highestUnlockedLevel(); }
    int GetDealsInCurrentEvent() const override { return dealsInCurrentEvent; }
    DateTime GetCurrentEventStartDate() const override { return currentEventStartDate(); }
    // Null when no controller was set, so callers have to test it. Ownership stays where it was.
    Common::KVTISagaMapWorldSpace* GetSagaMapWorldSpaceController() const override {
        return sagaMapWorldSpaceController;
    }
    void SetEndingSoonPopupHighPriority(bool highPriority) override {
        endingSoonPopupHighPriority = highPriority;
    }
    bool IsPlayingEventDeal() const override;
    void ShowSagaMap(bool unlockNextLevel, bool withTransition) override;
    void ClearCurrDeal() override;
    // The base dealing step prepares and plays the objective's intro.
    bool ShouldPlayObjectiveIntroAnimation() const override { return IsPlayingEventDeal(); }
    // Asks the same question as the method above, so preparing and playing the intro agree as long
    // as the current deal does not change between them.
    bool ShouldPrepareForObjectiveIntroAnimation() const override { return IsPlayingEventDeal(); }
    bool AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase& gameLogic,
                                       Common::KVTTouchCardGroup& group) override;
    // False without a data asset, and also when the week index lies past the end of the definition
    // list.
    bool HasActiveEvent() const override { return GetCurrentEventDefinition() != nullptr; }
    bool IsEventCompleted() const override { return eventCompleted(); }
    // The account reset: the week archives and the running event start afresh.
    void ResetPlayerAccountData() override;

    // ---------------------------------------------------------------------------
    // Fields (scene: set by the scene; remote: from remote configuration).
    std::shared_ptr<KVTWeeklyEventsData> weeklyEventsData;
    // Indexed by activeObjectiveType. An index outside the vector is answered with a null set, not
    // an error.
    std::vector<DealObjectiveSet> dealObjectives;
    std::int32_t activeObjectiveType = 0;
    // Two things can be absent here: the objective itself and its backing goal. The methods that
    // use the goal test both before they touch it.
    std::optional<KVTDealObjective> currentDealObjective;
    std::optional<KVTDealObjective> nextDealObjective;
    bool isWatchingBlockerRVFirstTime = false;
    std::int32_t defaultNumDealObjectivesPerWeek = 10;
    // Recorded paces are above zero, so the negative start value marks that none has been
    // recorded. RecordPaceOfCurrentEvent() moves this value to paceOfTwicePrevEvent before it
    // writes a new one.
    float paceOfPrevEvent = -1.0f;
    float paceOfTwicePrevEvent = -1.0f;
    // Matters at the turn of the week: only a started event that is not completed leads to the end
    // popup. The refresh clears it for the next event.
    bool eventStarted = false;
    // The one counter of progress. Completion, the highest unlocked level, the event status and
    // the current deal's index are all worked out from it, so a change here moves them together.
    std::int32_t dealsCompleted = 0;
    std::int32_t dealsInCurrentEvent = 0;
    std::int32_t numReplaysOfCurrentObjective = 0;
    // Starts at the largest float so that DoUpdate() does not take the unset countdown for an
    // expired one: subtracting a frame's time still leaves it far above zero, and the real value
    // is computed in the same update.
    float approxSecondsToRefreshTime = std::numeric_limits<float>::max();
    DateTime nextEventRefreshTime;
    KVTWeeklyEventsArchives archives;
    // A refresh sets this and the next flag as opposites, so it never asks for both popups at
    // once.
    bool shouldShowNewEventPopupForCurrEvent = false;
    bool shouldShowEndEventPopupForCurrEvent = false;
    bool endingSoonPopupHighPriority = false;
    // 86400 seconds is one day.
    float endingSoonPopupSecondsLeft = 86400.0f;
    bool hasShownEndingSoonPopupForCurrentEvent = false;
    bool isTutorialActive = false;
    TutorialType tutorialType = TutorialType::Date;
    // MinValue means the tutorial has no end date, not that it ended long ago.
    DateTime tutorialEndDate = DateTime::MinValue();
    DateTime sessionStartDate;
    // Moved by UpdateLatestDateTimeEver(), and only forward. Writing an earlier time here would
    // let a week that has already turned look unfinished again.
    DateTime latestDateTimeEver;
    // Holds the date to count from until SetNewPlayerDelay() replaces it with the end of the
    // lockout on a fresh install.
    DateTime delayedStartDate;
    bool delayedStartHasPassed = false;
    // A single callback, not a list: assigning a second one replaces the first. It runs at the end
    // of a refresh, when the new event's fields are set.
    std::function<void()> OnEventRefreshed;
    bool useOldEventLockout = false;
    // The thresholds of the running event, kept apart from firebaseBadgeLevels so that a changed
    // configuration does not move badges in the middle of a week; the refresh copies them over.
    std::vector<std::int32_t> dealsToBadgeStatus{5, 25, 50};
    std::vector<std::int32_t> dealsToDecorationNodeStatus;
    std::shared_ptr<const KVTSagaMapDefinitions> sagaMapDefinitions =
        std::make_shared<KVTSagaMapDefinitions>();
    // Borrowed, not owned, and optional. It receives callbacks that capture this manager, so it
    // may call them only while the manager exists, and this pointer has to be cleared before the
    // controller goes away.
    KVTIWeeklySagaMapController* sagaMapWorldSpaceController = nullptr;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> defaultHeaderTheme;
    std::vector<KVTBlockerExcludeRange> currentBlockerExcludeRanges;
    // Taken from firebaseBlockerDistance at a refresh, which keeps the blockers of a running event
    // in place when the configured distance changes.
    std::int32_t currentBlockerLevelDistance = -1;
    std::vector<std::int32_t> defaultBadgeLevels;
    std::vector<std::int32_t> defaultDecorationLevels;
    std::int32_t firebaseBlockerDurationHours = DEFAULT_CONFIG_BLOCKER_DURATION;
    std::int32_t firebaseEndingSoonPopupTimerSecondsLeft = 0;
    // A wish rather than the final count: GetNumDealsForNextEvent() limits it to the range from 1
    // to the type's maximum, and a Date tutorial ignores it in favour of its own number of
    // objectives.
    std::int32_t firebaseNumberOfNodes = 10;
    std::vector<std::int32_t> firebaseBadgeLevels{5, 25, 50};
    std::vector<std::int32_t> firebaseDecorationLevels;
    std::int32_t firebaseBlockerDistance = -1;
    std::int32_t firebaseBlockerExcludeStartLevel = 0;
    std::int32_t firebaseBlockerExcludeEndLevel = 0;

    KVTWeeklyEventsServices services;
    // The random source of the easy draw (seedable for tests).
    std::mt19937 random{std::random_device{}()};

protected:
    // The app clock; tests override it.
    virtual DateTime Now() const;
    // Call it before any schedule decision in the same pass; a refresh that runs first still
    // judges by the older mark.
    void UpdateLatestDateTimeEver();

private:
    void SetNewPlayerDelay();
    void ClearSagaMapOnRefresh();
    std::string FormatTimer(std::string_view key, std::int32_t a, std::int32_t b) const;
    void LoadObjectiveFrom(Common::KVTIStorageReader& reader, std::string_view prefix,
                           std::optional<KVTDealObjective>& slot);
    void ShowObjectiveInHeader();
    std::int32_t RandomIndex(std::size_t size);
    const Goals::KVTIGoalGameLogic* GoalLogic() const;
    bool IsWeeklyEventDealInProgress() const;
};

}  // namespace KVT::Events
