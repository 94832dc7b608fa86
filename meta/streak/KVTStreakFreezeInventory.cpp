/*
 * Keeps the number of held freezes and decides which streak lengths earn another. The count is
 * brought into range lazily: GetMaximumFreezes clamps it, and the award checks and descriptions go
 * through that method. Configure therefore has to run before them once a count is loaded, because
 * the initial capacity of 0 would clamp the count to 0.
 */
#include "meta/streak/KVTStreakFreezeInventory.h"

#include <algorithm>
#include <limits>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::DailyStreak {

namespace {

std::string CountOfCapacity(std::int32_t count, std::int32_t capacity) {
    return std::to_string(count) + "/" + std::to_string(capacity);
}

}  // namespace

void KVTStreakFreezeInventory::Configure(std::int32_t argStreakFrequency,
                                         std::int32_t argStreakOffset, std::int32_t unlockStreak,
                                         std::int32_t freezeCapacity) {
    streakFrequency = argStreakFrequency;
    streakOffset = argStreakOffset;
    streakRequiredToUnlock = unlockStreak;
    maxNormalFreezes = freezeCapacity;
}

std::int32_t KVTStreakFreezeInventory::GetMaximumFreezes() {
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs bounds in order. The
    // returned capacity is the configured value, so a negative one simply leaves no room for
    // awards.
    freezesAvailable = std::clamp(freezesAvailable, 0, std::max(maxNormalFreezes, 0));
    return maxNormalFreezes;
}

bool KVTStreakFreezeInventory::ShouldAwardStreakFreeze(std::int32_t streak) {
    if (freezesAvailable >= GetMaximumFreezes()) return false;
    // The unlock streak earns a freeze even when it is off the regular schedule or there is no
    // schedule.
    if (streak == streakRequiredToUnlock) return true;
    if (streakFrequency <= 0) return false;
    // With offset 3 and frequency 7 the streaks 3, 10, 17 and so on earn one.
    return streakOffset >= 0 && streak >= streakOffset &&
           (streak - streakOffset) % streakFrequency == 0;
}

std::int32_t KVTStreakFreezeInventory::GetNextAwardStreak(std::int32_t currentStreak) const {
    if (currentStreak < streakRequiredToUnlock) return streakRequiredToUnlock;
    if (streakFrequency <= 0 || streakOffset < 0) return -1;
    if (currentStreak < streakOffset) return streakOffset;
    // Offset 3, frequency 7, streak 12: 12 + 7 - (9 % 7) = 17. On an award day the result is the
    // following one: 10 gives 17.
    return currentStreak + streakFrequency - ((currentStreak - streakOffset) % streakFrequency);
}

bool KVTStreakFreezeInventory::CanAwardFreeze() {
    return freezesAvailable < GetMaximumFreezes();
}

bool KVTStreakFreezeInventory::AwardFreeze() {
    if (!CanAwardFreeze()) return false;
    ++freezesAvailable;
    return true;
}

bool KVTStreakFreezeInventory::AwardFreezes(std::int32_t amount) {
    const std::int32_t room = GetMaximumFreezes() - freezesAvailable;
    // Awards what fits: 5 freezes with room for 2 add 2 and still return true. A full inventory or
    // an amount of 0 or less returns false.
    const std::int32_t added = std::min(amount, room);
    if (added <= 0) return false;
    freezesAvailable += added;
    return true;
}

bool KVTStreakFreezeInventory::IsFreezeAvailable(System::DateTime date) const {
    // Compares calendar dates without the time of day, so late yesterday evening already counts as
    // one day.
    const int days = (Common::KVTDateTime::Today().Date() - date.Date()).Days();
    return days >= 1 && freezesAvailable >= 1;
}

bool KVTStreakFreezeInventory::UseFreeze() {
    if (freezesAvailable < 1) return false;
    --freezesAvailable;
    return true;
}

std::string KVTStreakFreezeInventory::GetFreezesAvailableDescription() {
    // Fetched in its own statement because the call may change freezesAvailable; as arguments of
    // one call the two could be evaluated in either order.
    const std::int32_t capacity = GetMaximumFreezes();
    return CountOfCapacity(freezesAvailable, capacity);
}

std::string KVTStreakFreezeInventory::GetFreezesAvailableExcludeYesterdayDescription() {
    const std::int32_t capacity = GetMaximumFreezes();
    return CountOfCapacity(std::max(freezesAvailable + 1, 0), capacity);
}

void KVTStreakFreezeInventory::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(FREEZES_AVAILABLE_KEY, freezesAvailable);
}

void KVTStreakFreezeInventory::LoadMyData(Common::KVTIStorageReader& reader) {
    // The capacity (from the configuration) bounds it above when it is read.
    freezesAvailable =
        Common::StoredClamp("FreezesAvailable", reader.GetInt(FREEZES_AVAILABLE_KEY, 0), 0,
                            std::numeric_limits<std::int32_t>::max());
}

}  // namespace KVT::DailyStreak
