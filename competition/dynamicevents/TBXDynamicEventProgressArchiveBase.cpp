/*
 * Writes an event archive's dates and hub flag to a key-value store, reads them back and folds in
 * a copy from the cloud. Saving leaves out an unset date and loading turns a missing key into
 * DateTime() again, so "unset" survives the round trip. The back-link eventInstance is neither
 * stored nor merged.
 */
#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::DynamicEvent {

using KVT::System::DateTime;

namespace {
// The event's scheduled start and end and when its end was seen; none is the
// date of no time.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXDynamicEventProgressArchiveBase",
    {{TBXDynamicEventProgressArchiveBase::KEY_SCHEDULED_START_DATE,
      KVT::Common::kEarliestStoredDateTicks, KVT::Common::kLatestStoredDateTicks, true},
     {TBXDynamicEventProgressArchiveBase::KEY_SCHEDULED_END_DATE,
      KVT::Common::kEarliestStoredDateTicks, KVT::Common::kLatestStoredDateTicks, true},
     {TBXDynamicEventProgressArchiveBase::KEY_VIEWED_FINISHED_EVENT,
      KVT::Common::kEarliestStoredDateTicks, KVT::Common::kLatestStoredDateTicks, true}}};

// DateTime() is both the reader's default for a missing key and the "no date" value handed to
// ClampDate, so it has to stay the value that IsSet compares with.
DateTime ReadDate(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, DateTime()), DateTime());
}
}  // namespace

void TBXDynamicEventProgressArchiveBase::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    if (IsSet(scheduledStartDate)) writer.SetDateTime(KEY_SCHEDULED_START_DATE, scheduledStartDate);
    if (IsSet(scheduledEndDate)) writer.SetDateTime(KEY_SCHEDULED_END_DATE, scheduledEndDate);
    if (IsSet(viewedFinishedEvent))
        writer.SetDateTime(KEY_VIEWED_FINISHED_EVENT, viewedFinishedEvent);
    writer.SetBool(KEY_HAS_VIEWED_EVENT_HUB, hasViewedEventHub);
}

void TBXDynamicEventProgressArchiveBase::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    scheduledStartDate = ReadDate(reader, KEY_SCHEDULED_START_DATE);
    scheduledEndDate = ReadDate(reader, KEY_SCHEDULED_END_DATE);
    viewedFinishedEvent = ReadDate(reader, KEY_VIEWED_FINISHED_EVENT);
    hasViewedEventHub = reader.GetBool(KEY_HAS_VIEWED_EVENT_HUB, false);
}

void TBXDynamicEventProgressArchiveBase::MergeNewDataFromCloud(
    const TBXDynamicEventProgressArchiveBase& newArchive,
    const TBXDynamicEventProgressArchiveBase* /*previousArchive*/) {
    scheduledStartDate = newArchive.scheduledStartDate;
    scheduledEndDate = newArchive.scheduledEndDate;
    // A viewed date already held here wins: with 5 May here and 7 May in newArchive, 5 May stays.
    // The schedule above is replaced even by unset dates, while the flag below can become true in
    // a merge but never false again.
    if (!IsSet(viewedFinishedEvent)) viewedFinishedEvent = newArchive.viewedFinishedEvent;
    hasViewedEventHub = hasViewedEventHub || newArchive.hasViewedEventHub;
}

}  // namespace TBX::DynamicEvent
