/*
 * Runs one kind of dynamic event through its life: an event found in the schedule becomes active,
 * is finished, may wait in a finished slot and is then removed. The state update drives these
 * steps, while storage and cloud merge rebuild the same two slots from saved data. A table of
 * hashes records the state of finished and reactivated events, and the merge compares the local
 * and the cloud table to decide which copy of an event survives. Loading has to come before
 * history is kept, because it creates the archive. The screen and analytics functions report on
 * the same slots.
 */
#include "competition/dynamicevents/TBXDynamicEventManagerCore.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionBase.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::DynamicEvent {

using KVT::Common::KVTLogger;
using KVT::System::DateTime;

namespace {

using Config = TBXDynamicEventCollectionConfiguration;

// The three-way merge of a stored flag: the cloud value when it changed in
// the cloud, else the local value when it changed here, else the local value
// when the cloud holds the default and the local does not, else the cloud's.
bool GetChangedBoolValue(bool local, const char* key, KVT::Common::KVTIStorageReader& newData,
                         KVT::Common::KVTIStorageReader& previousData, bool defaultValue) {
    // A key missing from either reader counts as the default, so a flag absent from both copies
    // looks unchanged in the cloud.
    const bool cloud = newData.GetBool(key, defaultValue);
    const bool previous = previousData.GetBool(key, defaultValue);
    // With previous false, cloud true and local false the result is true. If both sides changed a
    // bool they moved to the same value, so there is no conflict to settle here.
    if (previous != cloud) return cloud;
    // With previous false, cloud false and local true the result is true, so a change made only on
    // this device survives the merge.
    if (local != previous) return local;
    if (cloud == defaultValue && local != defaultValue) return local;
    return cloud;
}

}  // namespace

TBXDynamicEventManagerCore::TBXDynamicEventManagerCore(TBXIDynamicEventSchedule& schedule)
    : scheduleDefinition_(schedule) {
    // Hands each definition a pointer back to this manager. The derived classes are not
    // constructed yet at this point, so a definition may store the pointer but must not call the
    // kind's virtual methods while it is being attached.
    for (auto* definition : schedule.FindAllEventDefinitions())
        if (definition) definition->AttachToEventManager(this);
}

// The typed base's share of the schedule is released before this destructor runs, so nothing done
// here may use scheduleDefinition_.
TBXDynamicEventManagerCore::~TBXDynamicEventManagerCore() = default;

// ---------------------------------------------------------------------------------------
// State update and activation

void TBXDynamicEventManagerCore::AttemptToAddAndUpdateAllEventStates(DateTime now) {
    // The order lets one call carry the kind through several steps: the active event is finished,
    // dropped from the finished slot if it is ready for that too, and followed by a new one.
    // Finishing comes first because a filled active slot blocks activation in the base rule.
    const bool online = Config::HasAccessToOnlineEvents();
    if (activeEvent_ && activeEvent_->IsEventReadyToBeRemovedFromActiveEvents(now, online))
        FinishEvent(activeEvent_);
    if (finishedEvent_ &&
        finishedEvent_->IsEventReadyToBeRemovedFromFinishedEvents(false, now, online))
        RemoveFinishedEvent();
    // New events start only with online access, while the two steps above also run offline and
    // pass the flag on to the event. The false argument leaves a finished event waiting in its
    // slot beside the new active one.
    if (online && IsUserEligibleToActivateANewEventOfType()) AttemptToActivateNewEvent(now, false);
}

// Leaves both slots as they are unless a definition is due, is not locked for the user and yields
// an instance. Eligibility is not tested here, so a direct caller has to check
// IsUserEligibleToActivateANewEventOfType itself, as the state update does.
void TBXDynamicEventManagerCore::AttemptToActivateNewEvent(
    DateTime now, bool shouldTransferFinishedEventsInSameSchedule) {
    if (IsAnyEventBlockingActivationOfNewEvent()) return;
    DateTime start, end;
    auto* definition = AttemptToFindEventToBeActivated(now, start, end);
    if (!definition || definition->IsEventLockedForAppUser()) return;
    auto instance = CreateRunnerInstance(definition->eventId);
    if (!instance) {
        KVTLogger::LogErrorFormatAsException("Unable to create event instance for event: {0} {1}",
                                             GetEventTypeId(), definition->eventId);
        return;
    }
    AttemptToOptOutOfViewingEventsIfNeeded();
    // Start and end come from the schedule search above. The event is started before it enters the
    // slot, so if StartNewEvent throws, the slot keeps its old content.
    instance->StartNewEvent(start, end, now);
    activeEvent_ = instance;
    // Only clears the finished slot and marks its hash entry. The event's archive was already
    // offered to the history in FinishEvent.
    if (shouldTransferFinishedEventsInSameSchedule) RemoveFinishedEvent();
    AttemptToShowAnyRelevantToasts();
}

TBXDynamicEventDefinitionBase* TBXDynamicEventManagerCore::AttemptToFindEventToBeActivated(
    DateTime now, DateTime& start, DateTime& end) {
    return scheduleDefinition_.FindEventToBeActivated(now, start, end);
}

// Hiding the events also stops new ones from starting, and so does a missing collection manager.
// An event that is already active is not touched by this.
bool TBXDynamicEventManagerCore::IsUserEligibleToActivateANewEventOfType() const {
    auto* collection = TBXDynamicEventCollectionManager::instance();
    return collection && collection->isUserEligibleToExperienceAnyEventSystem() &&
           !IsSuppressingAnyAccessToFeature() && !suppressesViewingOfEvent;
}

// Looser than the activation rule: with access suppressed, a user who still has an active or
// finished event keeps access to its content, and hiding the events plays no part.
bool TBXDynamicEventManagerCore::IsUserEligibleToAccessEventContentOfType() const {
    auto* collection = TBXDynamicEventCollectionManager::instance();
    return collection && collection->isUserEligibleToExperienceAnyEventSystem() &&
           (!IsSuppressingAnyAccessToFeature() || activeEvent_ || finishedEvent_);
}

// Only the active event receives updates; one in the finished slot is no longer ticked.
void TBXDynamicEventManagerCore::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (activeEvent_) activeEvent_->DoUpdate(timeVals);
}

DateTime TBXDynamicEventManagerCore::GetStartDateOfNextEvent(DateTime now) {
    return scheduleDefinition_.GetStartDateOfNextEvent(now);
}

std::vector<ScheduledEventOccurrence> TBXDynamicEventManagerCore::GetUpcomingEvents(DateTime now) {
    return scheduleDefinition_.GetUpcomingEvents(now);
}

std::vector<TBXDynamicEventDefinitionBase*> TBXDynamicEventManagerCore::GetAllEventDefinitions()
    const {
    return scheduleDefinition_.FindAllEventDefinitions();
}

TBXDynamicEventDefinitionBase* TBXDynamicEventManagerCore::GetEventDefinitionById(
    const std::string& id) const {
    return scheduleDefinition_.FindEventDefinitionById(id);
}

// One event at most supplies notifications. With both slots filled the active one does, and the
// finished one stays silent.
void TBXDynamicEventManagerCore::AddEventNotifications(
    std::vector<KVT::Common::KVTNotification>& list) {
    if (activeEvent_)
        activeEvent_->GetEventNotifications(list);
    else if (finishedEvent_)
        finishedEvent_->GetEventNotifications(list);
}

// Asks the manager attached to the instance's own definition, which need not be this one. The
// definition must not be null, as only the instance and the manager are checked.
bool TBXDynamicEventManagerCore::IsResultsBannerAllowedToBeShown(
    const TBXIDynamicEventInstance* instance) const {
    if (!instance) return false;
    auto* manager = instance->GetEventDefinition()->GetAssociatedManager();
    return manager && manager->AreEventsViewable();
}

// ---------------------------------------------------------------------------------------
// Finishing, removal, viewing and reactivation

Cloud_FinishedEventsEntry& TBXDynamicEventManagerCore::EntryOf(
    const TBXDynamicEventInstanceCore& instance) {
    // The table is keyed by event id first and by the hash of the single occurrence second, so two
    // runs of the same event id get separate entries. The lookup by id creates an empty inner
    // table when the id is new.
    const std::string hash = instance.Cloud_GetEventFinishedHash();
    auto& entries = finishedEventHashesById_[instance.GetEventDefinition()->eventId];
    auto found = entries.find(hash);
    if (found != entries.end()) return found->second;
    // The new entry gets no explicit state here. Both callers, FinishEvent and ReactivateEvent,
    // set eventState on the returned reference at once.
    Cloud_FinishedEventsEntry entry;
    entry.finishedEventHash = hash;
    entry.sortingDate = FinishedEventHashes::SortingDateOfHash(hash);
    return entries.emplace(hash, std::move(entry)).first->second;
}

// Looks up without inserting, so asking about an unknown event leaves the table unchanged. The
// const_cast lets one lookup serve the read-only queries and RemoveFinishedEvent, which writes the
// state. Write through the result only when the table itself is not const, never for the cloud
// table of a merge.
Cloud_FinishedEventsEntry* TBXDynamicEventManagerCore::FindEntry(
    const TBXDynamicEventInstanceCore& instance, const TBXFinishedEventHashTable& table) const {
    auto byId = table.find(instance.GetEventDefinition()->eventId);
    if (byId == table.end()) return nullptr;
    auto found = byId->second.find(instance.Cloud_GetEventFinishedHash());
    return found == byId->second.end() ? nullptr
                                       : const_cast<Cloud_FinishedEventsEntry*>(&found->second);
}

void TBXDynamicEventManagerCore::FinishEvent(const InstancePtr& instance) {
    const InstancePtr finishing = instance;  // the slot that held it is cleared below
    // Has to run before the archive is generated below, so that the history receives the event as
    // it is after its closing work. The merge keeps the same order for an event it discards.
    finishing->WillFinishEvent();
    if (activeEvent_ == finishing) activeEvent_ = nullptr;
    if (SupportsFinishedEventState()) finishedEvent_ = finishing;
    if (historicEvents_) TransferEventToHistory(finishing);
    // A kind without a finished state goes straight to FULLY_REMOVED, because nothing would remove
    // the event later. Otherwise the entry stays FINISHED until RemoveFinishedEvent advances it.
    EntryOf(*finishing).eventState =
        SupportsFinishedEventState() ? EVENT_STATE::FINISHED : EVENT_STATE::FULLY_REMOVED;
}

// The caller must have checked historicEvents_, which is used here without a test. An event that
// generates no archive leaves no trace in the history.
void TBXDynamicEventManagerCore::TransferEventToHistory(const InstancePtr& instance) {
    if (auto archive = instance->GenerateCompletedArchive()) historicEvents_->Put(archive);
}

void TBXDynamicEventManagerCore::RemoveFinishedEvent() {
    if (!finishedEvent_) return;
    // The local pointer keeps the event alive for the hash lookup after the slot is emptied. The
    // opt-out hook below therefore already sees an empty finished slot.
    const InstancePtr removed = std::move(finishedEvent_);
    finishedEvent_ = nullptr;
    // Uses the lookup that does not insert, so an event without an entry is not recorded as
    // removed.
    if (auto* entry = FindEntry(*removed, finishedEventHashesById_))
        entry->eventState = EVENT_STATE::FULLY_REMOVED;
    AttemptToOptOutOfViewingEventsIfNeeded();
}

void TBXDynamicEventManagerCore::AttemptToClearFinishedEvents(bool isFirstRun, DateTime now,
                                                              bool isTimeTrustedAndOnline) {
    if (finishedEvent_ && finishedEvent_->IsEventReadyToBeRemovedFromFinishedEvents(
                              isFirstRun, now, isTimeTrustedAndOnline))
        RemoveFinishedEvent();
    // Toasts are attempted on the first run even if no finished event was cleared, and after the
    // clearing so that they see the final slots.
    if (isFirstRun) AttemptToShowAnyRelevantToasts();
}

std::function<void(std::function<void()>)> TBXDynamicEventManagerCore::OnWillViewFinishedEvent(
    const InstancePtr& instance, DateTime now, bool& didFinishEventForFirstTime) {
    auto& archive = instance->GetProgressArchive();
    // The date doubles as the viewed flag. It is stamped once, so later viewings report false and
    // keep the first date.
    didFinishEventForFirstTime =
        !TBXDynamicEventProgressArchiveBase::IsSet(archive.viewedFinishedEvent);
    if (didFinishEventForFirstTime) archive.viewedFinishedEvent = now;
    auto* owner = instance->managerCore();
    // The slot is cleared on the manager that owns the instance, which may differ from this one.
    // Without an active event the finished one stays and can be viewed again.
    if (owner && owner->activeEvent_) owner->RemoveFinishedEvent();
    // Yields an empty std::function. A caller has to test it first, as calling an empty one
    // throws.
    return nullptr;
}

bool TBXDynamicEventManagerCore::ReactivateEvent(const TBXInstancePtr& instance) {
    if (!instance || !IsInstanceOfThisKind(*instance)) return false;
    // Asking again for an event that is already active succeeds without changing its hash entry.
    // Any event that is in neither slot is refused.
    if (instance == activeEvent_) return true;
    if (instance != finishedEvent_) return false;
    activeEvent_ = std::move(finishedEvent_);
    finishedEvent_ = nullptr;
    // The REACTIVATED state is what lets this event survive a merge with a cloud copy that still
    // lists it as FINISHED; see HandleEventMerge.
    EntryOf(*activeEvent_).eventState = EVENT_STATE::REACTIVATED;
    return true;
}

bool TBXDynamicEventManagerCore::Cloud_HasEventBeenFinished(
    const TBXDynamicEventInstanceCore& instance, bool onlyFullyCleared,
    const TBXFinishedEventHashTable* table) const {
    // Without a table the manager's own is used. The entry is compared with one state, chosen by
    // the flag, so a REACTIVATED entry and a missing one both answer false.
    const auto* entry = FindEntry(instance, table ? *table : finishedEventHashesById_);
    if (!entry) return false;
    return entry->eventState ==
           (onlyFullyCleared ? EVENT_STATE::FULLY_REMOVED : EVENT_STATE::FINISHED);
}

bool TBXDynamicEventManagerCore::Cloud_HasEventBeenReactivated(
    const TBXDynamicEventInstanceCore& instance, const TBXFinishedEventHashTable* table) const {
    const auto* entry = FindEntry(instance, table ? *table : finishedEventHashesById_);
    return entry && entry->eventState == EVENT_STATE::REACTIVATED;
}

// ---------------------------------------------------------------------------------------
// Storage

void TBXDynamicEventManagerCore::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    // The key is left out while access is not suppressed, and LoadMyData reads a missing key as
    // false.
    if (IsSuppressingAnyAccessToFeature())
        writer.SetBool(KEY_SUPPRESS_ANY_EVENT_ACCESS, _suppressesAnyAccessToEvents);
    writer.SetBool(KEY_SUPPRESS_VIEWING_EVENT, suppressesViewingOfEvent);
    if (activeEvent_) {
        // The bare prefix is itself the key of the event id, and the event's own data goes under
        // the same prefix. LoadEventInstance needs the id to create the instance before it can
        // read the rest. An empty slot writes neither.
        writer.SetString(KEY_ACTIVE_EVENT, activeEvent_->GetEventDefinition()->eventId);
        writer.SaveMyDataWithPrefix(*activeEvent_, KEY_ACTIVE_EVENT);
    }
    if (finishedEvent_) {
        writer.SetString(KEY_FINISHED_EVENT, finishedEvent_->GetEventDefinition()->eventId);
        writer.SaveMyDataWithPrefix(*finishedEvent_, KEY_FINISHED_EVENT);
    }
    if (historicEvents_ && historicEvents_->HasContent())
        writer.SaveMyDataWithPrefix(*historicEvents_, KEY_HISTORY);
    writer.SetString(KEY_CLOUD_FINISHED_EVENT_HASHES,
                     FinishedEventHashes::Serialize(finishedEventHashesById_));
}

void TBXDynamicEventManagerCore::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    _suppressesAnyAccessToEvents = reader.GetBool(KEY_SUPPRESS_ANY_EVENT_ACCESS, false);
    suppressesViewingOfEvent = reader.GetBool(KEY_SUPPRESS_VIEWING_EVENT, false);
    activeEvent_ = LoadEventInstance(reader, KEY_ACTIVE_EVENT);
    // Only the active event is resumed. A finished one is restored as data and stays at rest.
    if (activeEvent_) activeEvent_->ResumeEvent();
    finishedEvent_ = LoadEventInstance(reader, KEY_FINISHED_EVENT);
    // Replaces the archive on each load, so pointers from GetHistory become invalid here. A kind
    // whose factory returns null has history switched off throughout this class.
    historicEvents_ = CreateHistoricArchive();
    if (historicEvents_) reader.LoadMyDataWithPrefix(*historicEvents_, KEY_HISTORY);
    finishedEventHashesById_ = LoadFinishedEventHashes(reader);
}

// Returns none both for an empty slot and for an id the kind cannot instantiate; only the second
// case is logged. The instance is not resumed, so the caller must do that if it goes into the
// active slot.
TBXDynamicEventManagerCore::InstancePtr TBXDynamicEventManagerCore::LoadEventInstance(
    KVT::Common::KVTIStorageReader& reader, const std::string& prefix) {
    const std::string eventId = reader.GetString(prefix, std::string()).value_or(std::string());
    if (eventId.empty()) return nullptr;
    auto instance = CreateRunnerInstance(eventId);
    if (!instance) {
        KVTLogger::LogErrorFormatAsException("Unable to create event instance for event: {0} {1}",
                                             GetEventTypeId(), eventId);
        return nullptr;
    }
    reader.LoadMyDataWithPrefix(*instance, prefix);
    return instance;
}

TBXFinishedEventHashTable TBXDynamicEventManagerCore::LoadFinishedEventHashes(
    KVT::Common::KVTIStorageReader& reader) {
    const auto text = reader.GetString(KEY_CLOUD_FINISHED_EVENT_HASHES, std::string());
    if (!text || text->empty()) return {};
    // The first callback tests whether an id can be instantiated and throws the instance away, so
    // CreateRunnerInstance must have no lasting effects. The second callback logs an id that
    // failed.
    return FinishedEventHashes::Deserialize(
        *text, [this](const std::string& id) { return CreateRunnerInstance(id) != nullptr; },
        [this](const std::string& id) {
            KVTLogger::LogErrorFormatAsException(
                "LoadFinishedEventHashes - Unable to create temporary instance for event: {0} "
                "{1}. Skipping hash loading for this event ID!",
                GetEventTypeId(), id);
        });
}

// Empties the event data but leaves both suppression flags alone. The archive object is kept and
// only its content is reset, so SupportsHistory does not change.
void TBXDynamicEventManagerCore::Reset() {
    activeEvent_ = nullptr;
    finishedEvent_ = nullptr;
    if (historicEvents_) historicEvents_->Reset();
    finishedEventHashesById_.clear();
}

// Goes further than Reset: the suppression flags belong to the account as well, so they return to
// false.
void TBXDynamicEventManagerCore::ResetPlayerAccountData() {
    _suppressesAnyAccessToEvents = false;
    suppressesViewingOfEvent = false;
    activeEvent_ = nullptr;
    finishedEvent_ = nullptr;
    if (historicEvents_) historicEvents_->Reset();
    finishedEventHashesById_.clear();
}

// ---------------------------------------------------------------------------------------
// Cloud merge

bool TBXDynamicEventManagerCore::IsFinishedIn(const InstancePtr& event, Slot slot,
                                              const TBXFinishedEventHashTable& table) const {
    // For the active slot a FINISHED entry means the event has moved on. In the finished slot that
    // state is normal, so only FULLY_REMOVED counts there.
    return Cloud_HasEventBeenFinished(*event, slot == Slot::Finished, &table);
}

bool TBXDynamicEventManagerCore::IsReactivatedIn(const InstancePtr& event,
                                                 const TBXFinishedEventHashTable& table) const {
    return Cloud_HasEventBeenReactivated(*event, &table);
}

bool TBXDynamicEventManagerCore::IsFullyRemovedIn(const InstancePtr& event,
                                                  const TBXFinishedEventHashTable& table) const {
    return Cloud_HasEventBeenFinished(*event, true, &table);
}

// Decides which event fills one slot after a merge and reports the one that lost through
// discarded, so that the caller can save its progress. When both copies are the same event they
// are merged and nothing is discarded. This method changes neither the slots nor the tables.
TBXDynamicEventManagerCore::InstancePtr TBXDynamicEventManagerCore::HandleEventMerge(
    const InstancePtr& local, const char* prefix, Slot slot, const MergeContext& context,
    InstancePtr& discarded) {
    const auto& localTable = finishedEventHashesById_;
    const auto& cloudTable = context.cloudTable;
    const bool active = slot == Slot::Active;
    // The copy of the slot from previousData, needed only as the base when local and cloud hold
    // the same event.
    const InstancePtr prev = LoadEventInstance(context.previousData, prefix);
    const InstancePtr cloud = LoadEventInstance(context.newData, prefix);
    discarded = nullptr;
    // An event just read from cloud data has not been resumed yet, while the local one is already
    // running. Events for the finished slot pass through unresumed.
    auto resumed = [active](const InstancePtr& event) {
        if (active) event->ResumeEvent();
        return event;
    };

    if (!local && !cloud) return nullptr;
    if (local && cloud) {
        if (local->IsSameEventTypeAndDateAs(cloud.get())) {
            // The previous copy is a valid base only if it is the same event; otherwise null is
            // passed and the merge works without one.
            local->MergeNewDataFromCloud(
                *cloud, local->IsSameEventTypeAndDateAs(prev.get()) ? prev.get() : nullptr);
            return local;
        }
        // If the cloud already finished local event A while B is in its active slot, B takes over
        // and A is discarded. A reactivation on this device overrides that finish record.
        if (!IsReactivatedIn(local, localTable) && IsFinishedIn(local, slot, cloudTable)) {
            discarded = local;
            return resumed(cloud);
        }
        if (IsReactivatedIn(cloud, cloudTable) || !IsFinishedIn(cloud, slot, localTable)) {
            // Both events are still valid, so the later scheduled start wins and a tie goes to the
            // cloud. A cloud start on day 8 against a local one on day 10 keeps the local event;
            // day 10 against day 10 takes the cloud's.
            const bool cloudWins = !(cloud->GetProgressArchive().scheduledStartDate <
                                     local->GetProgressArchive().scheduledStartDate);
            if (cloudWins) {
                discarded = local;
                return resumed(cloud);
            }
            discarded = cloud;
            return local;
        }
        discarded = cloud;
        return local;
    }
    if (local) {
        // A reactivated event survives a FINISHED record in the cloud, but not a FULLY_REMOVED
        // one.
        if (IsReactivatedIn(local, localTable) && !IsFullyRemovedIn(local, cloudTable))
            return local;
        if (IsFinishedIn(local, slot, cloudTable)) {
            discarded = local;
            return nullptr;
        }
        // An empty cloud slot alone is no reason to drop an active event; that takes a finish
        // record.
        if (active) return local;
        // If the cloud reactivated this event it belongs in the active slot, so it leaves the
        // finished slot without being reported as discarded.
        return IsReactivatedIn(local, cloudTable) ? nullptr : local;
    }
    // The same rules as for a local event without a cloud one, with the two tables swapped.
    if (IsReactivatedIn(cloud, cloudTable) && !IsFullyRemovedIn(cloud, localTable))
        return resumed(cloud);
    if (IsFinishedIn(cloud, slot, localTable)) {
        discarded = cloud;
        return nullptr;
    }
    if (active) return resumed(cloud);
    return IsReactivatedIn(cloud, localTable) ? nullptr : cloud;
}

void TBXDynamicEventManagerCore::MergeNewDataFromCloud(
    KVT::Common::KVTIStorageReader& newData, KVT::Common::KVTIStorageReader& previousData) {
    _suppressesAnyAccessToEvents = GetChangedBoolValue(
        _suppressesAnyAccessToEvents, KEY_SUPPRESS_ANY_EVENT_ACCESS, newData, previousData, false);
    suppressesViewingOfEvent = GetChangedBoolValue(
        suppressesViewingOfEvent, KEY_SUPPRESS_VIEWING_EVENT, newData, previousData, false);
    // The cloud table stays separate until the end, because the decisions below depend on which
    // side recorded a state.
    const TBXFinishedEventHashTable cloudTable = LoadFinishedEventHashes(newData);
    const MergeContext context{newData, previousData, cloudTable};

    InstancePtr discardedActive;
    InstancePtr discardedFinished;
    activeEvent_ =
        HandleEventMerge(activeEvent_, KEY_ACTIVE_EVENT, Slot::Active, context, discardedActive);
    finishedEvent_ = HandleEventMerge(finishedEvent_, KEY_FINISHED_EVENT, Slot::Finished, context,
                                      discardedFinished);
    // An event may occupy only one slot. The active copy is kept, and the hash entry is left as it
    // is.
    if (activeEvent_ && finishedEvent_ &&
        activeEvent_->IsSameEventTypeAndDateAs(finishedEvent_.get())) {
        finishedEvent_ = nullptr;
        KVTLogger::LogErrorFormatAsException(
            "TBXDynamicEventManagerBase-MergeCloudData: Same event in active and finished after "
            "sync! Clearing finished.");
    }
    std::unique_ptr<TBXDynamicEventHistoricArchiveBase> cloudHistory = CreateHistoricArchive();
    if (cloudHistory) newData.LoadMyDataWithPrefix(*cloudHistory, KEY_HISTORY);

    // Example: this device has A active while the cloud has finished it. The active merge discards
    // the local A and the finished merge takes the cloud's, so the progress of the discarded copy
    // is folded in here. The comparison must answer false for null, since the body dereferences
    // discardedActive.
    if (finishedEvent_ && finishedEvent_->IsSameEventTypeAndDateAs(discardedActive.get())) {
        const InstancePtr previousActive = LoadEventInstance(previousData, KEY_ACTIVE_EVENT);
        finishedEvent_->MergeNewDataFromCloud(
            *discardedActive, discardedActive->IsSameEventTypeAndDateAs(previousActive.get())
                                  ? previousActive.get()
                                  : nullptr);
    }
    // Only the discarded active event still needs an archive, because FinishEvent handles that for
    // events reaching the finished slot. If the local history already has an entry for that date,
    // the archive goes into the cloud history and takes part in the merge below.
    if (discardedActive && cloudHistory && historicEvents_) {
        discardedActive->WillFinishEvent();
        if (auto archive = discardedActive->GenerateCompletedArchive())
            if (!historicEvents_->AddIfDateFree(archive)) cloudHistory->Put(archive);
    }
    if (cloudHistory && historicEvents_) historicEvents_->MergeNewDataFromCloud(*cloudHistory);
    // Must stay last: merging the tables earlier would hide from HandleEventMerge which side
    // finished or reactivated an event.
    FinishedEventHashes::Merge(finishedEventHashesById_, cloudTable);
}

// ---------------------------------------------------------------------------------------
// Event screen and analytics

void TBXDynamicEventManagerCore::ShowEventScreen(TBXDynamicEventDefinitionBase* definition,
                                                 TBXInstancePtr instance,
                                                 const std::string& argEntryLocation,
                                                 std::function<void()> onComplete,
                                                 std::function<void()> onEventAnimationsComplete,
                                                 bool suppressSpecialTransitions) {
    ShowEventScreenAtPageType(MAIN_PAGE_TYPE, definition, std::move(instance), argEntryLocation,
                              std::move(onComplete), std::move(onEventAnimationsComplete),
                              suppressSpecialTransitions);
}

bool TBXDynamicEventManagerCore::AttemptToSwizzleEventScreenOpen(
    std::function<void()> completionAction, std::function<void()>& updatedCompletionAction,
    bool& isFinishingEvent, TBXDynamicEventDefinitionBase*, const TBXInstancePtr&,
    const std::string&, const std::function<void()>&, const std::function<void()>&, bool) {
    // The outputs are set although false is returned, because the caller goes on to use them.
    // ShowEventScreenAtPageType passes nullptr in, so with this base version no extra completion
    // runs.
    updatedCompletionAction = std::move(completionAction);
    isFinishingEvent = false;
    return false;
}

void TBXDynamicEventManagerCore::ShowEventScreenAtPageType(
    const std::string& pageType, TBXDynamicEventDefinitionBase* definition, TBXInstancePtr instance,
    const std::string& argEntryLocation, std::function<void()> onComplete,
    std::function<void()> onEventAnimationsComplete, bool suppressSpecialTransitions) {
    // When access is missing, neither of the caller's callbacks runs; the user only gets the
    // network message, if a UI manager exists.
    if (eventScreenRequiresOnlineAccess() && !Config::HasAccessToOnlineEvents()) {
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance())
            ui->ShowNetworkNotAvailableMessageBox(nullptr);
        return;
    }
    std::function<void()> updatedCompletion;
    bool isFinishingEvent = false;
    // Has to come before the callbacks are moved into the lambdas below, or an override would
    // receive empty functions.
    if (AttemptToSwizzleEventScreenOpen(nullptr, updatedCompletion, isFinishingEvent, definition,
                                        instance, argEntryLocation, onComplete,
                                        onEventAnimationsComplete, suppressSpecialTransitions))
        return;
    if (activeEventScreenController_) {
        // The member is cleared before the dismissal, and the local pointer keeps the old screen
        // alive meanwhile. If the dismissal triggers the old completion callback, it finds the
        // slot already empty.
        const ScreenPtr open = std::move(activeEventScreenController_);
        activeEventScreenController_ = nullptr;
        open->DismissImmediately();
    }
    // Both lambdas capture this manager, so it has to outlive the screen that holds them. The hub
    // is marked as viewed only once the animations end, after the caller's own callback.
    auto animationsComplete = [this, inner = std::move(onEventAnimationsComplete),
                               updatedCompletion] {
        if (inner) inner();
        MarkEventHubViewed();
        if (updatedCompletion) updatedCompletion();
    };
    auto complete = [this, inner = std::move(onComplete)] {
        if (inner) inner();
        activeEventScreenController_ = nullptr;
    };
    ScreenPtr screen;
    if (definition->IsScreenControllerPrefabPaged()) {
        screen = CreateAndShowEventScreenAtPageType(pageType, definition, instance,
                                                    argEntryLocation, complete, animationsComplete,
                                                    suppressSpecialTransitions, isFinishingEvent);
    } else {
        // Only this branch logs the opening; a kind with paged screens has to log its pages
        // itself. The page type is not used here either.
        LogEventPageOpened(instance.get(), argEntryLocation, std::nullopt);
        screen = CreateAndShowEventScreen(definition, instance, argEntryLocation, complete,
                                          animationsComplete, suppressSpecialTransitions,
                                          isFinishingEvent);
    }
    // May be null if no screen could be created, which leaves the manager with no open screen.
    activeEventScreenController_ = std::move(screen);
}

TBXDynamicEventManagerCore::ScreenPtr
TBXDynamicEventManagerCore::CreateAndShowEventScreenAtPageType(const std::string&,
                                                               TBXDynamicEventDefinitionBase*,
                                                               TBXInstancePtr, const std::string&,
                                                               std::function<void()>,
                                                               std::function<void()>, bool, bool) {
    // There is no paged screen in the base, so a kind whose definitions are paged must override
    // this or nothing opens.
    return nullptr;
}

TBXDynamicEventManagerCore::ScreenPtr TBXDynamicEventManagerCore::CreateAndShowEventScreen(
    TBXDynamicEventDefinitionBase* definition, TBXInstancePtr instance, const std::string& entry,
    std::function<void()> onComplete, std::function<void()> onEventAnimationsComplete, bool,
    bool isFinishingEvent) {
    ScreenPtr controller = InitScreenPrefab(definition);
    if (!controller) return nullptr;
    // The controller gets its data and both callbacks before it is shown, so none of them can be
    // missed by a screen that finishes quickly.
    controller->Init(this, std::move(instance), entry, std::move(onComplete), isFinishingEvent);
    controller->AddAnimationCallback(std::move(onEventAnimationsComplete));
    ShowHubScreenView(*controller);
    return controller;
}

// With both slots filled the status is Active. With both empty the key is not set at all.
void TBXDynamicEventManagerCore::AddEventStatusForAnalytics(
    TBXAnalyticsParameters& parameters) const {
    if (activeEvent_)
        parameters["parameter_event_status"] = "Active";
    else if (finishedEvent_)
        parameters["parameter_event_status"] = "Finished";
}

void TBXDynamicEventManagerCore::LogEventPageOpened(TBXIDynamicEventInstance*,
                                                    const std::string& argEntryPoint,
                                                    std::optional<TBXAnalyticsParameters> given) {
    // Parameters given by the caller are kept, but the event name and entry point are overwritten.
    // The status comes from this manager's slots, not from the instance argument.
    TBXAnalyticsParameters parameters = given ? std::move(*given) : TBXAnalyticsParameters();
    AddEventStatusForAnalytics(parameters);
    parameters["parameter_event_name"] = GetEventNameForAnalytics();
    parameters[GetEntryPointParameterForAnalytics()] = argEntryPoint;
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "EventDetailOpen",
                            &parameters);
}

}  // namespace TBX::DynamicEvent
