#pragma once
// The compact record of one completed event; the history keeps them by
// completion date. The event kinds derive their own with their results.
#include <optional>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventCompletedArchiveBase : public KVT::Common::KVTISaveable {
public:
    static constexpr const char* ENGAGED_WITH_EVENT_KEY = "ENGAGED_WITH_EVENT";
    static constexpr const char* DATE_COMPLETED_KEY = "DATE_COMPLETED";

    explicit TBXDynamicEventCompletedArchiveBase(
        std::optional<KVT::System::DateTime> completed = std::nullopt)
        : dateCompleted_(completed.value_or(KVT::System::DateTime())) {}

    bool engagedWithEvent = false;
    KVT::System::DateTime dateCompleted() const { return dateCompleted_; }

    // Engaged when either side took part.
    virtual void MergeNewDataFromCloud(const TBXDynamicEventCompletedArchiveBase& other);
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    virtual int GetEventHistoryChartProgress() const = 0;

private:
    KVT::System::DateTime dateCompleted_;
};

}  // namespace TBX::DynamicEvent
