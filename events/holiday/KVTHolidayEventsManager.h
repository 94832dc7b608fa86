#pragma once
// The holiday event kind: a seven-day map of up to 50 objective deals with
// five badges, five decoration levels that turn over a picture, optional
// challenge levels and a timed blocker. The manager schedules its events by
// the date of their Sunday (falling back to the week index) on a clock that
// never moves back, takes the next event's map parameters from remote
// configuration as one group, takes over the archives of the older weekly
// events once, picks each level's objective (a date rotation, tutorials,
// a seeded challenge draw, easy replacements, ad-params replacements), deals
// and evaluates them, drives the map, offers its prompts, merges cloud
// copies, restores past weeks from support links and reports to analytics.
//
// Index of this file:
//   [SECTION] Framework overrides and lifecycle       (KVTHolidayEventsManager.cpp)
//   [SECTION] Schedule and the next event's parameters (KVTHolidayEventsManager.cpp)
//   [SECTION] Migration from the weekly events         (KVTHolidayEventsMigration.cpp)
//   [SECTION] Objectives and challenge levels          (KVTHolidayEventsObjectives.cpp)
//   [SECTION] Deal flow, evaluation and popups         (KVTHolidayEventsDeals.cpp)
//   [SECTION] Map, decorations and the blocker         (KVTHolidayEventsMap.cpp)
//   [SECTION] Prompts and the hub entry                (KVTHolidayEventsPrompts.cpp)
//   [SECTION] Cloud merge, reset, restore and reports  (KVTHolidayEventsCloud.cpp)
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "events/framework/KVTCountedInputLock.h"
#include "events/framework/KVTEventManagerBase.h"
#include "events/holiday/KVTHolidayEventArchive.h"
#include "events/holiday/KVTHolidayEventDealObjective.h"
#include "events/holiday/KVTHolidayEventDefinition.h"
#include "events/holiday/KVTHolidayEventInstance.h"
#include "events/holiday/KVTHolidayEventsData.h"
#include "events/holiday/KVTHolidayEventsServices.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenThemeConfig.h"
#include "events/travel/KVTTravelBadgeEarnedAnimation.h"
#include "events/travel/KVTTravelEventSchedule.h"
#include "events/travel/KVTTravelPatternDealManager.h"
#include "events/travel/KVTTravelPatternManager.h"
#include "foundations/events/KVTEventTarget.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"

namespace KVT::Card {
class KVTICard;
}

namespace KVT::Events {
class KVTEventsHubSagaMapWorldSpaceController;
}  // namespace KVT::Events
namespace KVT::Events::UI {
class KVTHolidayEventsHubSagaMapScreenController;
class KVTEventHubBadgeWidget;
}  // namespace KVT::Events::UI
namespace KVT::Events::Travel {
struct KVTTravelPatternMapValues;
template <typename Kind, typename Screen>
class KVTTravelPatternMapScreen;
}  // namespace KVT::Events::Travel
namespace Engine {
class Object;
class Texture;
}  // namespace Engine

namespace KVT::Events::Holiday {

class KVTHolidayEventsManager
    : public Travel::KVTTravelPatternManager<KVTHolidayEventsManager, KVTHolidayEventInstance,
                                             KVTHolidayEventDefinition, KVTHolidayEventArchive,
                                             KVTHolidayEventArchiveCollection>,
      public Travel::KVTTravelPatternDealManager<KVTHolidayEventsManager,
                                                 Common::KVTIHolidayEventsManager>,
      public Common::KVTIMultiRestoreHandler,
      public Common::KVTEventTarget {
public:
    using Base = Travel::KVTTravelPatternManager<KVTHolidayEventsManager, KVTHolidayEventInstance,
                                                 KVTHolidayEventDefinition, KVTHolidayEventArchive,
                                                 KVTHolidayEventArchiveCollection>;
    using InstanceRef = std::shared_ptr<KVTHolidayEventInstance>;
    using Objective = KVTHolidayEventDealObjective;
    using Params = std::map<std::string, std::string, std::less<>>;
    using Goal = Objectives::KVTObjectiveGoal;
    using HeaderType = ::KVT::UI::KVTObjectiveHeaderType;

    // One objective set per deal type of the data.
    struct DealObjectiveSet {
        std::int32_t maxObjectivesPerWeek = 0;
        std::vector<Objective> tutorialDealObjectives;
        std::vector<Objective> allDealObjectives;
        std::vector<Objective> easyDealObjectives;
        std::vector<Objective> challengeObjectives;
    };

    static constexpr const char* KIND_PREFIX = "HolidayEvents";
    static constexpr const char* MULTI_RESTORE_KEY = "holiday";
    static constexpr const char* MERGE_LINK_KEY = "HolidayEventMerge";
    static constexpr const char* POPUP_PREFIX = "HolidayEvent";
    static constexpr std::int32_t NUM_WEEKS_IN_YEAR = 53;
    static constexpr std::int32_t NUM_DAYS_IN_WEEK = 7;
    static constexpr std::int32_t REPLAYS_REQUIRED_FOR_EASING = 1;
    static constexpr std::int32_t DEFAULT_CONFIG_BLOCKER_DURATION = 12;
    static constexpr std::int32_t SAGA_MAP_BADGE_LEVEL_MIN = 1;
    static constexpr std::int32_t SAGA_MAP_DECORATION_LEVEL_MIN = 2;
    // The shortest blocker wait: a remote value below it is taken as it.
    // There is no longest one; a wait past the clock's range ends at the
    // latest date the clock holds.
    static constexpr std::int32_t MIN_BLOCKER_DURATION = 1;
    static constexpr const char* NUMBER_OF_NODES_KEY = "saga_map_number_of_nodes";
    static constexpr const char* BADGE_LEVEL_KEY_FORMAT = "saga_map_badge_{0}_level";
    static constexpr const char* DECORATION_LEVEL_KEY_FORMAT = "saga_map_decoration_{0}_level";
    static constexpr const char* BLOCKER_DISTANCE_KEY = "saga_map_blocker_level_distance";
    static constexpr const char* BLOCKER_EXCLUDE_START_KEY = "saga_map_blocker_exclude_start_level";
    static constexpr const char* BLOCKER_EXCLUDE_END_KEY = "saga_map_blocker_exclude_end_level";
    static constexpr const char* ENABLE_CHALLENGE_LEVELS_KEY = "saga_map_enable_challenge_levels";
    static constexpr const char* BLOCKER_DURATION_KEY = "sagamap_blocker_duration_hours";
    static constexpr const char* ENDING_SOON_POPUP_TIMER_KEY = "ending_soon_popup_timer";
    static constexpr const char* CURRENT_DEAL_OBJECTIVE_PREFIX =
        "HolidayEventsCurrentDealObjective.";
    static constexpr const char* NUM_REPLAYS_KEY = "HolidayEventsNumReplaysCurrentObjective";
    static constexpr const char* LATEST_DATE_TIME_EVER_KEY = "HolidayEventsLatestDateTimeEver";
    static constexpr const char* DEAL_OBJECTIVE_SET_INDEX_KEY =
        "HolidayEventsDealObjectiveSetIndex";
    static constexpr const char* HAS_MIGRATED_KEY = "HolidayEventsHasMigratedFromWeeklyEvents";
    static constexpr const char* TUTORIALS_ACTIVE_KEY = "HolidayEventsTutorialsAreActive";
    static constexpr const char* TUTORIAL_STARTED_ID_KEY =
        "HolidayEventsTutorialStartedDefinitionID";

    // 1 January 2022: the rotation's base year; no restored week starts earlier.
    static System::DateTime dateFeatureIntroduced() { return System::DateTime(2022, 1, 1); }

    KVTHolidayEventsManager();
    ~KVTHolidayEventsManager() override;

    static KVTHolidayEventsManager* instance() {
        return Common::KVTSingletonBehaviour<KVTHolidayEventsManager>::instance();
    }
    static bool IsFeatureAvailable() { return Base::IsFeatureAvailable(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Framework overrides and lifecycle
    void OnCreate() override;
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    bool IsFeatureEnabled() const override { return true; }
    bool IsPlayingEventDeal() const override { return Base::IsPlayingEventDeal(); }
    bool IsEventDeal(const Common::KVTDealBase* deal) const override;
    std::string GetEventTypeString() const { return "holiday event"; }

    KVTHolidayEventArchiveCollection* holidayEventArchiveCollection() const {
        return static_cast<KVTHolidayEventArchiveCollection*>(eventArchiveCollectionTyped.get());
    }
    const KVTHolidayEventsData* holidayEventsData() const { return _holidayEventsData.get(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Schedule and the next event's parameters
    System::DayOfWeek GetEventRefreshDayOfWeek() const { return schedule.eventRefreshDayOfWeek; }
    std::int32_t GetCurrentWeekIndex() const override {
        return GetWeekIndexForDate(latestDateTimeEver());
    }
    // The definition whose id is the yyyyMMdd of the Sunday on or before the
    // start, else the one at list position (week index - 1); a list shorter
    // than the index logs and gives none.
    std::shared_ptr<KVTHolidayEventDefinition> GetEventDefinitionByStartDate(
        System::DateTime start) const;
    std::shared_ptr<KVTHolidayEventDefinition> GetEventDefinitionFromArchive(
        const KVTHolidayEventArchive& archive) const {
        return GetEventDefinitionByIdTyped(archive.eventDefinitionId());
    }

    void TryLoadSagaMapRemoteConfigValues();
    void SetFirebaseSagaMapValueToDefaultValue();
    std::int32_t GetNumDealsForNextEvent() const;
    const std::vector<std::int32_t>& GetBadgeLevelsForNextEvent() const {
        return firebaseBadgeLevels;
    }
    const std::vector<std::int32_t>& GetDefaultDecorationLevels() const {
        return dealsToDecorationNodeStatus;
    }
    const std::vector<std::int32_t>& GetDecorationLevelsForNextEvent() const {
        return firebaseDecorationLevels;
    }
    std::vector<std::int32_t> GetDecorationLevelsForCurrentEvent() const;
    // The scene's challenge levels while challenge levels are enabled, else
    // none; always a copy.
    std::vector<std::int32_t> GetChallengeLevelsForNextEvent() const;
    std::vector<std::int32_t> GetChallengeLevelsForCurrentEvent() const;
    bool AreChallengeLevelsEnabled() const;
    KVTSagaMapBlockerDefinition GetDefaultBlockerDefinition() const {
        return defaultBlockerDefinition;
    }
    KVTSagaMapBlockerDefinition GetBlockerDefinitionForNextEvent() const {
        return firebaseBlockerDefinition;
    }
    std::int32_t GetEndingSoonPopupHoursLeft() const;
    // The latest time + the remote blocker hours (1 to 48).
    System::DateTime GetNextUnblockTime() const;
    // What a new or loaded instance starts from.
    KVTHolidayInstanceDefaults InstanceDefaults() const;

    // ---------------------------------------------------------------------------
    // [SECTION] Migration from the weekly events
    bool NeedsToMigrateDataFromWeeklyEvents() const;
    void MigrateDataFromWeeklyEvents();
    void MigrateActiveEventDataFromWeeklyEvents();
    bool HasReplacedWeeklyEventsDealAfterMigration() const override {
        return hasReplacedWeeklyEventsDealAfterMigration;
    }
    void ClearReplacedWeeklyEventsDealAfterMigration() override {
        hasReplacedWeeklyEventsDealAfterMigration = false;
    }
    // The weekly events' levels as stored (every piece, a bad one as 0).
    static std::vector<std::int32_t> FormatListOfLevelsFromString(std::string_view text,
                                                                  char divider);

    // ---------------------------------------------------------------------------
    // [SECTION] Objectives and challenge levels
    void LoadDealObjectives();
    const DealObjectiveSet* GetActiveObjectives() const;
    bool UpdateActiveObjectiveType() const { return false; }
    std::string GetObjectiveTypeName() const { return {}; }
    bool IsTutorialActive() const { return tutorialsAreActive; }
    // The rotation's start in the normal list for the week of the latest time.
    std::int32_t GetRotationOffset() const;
    std::optional<Objective> GetDealObjective(std::int32_t levelIndex);
    std::optional<Objective> GetChallengeObjective(std::int32_t levelIndex);
    Objective GetEasyDealObjective();
    Objective ReplaceDealObjectiveIfNeeded(const Objective& objective,
                                           bool& replacementFound) const;
    bool ReplaceDealNumberIfNeeded(Objective& objective) const;
    std::string GetReplacementKeyForObjectiveJSON(const Objective& o,
                                                  const std::string& typeName) const;
    std::string GetReplacementKeyForObjectiveDealNumber(const Objective& o,
                                                        const std::string& typeName) const;
    void AssignNextDealObjective();
    bool AttemptReplaceDealObjectiveInProgress();
    void ReplayOrEaseDealObjective() override;
    // A level number from 1: false without an active event.
    bool IsChallengeLevel(std::int32_t level) const;
    bool IsPlayingChallengeLevel() const;
    bool IsHighestUnlockedLevelAChallengeLevel() const override;
    HeaderType GetHeaderTypeForCurrentObjective() const;
    bool IsCurrentObjectiveAChallenge() const override {
        return GetHeaderTypeForCurrentObjective() == HeaderType::Challenge;
    }
    const std::optional<Objective>& currentDealObjective() const { return currentDealObjective_; }
    void SetCurrentDealObjective(std::optional<Objective> objective) {
        currentDealObjective_ = std::move(objective);
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Deal flow, evaluation and popups
    void DealNextHolidayEventGame();
    void OnEventGameDealt();
    void OnDealComplete() override;
    void OnCardFlipped(const Card::KVTICard& card, bool shownSide);
    // Subscribes OnCardFlipped to the game logic's card-flipped event.
    void SubscribeToCardFlips();
    KVTHolidayEventBadgeStatus GetBadgeStatusForLevel(std::int32_t dealsComplete) const;
    void InitializeUIForCurrentDealObjective();
    bool ShouldHideToolbarToShowHeaderObjective() const { return false; }
    // Builds and shows the soft-fail box; returns what it showed.
    KVTHolidayMessageBox ShowEventSoftFailPopup(const std::string& popupName);
    void ShowEventFailedPopup() override;
    KVTHolidayMessageBox BuildEventFailedPopup();
    bool ShouldAutoCompleteForCurrDealObjective() const override;
    bool ShouldQuickPlayForCurrDealObjective(const Goals::KVTIGoalGameLogic* logic,
                                             const Card::KVTICard* nextCard) const;
    std::int32_t GetCurrentDealNumber() const {
        return CurrentDealNumber("KVTHolidayEventsManager");
    }
    std::int32_t GetCurrentDealLayout() const;
    std::int32_t UpdateDealObjectiveStatValue(const Goal&, std::int32_t value) const {
        return value;
    }
    std::int32_t UpdateDealObjectiveSecondaryStatValue(const Goal&, std::int32_t value) const {
        return value;
    }
    void UpdateDealObjectiveStringValue(const Goal&, const std::string&) const {}
    std::string FormatSuitToHeaderLabel(std::int32_t suit) const;
    void PlayObjectiveHeaderIntroInAudio();
    void PlayObjectiveHeaderIntroUpAudio();
    void PlayObjectiveVictorySound();
    bool ShouldShowObjectiveWinningSequence() const { return true; }
    float GetObjectiveWinningSequenceDelay() const { return 0.0f; }

    // ---------------------------------------------------------------------------
    // [SECTION] Map, decorations and the blocker
    // The travel pattern's map screen with the holiday values.
    void ShowSagaMap(bool unlockNextLevel, bool withTransition) override;
    void HandleShowSagaMap(bool unlockNextLevel);
    bool IsEventViewDisplayed() const override;
    bool IsHolidayEventSagaMapActive() const;
    // Two frames later, dismisses a displayed map with its tween and sound.
    void DismissSagaMap() override;
    void HandleSagaMapScreenSizeChanged() override;
    bool ShouldHidePlayfieldButton() const override { return IsEventViewDisplayed(); }
    std::unique_ptr<KVTHolidayEventsSagaMapConfigData> CreateSagaMapConfigData();
    void ConfigureSagaMapDataIfNeeded();
    void UpdateSagaMapWithCurrentConfigData();
    void UpdateSagaMapBlockerLevel(KVTEventsHubSagaMapConfigData& config) const;
    Events::UI::KVTEventsHubSagaMapScreenThemeConfig PopulateSagaMapUIThemeConfig() const;
    HolidayEventBaseNodeConfigData PopulateSagaMapBaseNodeData(
        const KVTHolidayEventMapTheme& theme) const;
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> PopulateBadgeNodeData() const;
    std::map<std::int32_t, SagaMapDecorationNodeConfigData> PopulateDecorationNodeData(
        const KVTHolidayEventMapTheme& theme) const;
    HolidayEventChallengeNodeConfigData PopulateSagaMapChallengeNodeData(
        const KVTHolidayEventMapTheme& theme) const;
    std::string GetDecorationSpriteByLevel(std::int32_t level) const;
    bool IsDecorationLevel(std::int32_t level) const;
    void RefreshLevelMarker();
    void OnSagaMapPlayButtonClicked();
    void OnSagaMapBackButtonClicked();
    void OnSagaMapNodeClicked(std::int32_t level);
    void OnSagaMapBlockerLevelUpdated();
    void PlayNextLevelOnSagaMap(bool fromBlockerPrompt);
    // After a won deal: the badge animation when the level won earns one,
    // then the walk to the next level or, for the last, the hub's rewards.
    void HandleUnlockNewLevel();
    void ShowBadgeEarnedAnimation(std::function<void(bool played)> onComplete);
    void OnSagaMapEarnBadgeAnimationCompleted(bool played);
    void TransitionSagaMapFromLastLevelToCurrentLevel(std::function<void()> onComplete);
    void ShowEventSagaMapBlockerPopup(std::int32_t level);
    static std::string GetBlockerMessageBoxImagePath() {
        return "Message Box Images/Img_Popup_Icon_MessageBox_level-blocked";
    }
    // "Resources/Images/" + path (+ ".png" without an extension), loaded as
    // a texture with byte loading allowed; none when missing.
    static std::shared_ptr<Engine::Texture> LoadMessageBoxImage(const std::string& path);
    void OnAdRewardedPlayLevel();
    bool ShouldActivateRewardedVideo() const;
    void HandleAdParamsReady();
    Events::UI::KVTHolidayEventsHubSagaMapScreenController* sagaMapUIController() const;
    KVTEventsHubSagaMapWorldSpaceController* sagaMapWorldSpaceController() const;
    // The badge sequences running per layout of the map screen.
    const std::vector<std::unique_ptr<Travel::KVTTravelBadgeEarnedAnimation>>& badgeAnimations()
        const;
    // The earned-badge widgets made so far, one per layout, and the
    // containers that fly them to the rewards button.
    std::vector<Events::UI::KVTEventHubBadgeWidget*> earnedBadgeWidgets() const;
    std::vector<Engine::Object*> badgeContainerImageTransforms() const;
    // Templates of the UI manager's lazy-loading entries of the same names.
    std::string holidayEventSagaMapUIScreenPath = "holiday/HolidayEventSagaMapScreen";
    std::string holidayEventSagaMapWorldSpacePath = "holiday/HolidayEventSagaMapWorldSpace";
    std::string eventHubBadgeWidget = "holiday/HolidayEventBadgeWidget";
    // UI input off while a map flow runs (the reward's unblock, the level
    // unlock and the map's walk); let go with the map screen. It turns
    // the UI manager's switch (`setUIInputEnabled`).
    KVTCountedInputLock inputLock;

    // ---------------------------------------------------------------------------
    // [SECTION] Prompts and the hub entry
    bool AttemptToShowStartupPrompt() override;
    bool AttemptToShowNewEventPrompt();
    bool AttemptToShowEventEndingSoonPrompt();
    bool AttemptToShowEventExpiredPrompt();
    void NewEventPromptPlayNowPressed() override;

    // ---------------------------------------------------------------------------
    // [SECTION] Cloud merge, reset, restore and reports
    void CopyBlockerFromCloudData(const KVTSagaMapBlockerDefinition& cloudBlocker);
    KVTHolidayMessageBox ShowCloudProgressSyncPopup();
    void OnCloseCloudProgressSyncPopupPressed();
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    Params GetHolidayEventsRVTreasureData() const;
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        Common::KVTPlayerData data;
        for (auto& [key, value] : GetHolidayEventsRVTreasureData()) data[key] = value;
        return data;
    }
    std::int32_t GetNumDealsCompleted() const override { return CountDealsCompleted(); }

    // ---------------------------------------------------------------------------
    // Scene values, saved state and the next event's remote values
    std::shared_ptr<KVTHolidayEventsData> _holidayEventsData;
    std::vector<DealObjectiveSet> dealObjectivesSets;
    std::int32_t activeDealObjectiveSetIndex = 0;
    std::int32_t numReplaysOfCurrentObjective = 0;
    Travel::KVTTravelEventSchedule schedule{System::DayOfWeek::Sunday, 0, 7};
    std::int32_t endingSoonPopupHoursLeft = 24;
    std::int32_t defaultNumberOfNodes = 50;
    std::vector<std::int32_t> dealsToBadgeStatus{3, 13, 25, 40, 50};
    std::vector<std::int32_t> dealsToDecorationNodeStatus{5, 17, 27, 38, 47};
    KVTSagaMapBlockerDefinition defaultBlockerDefinition;
    bool defaultEnableChallengeLevels = false;
    std::vector<std::int32_t> challengeLevelIndexes;
    const KVTEventsHubSagaMapDefinitions* sagaMapDefinitions = nullptr;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> defaultHeaderTheme;
    std::unique_ptr<KVTHolidayEventsSagaMapConfigData> sagaMapConfigData;
    float badgeScale = 0.3f;
    bool hasMigratedFromWeeklyEvents = false;
    bool hasReplacedWeeklyEventsDealAfterMigration = false;
    bool tutorialsAreActive = true;
    std::int32_t tutorialStartedDefinitionID = -1;
    bool isWatchingBlockerRVFirstTime = false;
    std::int32_t firebaseNumberOfNodes = 50;
    std::vector<std::int32_t> firebaseBadgeLevels{3, 13, 25, 40, 50};
    std::vector<std::int32_t> firebaseDecorationLevels{5, 17, 27, 38, 47};
    KVTSagaMapBlockerDefinition firebaseBlockerDefinition;
    KVTHolidayEventsServices holidayServices;
    // The easy pick's generator; the shared one when none is given.
    Common::KVTRandom* random = nullptr;

protected:
    std::string EVENTS_TYPE_PREFIX() const override { return KIND_PREFIX; }
    void HandleEventStarted(KVTHolidayEventInstance& e) override;
    void HandleEventExpired(KVTHolidayEventInstance& e) override;
    void HandleEventSelectedTyped(const std::shared_ptr<KVTHolidayEventInstance>& e) override;
    void ShowEventView(const std::string& entryPoint) override;

    // The travel pattern's steps left to the kind.
    void PlaceMapAtCloudProgress(KVTHolidayEventInstance& local) override;
    void OnCloudProgressTakenMidDeal() override;
    // The ending-soon prompt only for an attempted event.
    bool EndingSoonNeedsAttempt() const override { return true; }
    // A goal that cannot be met any more offers the soft-fail box.
    void OnGoalStillOpen(Goal& goal) override;

private:
    // The kind's values the travel pattern's manager reads.
    friend Base;
    friend Travel::KVTTravelPatternDealManager<KVTHolidayEventsManager,
                                               Common::KVTIHolidayEventsManager>;
    std::shared_ptr<KVTHolidayEventDefinition> DefinitionForEventStart(
        System::DateTime start) const {
        return GetEventDefinitionByStartDate(start);
    }
    const Travel::KVTTravelEventsServices& PatternServices() const { return holidayServices; }

    Goal* CurrentGoal() const;
    Common::KVTRandom& Random() const;
    // The objective with its goal resolved anew.
    void ResolveGoal(Objective& objective) const;
    // The map screen's pieces (made on first show; the world-space map goes
    // with the dismissed screen) and what they ask of this kind.
    using MapScreen =
        Travel::KVTTravelPatternMapScreen<KVTHolidayEventsManager,
                                          Events::UI::KVTHolidayEventsHubSagaMapScreenController>;
    friend MapScreen;
    Travel::KVTTravelPatternMapValues MapScreenValues() const;
    Travel::KVTTravelEventsServices& MapServices() { return holidayServices; }
    std::unique_ptr<KVTEventsHubSagaMapBackground> MakeSagaMapBackground() const {
        return std::make_unique<KVTHolidayEventsSagaMapBackground>();
    }
    std::string MapMarkerSprite() const;
    std::optional<Travel::KVTTravelBadgeLook> MapBadgeLook() const;
    Travel::KVTTravelBadgeAnimationTimings MapBadgeTimings() const;
    bool MapPlayButtonBorder() const { return IsChallengeLevel(highestUnlockedLevel()); }
    // The level just won, or the highest level when it is a decoration
    // level (its card turns over where the map rests).
    std::int32_t MapLevelAfterWin() const;
    void DealNextMapLevel() { DealNextHolidayEventGame(); }
    void OnMapEventCompleted() { HandleEventCompleted(); }

    MapPathConfigData sagaMapPathConfig_;
    std::optional<Objective> currentDealObjective_;
    // The deal numbers of the week's levels, for the easy pick.
    struct LevelDealsKey {
        const void* event = nullptr;
        System::DateTime start{};
        std::int32_t offset = 0, levels = 0;
        std::vector<std::int32_t> challenges;
        bool tutorials = false;
        std::uint64_t adParams = 0;
        bool operator==(const LevelDealsKey&) const = default;
    };
    const std::unordered_set<std::int32_t>& LevelDealsOfTheWeek();
    std::optional<std::pair<LevelDealsKey, std::unordered_set<std::int32_t>>> levelDeals_;
    std::uint64_t adParamsVersion_ = 0;
    std::unique_ptr<MapScreen> mapScreen_;
};

}  // namespace KVT::Events::Holiday
