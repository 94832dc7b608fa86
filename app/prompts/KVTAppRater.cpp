#include "app/prompts/KVTAppRater.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {

// Whole days of a span, truncated toward zero.
std::int64_t Days(System::DateTime later, System::DateTime earlier) {
    return (later.Ticks() - earlier.Ticks()) / System::TimeSpan::TicksPerDay;
}

}  // namespace

void KVTAppRater::SetupWithListOfPromptDays(int betweenPrompts, int betweenCycles,
                                            std::vector<int> promptDays) {
    daysBetweenPrompts = betweenPrompts;
    daysBetweenCycles = betweenCycles;
    promptDaysList = std::move(promptDays);
}

void KVTAppRater::CheckForNewCycle(System::DateTime now) {
    if (lastPromptShownDateTime == System::DateTime()) return;
    const double days = static_cast<double>(now.Ticks() - lastPromptShownDateTime.Ticks()) /
                        static_cast<double>(System::TimeSpan::TicksPerDay);
    if (days >= daysBetweenCycles) Reset(now);
}

void KVTAppRater::Reset(System::DateTime start) {
    startDateTime = start;
    numPromptsShown = 0;
    lastPromptShownDateTime = System::DateTime();
    dontShowAgain = false;
    rated = false;
}

bool KVTAppRater::ShouldShowNow(System::DateTime now) const {
    if (rated || dontShowAgain) return false;
    const std::int64_t sinceStart = Days(now, startDateTime);
    const int* slot = nullptr;
    for (auto it = promptDaysList.rbegin(); it != promptDaysList.rend(); ++it) {
        if (*it > sinceStart) continue;
        slot = &*it;
        break;
    }
    if (slot == nullptr || *slot == -1) return false;
    if (numPromptsShown == 0) return true;
    if (Days(lastPromptShownDateTime, startDateTime) >= *slot) return false;
    return Days(now, lastPromptShownDateTime) >= daysBetweenPrompts;
}

bool KVTAppRater::Show(System::DateTime now) {
    CheckForNewCycle(now);
    if (!ShouldShowNow(now)) return false;
    ++numPromptsShown;
    lastPromptShownDateTime = now;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "RateMessageShown", nullptr);
    if (present) present();
    return true;
}

void KVTAppRater::SaveMyData(KVTIStorageWriter& w) {
    w.SetDateTime(START_DATE_KEY, startDateTime);
    w.SetInt(NUM_PROMPTS_SHOWN_KEY, numPromptsShown);
    w.SetDateTime(LAST_PROMPT_SHOWN_DATE_KEY, lastPromptShownDateTime);
    w.SetBool(DONT_SHOW_AGAIN_KEY, dontShowAgain);
    w.SetBool(RATED_KEY, rated);
}

void KVTAppRater::LoadMyData(KVTIStorageReader& r) {
    startDateTime = r.GetDateTime(START_DATE_KEY, KVTDateTime::Now());
    numPromptsShown = r.GetInt(NUM_PROMPTS_SHOWN_KEY, 0);
    lastPromptShownDateTime = r.GetDateTime(LAST_PROMPT_SHOWN_DATE_KEY, System::DateTime());
    dontShowAgain = r.GetBool(DONT_SHOW_AGAIN_KEY, false);
    rated = r.GetBool(RATED_KEY, false);
}

}  // namespace KVT::Common
