/*
 * Merges and stores the base part of a completed event's record, its completion date and
 * engagement flag; the merge leaves this side's date untouched.
 */
#include "competition/dynamicevents/TBXDynamicEventCompletedArchiveBase.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::DynamicEvent {

void TBXDynamicEventCompletedArchiveBase::MergeNewDataFromCloud(
    const TBXDynamicEventCompletedArchiveBase& other) {
    engagedWithEvent = engagedWithEvent || other.engagedWithEvent;
}

void TBXDynamicEventCompletedArchiveBase::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    dateCompleted_ = reader.GetDateTime(DATE_COMPLETED_KEY, KVT::System::DateTime());
    // A record stored without the flag counts as engaged, although a newly made one starts as not
    // engaged.
    engagedWithEvent = reader.GetBool(ENGAGED_WITH_EVENT_KEY, true);
}

void TBXDynamicEventCompletedArchiveBase::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetDateTime(DATE_COMPLETED_KEY, dateCompleted_);
    writer.SetBool(ENGAGED_WITH_EVENT_KEY, engagedWithEvent);
}

}  // namespace TBX::DynamicEvent
