/*
 * Counts down by the frame time passed to Advance and rewrites the label only when the rounded-up
 * second changes.
 */
#include "game/results/KVTDailyStreakNoAdsTimer.h"

#include <cmath>
#include <cstdio>

namespace KVT::UI {

std::string KVTDailyStreakNoAdsTimer::FormatTimeLeft(double seconds) {
    // Rounding up keeps 0:00:00 for the very end: 3661.2 becomes 3662 and reads 1:01:02.
    const long long whole = seconds > 0.0 ? static_cast<long long>(std::ceil(seconds)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

// A start at zero or below leaves the timer stopped, so Advance reports no end for it.
void KVTDailyStreakNoAdsTimer::SetRemaining(double seconds) {
    remaining_ = seconds;
    running_ = seconds > 0.0;
    ShowTime();
}

bool KVTDailyStreakNoAdsTimer::Advance(float realSeconds) {
    if (!running_) return false;
    remaining_ -= realSeconds;
    ShowTime();
    if (remaining_ > 0.0) return false;
    running_ = false;
    return true;
}

void KVTDailyStreakNoAdsTimer::ShowTime() {
    const long long whole = remaining_ > 0.0 ? static_cast<long long>(std::ceil(remaining_)) : 0;
    // The initial -1 matches no real time, so even a first value of zero reaches the label.
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    if (auto* label = timerLabel.Get()) label->SetText(FormatTimeLeft(remaining_));
}

}  // namespace KVT::UI
