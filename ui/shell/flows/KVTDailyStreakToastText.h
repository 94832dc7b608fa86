#pragma once
// The daily-streak no-ads toast: when it may be queued and how its remaining
// time reads.
#include <string>

#include "foundations/time/TimeSpan.h"

namespace KVT::UI {

// "05m:07s" under an hour; "1h:05m:07s" with hours, so a long reward never
// reads as if it ended within the hour. Negative times read as zero.
std::string FormatDailyStreakNoAdsRemaining(System::TimeSpan remaining);

struct KVTDailyStreakToastState {
    bool noAdsRewardRunning = false;
    bool dealCurrent = false;
    bool multiDeal = false;
    bool replay = false;
};

bool ShouldQueueDailyStreakToast(const KVTDailyStreakToastState& state);

}  // namespace KVT::UI
