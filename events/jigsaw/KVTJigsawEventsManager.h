#pragma once
// The jigsaw event kind: a weekly event whose won deals award pieces of
// square picture puzzles; the player places them on the board, and each
// finished puzzle is a badge of the events reward collection. The manager
// reads the kind's schedule and puzzle parameters from remote configuration,
// starts and expires events on a clock that never moves back, builds each
// event's puzzles from the cut pool, awards pieces after wins, offers the
// prompt and the toast, opens the board, and merges, restores, resets and
// reports the kind's data.
//
// Index of this file:
//   [SECTION] Framework overrides (schedule, instances, archives)
//   [SECTION] Parameters in force and queries
//   [SECTION] Board, deals and prompt
//   [SECTION] Awards, win step and toast
//   [SECTION] Cloud merge, restore, reset and reports
//   [SECTION] Saved state and scene values
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "events/framework/KVTCountedInputLock.h"
#include "events/framework/KVTWeeklyEventManagerBase.h"
#include "events/hub/KVTIEventPlayfieldButtonToast.h"
#include "events/jigsaw/KVTJigsawAnimationParameters.h"
#include "events/jigsaw/KVTJigsawEventArchive.h"
#include "events/jigsaw/KVTJigsawEventDefinition.h"
#include "events/jigsaw/KVTJigsawEventInstance.h"
#include "events/jigsaw/KVTJigsawEventsData.h"
#include "events/jigsaw/KVTJigsawServices.h"
#include "foundations/events/KVTDelegate.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"

namespace KVT::Events::Jigsaw {

class KVTJigsawEventProgressView;
class KVTJigsawScreenController;

class KVTJigsawEventsManager
    : public KVTWeeklyEventManagerBase<KVTJigsawEventsManager, KVTJigsawEventInstance,
                                       KVTJigsawEventDefinition, KVTJigsawEventArchive,
                                       KVTJigsawEventArchiveCollection>,
      public Common::KVTIJigsawEventsManager,
      public Common::KVTIMultiRestoreHandler,
      public KVTIEventPlayfieldButtonToast {
public:
    using Base = KVTWeeklyEventManagerBase<KVTJigsawEventsManager, KVTJigsawEventInstance,
                                           KVTJigsawEventDefinition, KVTJigsawEventArchive,
                                           KVTJigsawEventArchiveCollection>;
    using Instance = KVTJigsawEventInstance;
    using PieceLists = KVTJigsawEventInstance::PieceLists;
    using Params = std::map<std::string, std::string, std::less<>>;
    using ExtraPiecesCallback = std::function<void(bool, const PieceLists&)>;

    static constexpr const char* KIND_PREFIX = "PuzzleEvents";
    static constexpr const char* MULTI_RESTORE_KEY = "jigsaw";
    static constexpr float PUZZLE_TOAST_DURATION = 4.0f;
    static constexpr double TOAST_SHARE = 0.25;
    static constexpr std::int32_t MIN_PUZZLE_SIZE = 3;
    static constexpr std::int32_t MAX_PUZZLE_SIZE = 9;
    static constexpr std::int32_t MIN_PIECES_AWARDED = 1;
    static constexpr std::int32_t MAX_PIECES_AWARDED = 6;
    // Remote keys.
    static constexpr const char* START_DAY_KEY = "jigsaw_event_start_day";
    static constexpr const char* DURATION_KEY = "duration_of_jigsaw_event";
    static constexpr const char* NUM_PUZZLES_KEY = "jigsaw_event_num_puzzles";
    static constexpr const char* PUZZLE_SIZE_KEY = "jigsaw_event_puzzle_{0}_size";
    static constexpr const char* AUTO_PLACEMENT_KEY = "jigsaw_auto_placement_setting_enabled";
    static constexpr const char* PIECES_AWARDED_KEY = "amount_of_jigsaw_pieces_awarded_per_game";
    // Stored keys, after the base's.
    static constexpr const char* LATEST_DATE_TIME_EVER_KEY = "PuzzleEventsLatestDateTimeEver";
    static constexpr const char* VIEWED_ACTIVE_KEY = "ShouldShowActiveEventBouncingBox";
    static constexpr const char* VIEWED_EVER_KEY = "ShouldShowPuzzleEventFTUE";
    static constexpr const char* POINTER_DISMISSED_KEY = "hasJigsawPointerDismissed";
    static constexpr const char* AUTO_PLACEMENT_ON_KEY = "isAutoPlacementToggledOn";
    static constexpr const char* EARNED_ANIMATION_KEY = "hasSeenEarnedPieceAnimation";

    KVTJigsawEventsManager();
    ~KVTJigsawEventsManager() override;

    static KVTJigsawEventsManager* instance() {
        return Common::KVTSingletonBehaviour<KVTJigsawEventsManager>::instance();
    }
    static bool IsFeatureAvailable() { return Base::IsFeatureAvailable(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Framework overrides (schedule, instances, archives)
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    bool IsFeatureEnabled() const override { return true; }
    // The weekly rule answers both the events framework and the game logic.
    bool IsPlayingEventDeal() const override { return Base::IsPlayingEventDeal(); }
    bool IsEventViewDisplayed() const override { return IsPuzzleUIShowing(); }
    bool AttemptToShowStartupPrompt() override { return AttemptToShowNewEventPrompt(); }
    void ShowEventView(const std::string& entryPoint) override { ShowPuzzleUI(entryPoint); }

    std::vector<KVTJigsawPuzzleData> GetPuzzleDataForNextEvent(
        const KVTJigsawEventDefinition& definition);
    KVTJigsawEventArchiveCollection* jigsawEventArchiveCollection() const {
        return static_cast<KVTJigsawEventArchiveCollection*>(eventArchiveCollectionTyped.get());
    }
    const KVTJigsawEventDefinitionCollection* jigsawEventDefinitionCollection() const {
        return dynamic_cast<const KVTJigsawEventDefinitionCollection*>(
            eventDefinitionCollection.get());
    }
    System::DateTime GetFirstDefinitionDateTime() const;
    System::DateTime dateFeatureIntroduced() const { return GetFirstDefinitionDateTime(); }
    // Runs the expired, active and upcoming checks now.
    void RunStatusCheck() { CheckEventsStatus(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Parameters in force and queries
    void UpdateDataWithFirebaseRemoteConfigValues();
    void ResetFirebaseEventInstanceParamsToDefault();
    void ValidateFirebaseParameters();
    void OnRemoteConfigManagerValuesActivated();
    void CheckFireBaseEventDataChanges();
    bool NeedToUpdateUpcomingEvent() const;
    System::DayOfWeek FireBaseIntToDayOfWeek(std::int32_t day) const;
    virtual bool ShouldUseFirebaseDataForEventParameters() const { return true; }
    System::DayOfWeek GetEventRefreshDayOfWeek() const { return firebaseEventRefreshDayOfWeek; }
    std::int32_t GetEventDurationInDays() const { return firebaseEventDurationInDays; }
    std::int32_t GetNumOfPuzzlesForNextEvent() const { return firebaseNumPuzzles; }
    std::int32_t GetPiecesAwardedPerDeal() const { return firebasePiecesAwarded; }
    System::DayOfWeek GetDefaultEventRefreshDayOfWeek() const {
        return defaultEventRefreshDayOfWeek;
    }
    std::int32_t GetDefaultEventDurationInDays() const { return defaultEventDurationInDays; }
    const std::vector<std::int32_t>& GetDefaultPuzzleSizes() const { return defaultPuzzleSize; }
    std::int32_t GetPuzzleSizeForPuzzleNumber(std::int32_t n) const;
    std::int32_t GetDefaultPuzzleSizeForPuzzleNumber(std::int32_t n) const;
    std::optional<Common::KVTPuzzleShape> GetPuzzleShapeForPuzzleNumberNextEvent(std::int32_t n);
    std::int32_t GetNumberOfTotalPiecesForEventInstance(const Instance& e) const {
        return e.GetTotalNumberOfPieces();
    }
    bool IsSameEvent(const Instance& a, const Instance& b) const override {
        return a.eventDefinitionId() == b.eventDefinitionId();
    }
    int CompareProgress(const Instance& a, const Instance& b) const override;
    // The board screen exists (from its making until its dismissal).
    bool IsPuzzleUIShowing() const;
    bool ShouldShowJigsawFTUE() const { return !hasViewedPuzzleMenu; }
    bool ShouldShowJigsawPointer() const;
    bool ShouldShowPuzzleBoxAnimation() const;
    bool IsAutoPlacementOptionAvailable() const { return firebaseAutoPlacementFeatureAvailable; }
    bool IsAutoPlacementEnabled() const {
        return isAutoPlacementToggledOn && IsAutoPlacementOptionAvailable();
    }
    void SetAutoPlacementEnabled(bool on) { isAutoPlacementToggledOn = on; }
    bool ShouldFlashJigsawScreenPlayButton() const;
    bool AttemptToShowEventEndingSoonPrompt() const { return false; }
    // Hub art of the collection.
    std::string GetPuzzleIconShadow() const;
    std::string GetPuzzleIconLockedOverlay() const;
    std::string GetSharedEventHubBackground() const;
    std::string GetEventHubIconBarIcon() const;
    std::string GetEventHubIconBarEmptyIcon() const;

    // ---------------------------------------------------------------------------
    // [SECTION] Board, deals and prompt
    void ShowPuzzleUI(const std::string& entryPoint);
    // Makes a board screen made from its template the manager's board
    // (jigsawController): its texts and the viewed flag; the manager feeds
    // it the time left each frame, the award count and the pieces' flights.
    void ConfigureBoardScreen(KVTJigsawScreenController& screen);
    void ShowPuzzleView(std::string_view entryPoint) override {
        ShowPuzzleUI(std::string(entryPoint));
    }
    void DismissPuzzleUI();
    std::string GetPuzzleUIPlayButtonText() const;
    void OnDealPlayNow();
    void PlayNextDealForPuzzleEvent();
    void HandleEventPuzzleViewed();
    void SetBadgeNumberOffset(std::int32_t offset);
    void ForceAddPiecesToPuzzle(std::int32_t count);
    bool AttemptToShowNewEventPrompt();
    void ShowCloudSavePopup() override { S::Run(jigsawServices.showCloudSaveReminder); }
    void ConfigureActiveEvent(const InstanceRef& e);
    // The active event's three callbacks. One piece starts its flight into
    // the holding area (at once without a board screen, so the transfer
    // still completes); every piece of a transfer has been handed out, so
    // the flights start together with input off until the last lands; an
    // award changed the box's count.
    void HandleTransferPiecesToHoldingAnimation(std::int32_t piece, std::int32_t slot,
                                                std::int32_t pendingAtStart,
                                                std::function<void()> done);
    void HandleTransferPiecesToHoldingReadyToStart();
    void HandleAwardedPieceCountChanged();

    // ---------------------------------------------------------------------------
    // [SECTION] Awards, win step and toast
    void OnDealComplete() override;
    std::int32_t GetTotalNumPiecesLeft() const;
    std::int32_t GetNumPiecesLeftForCurrentPuzzle() const;
    std::int32_t GetNumExtraPiecesToAward() const override;
    bool AwardExtraPieces(std::int32_t extra, ExtraPiecesCallback onComplete,
                          const std::string& gameLocation = {},
                          std::function<void()> onStarted = {});
    void AttemptAwardExtraWithoutJigsawWinSequence();
    void EnableExtraPiecesPostResetIfNeeded();
    bool ShouldShowExtraPiecesPopup() const override { return false; }
    // The prompt is never wanted, so no rewarded video is offered with it.
    bool ShouldShowRVForExtraPieces() const override { return false; }
    void ClearPendingAwardedPiece() override { piecesPendingNotification.clear(); }
    const PieceLists& GetPendingAwardedPieces() const { return piecesPendingNotification; }
    bool IsAwardedPuzzlePiecePending() const { return !piecesPendingNotification.empty(); }
    std::int32_t NumberOfAwardedPuzzlePiecePending() const;
    std::vector<std::shared_ptr<Engine::Texture>> GetAllPendingAwardedPieceImages();
    // The preview picture of one piece of one of the active event's puzzles.
    std::shared_ptr<Engine::Texture> RenderPiecePreview(std::int32_t puzzle, std::int32_t piece);
    bool ShouldShowJigsawWinningSequence(bool isResultsScreen) const override;
    bool IsUserEngagedInEvent() const;
    virtual bool CanDisableWinningSequenceByEngagement() const { return true; }
    bool IsJigsawPieceEarnedSequencePlaying() const;
    bool ShouldShowJigsawToast() const override;
    void ShowPlayfieldButtonToast() override;
    void HandleToastButtonPressed();
    void OnJigsawToastDismissed();
    bool ToastStillValid() const override;
    bool ToastEquals(const KVT::UI::KVTToastConfig* obj,
                     const KVTEventPlayfieldButtonToastConfig& config) const override;
    KVT::UI::KVTPlayfieldButtonToastController* GetToastPrefab() override;
    KVT::UI::KVTPlayfieldButtonToastController* GetToastInstance() override;
    std::shared_ptr<Common::KVTIWinningSequence> CreateJigsawEarnedSequence() override;
    std::shared_ptr<Engine::Texture> GetCurrentPuzzleEventIcon() override;
    int GetNumPiecesNotPlaced() const override;

    // ---------------------------------------------------------------------------
    // [SECTION] Cloud merge, restore, reset and reports
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader& previousDataFromCloud) override;
    void MergeActiveEventFromCloud(const InstanceRef& local, const InstanceRef& cloud,
                                   bool cloudViewedBoard);
    void SyncPuzzleData(Instance& local, const Instance& cloud);
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    void ResetPlayerAccountData() override;
    Params CreateJigsawAnalyticsParams() const override;
    void PopulatePlayerData(Common::KVTPlayerData& data) const override;
    std::int32_t GetTotalNumPiecesEarned() const;
    std::int32_t GetTotalNumPiecesCollected() const;
    std::int32_t GetNumRewardsEarned() const;
    std::int32_t GetNumPuzzlesCompleted() const;
    // Logs an analytics event to both routes.
    void LogAnalytics(std::string_view name, const Params& params) const;
    // The hub's reward-earned analytics, only when a hub is present.
    void LogHubRewardEarned() const {
        if (Hub::IsFeatureAvailable()) S::Run(jigsawServices.hubLogRewardEarnedAnalytics);
    }
    // The game logic's event-deal contract.
    void ShowSagaMap(bool, bool) override {}
    void OnEventDealReset(bool) override {}
    void ReplayOrEaseDealObjective() override {}
    void ClearCurrDeal() override {}
    bool ShouldPlayObjectiveIntroAnimation() const override { return false; }
    bool ShouldAutoCompleteForCurrDealObjective() const override { return true; }
    bool AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                       Common::KVTTouchCardGroup&) override {
        return false;
    }
    bool ShouldPrepareForObjectiveIntroAnimation() const override { return false; }
    bool HasActiveEvent() const override { return activeEvent() != nullptr; }
    bool IsEventCompleted() const override {
        auto a = activeEvent();
        return a && a->IsEventCompleted();
    }

    // The prompt suppression and the engagement rule, for the instance.
    KVTEventPopupSuppression* suppression() { return mutableEventPopupSuppression(); }
    using Base::ShouldTrackEngagement;

    // ---------------------------------------------------------------------------
    // [SECTION] Saved state and scene values
    KVTJigsawServices jigsawServices;
    // UI input off while a flow of the kind holds it: the board's flows and
    // the pieces' flight to the holding area.
    KVTCountedInputLock uiInputLock;
    static constexpr const char* TRANSFER_INPUT_FLOW = "pieces to the holding area";
    KVTJigsawEventsData jigsawEventsData;
    System::DayOfWeek defaultEventRefreshDayOfWeek = System::DayOfWeek::Sunday;
    std::int32_t defaultEventDurationInDays = 7;
    std::int32_t defaultNumPuzzles = 3;
    std::vector<std::int32_t> defaultPuzzleSize;
    std::int32_t defaultPiecesAwarded = 1;
    bool defaultAutoPlacementFeatureAvailable = false;
    KVTJigsawAnimationParameters animationParameters;
    // The sounds of the popup's landings, one per landing in order.
    std::vector<std::string> landingSounds{"winningSequencePuzzlePieceAwardedFlyingLands"};
    std::string puzzleToastPrefab;
    // Makes the toast view from its template under the UI manager's toast parent.
    std::function<KVT::UI::KVTPlayfieldButtonToastController*(const std::string&)>
        makeToastInstance;
    KVTJigsawEventProgressView* jigsawProgressView = nullptr;
    // The board screen once made; empty again once it has been dismissed.
    Engine::Handle<KVTJigsawScreenController> jigsawController;
    // The game manager's game logic, remembered at the first update; it
    // answers the game-logic questions the scene left unanswered.
    Common::KVTIGameLogicBase* kvtGameLogic = nullptr;

    bool isAutoPlacementToggledOn = false;
    bool hasViewedActiveEventPuzzleMenu = false;
    bool hasViewedPuzzleMenu = false;
    bool hasJigsawPointerDismissed = false;
    bool hasSeenEarnedPieceAnimation = false;
    PieceLists piecesPendingNotification;

    System::DayOfWeek firebaseEventRefreshDayOfWeek = System::DayOfWeek::Sunday;
    std::int32_t firebaseEventDurationInDays = 7;
    std::int32_t firebaseNumPuzzles = 3;
    std::vector<std::int32_t> firebasePuzzleSize;
    std::int32_t firebasePiecesAwarded = 1;
    bool firebaseAutoPlacementFeatureAvailable = false;
    // Draws pieces and cuts; reseeded by tests.
    Common::KVTRandom& random();

protected:
    using S = KVTJigsawServices;
    std::string EVENTS_TYPE_PREFIX() const override { return KIND_PREFIX; }
    void HandleEventStarted(Instance& e) override;
    void HandleEventExpired(Instance& e) override;
    void HandleEventSelectedTyped(const std::shared_ptr<Instance>& instance) override;
    const KVTWeeklyEventServices& weeklyServices() const override { return jigsawServices; }
    void DismissEventView() override { DismissPuzzleUI(); }
    std::string NewEventPromptEntryPoint() const override {
        return "JigsawEventFirstPromptPlayNow";
    }

private:
    void RefreshButtonBadgeIfShown() const;
    // Remembers the game manager's game logic (kvtGameLogic).
    void RememberGameLogic();

    KVT::UI::KVTPlayfieldButtonToastController* puzzleToastInstance = nullptr;
    // The board's viewed notice, one listener whatever the showings.
    Common::KVTDelegate<> boardViewedListener_{[this] { HandleEventPuzzleViewed(); }};
};

}  // namespace KVT::Events::Jigsaw
