#pragma once
// The dates and flags of one running or finished event instance. The event
// kinds derive their own archive with their progress.
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventInstance;

class TBXDynamicEventProgressArchiveBase : public KVT::Common::KVTISaveable {
public:
    static constexpr const char* KEY_SCHEDULED_START_DATE = "START_DATE";
    static constexpr const char* KEY_SCHEDULED_END_DATE = "END_DATE";
    static constexpr const char* KEY_VIEWED_FINISHED_EVENT = "VIEWED_FINISHED_EVENT";
    static constexpr const char* KEY_HAS_VIEWED_EVENT_HUB = "HAS_VIEWED_EVENT_HUB";

    // Unset dates are the minimum date.
    KVT::System::DateTime scheduledStartDate;
    KVT::System::DateTime scheduledEndDate;
    KVT::System::DateTime viewedFinishedEvent;
    bool hasViewedEventHub = false;
    // The owning instance (a back-link its constructor sets).
    TBXIDynamicEventInstance* eventInstance = nullptr;

    void Init(TBXIDynamicEventInstance* instance) { eventInstance = instance; }

    // The dates are written only when set; the hub flag always.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    // Start and end from the new archive, the viewed date from it only while
    // unset here, the hub flag when either side has it.
    virtual void MergeNewDataFromCloud(const TBXDynamicEventProgressArchiveBase& newArchive,
                                       const TBXDynamicEventProgressArchiveBase* previousArchive);
    virtual int GetEventHistoryChartProgress() const = 0;

    static bool IsSet(KVT::System::DateTime date) { return date != KVT::System::DateTime(); }
};

}  // namespace TBX::DynamicEvent
