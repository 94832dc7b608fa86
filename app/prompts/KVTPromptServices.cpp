/*
 * Supplies the clock and analytics fallbacks of the prompt services: the local hour comes from the
 * callback if one is set, and an event is dropped when there is no analytics manager.
 */
#include "app/prompts/KVTPromptServices.h"

#include "foundations/time/KVTDateTime.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

int KVTPromptServices::Hour() const {
    return localHour ? localHour() : KVTDateTime::Now().Hour();
}

void KVTPromptServices::Log(std::string_view eventName, bool treasureDataOnly) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(treasureDataOnly ? Platform::AnalyticsServices::TreasureData
                                             : Platform::AnalyticsServices::FlurryAndTD,
                            eventName, nullptr);
}

}  // namespace KVT::Common
