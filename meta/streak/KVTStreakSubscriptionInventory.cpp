/*
 * Awards no-ads minutes by streak length and keeps them in a single timed item. Further awards
 * extend the running item instead of adding a second one, and an event tells listeners which of
 * the two happened. Time running out is noticed only when CheckForExpiredStreakSubscription is
 * called, so it has to be called regularly; until then the item counts as active.
 */
#include "meta/streak/KVTStreakSubscriptionInventory.h"

#include <algorithm>

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::DailyStreak {

void KVTStreakSubscriptionInventory::Configure(std::int32_t argStreakFrequency,
                                               std::int32_t argStreakOffset,
                                               std::vector<std::int32_t> argSubscriptionTimes,
                                               std::int32_t argMaxSubscriptionTime) {
    streakFrequency = argStreakFrequency;
    streakOffset = argStreakOffset;
    subscriptionTimes = std::move(argSubscriptionTimes);
    maxSubscriptionTime = argMaxSubscriptionTime;
}

bool KVTStreakSubscriptionInventory::ShouldAwardSubscription(std::int32_t streak) const {
    // With offset 5 and frequency 5 the streaks 5, 10, 15 and so on award time. A frequency of 0
    // or less switches the schedule off and also keeps the remainder from dividing by zero.
    return streakFrequency > 0 && streakOffset >= 0 && streak >= streakOffset &&
           (streak - streakOffset) % streakFrequency == 0;
}

std::int32_t KVTStreakSubscriptionInventory::GetNextAwardStreak(std::int32_t currentStreak) const {
    if (streakFrequency <= 0 || streakOffset < 0) return -1;
    if (currentStreak < streakOffset) return streakOffset;
    // Offset 5, frequency 5, streak 12: 12 + 5 - (7 % 5) = 15. The result is always later than the
    // current streak, even on an award day.
    return currentStreak + streakFrequency - ((currentStreak - streakOffset) % streakFrequency);
}

float KVTStreakSubscriptionInventory::GetTimeForStreak(std::int32_t streak) const {
    if (streakFrequency <= 0 || streak < streakOffset || subscriptionTimes.empty()) return 0.0f;
    // Offset 5, frequency 5, times {10, 20, 30}: streak 10 gives index 1 and 20 minutes, streak 40
    // gives index 7 and the last entry, 30. Streaks between two awards get the minutes of the
    // earlier one; whether a streak is an award day is for ShouldAwardSubscription to tell.
    const std::int32_t index = (streak - streakOffset) / streakFrequency;
    if (index < 0) return 0.0f;
    const auto last = static_cast<std::int32_t>(subscriptionTimes.size()) - 1;
    return static_cast<float>(subscriptionTimes[static_cast<std::size_t>(std::min(index, last))]);
}

void KVTStreakSubscriptionInventory::AwardSubscriptionForStreak(std::int32_t streak) {
    const float minutes = GetTimeForStreak(streak);
    if (minutes <= 0.0f) return;
    AwardSubscriptionTime(minutes);
    // Records the scheduled minutes, not what was left of them after the cap.
    subscriptionDuration = minutes;
}

void KVTStreakSubscriptionInventory::AwardSubscriptionTime(float minutes) {
    if (minutes <= 0.0f) return;
    const bool capped = maxSubscriptionTime > 0;
    const auto cap = static_cast<float>(maxSubscriptionTime);
    if (activeItem) {
        const auto remaining = static_cast<float>(activeItem->GetTimeRemaining().TotalMinutes());
        // Cap 60 with 50 minutes remaining: an award of 30 is cut to 10. At the cap it shrinks to
        // 0, but the event below is still sent.
        if (capped && remaining + minutes > cap)
            minutes = std::min(minutes, std::max(cap - remaining, 0.0f));
        activeItem->AddTime(System::TimeSpan::FromMinutes(minutes));
        onSubscriptionActivated.Trigger(false);
        return;
    }
    if (capped && minutes > cap) minutes = cap;
    activeItem =
        std::make_unique<Inventory::KVTTimedInventoryItem>(System::TimeSpan::FromMinutes(minutes));
    // Started before the event, so listeners find a running item; an item never used would be
    // dropped by the next expiry check.
    activeItem->UseItem();
    onSubscriptionActivated.Trigger(true);
}

System::TimeSpan KVTStreakSubscriptionInventory::GetTimeRemaining() const {
    return activeItem ? activeItem->GetTimeRemaining() : System::TimeSpan();
}

std::string KVTStreakSubscriptionInventory::GetTimeRemainingString() const {
    return Content::KVTLocalization::ToTimeString(
        static_cast<std::int32_t>(GetTimeRemaining().TotalSeconds()));
}

void KVTStreakSubscriptionInventory::CheckForExpiredStreakSubscription() {
    if (!activeItem) return;
    if (!activeItem->HasItemExpired() && activeItem->IsUsed()) return;
    // Cleared before the event, so listeners already see the subscription as inactive.
    activeItem.reset();
    onSubscriptionItemExpired.Trigger();
}

void KVTStreakSubscriptionInventory::ForceEndStreakSubscription() {
    // Unlike the expiry check, this sends the event even when no item was held.
    activeItem.reset();
    onSubscriptionItemExpired.Trigger();
}

void KVTStreakSubscriptionInventory::SaveMyData(Common::KVTIStorageWriter& writer) {
    // Without an item the last award's duration is not written either.
    if (!activeItem) return;
    writer.SaveMyDataWithPrefix(*activeItem, ACTIVE_ITEM_PREFIX);
    writer.SetFloat(SUBSCRIPTION_DURATION, subscriptionDuration);
}

void KVTStreakSubscriptionInventory::LoadMyData(Common::KVTIStorageReader& reader) {
    auto item = std::make_unique<Inventory::KVTTimedInventoryItem>();
    reader.LoadMyDataWithPrefix(*item, ACTIVE_ITEM_PREFIX);
    // An item read back without a positive duration is treated as none. One that ran out in the
    // meantime is kept here, so that the next expiry check drops it and sends the event.
    activeItem = item->useDuration > 0.0f ? std::move(item) : nullptr;
    // Minutes of the last award: never negative, ten years at most.
    subscriptionDuration = Common::StoredClamp(
        SUBSCRIPTION_DURATION, reader.GetFloat(SUBSCRIPTION_DURATION, 0.0f), 0.0f, 5.3e6f);
}

}  // namespace KVT::DailyStreak
