/*
 * Derives elapsed time, remaining time and expiry from a start instant and a length in seconds,
 * measured against the current UTC time; no countdown is stored or ticked. A start equal to
 * MinValue means the item is unused, and the time queries test for that first through IsUsed.
 * Loading bounds both stored values before they are used.
 */
#include "meta/streak/KVTTimedInventoryItem.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Inventory {

namespace {
// The time the item was used: a real date of this game's years.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTTimedInventoryItem",
    {{KVTTimedInventoryItem::TIME_USED_KEY, Common::kEarliestStoredDateTicks,
      Common::kLatestStoredDateTicks, true}}};
// The item's duration in seconds: never negative, ten years at most.
constexpr float kMaxStoredDurationSeconds = 3.2e8f;
}  // namespace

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
    // Remaining time is the duration less the time since first use, so the elapsed part is added
    // back: asking for 60 s when 100 s have passed stores 160.
    useDuration = static_cast<float>(span.TotalSeconds() + GetTimeSinceUse().TotalSeconds());
}

TimeSpan KVTTimedInventoryItem::GetTimeSinceUse() const {
    if (!IsUsed()) return TimeSpan();
    return KVTDateTime::UtcNow() - timeUsedUTC;
}

TimeSpan KVTTimedInventoryItem::GetTimeRemaining() const {
    if (!IsUsed()) return TimeSpan();
    const double left = static_cast<double>(useDuration) - GetTimeSinceUse().TotalSeconds();
    // An overrun item reports zero, not a negative span.
    return TimeSpan::FromSeconds(std::max(left, 0.0));
}

bool KVTTimedInventoryItem::HasItemExpired() const {
    const double since = GetTimeSinceUse().TotalSeconds();
    // An unused item has zero elapsed time, so the first test keeps it from counting as expired
    // even when its duration is zero.
    return since > 0.0 && since >= static_cast<double>(useDuration);
}

void KVTTimedInventoryItem::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetFloat(USE_DURATION_KEY, useDuration);
    writer.SetDateTime(TIME_USED_KEY, timeUsedUTC);
}

void KVTTimedInventoryItem::LoadMyData(Common::KVTIStorageReader& reader) {
    useDuration = Common::StoredClamp(USE_DURATION_KEY, reader.GetFloat(USE_DURATION_KEY, 0.0f),
                                      0.0f, kMaxStoredDurationSeconds);
    // Unset (never used) is kept.
    const auto never = System::DateTime::MinValue();
    timeUsedUTC =
        kStoredKeys.ClampDate(TIME_USED_KEY, reader.GetDateTime(TIME_USED_KEY, never), never);
}

}  // namespace KVT::Inventory
