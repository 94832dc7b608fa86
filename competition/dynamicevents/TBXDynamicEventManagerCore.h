/*
 * Declares the shared state of a dynamic event kind and the points where a kind can change its
 * behaviour. Callers go through the final methods, which keep the order of the steps fixed and
 * call the virtual hooks in between. A kind must supply at least the instance factory, the screen
 * prefab, its analytics name and the instance type check. Both slots, the history and the hash
 * table are private, so derived classes change them only through the methods here.
 */
#pragma once
// The part of the dynamic-event manager base that does not depend on the
// kind's classes: the active and finished slots, the history, the finished-
// event hashes, their storage and cloud merge, and the event screen. The
// typed base (TBXDynamicEventManagerBase) derives it and the event kinds
// derive that.
//
// Index: state update and activation, finishing and removal, storage, cloud
// merge, event screen and analytics (in that order in the .cpp).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventFinishedHashes.h"
#include "competition/dynamicevents/TBXDynamicEventHistoricArchiveBase.h"
#include "competition/dynamicevents/TBXDynamicEventInstanceCore.h"
#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "competition/dynamicevents/TBXIDynamicEventScreenController.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventSchedule;

// The base defaults describe a minimal kind: one active event at a time, no finished state, no
// history and no paged screens. Each of these is switched on by overriding the matching virtual
// method.
class TBXDynamicEventManagerCore : public TBXIDynamicEventManager,
                                   public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    using InstancePtr = std::shared_ptr<TBXDynamicEventInstanceCore>;
    using ScreenPtr = std::shared_ptr<TBXIDynamicEventScreenController>;

    // These strings are part of the saved format. If one is renamed, existing saves no longer
    // match it and the slot or table loads as empty.
    static constexpr const char* KEY_ACTIVE_EVENT = "ACTIVE_";
    static constexpr const char* KEY_FINISHED_EVENT = "FINISHED_";
    static constexpr const char* KEY_HISTORY = "HISTORY_";
    static constexpr const char* KEY_CLOUD_FINISHED_EVENT_HASHES = "CLOUD_FINISHED_HASHES";
    static constexpr int CLOUD_FINISHED_EVENT_HASHES_MAX_ENTRIES_PER_EVENTID =
        FinishedEventHashes::CLOUD_FINISHED_EVENT_HASHES_MAX_ENTRIES_PER_EVENTID;
    // Both flags are read with false as the default, so data without these keys leaves the events
    // visible and accessible.
    static constexpr const char* KEY_SUPPRESS_VIEWING_EVENT = "SUPPRESS_VIEWING_EVENT";
    static constexpr const char* KEY_SUPPRESS_ANY_EVENT_ACCESS = "SUPPRESS_ANY_EVENT_ACCESS";
    // The page type of ShowEventScreen.
    static constexpr const char* MAIN_PAGE_TYPE = "TBXDynamicEventMainScreenContentView";

    ~TBXDynamicEventManagerCore() override;

    // --- Implemented here for every kind ---------------------------------------------
    bool AreEventsViewable() const final { return !suppressesViewingOfEvent; }
    void AttemptToAddAndUpdateAllEventStates(KVT::System::DateTime currentTime) final;
    void AttemptToActivateNewEvent(KVT::System::DateTime currentTime,
                                   bool shouldTransferFinishedEventsInSameSchedule) final;
    void AttemptToClearFinishedEvents(bool isFirstRun, KVT::System::DateTime currentTime,
                                      bool isTimeTrustedAndOnline) final;
    void ShowEventScreen(TBXDynamicEventDefinitionBase* definition, TBXInstancePtr instance,
                         const std::string& argEntryLocation, std::function<void()> onComplete,
                         std::function<void()> onEventAnimationsComplete,
                         bool suppressSpecialTransitions) final;
    void ShowEventScreenAtPageType(const std::string& pageType,
                                   TBXDynamicEventDefinitionBase* definition,
                                   TBXInstancePtr instance, const std::string& argEntryLocation,
                                   std::function<void()> onComplete,
                                   std::function<void()> onEventAnimationsComplete,
                                   bool suppressSpecialTransitions);
    // False until LoadMyData has run, because that is where the archive is created.
    bool SupportsHistory() const final { return historicEvents_ != nullptr; }
    KVT::System::DateTime GetStartDateOfNextEvent(KVT::System::DateTime currentTime) final;
    std::vector<ScheduledEventOccurrence> GetUpcomingEvents(
        KVT::System::DateTime currentTime) final;
    // Returns a shared pointer by value, so the caller's copy stays valid after the slot is
    // cleared.
    TBXInstancePtr GetActiveEvent() const final { return activeEvent_; }
    TBXInstancePtr GetFinishedEvent() const final { return finishedEvent_; }
    // The manager keeps ownership, and the next load replaces the object, so do not store this
    // pointer.
    TBXDynamicEventHistoricArchiveBase* GetHistory() const final { return historicEvents_.get(); }
    void AddEventStatusForAnalytics(TBXAnalyticsParameters& parameters) const final;
    std::vector<TBXDynamicEventDefinitionBase*> GetAllEventDefinitions() const final;
    void ResetPlayerAccountData() final;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) final {
        SaveMyData(writer);
    }

    // --- Overridable, with the base behaviour -----------------------------------------
    virtual bool supportsCurtainTransition() const { return false; }
    // When true, opening the event screen offline shows a network message instead.
    virtual bool eventScreenRequiresOnlineAccess() const { return false; }
    void DoFirstUpdate() override {}
    bool IsUserEligibleToActivateANewEventOfType() const override;
    virtual bool IsUserEligibleToAccessEventContentOfType() const;
    void ToggleEventsViewable() override { suppressesViewingOfEvent = !suppressesViewingOfEvent; }
    virtual void SetEventsViewable(bool viewable) { suppressesViewingOfEvent = !viewable; }
    // Access checks and saving ask this method and not the field, so an override affects both.
    virtual bool IsSuppressingAnyAccessToFeature() const { return _suppressesAnyAccessToEvents; }
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& previousData) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    virtual void Reset();
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    // Runs just before a new event starts and again after a finished one has been removed.
    virtual void AttemptToOptOutOfViewingEventsIfNeeded() {}
    // An override that lets activation go ahead while an event is active must handle that event
    // first, because the new one simply replaces it in the slot.
    virtual bool IsAnyEventBlockingActivationOfNewEvent() const { return activeEvent_ != nullptr; }
    virtual void AttemptToShowAnyRelevantToasts() {}
    // An override that returns a definition must also set start and end, as they are passed
    // straight to the new event.
    virtual TBXDynamicEventDefinitionBase* AttemptToFindEventToBeActivated(
        KVT::System::DateTime now, KVT::System::DateTime& start, KVT::System::DateTime& end);
    // A new instance of the kind for the event id; none when no definition has it.
    virtual InstancePtr CreateRunnerInstance(const std::string& eventId) = 0;
    virtual void FinishEvent(const InstancePtr& instance);
    // Called only when an archive exists; an override that calls the base version must keep to
    // that.
    virtual void TransferEventToHistory(const InstancePtr& instance);
    void RemoveFinishedEvent() override;
    // Marks the first viewing; removes the finished event while another is active.
    virtual std::function<void(std::function<void()>)> OnWillViewFinishedEvent(
        const InstancePtr& instance, KVT::System::DateTime now, bool& didFinishEventForFirstTime);
    // Called when the screen's opening animations complete. The base stores nothing, so
    // HasEventHubEverBeenViewed stays false unless a kind overrides both.
    virtual void MarkEventHubViewed() {}
    bool HasEventHubEverBeenViewed() const override { return false; }
    virtual ScreenPtr CreateAndShowEventScreenAtPageType(
        const std::string& pageType, TBXDynamicEventDefinitionBase* definition,
        TBXInstancePtr instance, const std::string& entry, std::function<void()> onComplete,
        std::function<void()> onEventAnimationsComplete, bool suppressSpecialTransitions,
        bool isFinishingEvent);
    // May return null, in which case no screen is opened.
    virtual ScreenPtr InitScreenPrefab(TBXDynamicEventDefinitionBase* definition) = 0;
    virtual ScreenPtr CreateAndShowEventScreen(TBXDynamicEventDefinitionBase* definition,
                                               TBXInstancePtr instance, const std::string& entry,
                                               std::function<void()> onComplete,
                                               std::function<void()> onEventAnimationsComplete,
                                               bool suppressSpecialTransitions,
                                               bool isFinishingEvent);
    virtual void ShowHubScreenView(TBXIDynamicEventScreenController& controller) {
        controller.ShowHubScreenView();
    }
    void LogEventPageOpened(TBXIDynamicEventInstance* instance, const std::string& argEntryPoint,
                            std::optional<TBXAnalyticsParameters> parameters) override;
    virtual std::string GetEventNameForAnalytics() const = 0;
    std::string GetEntryPointParameterForAnalytics() const override {
        return "parameter_deprecated_entry_point";
    }
    bool AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(std::function<void()>,
                                                             const TBXLeaguesAnimationConditions&,
                                                             int) override {
        return false;
    }
    // A kind that takes the opening over returns true; the base passes the
    // completion action through unchanged.
    virtual bool AttemptToSwizzleEventScreenOpen(
        std::function<void()> completionAction, std::function<void()>& updatedCompletionAction,
        bool& isFinishingEvent, TBXDynamicEventDefinitionBase* definition,
        const TBXInstancePtr& instance, const std::string& entry,
        const std::function<void()>& onComplete,
        const std::function<void()>& onEventAnimationsComplete, bool suppressSpecialTransitions);
    bool AttemptToDoDynamicEventActionsOnPlayerTurn() override { return false; }
    void AddEventNotifications(std::vector<KVT::Common::KVTNotification>& list) override;
    bool ShouldBadgeToolbarPlayButton() const override { return false; }
    bool ShouldBadgePlayMenuEntry() const override { return false; }
    void DidOpenPlayMenu() override {}
    void AddStatisticsEntriesIfAny(std::vector<TBXDynamicEventArchiveStatLine>&) override {}
    bool IsResultsBannerAllowedToBeShown(const TBXIDynamicEventInstance* instance) const override;
    // Decides what finishing means: when true the event waits in the finished slot until it is
    // removed, when false it is recorded as fully removed at once.
    virtual bool SupportsFinishedEventState() const { return false; }
    // Must return a new archive on each call. A load uses one for this manager's history and a
    // merge uses another to hold the cloud's.
    virtual std::unique_ptr<TBXDynamicEventHistoricArchiveBase> CreateHistoricArchive() {
        return nullptr;
    }
    bool ReactivateEvent(const TBXInstancePtr& instance) override;
    void PopulatePlayerData(KVT::Common::KVTPlayerData&) override {}
    void LoadFirebaseRemoteCallback(bool) override {}

    // --- Non-virtual --------------------------------------------------------------------
    TBXIDynamicEventScreenController* GetActiveEventScreenController() const {
        return activeEventScreenController_.get();
    }
    TBXDynamicEventDefinitionBase* GetEventDefinitionById(const std::string& id) const;
    InstancePtr LoadEventInstance(KVT::Common::KVTIStorageReader& reader,
                                  const std::string& prefix);
    TBXFinishedEventHashTable LoadFinishedEventHashes(KVT::Common::KVTIStorageReader& reader);
    // A null table stands for this manager's own; the merge passes the cloud's table to ask the
    // same question about the other side.
    bool Cloud_HasEventBeenFinished(const TBXDynamicEventInstanceCore& instance,
                                    bool onlyFullyCleared,
                                    const TBXFinishedEventHashTable* table = nullptr) const;
    bool Cloud_HasEventBeenReactivated(const TBXDynamicEventInstanceCore& instance,
                                       const TBXFinishedEventHashTable* table = nullptr) const;
    const TBXFinishedEventHashTable& finishedEventHashesById() const {
        return finishedEventHashesById_;
    }
    // Refers to the slot itself, so its value changes when the slot does. Copy it before calling
    // anything that finishes or removes the event.
    const InstancePtr& activeEvent() const { return activeEvent_; }
    const InstancePtr& finishedEvent() const { return finishedEvent_; }
    // True when the instance is of this kind's instance class.
    virtual bool IsInstanceOfThisKind(const TBXIDynamicEventInstance& instance) const = 0;

    // The inverse of AreEventsViewable. It is saved, merged with the cloud and also blocks the
    // activation of new events.
    bool suppressesViewingOfEvent = false;

protected:
    // The schedule is not copied, so the derived class must keep it alive for as long as this
    // manager is used.
    explicit TBXDynamicEventManagerCore(TBXIDynamicEventSchedule& schedule);

    bool _suppressesAnyAccessToEvents = false;

private:
    // Tells the merge which slot it is filling, since the same hash state means different things:
    // a FINISHED entry ends an event in the active slot but is normal in the finished one.
    enum class Slot { Active, Finished };
    // The entry of the instance, created with its sorting date when missing.
    Cloud_FinishedEventsEntry& EntryOf(const TBXDynamicEventInstanceCore& instance);
    // Null when the table has no entry. Use the result at once, before the table is changed.
    Cloud_FinishedEventsEntry* FindEntry(const TBXDynamicEventInstanceCore& instance,
                                         const TBXFinishedEventHashTable& table) const;
    bool IsFinishedIn(const InstancePtr& event, Slot slot,
                      const TBXFinishedEventHashTable& table) const;
    bool IsReactivatedIn(const InstancePtr& event, const TBXFinishedEventHashTable& table) const;
    bool IsFullyRemovedIn(const InstancePtr& event, const TBXFinishedEventHashTable& table) const;
    // Holds references only, so it must not outlive the merge call that owns the readers and the
    // cloud table.
    struct MergeContext {
        KVT::Common::KVTIStorageReader& newData;
        KVT::Common::KVTIStorageReader& previousData;
        const TBXFinishedEventHashTable& cloudTable;
    };
    InstancePtr HandleEventMerge(const InstancePtr& local, const char* prefix, Slot slot,
                                 const MergeContext& context, InstancePtr& discarded);

    TBXIDynamicEventSchedule& scheduleDefinition_;
    // Both slots can be filled at once, for example when a new event starts while the previous one
    // waits to be viewed. They must not hold the same event.
    InstancePtr activeEvent_;
    InstancePtr finishedEvent_;
    std::unique_ptr<TBXDynamicEventHistoricArchiveBase> historicEvents_;
    // Maps an event id to its occurrences by hash, each with a state of FINISHED, REACTIVATED or
    // FULLY_REMOVED. Entries stay after the event has left its slot, so that a later merge does
    // not bring it back.
    TBXFinishedEventHashTable finishedEventHashesById_;
    // Shared with the open screen's user; replaced when another screen opens and released when the
    // completion callback runs.
    ScreenPtr activeEventScreenController_;
};

}  // namespace TBX::DynamicEvent
