/*
 * Counts down the remaining no-ads time between reads of the streak manager and writes it to a
 * label. DoUpdateAndUpdateTimer advances the count before drawing, so the label shows the value of
 * the same call.
 */
#include "meta/streak/KVTDailyStreakNoAdsTimer.h"

#include <algorithm>
#include <cmath>

#include "content/localization/KVTLocalization.h"
#include "meta/streak/KVTDailyStreakManager.h"

namespace KVT::UI {

void KVTDailyStreakNoAdsTimer::DoUpdate(Common::KVTTimeVals timeVals) {
    const float dt = timeVals.deltaRealTime();
    // The float maximum marks a value not yet read. Both fields start there, so the first call
    // passes the two checks below and reads the manager at once.
    if (secondsSinceLastTimeSync != std::numeric_limits<float>::max())
        secondsSinceLastTimeSync += dt;
    if (approxSecondsToRefreshTime != std::numeric_limits<float>::max())
        approxSecondsToRefreshTime -= dt;
    if (approxSecondsToRefreshTime <= 0.0f) {
        approxSecondsToRefreshTime = 0.0f;
        return;
    }
    if (secondsSinceLastTimeSync <= SYNC_INTERVAL_SECONDS) return;
    auto* manager = DailyStreak::KVTDailyStreakManager::instance();
    const auto remaining = manager ? manager->NoAdsRewardRemaining() : std::nullopt;
    approxSecondsToRefreshTime = remaining ? static_cast<float>(remaining->TotalSeconds()) : 0.0f;
    secondsSinceLastTimeSync = 0.0f;
}

int KVTDailyStreakNoAdsTimer::UpdateTimerValue(bool forceUpdate) {
    const int s = static_cast<int>(
        std::min(approxSecondsToRefreshTime, static_cast<float>(std::numeric_limits<int>::max())));
    // The stored value starts at -1, so a first count of 0 is still drawn.
    if (!forceUpdate && s == previousTimeLeftSeconds) return s;
    previousTimeLeftSeconds = s;
    timerStringBuilder.clear();
    Content::KVTLocalization::AppendTimeStringHours(std::max(s, 0), timerStringBuilder);
    if (auto* label = noAdsTimerText.Get()) label->SetText(timerStringBuilder);
    return s;
}

int KVTDailyStreakNoAdsTimer::DoUpdateAndUpdateTimer(Common::KVTTimeVals timeVals) {
    DoUpdate(timeVals);
    return UpdateTimerValue(false);
}

// Leaves previousTimeLeftSeconds alone, so this text stays until the whole seconds change or an
// update is forced.
void KVTDailyStreakNoAdsTimer::UpdateTimerText(const std::string& text) {
    if (auto* label = noAdsTimerText.Get()) label->SetText(text);
}

}  // namespace KVT::UI
