#pragma once
// The streak freezes the player holds and the schedule of streak lengths
// that earn one. Each freeze bridges one missed day of the streak; the
// streak manager spends them and stores the count inside its own record.
#include <cstdint>
#include <string>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::DailyStreak {

class KVTStreakFreezeInventory : public Common::KVTISaveable {
public:
    static constexpr const char* FREEZES_AVAILABLE_KEY = "FreezesAvailable";

    void Configure(std::int32_t argStreakFrequency, std::int32_t argStreakOffset,
                   std::int32_t unlockStreak, std::int32_t freezeCapacity);
    // The capacity; first clamps the count into 0 ... capacity.
    std::int32_t GetMaximumFreezes();
    bool ShouldAwardStreakFreeze(std::int32_t streak);
    // The next scheduled streak after `currentStreak`; -1 when there is none.
    std::int32_t GetNextAwardStreak(std::int32_t currentStreak) const;
    bool CanAwardFreeze();
    bool AwardFreeze();
    bool AwardFreezes(std::int32_t amount);
    // The day lies at least one calendar day before today and a freeze is held.
    bool IsFreezeAvailable(System::DateTime date) const;
    bool UseFreeze();
    std::string GetFreezesAvailableDescription();
    // The count as it was before yesterday's freeze was spent.
    std::string GetFreezesAvailableExcludeYesterdayDescription();

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    std::int32_t freezesAvailable = 0;
    std::int32_t streakFrequency = 0;
    std::int32_t streakOffset = 0;
    std::int32_t streakRequiredToUnlock = 0;
    std::int32_t maxNormalFreezes = 0;
};

}  // namespace KVT::DailyStreak
