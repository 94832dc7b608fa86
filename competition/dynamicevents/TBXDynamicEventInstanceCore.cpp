/*
 * Ties one event occurrence to its manager, its definition and its progress archive. The archive
 * holds the scheduled window, set when the event starts, and that window gives the expiration
 * date, the end of the active phase, the comparison with other instances and the finished hash.
 * Saving, loading and cloud merging are passed on to the archive. Removal from the finished events
 * depends instead on when the user viewed the result.
 */
#include "competition/dynamicevents/TBXDynamicEventInstanceCore.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXDynamicEventFinishedHashes.h"
#include "competition/dynamicevents/TBXDynamicEventManagerCore.h"
#include "competition/dynamicevents/TBXIDynamicEventWidgetTracker.h"

namespace TBX::DynamicEvent {

using KVT::System::DateTime;

TBXDynamicEventInstanceCore::TBXDynamicEventInstanceCore(
    TBXDynamicEventManagerCore* manager, TBXIDynamicEventSchedule* schedule,
    TBXDynamicEventDefinitionBase* definition,
    std::unique_ptr<TBXDynamicEventProgressArchiveBase> archive)
    : manager_(manager),
      scheduleDefinition_(schedule),
      eventDefinition_(definition),
      progressArchive_(std::move(archive)) {
    // The archive must not be null. The derived constructor has not run yet, so virtual calls made
    // through this pointer during Init do not reach the kind's overrides.
    progressArchive_->Init(this);
}

DateTime TBXDynamicEventInstanceCore::_Cloud_GetEventFinishedHash_Epoch() {
    return FinishedEventHashes::Epoch();
}

void TBXDynamicEventInstanceCore::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    progressArchive_->SaveMyData(writer);
}

void TBXDynamicEventInstanceCore::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    progressArchive_->LoadMyData(reader);
}

std::optional<std::string> TBXDynamicEventInstanceCore::TryGetPrefabToInstantiate(
    const TBXIDynamicEventWidgetTracker& tracker) const {
    return eventDefinition_->GetPrefabForLocationStringIfAny(tracker.GetLocationStringKey());
}

DateTime TBXDynamicEventInstanceCore::GetExpirationDate() const {
    return progressArchive_->scheduledEndDate;
}

TBXIDynamicEventManager* TBXDynamicEventInstanceCore::GetAssociatedManager() const {
    return manager_;
}

void TBXDynamicEventInstanceCore::StartNewEvent(DateTime startDate, DateTime endDate, DateTime) {
    // The base only records the window and ignores the current time.
    progressArchive_->scheduledStartDate = startDate;
    progressArchive_->scheduledEndDate = endDate;
}

void TBXDynamicEventInstanceCore::MergeNewDataFromCloud(
    TBXDynamicEventInstanceCore& newInstance, TBXDynamicEventInstanceCore* previousInstance) {
    progressArchive_->MergeNewDataFromCloud(
        *newInstance.progressArchive_,
        previousInstance ? previousInstance->progressArchive_.get() : nullptr);
}

void TBXDynamicEventInstanceCore::ShowEventScreen(const std::string& argEntryLocation,
                                                  std::function<void()> onComplete,
                                                  std::function<void()> onEventAnimationsComplete,
                                                  bool suppressSpecialTransitions) {
    // The manager comes from the definition, not from manager_. Without one attached, the call
    // ends here and neither callback is run.
    auto* manager = eventDefinition_->GetAssociatedManager();
    if (!manager) return;
    // The manager keeps its instances as shared objects: find this one there.
    TBXInstancePtr self;
    if (auto active = manager->GetActiveEvent(); active.get() == this) self = active;
    // If neither slot holds this instance, self stays empty and the manager is called with an
    // empty instance.
    if (auto finished = manager->GetFinishedEvent(); finished.get() == this) self = finished;
    manager->ShowEventScreen(eventDefinition_, self, argEntryLocation, std::move(onComplete),
                             std::move(onEventAnimationsComplete), suppressSpecialTransitions);
}

void TBXDynamicEventInstanceCore::OnActiveWidgetClicked(const std::string& argLocation) {
    ShowEventScreen(argLocation, nullptr, nullptr, false);
}

bool TBXDynamicEventInstanceCore::IsEventReadyToBeRemovedFromActiveEvents(
    DateTime currentTime, bool isTimeTrustedAndOnline) const {
    // The comparison is strict: at the exact end date the event still stays active.
    return isTimeTrustedAndOnline && currentTime > progressArchive_->scheduledEndDate;
}

bool TBXDynamicEventInstanceCore::IsEventReadyToBeRemovedFromFinishedEvents(
    bool isFirstRun, DateTime currentTime, bool isTimeTrustedAndOnline) const {
    if (!isTimeTrustedAndOnline) return false;
    const DateTime viewed = progressArchive_->viewedFinishedEvent;
    const bool viewedSet = TBXDynamicEventProgressArchiveBase::IsSet(viewed);
    // A user who could activate a new event keeps the finished one, however old, until it has been
    // viewed.
    if (manager_->IsUserEligibleToActivateANewEventOfType() && !viewedSet) return false;
    // On the first run a viewed event goes at once, without waiting for the visible hours.
    if (viewedSet && isFirstRun) return true;
    auto* collection = TBXDynamicEventCollectionManager::instance();
    // Without a collection manager the hours come from a default-constructed configuration.
    const int hours =
        collection ? collection->configuration().numberOfHoursFinishedEventVisibleAfterViewing
                   : TBXDynamicEventCollectionConfiguration()
                         .numberOfHoursFinishedEventVisibleAfterViewing;
    // With a limit of 24 hours, an event viewed at 10:00 is removed from 10:00 the next day. An
    // event never viewed gets here only when the user cannot activate a new one; its unset date
    // lies so far back that the hours count as passed.
    return (currentTime - viewed).TotalHours() >= hours;
}

bool TBXDynamicEventInstanceCore::IsSameEventTypeAndDateAs(
    const TBXDynamicEventInstanceCore* other) const {
    // Dates are compared exactly, unlike in the hash: windows starting at 10:00 and 10:30 with the
    // same end differ here but share a hash.
    return other != nullptr && other->eventDefinition_->eventId == eventDefinition_->eventId &&
           other->progressArchive_->scheduledStartDate == progressArchive_->scheduledStartDate &&
           other->progressArchive_->scheduledEndDate == progressArchive_->scheduledEndDate;
}

std::string TBXDynamicEventInstanceCore::Cloud_GetEventFinishedHash() const {
    // The window must have been set by a start or a load before this, or the hash does not
    // identify the event.
    return FinishedEventHashes::MakeHash(progressArchive_->scheduledStartDate,
                                         progressArchive_->scheduledEndDate);
}

DateTime TBXDynamicEventInstanceCore::Cloud_GetSortingDateForEventFinishedHash(
    std::string_view hash) {
    return FinishedEventHashes::SortingDateOfHash(hash);
}

}  // namespace TBX::DynamicEvent
