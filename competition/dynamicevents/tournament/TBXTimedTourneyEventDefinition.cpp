#include "competition/dynamicevents/tournament/TBXTimedTourneyEventDefinition.h"

#include "game/controller/tbx/TBXUtilTimeTexts.h"

namespace TBX::DynamicEvent::TimedTourney {

std::string TBXTimedTourneyEventDefinition::GetTimerDisplay(KVT::System::TimeSpan timeLeft) const {
    return TBX::Common::TBXUtil::GetTimeUntilCurrentEndFormattedText_DayHourMinFlexible(timeLeft);
}

std::string TBXTimedTourneyEventDefinition::GetVSViewPrefab(
    const std::string& currentLayout) const {
    for (const auto& entry : eventVSViewsByLayoutAssets)
        if (entry.layout == currentLayout) return entry.prefabAsset;
    return {};
}

}  // namespace TBX::DynamicEvent::TimedTourney
