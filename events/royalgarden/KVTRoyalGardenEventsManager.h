/*
 * Declares the singleton that ties the garden to the weekly event framework, the UI manager, cloud
 * saving, multi restore and the playfield toast. The framework reaches it through overrides,
 * several of which simply forward to garden-named methods declared here. Cans, view flags, the
 * definition and the mini game live on this one object, so the screen, the prompts and the results
 * flow all read the same state. The definition has to be set before the definition and game
 * accessors return anything but null, and the shorthand accessors need a running event. The
 * feature flag starts off and stays so until an availability update turns it on.
 */
#pragma once
// The royal garden event kind: a weekly event whose won deals earn watering
// cans; each can waters one cell of a garden of hidden flower pieces, and a
// fully revealed garden completes a tier. The manager owns the schedule, the
// can counts, the tiers, the prompts and toast, the results-screen hooks,
// the restore of past gardens and the garden mini game.
//
// Index of this file:
//   [SECTION] Framework overrides (schedule, instances, archives)
//   [SECTION] Cans, tiers and the garden
//   [SECTION] Prompts, toast, time text, win step and restore
//   [SECTION] Saved state and scene values
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "events/framework/KVTWeeklyEventManagerBase.h"
#include "events/hub/KVTIEventPlayfieldButtonToast.h"
#include "events/royalgarden/KVTRoyalGardenAudioHooks.h"
#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "events/royalgarden/KVTRoyalGardenEventArchive.h"
#include "events/royalgarden/KVTRoyalGardenEventDefinition.h"
#include "events/royalgarden/KVTRoyalGardenEventInstance.h"
#include "events/royalgarden/KVTRoyalGardenScreenAnimationParameters.h"
#include "events/royalgarden/KVTRoyalGardenServices.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"
#include "game/base/services/KVTIRoyalGardenEventsManager.h"

namespace KVT::UI {
// A forward declaration is enough because this header only passes and stores pointers to the
// controller.
class KVTPlayfieldButtonToastController;
}

namespace KVT::Events::RoyalGarden {

// Left incomplete here although a unique_ptr owns it, so code that destroys the manager's members
// must see the full type.
class KVTRoyalGardenMiniGame;

// The manager passes itself to the base template, which lets the base work with the garden's own
// instance, definition and archive types without casts at each call. The other bases are narrow
// interfaces through which other systems see the manager without knowing its concrete class.
class KVTRoyalGardenEventsManager
    : public KVTWeeklyEventManagerBase<KVTRoyalGardenEventsManager, KVTRoyalGardenEventInstance,
                                       KVTRoyalGardenEventDefinition, KVTRoyalGardenEventArchive,
                                       KVTRoyalGardenEventArchiveCollection>,
      public Common::KVTIRoyalGardenEventsManager,
      public Common::KVTIMultiRestoreHandler,
      public Common::KVTICloudSaveable,
      public KVTIEventPlayfieldButtonToast {
public:
    using Base =
        KVTWeeklyEventManagerBase<KVTRoyalGardenEventsManager, KVTRoyalGardenEventInstance,
                                  KVTRoyalGardenEventDefinition, KVTRoyalGardenEventArchive,
                                  KVTRoyalGardenEventArchiveCollection>;
    using Instance = KVTRoyalGardenEventInstance;
    using Board = KVTRoyalGardenMiniGameData;

    static constexpr const char* MULTI_RESTORE_KEY = "royalGarden";
    static constexpr bool IS_CANS_EARNED_ANIMATION_A_WINNING_ANIMATION_SEQUENCE = true;
    static constexpr float TOAST_DURATION = 4.0f;
    static constexpr std::int32_t WATERING_CANS_REQUIRED_TO_SEE_TOAST = 10;
    static constexpr std::int32_t MIN_USED_WATERING_CANS_NEEDED_FOR_ENGAGEMENT = 8;
    static constexpr std::int32_t WEEK_INDEX_FOR_YEAR_DECREMENT = 52;
    // Start value of isRoyalGardenEnabled. With false, IsFeatureEnabled answers no until
    // UpdateRoyalGardenEventsAvailability has run.
    static constexpr bool DEFAULT_ROYAL_GARDEN_ENABLED = false;
    // Handed to the framework through EVENTS_TYPE_PREFIX. Note the plural "Gardens", which differs
    // from the singular used in most of the keys below.
    static constexpr const char* KIND_PREFIX = "RoyalGardensEvents";

    // The key texts follow no single pattern: some carry the kind's name, some do not, and the
    // case of the first letter varies. Use the constants and do not build a key from a member's
    // name.
    static constexpr const char* SEEN_NEW_FEATURE_POPUP_KEY = "SeenRoyalGardenNewFeaturePopup";
    static constexpr const char* LATEST_DATE_TIME_EVER_KEY = "RoyalGardensLatestDateTimeEver";
    // This text does not name the garden, so another event kind using the same words in the same
    // store would share the entry.
    static constexpr const char* ACTIVE_EVENT_BOUNCING_BOX_KEY = "ShouldShowActiveEventBouncingBox";
    static constexpr const char* EVENT_FTUE_KEY = "ShouldShowRoyalGardenEventFTUE";
    static constexpr const char* POINTER_DISMISSED_KEY = "hasRoyalGardenPointerDismissed";
    static constexpr const char* EARNED_PIECE_ANIMATION_KEY = "hasSeenEarnedPieceAnimation";
    static constexpr const char* HAS_SEEN_FTUE_KEY = "RoyalGardenHasSeenFTUE";
    static constexpr const char* ENABLED_KEY = "RoyalGardenEnabled";

    KVTRoyalGardenEventsManager();
    // Declared here and defined elsewhere because destroying royalGardenGame_ needs the complete
    // mini game type. An inline default in this header would not compile for files that only see
    // the forward declaration.
    ~KVTRoyalGardenEventsManager() override;

    // Can be null when no manager exists, so callers check the result before using it.
    static KVTRoyalGardenEventsManager* instance() {
        return Common::KVTSingletonBehaviour<KVTRoyalGardenEventsManager>::instance();
    }
    // The kind's manager exists and is enabled.
    static bool IsFeatureAvailable() { return Base::IsFeatureAvailable(); }

    // Sets the garden definition (and makes the garden mini game for it).
    void SetRoyalGardenDefinition(std::shared_ptr<const KVTRoyalGardenDefinition> definition);

    // ---------------------------------------------------------------------------
    // [SECTION] Framework overrides (schedule, instances, archives)
    void DoFirstUpdate() override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    // Reports the stored flag and works nothing out, so a change in availability shows only after
    // UpdateRoyalGardenEventsAvailability.
    bool IsFeatureEnabled() const override { return isRoyalGardenEnabled; }
    bool IsEventDeal(const Common::KVTDealBase* deal) const override;
    bool IsEventViewDisplayed() const override { return IsRoyalGardenGameInProgress(); }
    bool AttemptToShowStartupPrompt() override { return AttemptToShowNewEventPrompt(); }
    void ShowEventView(const std::string& entryPoint) override {
        ShowRoyalGardenScreen(entryPoint);
    }
    // Deliberately empty body: the override takes nothing from either reader, so a cloud merge
    // leaves the garden state in memory as it was.
    void MergeNewDataFromCloud(Common::KVTIStorageReader&, Common::KVTIStorageReader&) override {}
    // The cloud copy is written by the same routine as the local save. A field added to SaveMyData
    // therefore goes to the cloud as well, with no second place to update.
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;

    std::int32_t GetWeekIndexForDate(System::DateTime date) const override;
    // The cast is unchecked and relies on the base having created the garden's own collection
    // type. A null collection stays null, and the pointer is borrowed from the base, so do not
    // delete it.
    KVTRoyalGardenEventArchiveCollection* royalGardenEventArchiveCollection() const {
        return static_cast<KVTRoyalGardenEventArchiveCollection*>(
            eventArchiveCollectionTyped.get());
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Cans, tiers and the garden
    std::int32_t GetCurrentWateringCanCount() const;
    void SetWateringCanCount(std::int32_t n);
    void AddWateringCans(std::int32_t n);
    void OnWateringCanSpent();
    void SyncNumWateringCansSeenCollected();
    // Cans that were awarded but not yet shown to the player. The screen reads this count and then
    // calls ClearWateringCansPendingNotification; without the clear, the same cans would still
    // count as pending next time.
    std::int32_t NumberOfAwardedWateringCansPending() const {
        return wateringCansPendingNotification;
    }
    bool IsAwardedWateringCansPending() const { return wateringCansPendingNotification > 0; }
    void ClearWateringCansPendingNotification() { wateringCansPendingNotification = 0; }
    void SetBadgeNumberOffset(std::int32_t n);
    // The optional is empty until scene values fill it, so test it before reading the config.
    const std::optional<KVTRoyalGardenAwardedCansConfig>& GetWateringCansConfig() const {
        return defaultCansConfig;
    }
    std::int32_t GetWateringCansAwardedForCurrentDeal() const;
    std::int32_t GetWateringCansAwardedForDeal(const Common::KVTDealBase* deal) const;
    virtual std::int32_t GetNumExtraWateringCansToAward() const;
    // The video offer equals what the current deal awards: a deal worth 3 cans offers 3 more. It
    // does not go through GetNumExtraWateringCansToAward, so overriding that method leaves this
    // amount unchanged.
    std::int32_t GetNumExtraWateringCansToAwardForRV() const {
        return GetWateringCansAwardedForCurrentDeal();
    }
    // Off by default, but virtual, so a derived manager can switch the popup on. The rewarded
    // video question below is not virtual and is fixed at false.
    virtual bool ShouldShowExtraCansPopup() const { return false; }
    bool ShouldShowRVForExtraWateringCans() const { return false; }
    // The extra cans prompt reads a false return as "not started" and unlocks its buttons at once.
    // After true it waits for onRequestComplete, which carries the success flag and the number of
    // cans granted. The prompt passes nullptr for onRequestStarted, so an empty callback has to be
    // accepted.
    bool AttemptToAwardExtraWateringCansFromRV(
        std::int32_t extraCans, std::function<void(bool, std::int32_t)> onRequestComplete,
        const std::string& gameLocation, std::function<void()> onRequestStarted);
    // The per-win award: the deal's cans twice, all pending for the screen.
    virtual void OnDealComplete();
    void ShowRoyalGardenScreen(const std::string& entryPoint);
    // DismissEventView passes true, so a dismissal that comes from the framework asks for the
    // events hub afterwards.
    void DismissRoyalGardenScreen(bool showEventsHub);
    virtual void ActivateRoyalGarden();
    virtual void DeactivateRoyalGarden();
    bool IsRoyalGardenGameInProgress() const;
    void HandleEventBoardViewed();
    void PrepareToShow();
    void OnBoardWonImmediate();
    void OnBoardWonAnimationComplete();
    bool AttemptToCompleteTier();
    void OnTierCompleted();
    bool IsCurrentGardenCompleted() const;
    std::string GetGardenUIPlayButtonText() const;
    void OnFlowerPotTapped(std::int32_t tierIndex);
    void OnDealPlayNow() { PlayNextDealForGardenEvent(); }
    void PlayNextDealForGardenEvent();
    std::string GetFlowerPotSpriteForTier(KVTRoyalGardenEventGardenStatus status) const;
    KVTEventHubWidgetThemeDefinition GetEventHubTheme() const;
    std::string GetSharedEventHubBackground() const;
    bool IsShowingFTUE() const { return isShowingRoyalGardenFTUE; }
    void OnFTUEStarted();
    void OnFTUEEnded();
    std::int32_t GetNumRewardsEarned() const;
    std::int32_t GetNumGardensCompleted() const;
    bool HasUserStartedActiveEvent() const;
    bool IsRoyalGardenWateringCansEarnedSequencePlaying() const;
    void MarkEventStartedPopupSeen();
    virtual void PopulatePlayerData(std::map<std::string, std::string, std::less<>>& data) const;
    System::DayOfWeek GetEventRefreshDayOfWeek() const { return eventRefreshDayOfWeek; }
    std::int32_t GetEventDurationInDays() const { return eventDurationInDays; }
    bool ShouldEnableRoyalGardenEvents() const { return true; }
    // Copies the current answer into the flag that IsFeatureEnabled reads. Since that answer is
    // always true here, one call is enough to enable the feature.
    void UpdateRoyalGardenEventsAvailability() {
        isRoyalGardenEnabled = ShouldEnableRoyalGardenEvents();
    }
    // Both steps behind this are virtual: the update by default only resets the event parameters,
    // and that reset does nothing. A derived manager can replace either one without touching this
    // entry point.
    void OnRemoteConfigManagerValuesActivated() { UpdateDataWithFirebaseRemoteConfigValues(); }
    virtual void UpdateDataWithFirebaseRemoteConfigValues() {
        ResetFirebaseEventInstanceParamsToDefault();
    }
    virtual void ResetFirebaseEventInstanceParamsToDefault() {}

    // The shorthand of the active event's fields (an active event is required).
    const std::shared_ptr<Board>& gardenGameData() const { return activeEvent()->gardenGameData; }
    std::int32_t currentTierIndex() const { return activeEvent()->currentTierIndex; }
    bool completedAllTiers() const { return activeEvent()->completedAllTiers(); }
    // Null until SetRoyalGardenDefinition has been given a definition. The manager keeps the
    // shared ownership, so a caller should not hold the raw pointer beyond a later call to the
    // setter.
    const KVTRoyalGardenDefinition* royalGardenDefinition() const {
        return _royalGardenDefinition.get();
    }
    const KVTRoyalGardenScreenAnimationParameters& screenAnimationParams() const {
        return _screenAnimationParams;
    }
    // Borrowed from the manager's unique_ptr and null while no game has been made. Fetch it again
    // after the definition is set anew, as an older pointer may then dangle.
    KVTRoyalGardenMiniGame* royalGardenGame() const { return royalGardenGame_.get(); }

    // ---------------------------------------------------------------------------
    // [SECTION] Prompts, toast, time text, win step and restore
    bool AttemptToShowNewEventPrompt();
    bool CanShowNewFeaturePopup() const;
    void ShowNewFeaturePopup();
    bool ShouldShowRoyalGardenToast() const;
    void ShowPlayfieldButtonToast();
    void HandleToastButtonPressed();
    void OnRoyalGardenToastDismissed();
    bool ToastStillValid() const override;
    bool ToastEquals(const KVT::UI::KVTToastConfig* obj,
                     const KVTEventPlayfieldButtonToastConfig& config) const override;
    KVT::UI::KVTPlayfieldButtonToastController* GetToastPrefab() override;
    KVT::UI::KVTPlayfieldButtonToastController* GetToastInstance() override;
    std::string GetTimeRemainingStringForCurrentEvent(bool addLabel) const;
    bool IsUserEngagedInEvent() const;
    bool CanDisableWinningSequenceByEngagement() const { return true; }
    bool ShouldShowRoyalGardenWinningSequence(bool isResultsScreen) const;
    // The UI manager's questions (through its interface).
    bool IsRoyalGardenEventActive() const override;
    bool ShouldShowRoyalGardenOnResultsScreen() const override;
    void SetResultsAfterGamePromptCheck(bool checked) override;
    // Forwards to the shared prompt handling of the framework, so the garden's check box keeps no
    // state of its own.
    void HandleCheckBoxToggled(bool ticked) { HandleEventPromptsCheckBoxToggle(ticked); }

    // ---------------------------------------------------------------------------
    // [SECTION] Saved state and scene values
    KVTRoyalGardenServices gardenServices;
    // The garden's sounds among the audio manager's core hooks.
    KVTRoyalGardenAudioHooks royalGardenAudioHooks;
    // Scene values.
    System::DayOfWeek eventRefreshDayOfWeek = System::DayOfWeek::Sunday;
    // Together with the refresh day this gives back-to-back weeks: a start on Sunday with 7 days
    // ends as the next Sunday begins. A shorter value would leave a gap between events.
    std::int32_t eventDurationInDays = 7;
    std::optional<KVTRoyalGardenAwardedCansConfig> defaultCansConfig;
    std::string gardenToastPrefab;
    KVTRoyalGardenScreenAnimationParameters _screenAnimationParams;
    // Makes the toast view from its template under the UI manager's toast parent.
    std::function<KVT::UI::KVTPlayfieldButtonToastController*(const std::string&)>
        makeToastInstance;

    static System::DateTime dateFeatureIntroduced() { return System::DateTime(2025, 5, 22); }

    // The view flags below are public plain fields with no setter, so whoever changes one is
    // responsible for any saving or refreshing that should follow.
    bool isShowingRoyalGardenFTUE = false;
    bool hasSeenRoyalGardenFTUE = false;
    bool hasViewedActiveEventGameScreen = false;
    bool hasViewedRoyalGardenScreen = false;
    bool hasRoyalGardenPointerDismissed = false;
    bool hasSeenEarnedCansAnimation = false;
    // Must not drop below zero: IsAwardedWateringCansPending tests for more than zero, while
    // NumberOfAwardedWateringCansPending returns the raw value.
    std::int32_t wateringCansPendingNotification = 0;
    bool isRoyalGardenEnabled = DEFAULT_ROYAL_GARDEN_ENABLED;
    bool shouldShowRoyalGardenNewFeaturePopup = true;

    // The prompt suppression, for the prompts' tests and the hub.
    KVTEventPopupSuppression* suppression() { return mutableEventPopupSuppression(); }
    // Public way into the framework's status check, for callers that need the schedule evaluated
    // now.
    void RunStatusCheck() { CheckEventsStatus(); }

protected:
    std::string EVENTS_TYPE_PREFIX() const override { return KIND_PREFIX; }
    void HandleEventStarted(Instance& e) override;
    void HandleEventExpired(Instance& e) override;
    void HandleEventSelectedTyped(const std::shared_ptr<Instance>& instance) override;
    // Returns the garden's services by reference as their base type, so the framework sees the
    // live object and later changes to gardenServices reach it.
    const KVTWeeklyEventServices& weeklyServices() const override { return gardenServices; }
    void DismissEventView() override { DismissRoyalGardenScreen(true); }
    std::string NewEventPromptEntryPoint() const override { return "RoyalGardenStartedPopup"; }
    // Compares definition ids only. Two instances with the same id count as one event even when
    // their cans or tiers differ, for example a loaded copy and the running one.
    bool IsSameEvent(const Instance& a, const Instance& b) const override {
        return a.eventDefinitionId() == b.eventDefinitionId();
    }

private:
    // Const because it changes the instance passed in and not the manager's own fields.
    void ResetForEventStart(Instance& e) const;
    void Log(std::string_view eventName,
             const std::map<std::string, std::string, std::less<>>* params,
             bool treasureDataOnly) const;

    std::shared_ptr<const KVTRoyalGardenDefinition> _royalGardenDefinition;
    // Declared after the definition and therefore destroyed before it, which keeps the definition
    // alive while the game is torn down. Keep this order.
    std::unique_ptr<KVTRoyalGardenMiniGame> royalGardenGame_;
    // A raw pointer that the manager's destructor does not release by itself. It is null until a
    // toast view has been made.
    KVT::UI::KVTPlayfieldButtonToastController* playfieldButtonToastController = nullptr;
};

}  // namespace KVT::Events::RoyalGarden
