#pragma once
// An inventory item usable for a duration, counted on the UTC clock from its
// first use: it runs on while the app is closed and is never paused.
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/TimeSpan.h"

namespace KVT::Inventory {

class KVTTimedInventoryItem : public Common::KVTISaveable {
public:
    static constexpr const char* USE_DURATION_KEY = "Duration";
    static constexpr const char* TIME_USED_KEY = "TimeUsed";

    KVTTimedInventoryItem() = default;
    explicit KVTTimedInventoryItem(System::TimeSpan duration)
        : useDuration(static_cast<float>(duration.TotalSeconds())) {}

    // Starts the clock; a second call changes nothing.
    void UseItem();
    bool IsUsed() const { return timeUsedUTC != System::DateTime::MinValue(); }
    // A negative duration becomes the span, otherwise the span is added.
    void AddTime(System::TimeSpan span);
    // Leaves exactly the span remaining.
    void SetTimeRemaining(System::TimeSpan span);
    System::TimeSpan GetTimeSinceUse() const;
    System::TimeSpan GetTimeRemaining() const;
    virtual bool HasItemExpired() const;

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    float useDuration = 0.0f;  // seconds
    System::DateTime timeUsedUTC = System::DateTime::MinValue();
};

}  // namespace KVT::Inventory
