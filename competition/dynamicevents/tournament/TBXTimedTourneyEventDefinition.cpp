#include "competition/dynamicevents/tournament/TBXTimedTourneyEventDefinition.h"

#include "game/controller/tbx/TBXUtilTimeTexts.h"

namespace TBX::DynamicEvent::TimedTourney {

std::string TBXTimedTourneyEventDefinition::GetTimerDisplay(KVT::System::TimeSpan timeLeft) const {
    return TBX::Common::TBXUtil::GetTimeUntilCurrentEndFormattedText_DayHourMinFlexible(timeLeft);
}

std::string TBXTimedTourneyEventDefinition::GetVSViewPrefab(
    const KVT::UI::KVTLayout& currentLayout) const {
    using Layout = KVT::UI::KVTLayout;
    for (const auto& entry : eventVSViewsByLayoutAssets) {
        const Layout& type = entry.layout;
        if (Layout::IsMatch(currentLayout.device, type.device) &&
            Layout::IsMatch(currentLayout.orientation, type.orientation) &&
            Layout::IsMatch(currentLayout.platform, type.platform) &&
            Layout::IsMatch(currentLayout.aspectRatio, type.aspectRatio))
            return entry.prefabAsset;
    }
    return {};
}

}  // namespace TBX::DynamicEvent::TimedTourney
