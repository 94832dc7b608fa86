/*
 * Keeps a countdown text current by subtracting each update's real time step from a number of
 * seconds taken once at the start, so the app clock is not asked again until the next Init.
 * Updates before the first Init do nothing.
 */
#include "competition/timedevents/KVTTimedEventCountdownTimer.h"

#include <utility>

#include "competition/timedevents/KVTTimedEventData.h"
#include "competition/timedevents/KVTTimedEventLibraryManager.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::TimedEvents {

void KVTTimedEventCountdownTimer::Init(const KVTITimedEventData& event, std::string prefix) {
    InitWithSeconds(event.GetCountdownTimeSpan(Common::KVTDateTime::Now()).TotalSeconds(),
                    std::move(prefix));
}

void KVTTimedEventCountdownTimer::InitWithSeconds(double secondsLeft, std::string prefix) {
    timeLeftSB.clear();
    approxSecondsLeft = secondsLeft;
    localizedTimeLeft = std::move(prefix);
    initialized_ = true;
    UpdateTimeLeft();
}

void KVTTimedEventCountdownTimer::UpdateTimeLeft() {
    KVTTimedEventLibraryManager::SetTimeLeftText(localizedTimeLeft, timeLeftSB, approxSecondsLeft);
    if (auto* label = countdownTimer.Get()) label->SetText(timeLeftSB);
}

void KVTTimedEventCountdownTimer::DoUpdate(Common::KVTTimeVals timeVals) {
    if (!initialized_) return;
    // The number may run below zero; SetTimeLeftText shows that as zero, so the text stops there.
    approxSecondsLeft -= timeVals.deltaRealTime();
    UpdateTimeLeft();
}

}  // namespace KVT::TimedEvents
