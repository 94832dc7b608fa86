/*
 * Turns a remaining time into clock text and decides from four flags whether the toast may be
 * queued; both functions depend on their arguments alone.
 */
#include "ui/shell/flows/KVTDailyStreakToastText.h"

#include <cstdio>

namespace KVT::UI {

std::string FormatDailyStreakNoAdsRemaining(System::TimeSpan remaining) {
    const std::int64_t ticks = remaining.Ticks() < 0 ? 0 : remaining.Ticks();
    // Integer division drops the fraction: 3907.9 s becomes 3907 and reads "1h:05m:07s", while 0.9
    // s reads "00m:00s". Hours are not wrapped into days, so 25 hours start with "25h".
    const std::int64_t totalSeconds = ticks / System::TimeSpan::TicksPerSecond;
    const std::int64_t hours = totalSeconds / 3600;
    const int minutes = static_cast<int>((totalSeconds / 60) % 60);
    const int seconds = static_cast<int>(totalSeconds % 60);
    char text[48];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lldh:%02dm:%02ds", static_cast<long long>(hours),
                      minutes, seconds);
    else
        std::snprintf(text, sizeof text, "%02dm:%02ds", minutes, seconds);
    return text;
}

bool ShouldQueueDailyStreakToast(const KVTDailyStreakToastState& state) {
    return state.noAdsRewardRunning && state.dealCurrent && !state.multiDeal && !state.replay;
}

}  // namespace KVT::UI
