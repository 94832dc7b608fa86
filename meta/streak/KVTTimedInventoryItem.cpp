#include "meta/streak/KVTTimedInventoryItem.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Inventory {

using Common::KVTDateTime;
using System::TimeSpan;

void KVTTimedInventoryItem::UseItem() {
    if (!IsUsed()) timeUsedUTC = KVTDateTime::UtcNow();
}

void KVTTimedInventoryItem::AddTime(TimeSpan span) {
    const auto seconds = static_cast<float>(span.TotalSeconds());
    if (useDuration < 0.0f)
        useDuration = seconds;
    else
        useDuration += seconds;
}

void KVTTimedInventoryItem::SetTimeRemaining(TimeSpan span) {
    if (!IsUsed()) {
        useDuration = static_cast<float>(span.TotalSeconds());
        return;
    }
    useDuration = static_cast<float>(span.TotalSeconds() + GetTimeSinceUse().TotalSeconds());
}

TimeSpan KVTTimedInventoryItem::GetTimeSinceUse() const {
    if (!IsUsed()) return TimeSpan();
    return KVTDateTime::UtcNow() - timeUsedUTC;
}

TimeSpan KVTTimedInventoryItem::GetTimeRemaining() const {
    if (!IsUsed()) return TimeSpan();
    const double left = static_cast<double>(useDuration) - GetTimeSinceUse().TotalSeconds();
    return TimeSpan::FromSeconds(std::max(left, 0.0));
}

bool KVTTimedInventoryItem::HasItemExpired() const {
    const double since = GetTimeSinceUse().TotalSeconds();
    return since > 0.0 && since >= static_cast<double>(useDuration);
}

void KVTTimedInventoryItem::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetFloat(USE_DURATION_KEY, useDuration);
    writer.SetDateTime(TIME_USED_KEY, timeUsedUTC);
}

void KVTTimedInventoryItem::LoadMyData(Common::KVTIStorageReader& reader) {
    useDuration = reader.GetFloat(USE_DURATION_KEY, 0.0f);
    timeUsedUTC = reader.GetDateTime(TIME_USED_KEY, System::DateTime::MinValue());
}

}  // namespace KVT::Inventory
