#pragma once
// The travel event kind: every week for a few days a map of numbered levels,
// each one deal with an objective, badges at set levels and a timed blocker.
// The manager schedules its events by week index on a clock that never moves
// back, takes each event's map parameters from remote configuration as one
// group, deals the objective deals and evaluates their goals, retries then
// eases a failed objective, counts wins into progress and badges, offers its
// prompts, merges cloud copies, restores past weeks from support links, and
// reports to analytics.
//
// Index of this file:
//   [SECTION] Framework overrides (schedule, instances, archives)
//   [SECTION] Schedule and the next event's parameters
//   [SECTION] Deals and objectives
//   [SECTION] Prompts and the map's buttons
//   [SECTION] Cloud merge, reset, restore and reports
//   [SECTION] Saved state and scene values
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "events/framework/KVTCountedInputLock.h"
#include "events/framework/KVTEventManagerBase.h"
#include "events/framework/KVTIEventAmbientMusic.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenThemeConfig.h"
#include "events/travel/KVTTravelBadgeEarnedAnimation.h"
#include "events/travel/KVTTravelEventArchive.h"
#include "events/travel/KVTTravelEventDealObjective.h"
#include "events/travel/KVTTravelEventDefinition.h"
#include "events/travel/KVTTravelEventInstance.h"
#include "events/travel/KVTTravelEventSchedule.h"
#include "events/travel/KVTTravelEventsServices.h"
#include "events/travel/KVTTravelMapRemoteGroup.h"
#include "events/travel/KVTTravelPatternDealManager.h"
#include "events/travel/KVTTravelPatternManager.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"
#include "game/base/services/KVTITravelEventsManager.h"

namespace KVT::Audio {
class KVTMusicProviderBaseSO;
}
namespace Engine {
class Texture;
}

namespace KVT::Events::Travel {

struct KVTTravelPatternMapValues;
template <typename Kind, typename Screen>
class KVTTravelPatternMapScreen;

class KVTTravelEventsManager
    : public KVTTravelPatternManager<KVTTravelEventsManager, KVTTravelEventInstance,
                                     KVTTravelEventDefinition, KVTTravelEventArchive,
                                     KVTTravelEventArchiveCollection>,
      public KVTTravelPatternDealManager<KVTTravelEventsManager, Common::KVTITravelEventsManager>,
      public Common::KVTIMultiRestoreHandler,
      public KVTIEventAmbientMusic {
public:
    using Base = KVTTravelPatternManager<KVTTravelEventsManager, KVTTravelEventInstance,
                                         KVTTravelEventDefinition, KVTTravelEventArchive,
                                         KVTTravelEventArchiveCollection>;
    using InstanceRef = std::shared_ptr<KVTTravelEventInstance>;
    using Params = std::map<std::string, std::string, std::less<>>;
    using Goal = Objectives::KVTObjectiveGoal;

    static constexpr const char* KIND_PREFIX = "TravelEvents";
    static constexpr const char* MULTI_RESTORE_KEY = "travel";
    static constexpr const char* MERGE_LINK_KEY = "TravelEventMerge";
    static constexpr std::int32_t REPLAYS_REQUIRED_FOR_EASING = 1;
    static constexpr std::int32_t DEFAULT_CONFIG_BLOCKER_DURATION = 12;
    static constexpr std::int32_t MIN_BLOCKER_DURATION = 1;
    static constexpr std::int32_t MAX_BLOCKER_DURATION = 48;
    static constexpr std::int32_t MIN_SAGA_MAP_NUM_NODES = TRAVEL_MIN_MAP_NODES;
    static constexpr std::int32_t MAX_SAGA_MAP_NUM_NODES = TRAVEL_MAX_MAP_NODES;
    static constexpr const char* CONFIG_BLOCKER_DURATION_KEY =
        "travel_saga_map_blocker_duration_hours";
    static constexpr const char* CONFIG_ENDING_SOON_POPUP_TIMER_KEY =
        "travel_ending_soon_popup_timer";
    static constexpr const char* CONFIG_SAGA_MAP_NUMBER_OF_NODES_KEY =
        "travel_saga_map_total_number_of_nodes";
    static constexpr const char* SAGA_MAP_BADGE_LEVEL_KEY_FORMAT =
        "travel_saga_map_badge_{0}_level";
    static constexpr const char* CONFIG_SAGA_MAP_BLOCKER_LEVEL_DISTANCE_KEY =
        "travel_saga_map_blocker_level_distance";
    static constexpr const char* CONFIG_SAGA_MAP_BLOCKER_EXCLUDE_START_LEVEL_KEY =
        "travel_saga_map_blocker_exclude_start_level";
    static constexpr const char* CURRENT_DEAL_OBJECTIVE_PREFIX =
        "TravelEventsCurrentDealObjective.";
    static constexpr const char* NUM_REPLAYS_CURRENT_OBJECTIVE_KEY =
        "TravelEventsNumReplaysCurrentObjective";
    static constexpr const char* LATEST_DATE_TIME_EVER_KEY = "TravelEventsLatestDateTimeEver";
    static constexpr const char* DEAL_OBJECTIVE_SET_INDEX_KEY = "TravelEventsDealObjectiveSetIndex";

    // 1 January 2023: no restored week starts earlier.
    static System::DateTime dateFeatureIntroduced() { return System::DateTime(2023, 1, 1); }

    KVTTravelEventsManager();
    ~KVTTravelEventsManager() override;

    static KVTTravelEventsManager* instance() {
        return Common::KVTSingletonBehaviour<KVTTravelEventsManager>::instance();
    }
    static bool IsFeatureAvailable() { return Base::IsFeatureAvailable(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Framework overrides (schedule, instances, archives)
    void OnCreate() override;
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    bool IsFeatureEnabled() const override { return true; }
    bool IsPlayingEventDeal() const override { return Base::IsPlayingEventDeal(); }
    bool IsEventDeal(const Common::KVTDealBase* deal) const override;
    std::string GetEventTypeString() const { return "travel event"; }
    KVTTravelEventArchiveCollection* travelEventArchiveCollection() const {
        return static_cast<KVTTravelEventArchiveCollection*>(eventArchiveCollectionTyped.get());
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Schedule and the next event's parameters
    // The definition of the week of `date` (the Sunday that begins it):
    // list position week index - 1, resolved by its id. A list shorter than
    // the index logs and gives none.
    std::shared_ptr<KVTTravelEventDefinition> GetEventDefinitionByDate(System::DateTime date) const;
    void TryLoadSagaMapRemoteConfigValues();
    void SetFirebaseSagaMapValueToDefaultValue();
    bool ShouldUseFirebaseDataForEventParameters() const { return true; }
    std::int32_t GetNumDealsForNextEvent() const { return firebaseNumberOfNodes; }
    const std::vector<std::int32_t>& GetBadgeLevelsForNextEvent() const {
        return firebaseBadgeLevels;
    }
    System::DateTime GetNextUnblockTime() const;
    std::int32_t GetEndingSoonPopupHoursLeft() const;
    // The level count and badge levels a new or loaded instance starts from.
    KVTTravelInstanceDefaults InstanceDefaults() const {
        return {defaultNumberOfNodes, dealsToBadgeStatus, defaultBlockerDefinition};
    }
    // The next event's blocker (a copy), the active event's (the default
    // itself without one), and a copy of the default.
    KVTSagaMapBlockerDefinition GetBlockerDefinitionForNextEvent() const {
        return firebaseBlockerDefinition;
    }
    KVTSagaMapBlockerDefinition GetDefaultBlockerDefinition() const {
        return defaultBlockerDefinition;
    }

    // Counts for other features.
    std::int32_t GetNumDealsCompleted() const override { return CountDealsCompleted(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Deals and objectives
    void DealNextTravelEventGame();
    void OnEventGameDealt();
    void OnDealComplete() override;
    void AssignNextDealObjective();
    std::optional<KVTTravelEventDealObjective> GetDealRandomObjective();
    const std::vector<KVTTravelEventDealObjective>* GetActiveObjectives() const;
    const std::vector<KVTTravelEventDealObjective>* GetAllDealObjectives(
        std::int32_t setIndex) const;
    bool UpdateActiveObjectiveType() const { return false; }
    void ReplayOrEaseDealObjective() override;
    std::int32_t GetCurrentDealNumber() const {
        return CurrentDealNumber("KVTTravelEventsManager");
    }
    const std::vector<std::shared_ptr<Goal>>& GetObjectiveGoalsLibrary() const {
        return objectiveGoalsLibrary;
    }
    const Goal* GetObjectiveGoalFromGoalID(std::int32_t goalId) const {
        return GoalWithId(objectiveGoalsLibrary, goalId);
    }
    void InitializeUIForCurrentDealObjective();
    KVTTravelEventBadgeStatus GetBadgeStatusForLevel(std::int32_t dealsComplete) const;
    bool ShouldHideToolbarToShowHeaderObjective() const { return false; }
    void PlayObjectiveHeaderIntroInAudio();
    void PlayObjectiveHeaderIntroUpAudio();
    void PlayObjectiveVictorySound();
    bool ShouldShowObjectiveWinningSequence() const { return false; }
    float GetObjectiveWinningSequenceDelay() const { return 0.0f; }
    const std::optional<KVTTravelEventDealObjective>& currentDealObjective() const {
        return currentDealObjective_;
    }
    std::int32_t numReplaysOfCurrentObjective = 0;
    std::int32_t activeDealObjectiveSetIndex = 0;

    // ---------------------------------------------------------------------------
    // [SECTION] The map's configuration
    // The active event's map: its level count and blocker, path and
    // background colours, props seed (the definition id, so a week's map
    // always places its props alike), blocker picture, node colours and
    // badge nodes; none without an active event.
    std::unique_ptr<KVTTravelEventsSagaMapConfigData> CreateSagaMapConfigData();
    // Per badge level of the active event, its node's pictures and colours
    // for the badge status that level gives.
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> PopulateBadgeNodeData() const;
    void UpdateSagaMapBlockerLevel(KVTEventsHubSagaMapConfigData& config) const;
    // The map's definitions: set by whoever places the kind, else read from
    // `travelEventSagaMapWorldSpacePath` when the map first opens.
    const KVTEventsHubSagaMapDefinitions* sagaMapDefinitions = nullptr;
    std::unique_ptr<KVTTravelEventsSagaMapConfigData> sagaMapConfigData;

    // ---------------------------------------------------------------------------
    // [SECTION] The map screen over the world-space map
    // Templates of the UI manager's lazy-loading entries of the same names.
    std::string travelEventSagaMapUIScreenPath = "eventsmap/screens/KVTEventsHubSagaMapScreen";
    std::string travelEventSagaMapWorldSpacePath = "travel/TravelEventSagaMapWorldSpace";
    std::string eventHubBadgeWidget = "travel/TravelEventBadgeWidget";
    float badgeScale = 0.3f;
    // Opens the map (made on first use), or, without an active event and
    // asked to unlock, offers the event-ended prompt instead.
    void HandleShowSagaMap(bool unlockNextLevel);
    // Two frames later, dismisses a displayed map with its tween and sound.
    void DismissSagaMap() override;
    void HandleSagaMapScreenSizeChanged() override;
    bool IsTravelEventSagaMapActive() const;
    void ConfigureSagaMapDataIfNeeded();
    void UpdateSagaMapWithCurrentConfigData();
    UI::KVTEventsHubSagaMapScreenThemeConfig PopulateSagaMapUIThemeConfig() const;
    void RefreshLevelMarker();
    void OnSagaMapBlockerLevelUpdated();
    void OnSagaMapPlayButtonClicked();
    void OnSagaMapBackButtonClicked();
    void OnSagaMapNodeClicked(std::int32_t level);
    // After a won deal: the badge animation when the level won earns one,
    // then the walk to the next level or, for the last, the hub's rewards.
    void HandleUnlockNewLevel();
    void ShowBadgeEarnedAnimation(std::function<void(bool)> onCompleted);
    void OnSagaMapEarnBadgeAnimationCompleted(bool wasPlayed);
    void TransitionSagaMapFromLastLevelToCurrentLevel(std::function<void()> onComplete);
    void ShowEventSagaMapBlockerPopup(std::int32_t level);
    // "Resources/Images/" + path (+ ".png" without an extension), loaded as
    // a texture with byte loading allowed; none when missing.
    std::shared_ptr<Engine::Texture> LoadMessageBoxImage(const std::string& path) const;
    static std::string GetBlockerMessageBoxImagePath() {
        return "Message Box Images/Img_Popup_Icon_MessageBox_city_constructionblocker";
    }
    UI::KVTTravelEventsHubSagaMapScreenController* sagaMapUIController() const;
    KVTEventsHubSagaMapWorldSpaceController* sagaMapWorldSpaceController() const;
    // The badge sequences running per layout of the map screen.
    const std::vector<std::unique_ptr<KVTTravelBadgeEarnedAnimation>>& badgeAnimations() const;
    // UI input off while a map flow runs (the reward's unblock, the level
    // unlock and the map's walk); let go with the map screen. It turns
    // the UI manager's switch (`setUIInputEnabled`).
    KVTCountedInputLock inputLock;

    // ---------------------------------------------------------------------------
    // [SECTION] Prompts and the map's buttons
    void ShowSagaMap(bool unlockNextLevel, bool withTransition) override;
    bool IsEventViewDisplayed() const override;
    bool ShouldHidePlayfieldButton() const override { return IsEventViewDisplayed(); }
    bool AttemptToShowStartupPrompt() override;
    bool AttemptToShowNewEventPrompt();
    bool AttemptToShowEventEndingSoonPrompt();
    bool AttemptToShowEventExpiredPrompt();
    // Starts the current level, or the rewarded video that opens its blocker.
    void PlayNextLevelOnSagaMap(bool fromBlockerPrompt);
    void OnAdRewardedPlayLevel();
    void HandleAdParamsReady();
    bool ShouldActivateRewardedVideo() const;
    bool isWatchingBlockerRVFirstTime = false;
    void NewEventPromptPlayNowPressed() override;

    // The event music (the map's): the active event's track, the provider
    // handed to the music manager, and play, pause and stop with fades.
    std::optional<std::string> GetMusicTrack() const override;
    const MusicTrack* GetMusicTrackRecord() const;
    void LoadMusicProviderIfAny() override;
    void SetupAdditionalLogicForNextMusicTrack() override {}
    void HandlePlayMusic() override;
    void HandleStopMusic() override;
    void HandlePauseMusic() override;
    std::shared_ptr<Audio::KVTMusicProviderBaseSO> musicProvider;

    // ---------------------------------------------------------------------------
    // [SECTION] Cloud merge, reset, restore and reports
    // The cloud blocker's timer and unblock time into the active event's,
    // with a configured map's blocker and marker refreshed.
    void CopyBlockerFromCloudData(const KVTSagaMapBlockerDefinition& cloudBlocker);
    // The progress-sync box; closing it shows the map.
    KVTTravelMessageBox ShowCloudProgressSyncPopup();
    void OnCloseCloudProgressSyncPopupPressed();
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    void RestoreEventWeeks(std::int32_t weeksToRestore, std::int32_t weeksToOffset);
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    Params GetTravelEventsRVTreasureData() const;
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        Common::KVTPlayerData data;
        for (auto& [key, value] : GetTravelEventsRVTreasureData()) data[key] = value;
        return data;
    }
    // The event's name in the player's language, and a text of the key
    // with its arguments.
    static std::string LocalizedEventName(const KVTTravelEventInstance& e);
    static std::string FormatText(std::string_view key, const std::vector<std::string>& args);

    // ---------------------------------------------------------------------------
    // [SECTION] Saved state and scene values
    KVTTravelEventSchedule schedule;
    std::int32_t endingSoonPopupHoursLeft = 24;
    std::int32_t defaultNumberOfNodes = 30;
    std::vector<std::int32_t> dealsToBadgeStatus{10, 20, 30};
    KVTTravelMapGroupDefaults MapGroupDefaults() const;
    // No blocker (distance -1, no ranges) unless the scene's data sets one.
    KVTSagaMapBlockerDefinition defaultBlockerDefinition;
    std::vector<KVTTravelEventsObjectives> travelEventObjectives;
    std::vector<std::shared_ptr<Goal>> objectiveGoalsLibrary;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> defaultHeaderTheme;
    std::shared_ptr<KVTTravelEventsSagaMapBadgeNodeConfig> sagaMapBadgeNodeConfig;
    KVTTravelEventsServices travelServices;
    // The draw's generator; the shared one when none is given.
    Common::KVTRandom* random = nullptr;

    // The next event's remote parameters.
    std::int32_t firebaseNumberOfNodes = 30;
    std::vector<std::int32_t> firebaseBadgeLevels{10, 20, 30};
    KVTSagaMapBlockerDefinition firebaseBlockerDefinition;

protected:
    std::string EVENTS_TYPE_PREFIX() const override { return KIND_PREFIX; }
    void HandleEventStarted(KVTTravelEventInstance& e) override;
    void HandleEventExpired(KVTTravelEventInstance& e) override;
    void HandleEventSelectedTyped(const std::shared_ptr<KVTTravelEventInstance>& e) override;
    void ShowEventView(const std::string& entryPoint) override;

    // The travel pattern's steps left to the kind.
    void PlaceMapAtCloudProgress(KVTTravelEventInstance& local) override;
    void OnCloudProgressTakenMidDeal() override;

private:
    // The kind's values the travel pattern's manager reads.
    friend Base;
    friend KVTTravelPatternDealManager<KVTTravelEventsManager, Common::KVTITravelEventsManager>;
    std::shared_ptr<KVTTravelEventDefinition> DefinitionForEventStart(
        System::DateTime start) const {
        return GetEventDefinitionByDate(schedule.GetStartOfWeekForEvent(start));
    }
    const KVTTravelEventsServices& PatternServices() const { return travelServices; }

    Goal* CurrentGoal() const;
    Common::KVTRandom& Random() const;

    // The map screen's pieces (made on first show; the world-space map goes
    // with the dismissed screen) and what they ask of this kind.
    using MapScreen = KVTTravelPatternMapScreen<KVTTravelEventsManager,
                                                UI::KVTTravelEventsHubSagaMapScreenController>;
    friend MapScreen;
    void RebuildSagaMapConfigData();
    void AdvanceSagaMapDismissal();
    // Runs the action, through the deal-forfeit popup while a goals deal is
    // in progress (a travel deal in play forfeits nothing when so told).
    void RunOrConfirmForfeit(const std::function<void()>& action, bool travelDealForfeitsNothing);
    KVTTravelPatternMapValues MapScreenValues() const;
    KVTTravelEventsServices& MapServices() { return travelServices; }
    std::string MapMarkerSprite() const;
    std::unique_ptr<KVTEventsHubSagaMapBackground> MakeSagaMapBackground() const {
        return std::make_unique<KVTTravelEventsSagaMapBackground>();
    }
    std::optional<KVTTravelBadgeLook> MapBadgeLook() const;
    KVTTravelBadgeAnimationTimings MapBadgeTimings() const;
    bool MapPlayButtonBorder() const { return false; }
    std::int32_t MapLevelAfterWin() const;
    void DealNextMapLevel() { DealNextTravelEventGame(); }
    void OnMapEventCompleted();

    std::unique_ptr<MapScreen> mapScreen_;

    MapPathConfigData sagaMapPathConfig_;
    std::optional<KVTTravelEventDealObjective> currentDealObjective_;
};

}  // namespace KVT::Events::Travel
