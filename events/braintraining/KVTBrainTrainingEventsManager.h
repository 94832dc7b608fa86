#pragma once
// The brain-training event kind: an event of a few days each week (by
// default three days from Tuesday) in which card-game points from event
// deals and mini-game points from the memory game fill four badge tiers. The
// manager times its events from remote values (re-timing a queued event when
// they change), gives each event its tier requirements, awards points, opens
// the event page with its controls, the first-time overlay, the prompts, the
// play-mini-game toast, the reminder and the page music, restores past weeks
// for support and reports its analytics.
//
// The class is abstract: a game that runs the kind derives from it, supplies
// the mini game and decides when points are earned.
//
// Index of this file:
//   [SECTION] Framework overrides and lifecycle
//   [SECTION] Schedule
//   [SECTION] Points and tiers
//   [SECTION] Page, overlay and prompts
//   [SECTION] Toast, reminder and music
//   [SECTION] Restore, reports and counts
//   [SECTION] Scene values and saved state
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/audio/KVTMusicManager.h"
#include "content/audio/KVTMusicSource.h"
#include "engine/math/Vector3.h"
#include "events/braintraining/KVTBrainTrainingAnimationConfig.h"
#include "events/braintraining/KVTBrainTrainingEventArchive.h"
#include "events/braintraining/KVTBrainTrainingEventDefinition.h"
#include "events/braintraining/KVTBrainTrainingEventInstance.h"
#include "events/braintraining/KVTBrainTrainingServices.h"
#include "events/braintraining/KVTIBrainTrainingEventPage.h"
#include "events/braintraining/KVTIBrainTrainingPointsDisplay.h"
#include "events/framework/KVTIEventAmbientMusic.h"
#include "events/framework/KVTWeeklyEventManagerBase.h"
#include "events/hub/KVTIEventPlayfieldButtonToast.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "meta/minigames/KVTIBrainTrainingMiniGameEvents.h"

namespace KVT::MiniGames {
class KVTMiniGameBase;
}

namespace KVT::Events::BrainTraining {

// A page track: an audio clip's resource path and its volume.
struct MusicTrack {
    std::shared_ptr<Audio::KVTMusicClip> audioClip;
    float volume = 1.0f;
};

class KVTBrainTrainingEventsManager
    : public KVTWeeklyEventManagerBase<KVTBrainTrainingEventsManager, KVTBrainTrainingEventInstance,
                                       KVTBrainTrainingEventDefinition,
                                       KVTBrainTrainingEventArchive,
                                       KVTBrainTrainingEventArchiveCollection>,
      public Common::KVTIBrainTrainingEventsManager,
      public Common::KVTIMultiRestoreHandler,
      public Common::KVTINotificationProvider,
      public KVTIEventPlayfieldButtonToast,
      public KVTIEventAmbientMusic,
      public MiniGames::KVTIBrainTrainingMiniGameEvents {
public:
    using Base =
        KVTWeeklyEventManagerBase<KVTBrainTrainingEventsManager, KVTBrainTrainingEventInstance,
                                  KVTBrainTrainingEventDefinition, KVTBrainTrainingEventArchive,
                                  KVTBrainTrainingEventArchiveCollection>;
    using Instance = KVTBrainTrainingEventInstance;
    using InstanceRef = std::shared_ptr<KVTBrainTrainingEventInstance>;
    using Tier = KVTBrainTrainingEventBadgeTier;
    using TierList = KVTBrainTrainingEventInstance::TierList;
    using S = KVTBrainTrainingServices;

    static constexpr const char* KIND_PREFIX = "BrainTrainingEvents";
    static constexpr std::int32_t DEFAULT_NOTIFICATION_HOUR = 12;
    static constexpr std::int32_t DEFAULT_NOTIFICATION_MINUTE = 0;
    static constexpr const char* NOTIFICATION_FLAG = "isBrainTrainingEventReminder";
    static constexpr const char* NOTIFICATION_CHANNEL = "BrainTrainingEventNotificationChannelID";
    static constexpr float PLAY_MINIGAME_TOAST_DURATION = 4.0f;
    static constexpr const char* MULTI_RESTORE_KEY = "brain";
    static constexpr const char* LATEST_DATE_TIME_EVER_KEY =
        "BrainTrainingEventsLatestDateTimeEver";
    static constexpr const char* NUM_DEALS_UNTIL_NEXT_TOAST = "BrainTrainingNumDealsUntilNextToast";
    static constexpr const char* HAS_VIEWED_FTUE_OVERLAY_KEY = "BrainTrainingHasViewedFTUEOverlay";
    static constexpr std::int32_t DEFAULT_NUM_TIERS = 4;
    static constexpr std::int32_t MEMORY_DEFAULT_DEFINITION_ID = 1;
    static constexpr const char* MEMORY_MINI_GAME_STRING = "memory";
    static constexpr std::int32_t MAX_POINT_THRESHOLD = 999;
    static constexpr const char* CONFIG_BRAIN_TRAINING_START_DAY_KEY =
        "brain_training_event_start_day_of_week";
    static constexpr const char* CONFIG_BRAIN_TRAINING_DURATION_KEY =
        "brain_training_event_duration";
    static constexpr const char* CONFIG_BRAIN_TRAINING_CARD_GAME_POINT_REQUIREMENT_FORMAT =
        "brain_training_card_point_tier_{0}_requirement_{1}";
    static constexpr const char* CONFIG_BRAIN_TRAINING_MINI_GAME_POINT_REQUIREMENT_FORMAT =
        "brain_training_mini_game_point_tier_{0}_requirement_{1}";
    // The earliest week a restore link may recreate.
    static System::DateTime dateFeatureIntroduced() { return System::DateTime(2023, 1, 1); }

    struct DealEntryPoint {
        static constexpr const char* CardIconButton = "CardIcon";
        static constexpr const char* PlayMiniGameButton = "PlayMiniGameButton";
        static constexpr const char* MiniGameIconButton = "MiniGameIcon";
    };

    ~KVTBrainTrainingEventsManager() override;

    static KVTBrainTrainingEventsManager* instance() {
        return Common::KVTSingletonBehaviour<KVTBrainTrainingEventsManager>::instance();
    }
    static bool IsFeatureAvailable() { return Base::IsFeatureAvailable(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Framework overrides and lifecycle
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    bool IsFeatureEnabled() const override { return true; }
    bool IsPlayingEventDeal() const override;
    bool IsEventViewDisplayed() const override { return IsBrainTrainingEventPageActive(); }
    bool AttemptToShowStartupPrompt() override { return AttemptToShowNewEventPrompt(); }
    void ShowEventView(const std::string& entryPoint) override;
    KVTBrainTrainingEventArchiveCollection* brainTrainingEventArchiveCollection() const {
        return static_cast<KVTBrainTrainingEventArchiveCollection*>(
            eventArchiveCollectionTyped.get());
    }
    const KVTBrainTrainingAnimationConfig& GetBrainTrainingAnimationConfig() const {
        return animationConfig;
    }
    // Runs the expired, active and upcoming checks now.
    void RunStatusCheck() { CheckEventsStatus(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Schedule
    // The weekly base's refresh day and duration: the kind's defaults.
    System::DayOfWeek GetEventRefreshDayOfWeek() const { return GetDefaultEventRefreshDayOfWeek(); }
    std::int32_t GetEventDurationInDays() const { return GetDefaultEventDurationInDays(); }
    virtual System::DateTime GetDefaultNextUpcomingEventRefreshDate() const {
        return GetNextRefreshDate();
    }
    System::DateTime GetFirebaseNextRefreshDate(System::DateTime date) const {
        return GetNextRefreshDateOn(date, firebaseEventStartDayOfWeek);
    }
    System::DateTime GetFirebaseNextRefreshDate() const {
        return GetFirebaseNextRefreshDate(latestDateTimeEver);
    }
    std::int32_t GetFirebaseNextEventDurationInDays() const { return firebaseEventDurationInDays; }
    std::int32_t GetOffsetDaysToStartOfWeek() const {
        return -static_cast<std::int32_t>(GetDefaultEventRefreshDayOfWeek());
    }
    std::int32_t GetCurrentWeekIndex() const { return GetWeekIndexForDate(latestDateTimeEver); }
    // The list entry at the date's week index resolved by its id; none (logged)
    // when the list is shorter.
    std::shared_ptr<KVTBrainTrainingEventDefinition> GetEventDefinitionByDate(
        System::DateTime date) const;
    bool DateTimeOverlappingWithActiveEvent(System::DateTime t) const;
    bool DateTimeOverlappingWithUpcomingEvent(System::DateTime t) const;
    InstanceRef CreateUpcomingEventInstanceWithFirebaseParams() const;
    void QueueUpcomingEvent(const InstanceRef& instance);
    void ValidateAndUpdateLatestEventTimingRemoteConfigData();
    void ResetFirebaseEventTimingConfigDataToDefault();
    void HandleEventTimingRemoteConfigManagerValuesActivated();
    void UpdateUpcomingEventTimingIfNeeded();
    bool ShouldUpdateUpcomingEvent() const;
    virtual bool ShouldUseFirebaseDataForEventParameters() const { return true; }
    virtual System::DayOfWeek GetDefaultEventRefreshDayOfWeek() const {
        return eventRefreshDayOfWeek;
    }
    virtual std::int32_t GetDefaultEventDurationInDays() const { return eventDurationInDays; }
    System::DayOfWeek firebaseStartDayOfWeek() const { return firebaseEventStartDayOfWeek; }
    std::int32_t firebaseDurationInDays() const { return firebaseEventDurationInDays; }

    // ---------------------------------------------------------------------------
    // [SECTION] Points and tiers
    bool AttemptToAwardMiniGamePoints(std::int32_t n);
    bool IsAnimatingBrainTrainingCardPoints() const;
    void ValidateAndLoadBrainTrainingEventPointsParameters();
    virtual const TierList& GetBrainTrainingTiers(const KVTBrainTrainingEventDefinition& d) const {
        return d.GetBrainTrainingTiers();
    }
    const TierList& firebaseTierPointsConfig() const { return firebaseEventTierPointsConfig; }
    void OnEventGameDealt() override;
    void OnEventDealReset(bool) override {}

    // ---------------------------------------------------------------------------
    // [SECTION] Page, overlay and prompts
    KVTIBrainTrainingEventPage* ShowEventPage(const std::string& eventPageOpenedFrom, bool animate,
                                              std::function<void()> onShown, bool showHubOnDismiss);
    void DismissEventPage(bool animate);
    bool IsBrainTrainingEventPageActive() const;
    KVTIBrainTrainingEventPage* eventPageController() const { return eventPageController_; }
    virtual void OnPlayMiniGameButtonPressed();
    virtual void OnCardGameButtonPressed();
    void ShowFTUEOverlay(bool firstViewing);
    bool ShouldShowFTUEOverlay() const;
    void HandleEventFTUEOverlayViewed() { hasViewedFTUEOverlay_ = true; }
    bool hasViewedFTUEOverlay() const { return hasViewedFTUEOverlay_; }
    bool AttemptToShowNewEventPrompt();
    bool AttemptToShowEventExpiredPrompt();
    const std::string& lastKnownEntryPoint() const { return lastKnownEntryPoint_; }
    // The screen changed size: the point flights end.
    void HandleScreenSizeChanged() override;

    // ---------------------------------------------------------------------------
    // [SECTION] Toast, reminder and music
    virtual bool ShouldShowPlayMiniGameToast() const;
    void ShowPlayfieldButtonToast();
    void ResetPlayfieldButtonToastTimer() { numDealsUntilNextToastShown = 0; }
    bool ToastStillValid() const override;
    bool ToastEquals(const KVT::UI::KVTToastConfig* obj,
                     const KVTEventPlayfieldButtonToastConfig& config) const override;
    KVT::UI::KVTPlayfieldButtonToastController* GetToastPrefab() override;
    KVT::UI::KVTPlayfieldButtonToastController* GetToastInstance() override;
    std::vector<Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    System::DateTime GetNotificationTimeForDate(System::DateTime date) const;
    Common::KVTNotification ScheduleNotification(System::DateTime time,
                                                 std::int32_t requestCode) const;
    // The kind badges no app icon: there is never such a notification.
    std::optional<Common::KVTNotification> ScheduleIconBadgingNotification(
        System::DateTime time) const;
    // The track for the page: none without an active event.
    const MusicTrack* GetPageMusicTrack() const;
    std::optional<std::string> GetMusicTrack() const override;
    void LoadMusicProviderIfAny() override;
    void SetupAdditionalLogicForNextMusicTrack() override {}
    virtual void ForceToNextSong() {}
    void HandlePlayMusic() override;
    void HandleStopMusic() override;
    void HandlePauseMusic() override;

    // ---------------------------------------------------------------------------
    // [SECTION] Restore, reports and counts
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    std::int32_t GetNumMiniGamesCompleted() const;
    std::int32_t GetNumRewardsEarned() const;
    // Logs an analytics event to both routes.
    void LogAnalytics(std::string_view name,
                      const std::map<std::string, std::string, std::less<>>& params = {}) const;

    // The concrete game's mini game.
    virtual MiniGames::KVTMiniGameBase* GetMiniGame() const = 0;

    // The memory game's questions.
    bool HasActiveEvent() const override { return activeEvent() != nullptr; }
    bool HasCollectedAllMiniGamePoints() const override;
    std::string GetLastKnownEntryPoint() const override { return lastKnownEntryPoint_; }
    void IncrementCompletedMiniGames() override;
    bool IsMiniGameActive() const override;

    // The game logic's event-deal contract.
    void ShowSagaMap(bool, bool) override {}
    void OnDealComplete() override {}
    void ReplayOrEaseDealObjective() override {}
    void ClearCurrDeal() override {}
    bool ShouldPlayObjectiveIntroAnimation() const override { return false; }
    bool ShouldAutoCompleteForCurrDealObjective() const override { return true; }
    bool AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                       Common::KVTTouchCardGroup&) override {
        return false;
    }
    bool ShouldPrepareForObjectiveIntroAnimation() const override { return false; }
    bool IsEventCompleted() const override {
        auto a = activeEvent();
        return a && a->IsEventCompleted();
    }
    void MergeNewDataFromCloud(Common::KVTIStorageReader&, Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void ResetPlayerAccountData() override {}

    // ---------------------------------------------------------------------------
    // [SECTION] Scene values and saved state
    KVTBrainTrainingServices brainServices;
    KVTBrainTrainingAnimationConfig animationConfig;
    System::DayOfWeek eventRefreshDayOfWeek = System::DayOfWeek::Tuesday;
    std::int32_t eventDurationInDays = 3;
    KVTIBrainTrainingPointsDisplay* pointsController = nullptr;
    std::int32_t cardPointEarnedPerAward = 1;
    std::string brainTrainingToastPrefab;
    std::int32_t numDealsBetweenPlayMiniGameToast = 2;
    std::int32_t numDealsUntilNextToastShown = 0;
    std::shared_ptr<Audio::KVTMusicProviderBaseSO> musicProvider;
    MusicTrack warmingUpMusicTrack, doingWellMusicTrack;
    std::int32_t cardPointsCollectedInCurrentDeal = 0;
    // Where the page and the overlay come from when the UI manager's screen
    // directory names no other template.
    static constexpr const char* PAGE_CONTROLLER_PATH_ENTRY =
        "brainTrainingEventPageControllerPath";
    static constexpr const char* DEFAULT_PAGE_CONTROLLER_PATH =
        "braintraining/KVTBrainTrainingEventPage";
    static constexpr const char* FTUE_CONTROLLER_PATH_ENTRY =
        "brainTrainingEventFtueControllerPath";
    static constexpr const char* DEFAULT_FTUE_CONTROLLER_PATH =
        "braintraining/KVTBrainTrainingEventFtue";

protected:
    KVTBrainTrainingEventsManager();

    // The views through the UI manager (the events hub's): the page from
    // its template under the root canvas with the current and supported
    // layouts, shown and dismissed (the page object destroyed once it is
    // gone) with the completion run when done; the first-time overlay made
    // and shown the same way; the toast made on first use. None of them
    // without a UI manager or a template.
    virtual KVTIBrainTrainingEventPage* CreateEventPage();
    virtual void PresentEventPage(KVTIBrainTrainingEventPage& page, bool animate,
                                  std::function<void()> done);
    virtual void DismissEventPageView(KVTIBrainTrainingEventPage& page, bool animate,
                                      std::function<void()> done);
    virtual void PresentFTUEOverlay();
    virtual KVT::UI::KVTPlayfieldButtonToastController* MakeToastInstance(
        const std::string& templatePath);

    // For the concrete game: one card point to the active event, true when added.
    bool AttemptToAwardCardPoint();
    void AnimateCardPointAwarded(Engine::Vector2 canvasPosition, bool pointsAwarded,
                                 std::function<void()> animationStartCb);
    void AnimateMemoryPointAwarded(Engine::Vector3 worldPosition, Engine::Transform* parent,
                                   Engine::Transform* targetImage, std::function<void()> callback);

    std::string EVENTS_TYPE_PREFIX() const override { return KIND_PREFIX; }
    void CheckForUpcomingEvents() override;
    void CheckForActiveEvents() override;
    void HandleEventStarted(Instance& e) override;
    void HandleEventExpired(Instance& e) override;
    const KVTWeeklyEventServices& weeklyServices() const override { return brainServices; }
    void DismissEventView() override { DismissEventPage(false); }
    std::string NewEventPromptEntryPoint() const override {
        return "BrainTrainingEventFirstPromptPlayNow";
    }
    void HandleEventSelectedTyped(const std::shared_ptr<Instance>& instance) override;

    System::DayOfWeek firebaseEventStartDayOfWeek = System::DayOfWeek::Tuesday;
    std::int32_t firebaseEventDurationInDays = 3;
    TierList firebaseEventTierPointsConfig;

private:
    void HandleGameCompleted();
    void AfterAward(Instance& e);
    void BackFromPage(bool animate, bool showHubOnDismiss);
    void OnEventPageShown(const std::string& eventPageOpenedFrom,
                          const std::function<void()>& onShown);
    std::map<std::string, std::string, std::less<>> MiniGameParams() const;

    KVTIBrainTrainingEventPage* eventPageController_ = nullptr;
    bool eventPageDismissing_ = false;
    bool hasViewedFTUEOverlay_ = false;
    std::string lastKnownEntryPoint_;
    KVT::UI::KVTPlayfieldButtonToastController* brainTrainingToastInstance = nullptr;
};

}  // namespace KVT::Events::BrainTraining
