#pragma once
// The souvenir variant of the travel event: every week from Tuesday for
// three days a map of 30 objective deals whose objectives hide souvenir
// tokens under face-down cards, with souvenirs at levels 10, 20 and 30 and a
// fixed 12-hour blocker. A remote switch turns the kind on or off once per
// app run (a player who has attempted the running event keeps it). The
// objectives follow a schedule by year, week and deal that an "ad params"
// value may override deal by deal. It runs the travel pattern's schedule,
// records and steps with its own values, merges cloud copies, restores past
// weeks (handing weeks before 2024 to the travel kind) and reports to
// analytics.
//
// Index of this file:
//   [SECTION] Framework overrides and the feature switch
//   [SECTION] Schedule and the fixed per-event values
//   [SECTION] Objective schedule and deals
//   [SECTION] Header, winning sequence and the no-more-moves box
//   [SECTION] Cloud merge, reset, restore and reports
//   [SECTION] Saved state and scene values
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "events/framework/KVTCountedInputLock.h"
#include "events/framework/KVTEventManagerBase.h"
#include "events/framework/KVTEventObjectiveScheduledCollection.h"
#include "events/framework/KVTIEventAmbientMusic.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapNodeButtonBase.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenThemeConfig.h"
#include "events/travel/KVTTravelEventSchedule.h"
#include "events/travel/KVTTravelEventsServices.h"
#include "events/travel/KVTTravelPatternDealManager.h"
#include "events/travel/KVTTravelPatternManager.h"
#include "events/travel/KVTTravelPatternMusic.h"
#include "events/travel/souvenir/KVTTravelSouvenirCardToken.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventDealObjective.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventSagaMapWorldSpaceController.h"
#include "events/travel/souvenir/KVTTravelSouvenirObjectivePick.h"
#include "events/travel/souvenir/KVTTravelSouvenirServices.h"
#include "events/travel/souvenir/KVTTravelSouvenirTokenAnimationParameters.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirTokenTemplates.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"
#include "game/base/services/KVTIObjectiveEventManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"

namespace KVT::Audio {
class KVTMusicProviderBaseSO;
}

namespace KVT::UI {
class KVTTweenerBase;
class KVTTweenSequenceController;
}  // namespace KVT::UI
namespace Engine {
class Texture;
class World;
}  // namespace Engine

namespace KVT::Events::Travel {
struct KVTTravelPatternMapValues;
template <typename Kind, typename Screen>
class KVTTravelPatternMapScreen;
}  // namespace KVT::Events::Travel

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirAirplane;
class KVTTravelSouvenirCardToken;

class KVTTravelSouvenirEventsManager
    : public Travel::KVTTravelPatternManager<
          KVTTravelSouvenirEventsManager, KVTTravelSouvenirEventInstance,
          KVTTravelSouvenirEventDefinition, KVTTravelSouvenirEventArchive,
          KVTTravelSouvenirEventArchiveCollection>,
      public Common::KVTIObjectiveEventManager,
      public Travel::KVTTravelPatternDealManager<KVTTravelSouvenirEventsManager,
                                                 Common::KVTITravelSouvenirEventsManager>,
      public Common::KVTIMultiRestoreHandler,
      public KVTIEventAmbientMusic {
public:
    using Base = Travel::KVTTravelPatternManager<
        KVTTravelSouvenirEventsManager, KVTTravelSouvenirEventInstance,
        KVTTravelSouvenirEventDefinition, KVTTravelSouvenirEventArchive,
        KVTTravelSouvenirEventArchiveCollection>;
    using InstanceRef = std::shared_ptr<KVTTravelSouvenirEventInstance>;
    using Objective = KVTTravelSouvenirEventDealObjective;
    using Params = std::map<std::string, std::string, std::less<>>;
    using Goal = Objectives::KVTObjectiveGoal;
    using Services = Travel::KVTTravelEventsServices;

    static constexpr const char* KIND_PREFIX = "TravelSouvenirEvents";
    static constexpr const char* MULTI_RESTORE_KEY = "travelSouvenir";
    static constexpr const char* ANALYTICS_EVENT_TYPE = "TravelSouvenirEvent";
    static constexpr const char* REMOTE_ENABLED_KEY = "travel_souvenir_events_enabled";
    static constexpr bool DEFUALT_IS_TRAVEL_SOUVENIR_ENABLED = true;
    static constexpr std::int32_t REPLAYS_REQUIRED_FOR_EASING = 1;
    static constexpr std::int32_t DEFAULT_CONFIG_BLOCKER_DURATION = 12;
    static constexpr std::int32_t NUM_WEEKS_IN_YEAR =
        Travel::KVTTravelEventSchedule::NUM_WEEKS_IN_YEAR;
    static constexpr std::int32_t NUM_DAYS_IN_WEEK =
        Travel::KVTTravelEventSchedule::NUM_DAYS_IN_WEEK;
    static constexpr const char* CURRENT_DEAL_OBJECTIVE_PREFIX =
        "TravelSouvenirEventsCurrentDealObjective.";
    static constexpr const char* LATEST_DATE_TIME_EVER_KEY =
        "TravelSouvenirEventsLatestDateTimeEver";
    static constexpr const char* DEAL_OBJECTIVE_SET_INDEX_KEY =
        "TravelSouvenirEventsDealObjectiveSetIndex";
    static constexpr const char* NUM_REPLAYS_CURRENT_OBJECTIVE_KEY =
        "TravelSouvenirEventsNumReplaysCurrentObjective";
    static constexpr const char* ENABLED_KEY = "TravelSouvenirEventsEnabled";
    static constexpr const char* NEW_FEATURE_PROMPT_KEY = "shouldSeeTravelSouvenirNewFeaturePrompt";

    // 1 January 2024: the schedule's first year; older weeks are the travel
    // kind's.
    static System::DateTime dateFeatureIntroduced() { return System::DateTime(2024, 1, 1); }

    KVTTravelSouvenirEventsManager();
    ~KVTTravelSouvenirEventsManager() override;

    static KVTTravelSouvenirEventsManager* instance() {
        return Common::KVTSingletonBehaviour<KVTTravelSouvenirEventsManager>::instance();
    }
    static bool IsFeatureAvailable() { return Base::IsFeatureAvailable(); }

    // Set up by a game that runs the kind, once its UI manager exists: the
    // kind shows its screens on that UI manager, the souvenir screen types go
    // into the world of its root, and every template path its lazy-loading definitions
    // set (`lazyPath` of the entry, "" when unset) replaces the shipped one.
    using LazyPath = std::function<std::string(std::string_view entry)>;
    void SetUpScreens(KVT::UI::KVTUIManagerBaseCore& ui, const LazyPath& lazyPath);

    // ---------------------------------------------------------------------------
    // [SECTION] Framework overrides and the feature switch
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    bool IsFeatureEnabled() const override { return isTravelSouvenirEventEnabled; }
    bool IsPlayingEventDeal() const override { return Base::IsPlayingEventDeal(); }
    bool IsEventDeal(const Common::KVTDealBase* deal) const override;
    std::string GetEventTypeString() const { return "travel event"; }

    // Reads the remote switch (before the first update).
    void LoadFirebaseRemoteConfigData();
    bool HasUserStartedActiveEvent() const;
    bool ShouldUseFirebaseDataForEventParameters() const { return true; }
    bool ShouldEnableTravelSouvenirEvents() const;
    // Decides the switch for this run; off, the kind keeps its archives and
    // drops its running, coming and ended events.
    void UpdateTravelSouvenirEventAvailability();

    KVTTravelSouvenirEventArchiveCollection* travelSouvenirEventArchiveCollection() const {
        return static_cast<KVTTravelSouvenirEventArchiveCollection*>(
            eventArchiveCollectionTyped.get());
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Schedule and the fixed per-event values
    std::shared_ptr<KVTTravelSouvenirEventDefinition> GetEventDefinitionByDate(
        System::DateTime date) const;
    System::DayOfWeek GetDefaultEventRefreshDayOfWeek() const { return System::DayOfWeek::Tuesday; }
    std::int32_t GetDefaultEventDurationInDays() const { return 3; }

    std::int32_t GetNumDealsForNextEvent() const { return defaultNumberOfNodes; }
    const std::vector<std::int32_t>& GetBadgeLevelsForNextEvent() const {
        return dealsToBadgeStatus;
    }
    const KVTTravelSouvenirSagaMapBlockerDefinition& GetDefaultBlockerDefinition() const {
        return defaultBlockerDefinition;
    }
    const KVTTravelSouvenirSagaMapBlockerDefinition& GetBlockerDefinitionForNextEvent() const {
        return defaultBlockerDefinition;
    }
    System::DateTime GetNextUnblockTime() const {
        return latestDateTimeEver().AddHours(DEFAULT_CONFIG_BLOCKER_DURATION);
    }
    std::int32_t GetEndingSoonPopupHoursLeft() const { return endingSoonPopupHoursLeft; }
    KVTTravelSouvenirEventBadgeStatus GetBadgeStatusForLevel(std::int32_t dealsComplete) const;
    std::int32_t GetNumDealsCompleted() const { return CountDealsCompleted(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Objective schedule and deals
    const KVTEventObjectiveScheduledCollectionBase* GetActiveObjectives() const;
    // The scheduled objective of the active event's next deal (by the
    // event's own year and week), through the ad-params replacement.
    std::unique_ptr<Objective> GetDealCurrentObjective();
    // The objective at the same deal of a random scheduled year and week.
    std::unique_ptr<Objective> GetAlternativeDealCurrentObjective();
    KVTReplacedObjective ReplaceDealObjectiveIfNeeded(const Objective& objective) const;
    std::string GetReplacementKeyForObjective(const Objective& objective,
                                              std::string_view typeName) const;
    std::string GetObjectiveTypeName(std::int32_t) const { return {}; }
    bool UpdateActiveObjectiveType() const { return false; }
    bool AttemptReplaceDealObjectiveInProgress();
    const Goal* GetObjectiveGoalFromGoalID(std::int32_t goalId) const {
        return GoalWithId(objectiveGoalsLibrary, goalId);
    }
    const std::vector<std::shared_ptr<Goal>>& GetObjectiveGoalsLibrary() const {
        return objectiveGoalsLibrary;
    }
    std::string GetCurrentDealSchedule() const;
    void AssignNextDealObjective();
    void ReplayOrEaseDealObjective() override;
    std::int32_t GetCurrentDealNumber() const {
        return CurrentDealNumber("KVTTravelEventsManager");
    }
    void DealNextTravelEventGame();
    // Deals the current objective's deal through the card-game logic's
    // DealTravelSouvenirEventGame, reached through the game manager.
    void DealTravelSouvenirEventGame();
    void OnEventGameDealt();
    void OnDealComplete() override;
    const Objective* currentDealObjective() const { return currentDealObjective_.get(); }
    // A new, empty souvenir objective (loading fills it).
    static std::unique_ptr<Objective> CreateDealObjective() {
        return std::make_unique<Objective>();
    }
    std::int32_t numReplaysOfCurrentObjective = 0;
    std::int32_t activeDealObjectiveSetIndex = 0;

    // ---------------------------------------------------------------------------
    // [SECTION] Header, winning sequence and the no-more-moves box
    void InitializeUIForCurrentDealObjective();
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> GetHeaderThemeForCurrentDealObjective()
        const {
        return defaultHeaderTheme;
    }
    bool ShouldHideToolbarToShowHeaderObjective() const { return false; }
    void PlayObjectiveHeaderIntroInAudio() override;
    void PlayObjectiveHeaderIntroUpAudio() override;
    // The victory sound waits as long as the winning sequence does.
    void PlayObjectiveVictorySound() override;
    bool ShouldShowObjectiveWinningSequence() const override { return true; }
    // The longest coin still flying plus the parameters' game-won delay.
    float GetObjectiveWinningSequenceDelay() const override;

    // ---------------------------------------------------------------------------
    // Tokens on cards (their own file)
    static constexpr std::size_t TOKEN_POOL_CAPACITY = 5;
    static constexpr float TOGGLE_TOOLBAR_LANDSCAPE_DELAY = 0.45f;
    // Tokens on the current objective's token cards, listening to its goal.
    void AttachTokensToCards() override;
    void AttachToken(std::int32_t cardId, Common::KVTCard& card);
    // Up to five detached tokens wait in the pool; the rest are destroyed.
    void RemoveAllTokens(bool clearPool) override;
    void CancelTokenAnimations();
    void HandleScreenSizeChanged() { CancelTokenAnimations(); }
    // The face-down card a drag uncovers flashes ahead of its reveal.
    void OnCardsDragStarted(Common::KVTTouchCardGroup& group) override;
    void OnTokenRevealed(std::int32_t cardId, std::int32_t tokensRevealed,
                         std::int32_t totalTokens);
    void OnTokenHidden(std::int32_t cardId, std::int32_t tokensRevealed, std::int32_t totalTokens);
    void OnTokenAnimationComplete();
    std::int32_t GetNumTokenAnimationsInProgress() const;
    static std::int32_t GetUniqueCardId(const Common::KVTCard& card);
    bool IsTopCardToken(const Common::KVTCardStack& stack) const;
    const std::map<std::int32_t, KVTTravelSouvenirCardToken*>& cardTokenInstances() const {
        return cardTokenInstances_;
    }
    const std::vector<KVTTravelSouvenirCardToken*>& cardTokenPool() const { return cardTokenPool_; }
    // The tokens' templates; the card token's is the UI manager's
    // "travelSouvenirCardTokenPath". Without a `createCardToken` hook the
    // tokens are made from them in their cards' world.
    KVTTravelSouvenirTokenTemplates tokenTemplates;
    // What the tokens share. Without a coin maker of its own it takes the
    // templates' makers when tokens are attached, and without its own sounds
    // and draw the core audio hooks and the manager's generator (the
    // header's place is the app's).
    KVTTravelSouvenirTokenScene tokenScene;

    // ---------------------------------------------------------------------------
    // Map, prompts and music (their own file)
    static constexpr float AIRPLANE_TRANSITION_GAME_WON_DELAY = 0.25f;
    static constexpr float AIRPLANE_FADE_OUT_DURATION = 0.2f;
    static constexpr float AIRPLANE_FLY_DURATION = 1.0f;
    static constexpr const char* REWARDED_VIDEO_NAME = "free_travel_souvenir_event_deals";
    void ShowSagaMap(bool unlockNextLevel, bool withTransition) override;
    void HandleShowSagaMap(bool unlockNextLevel, bool showTransition);
    // A first-time player goes straight into the first deal: an
    // interstitial when one is due, then the airplane.
    void StartDealWithoutSagaMap();
    void ShowAirplaneTransitionBeforeDeal();
    // The airplane crosses the screen after `initialDelay`; UI input is off
    // while it flies, `showSagamapAction` runs when it has covered the screen.
    void StartAirplaneTransition(float initialDelay, std::function<void()> showSagamapAction);
    // Ends a flight at once; its step does not run.
    void CancelAirplaneTransition();
    void OnSagaMapTransitionInComplete(bool unlockNextLevel);
    void OnSagaMapPlayButtonClicked();
    void OnSagaMapBackButtonClicked();
    void OnSagaMapNodeClicked(std::int32_t levelClicked);
    void PlayNextLevelOnSagaMap(bool playFromBlockerPrompt);
    void ShowEventSagaMapBlockerPopup(std::int32_t unlockedLevel);
    static const char* GetBlockerMessageBoxImagePath() {
        return "Message Box Images/Img_Popup_Icon_MessageBox_city_constructionblocker";
    }
    void OnAdRewardedPlayLevel();
    // Closes a showing scrapbook (the flow continues when it has gone);
    // false when there was none.
    bool DismissScrapbook();
    bool CanShowTravelSouvenirNewFeaturePrompt() const;
    bool AttemptToShowSouvenirNewFeaturePopup();
    void ShowSouvenirNewFeaturePopup();
    void NewFeaturePromptPlayNowPressed();
    void OnSagaMapEarnBadgeAnimationCompleted();
    // After a won level: input off until the flow ends, the souvenir (when
    // the level gives one) into the scrapbook, then the walk to the next level.
    void HandleUnlockNewLevel();
    void ShowBadgeEarnedAnimation(std::function<void()> onCompleted);
    void OnScrapbookSlideInCompleted();
    void OnBadgeToScrapBookAnimationCompleted();
    void OnBadgeEarnedAnimationCompleted();
    void OnSagaMapBlockerLevelUpdated();
    // The level node of the shop the player has passed asks whether it may
    // become a plain node: its button is the shop, shows this level and is
    // achieved.
    static bool HasShopNodeBeenAchieved(KVTEventsHubSagaMapNodeType nodeType,
                                        const KVTEventsHubSagaMapNodeButtonBase* activeButton,
                                        std::int32_t levelNum);
    // The shop node of the level just won plays its coins, then `onCompleted`;
    // any other node calls it at once.
    void StartTokenShopAnimation(std::int32_t highestUnlockedLevel,
                                 std::function<void()> onCompleted);
    void TransitionSagaMapFromLastLevelToCurrentLevel(std::function<void()> onComplete);
    void AttemptStopSagaMapBadgeTweeners();

    // The map objects: made on the first show behind the airplane, kept
    // while the world-space map lives, forgotten when it is destroyed.
    std::string travelSouvenirEventSagaMapUIScreenPath =
        "travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreen";
    // The airplane made for each transition under the UI manager's canvas.
    std::string travelSouvenirAirplaneTransitionUI =
        "travel/souvenir/screens/KVTTravelSouvenirAirplane";
    std::string travelSouvenirEventSagaMapWorldSpacePath =
        "travel/souvenir/TravelSouvenirEventSagaMapWorldSpace";
    // The UI manager's genie effect, which the scrapbook closes through;
    // empty: the map screen's layouts keep the one their template names.
    std::string uiGenieEffectPrefab;
    UI::KVTTravelSouvenirEventsHubSagaMapScreenController* sagaMapUIController() const;
    KVTTravelSouvenirEventSagaMapWorldSpaceController* sagaMapWorldSpaceController() const;
    bool IsTravelSouvenirEventSagaMapActive() const;
    // A fresh configuration for each show; the world-space map takes its
    // callbacks the first time.
    KVTTravelSouvenirEventsSagaMapConfigData* ConfigureSagaMapDataIfNeeded();
    void UpdateSagaMapWithCurrentConfigData(KVTEventsHubSagaMapConfigData& config);
    UI::KVTEventsHubSagaMapScreenThemeConfig PopulateSagaMapUIThemeConfig() const;
    void RefreshLevelMarker();
    void SagaMapWorldSpaceControllerOnOnSagaMapDestroyed();
    // Forgets both map objects.
    void CleanupSagaMap();
    // "Resources/Images/<path>" (".png" when it names no extension), loaded
    // with byte loading allowed; none when there is no such picture.
    std::shared_ptr<Engine::Texture> LoadMessageBoxImage(const std::string& path) const;
    // UI input off, counted by flow (airplane, level unlock, the map's walk,
    // the rewarded unblock, the scrapbook's slide-out).
    KVTCountedInputLock inputLock;
    // The map of the active event as shown now; none without one.
    std::unique_ptr<KVTTravelSouvenirEventsSagaMapConfigData> CreateSagaMapConfigData(
        KVTEventsHubSagaMapWorldSpaceController* map);
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> PopulateBadgeNodeData() const;
    // The theme's colours of the souvenir map's plain nodes.
    static const TravelSouvenirEventsBaseNodeConfigData& PopulateSagaMapBaseNodeData(
        const KVTTravelSouvenirEventMapTheme& theme) {
        return theme.nodeConfigThemeData;
    }
    // The hub shows the map of an event already played; a first-time player
    // goes straight into its first deal.
    bool ShouldShowSagamapFromEventsHub(const InstanceRef& e) const {
        return e && e->HasEventBeenAttempted();
    }
    void UpdateSagaMapBlockerLevel(KVTEventsHubSagaMapConfigData& config) const;
    // The map definitions each configuration copies (those of the
    // world-space template when none are given).
    const KVTEventsHubSagaMapDefinitions* sagaMapDefinitions = nullptr;
    const std::shared_ptr<KVTTravelSouvenirAirplane>& airplane() const { return airplane_; }
    const MusicTrack* GetMusicTrackRecord() const;
    void DismissSagaMap() override;
    void HandleSagaMapScreenSizeChanged() override;
    bool IsTransitionPlaying() const override { return airplaneTransitionPlaying_; }
    // The map screen is shown (displayed and active).
    bool IsMapScreenPresent() const;
    bool IsMapUnlockingNextLevel() const;
    bool IsEventViewDisplayed() const override;
    bool ShouldHidePlayfieldButton() const override { return IsEventViewDisplayed(); }
    bool AttemptToShowStartupPrompt() override;
    bool AttemptToShowNewEventPrompt();
    bool AttemptToShowEventEndingSoonPrompt();
    bool AttemptToShowEventExpiredPrompt();
    void NewEventPromptPlayNowPressed() override;
    void HandleAdParamsReady();
    bool ShouldActivateRewardedVideo() const;
    std::optional<std::string> GetMusicTrack() const override;
    void LoadMusicProviderIfAny() override;
    void SetupAdditionalLogicForNextMusicTrack() override {}
    void HandlePlayMusic() override;
    void HandleStopMusic() override;
    void HandlePauseMusic() override;
    std::shared_ptr<Audio::KVTMusicProviderBaseSO> musicProvider;
    // How HandlePlayMusic starts the event music (scene data; the travel
    // kind's fade-in from where it stopped unless the data says otherwise).
    Travel::KVTTravelMusicStartValues musicStartValues;

    // ---------------------------------------------------------------------------
    // [SECTION] Cloud merge, reset, restore and reports
    void CopyBlockerFromCloudData(const KVTTravelSouvenirSagaMapBlockerDefinition& cloudBlocker);
    void ShowCloudProgressSyncPopup();
    void OnCloseCloudProgressSyncPopupPressed();
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    Params GetTravelEventsRVTreasureData() const;
    Common::KVTPlayerData GetRewardedVideoAnalyticsData() const override {
        Common::KVTPlayerData data;
        for (auto& [key, value] : GetTravelEventsRVTreasureData()) data[key] = value;
        return data;
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Saved state and scene values
    Travel::KVTTravelEventSchedule schedule;
    std::int32_t endingSoonPopupHoursLeft = 24;
    std::int32_t defaultNumberOfNodes = 30;
    std::vector<std::int32_t> dealsToBadgeStatus{10, 20, 30};
    KVTTravelSouvenirSagaMapBlockerDefinition defaultBlockerDefinition;
    std::shared_ptr<Objectives::KVTObjectiveHeaderTheme> defaultHeaderTheme;
    std::vector<std::shared_ptr<KVTEventObjectiveScheduledCollectionBase>> travelEventObjectives;
    std::vector<std::shared_ptr<Goal>> objectiveGoalsLibrary;
    // The goal of the shipped objectives (find the tokens).
    std::int32_t tokenGoalId = 500;
    KVTTravelSouvenirTokenAnimationParameters tokenAnimationParameters;
    bool hasTokenAnimationParameters = true;
    bool isWatchingBlockerRVFirstTime = false;
    bool shouldSeeTravelSouvenirNewFeaturePrompt = false;
    bool isTravelSouvenirEventEnabled = DEFUALT_IS_TRAVEL_SOUVENIR_ENABLED;
    bool firebaseIsTravelSouvenirEnabled = false;
    Services travelServices;
    KVTTravelSouvenirServices souvenirServices;
    // The draw's generator; the shared one when none is given.
    Common::KVTRandom* random = nullptr;

protected:
    std::string EVENTS_TYPE_PREFIX() const override { return KIND_PREFIX; }
    void HandleEventStarted(KVTTravelSouvenirEventInstance& e) override;
    void HandleEventExpired(KVTTravelSouvenirEventInstance& e) override;
    void HandleEventSelectedTyped(
        const std::shared_ptr<KVTTravelSouvenirEventInstance>& e) override;
    bool ShouldDismissEventsHubOnEventSelected(const InstancePtr&) const override { return false; }
    void ShowEventView(const std::string& entryPoint) override;
    // The travel pattern's step left to the kind.
    void OnCloudProgressTakenMidDeal() override;

private:
    // The kind's values the travel pattern's manager reads.
    friend Base;
    friend Travel::KVTTravelPatternDealManager<KVTTravelSouvenirEventsManager,
                                               Common::KVTITravelSouvenirEventsManager>;
    std::shared_ptr<KVTTravelSouvenirEventDefinition> DefinitionForEventStart(
        System::DateTime start) const {
        return GetEventDefinitionByDate(schedule.GetStartOfWeekForEvent(start));
    }
    const Services& PatternServices() const { return travelServices; }
    KVTTravelSouvenirInstanceDefaults InstanceDefaults() const {
        return {defaultNumberOfNodes, dealsToBadgeStatus, defaultBlockerDefinition};
    }
    // The prompts' play: the first deal behind the airplane (through the
    // deal-forfeit popup while a goals deal is in progress).
    void PlayFromPrompt(const std::string& entryPoint);
    // What the travel pattern's map screen asks of this kind.
    using MapScreen =
        Travel::KVTTravelPatternMapScreen<KVTTravelSouvenirEventsManager,
                                          UI::KVTTravelSouvenirEventsHubSagaMapScreenController>;
    friend MapScreen;
    Travel::KVTTravelPatternMapValues MapScreenValues() const;
    Services& MapServices() { return travelServices; }
    std::string MapMarkerSprite() const;
    bool MapPlayButtonBorder() const { return false; }
    void DealNextMapLevel() { DealNextTravelEventGame(); }
    // The souvenir map (its clouds and the shop's questions).
    std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> MakeSagaMap(
        const KVTEventsHubSagaMapDefinitions& definitions, KVTEventsHubSagaMapServices services);
    void SetPlayButtonEnabled(bool enabled, bool gleam);
    void SetPlayButtonText(const std::string& text, bool blocked);
    void ShowEventsHubAtOnce();
    // A new airplane from its template under the main canvas, hidden; none
    // (logged) without the UI manager or the template.
    std::shared_ptr<KVTTravelSouvenirAirplane> CreateAirplane() const;
    // Gives the objective its goal lookup and its runtime goal.
    void TakeObjective(std::unique_ptr<Objective> objective);
    void FillTokenSceneDefaults();
    // The core audio hooks and their souvenir set (none without them), and
    // one of their hooks played (nothing for a missing one).
    Audio::KVTCoreAudioHooks* CoreAudioHooks() const;
    const Audio::KVTTravelSouvenirAudioHooks* SouvenirAudioHooks() const;
    void PlayCoreAudioHook(Audio::KVTAudioHook* hook) const;
    Goal* CurrentGoal() const;
    Common::KVTRandom& Random() const;
    void RestoreWeeks(std::int32_t weeks);

    bool airplaneTransitionPlaying_ = false;
    std::unique_ptr<MapScreen> mapScreen_;
    // The badge sequence AttemptStopSagaMapBadgeTweeners ends (the souvenir
    // flow starts none of its own).
    std::shared_ptr<KVT::UI::KVTTweenSequenceController> kvtTweenBadgeSequenceController;
    // The configuration of the map on show (its definitions copied).
    std::unique_ptr<KVTTravelSouvenirEventsSagaMapConfigData> sagaMapConfigData;
    std::optional<KVTEventsHubSagaMapDefinitions> sagaMapDefinitionsCopy_;
    MapPathConfigData sagaMapPathConfig_;
    bool destroying_ = false;
    // Delayed steps (frame and countdown timers) check it is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<KVTTravelSouvenirAirplane> airplane_;
    std::shared_ptr<KVT::UI::KVTTweenerBase> airplaneTransitionTweener;
    std::map<std::int32_t, KVTTravelSouvenirCardToken*> cardTokenInstances_;
    std::vector<KVTTravelSouvenirCardToken*> cardTokenPool_;
    std::unique_ptr<Objective> currentDealObjective_;
};

}  // namespace KVT::Events::TravelSouvenir
