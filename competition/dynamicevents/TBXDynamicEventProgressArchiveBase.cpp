#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::DynamicEvent {

using KVT::System::DateTime;

void TBXDynamicEventProgressArchiveBase::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    if (IsSet(scheduledStartDate)) writer.SetDateTime(KEY_SCHEDULED_START_DATE, scheduledStartDate);
    if (IsSet(scheduledEndDate)) writer.SetDateTime(KEY_SCHEDULED_END_DATE, scheduledEndDate);
    if (IsSet(viewedFinishedEvent))
        writer.SetDateTime(KEY_VIEWED_FINISHED_EVENT, viewedFinishedEvent);
    writer.SetBool(KEY_HAS_VIEWED_EVENT_HUB, hasViewedEventHub);
}

void TBXDynamicEventProgressArchiveBase::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    scheduledStartDate = reader.GetDateTime(KEY_SCHEDULED_START_DATE, DateTime());
    scheduledEndDate = reader.GetDateTime(KEY_SCHEDULED_END_DATE, DateTime());
    viewedFinishedEvent = reader.GetDateTime(KEY_VIEWED_FINISHED_EVENT, DateTime());
    hasViewedEventHub = reader.GetBool(KEY_HAS_VIEWED_EVENT_HUB, false);
}

void TBXDynamicEventProgressArchiveBase::MergeNewDataFromCloud(
    const TBXDynamicEventProgressArchiveBase& newArchive,
    const TBXDynamicEventProgressArchiveBase* /*previousArchive*/) {
    scheduledStartDate = newArchive.scheduledStartDate;
    scheduledEndDate = newArchive.scheduledEndDate;
    if (!IsSet(viewedFinishedEvent)) viewedFinishedEvent = newArchive.viewedFinishedEvent;
    hasViewedEventHub = hasViewedEventHub || newArchive.hasViewedEventHub;
}

}  // namespace TBX::DynamicEvent
