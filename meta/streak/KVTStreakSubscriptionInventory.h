#pragma once
// The no-ads time the streak awards: one timed item that runs from the first
// award, the schedule of streak lengths that award time, and the minutes per
// award. Stored inside the streak manager's record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/TimeSpan.h"
#include "meta/streak/KVTTimedInventoryItem.h"

namespace KVT::DailyStreak {

class KVTStreakSubscriptionInventory : public Common::KVTISaveable {
public:
    static constexpr const char* ACTIVE_ITEM_PREFIX = "Active";
    static constexpr const char* SUBSCRIPTION_DURATION = "subscriptionDuration";

    void Configure(std::int32_t argStreakFrequency, std::int32_t argStreakOffset,
                   std::vector<std::int32_t> argSubscriptionTimes,
                   std::int32_t argMaxSubscriptionTime);
    bool ShouldAwardSubscription(std::int32_t streak) const;
    std::int32_t GetNextAwardStreak(std::int32_t currentStreak) const;
    // Minutes of no-ads time for the streak; 0 when it awards none.
    float GetTimeForStreak(std::int32_t streak) const;
    void AwardSubscriptionForStreak(std::int32_t streak);
    void AwardSubscriptionTime(float minutes);
    bool IsSubscriptionItemActive() const { return activeItem != nullptr; }
    System::TimeSpan GetTimeRemaining() const;
    std::string GetTimeRemainingString() const;
    // Drops an item that has run out or never started.
    void CheckForExpiredStreakSubscription();
    void ForceEndStreakSubscription();

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    std::unique_ptr<Inventory::KVTTimedInventoryItem> activeItem;
    // True when a new item was started, false when time went to a running one.
    Common::KVTEvent<bool> onSubscriptionActivated;
    Common::KVTEvent<> onSubscriptionItemExpired;
    std::int32_t streakFrequency = 0;
    std::int32_t streakOffset = 0;
    std::vector<std::int32_t> subscriptionTimes;
    // Cap in minutes of the remaining time; -1 or 0: no cap.
    std::int32_t maxSubscriptionTime = -1;
    float subscriptionDuration = 0.0f;  // minutes of the last award
};

}  // namespace KVT::DailyStreak
