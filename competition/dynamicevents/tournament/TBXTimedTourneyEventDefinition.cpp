/*
 * Loads the decal pictures of a tournament definition on demand, formats its countdown and picks
 * the VS view template for a screen layout. Nothing is kept here between calls, so each decal
 * request with a path asks the world's resources again.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyEventDefinition.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/controller/tbx/TBXUtilTimeTexts.h"

namespace TBX::DynamicEvent::TimedTourney {

namespace {

// An empty path means no decal and returns null without a log line. A missing world and a failed
// load both end in null with the same error, so callers have to handle null.
std::shared_ptr<Engine::Texture> LoadDecal(const std::string& asset) {
    if (asset.empty()) return nullptr;
    auto* world = KVT::Common::KVTEngineContext::World();
    auto picture = world ? world->GetResources().Load<Engine::Texture>(asset) : nullptr;
    if (!picture)
        KVT::Common::KVTLogger::LogErrorFormat("Tournament decal \"{0}\" does not load.", asset);
    return picture;
}

}  // namespace

std::shared_ptr<Engine::Texture> TBXTimedTourneyEventDefinition::qualifierDecal() const {
    return LoadDecal(qualifierDecalAsset);
}

std::shared_ptr<Engine::Texture> TBXTimedTourneyEventDefinition::finalDecal() const {
    return LoadDecal(finalDecalAsset);
}

std::string TBXTimedTourneyEventDefinition::GetTimerDisplay(KVT::System::TimeSpan timeLeft) const {
    return TBX::Common::TBXUtil::GetTimeUntilCurrentEndFormattedText_DayHourMinFlexible(timeLeft);
}

std::string TBXTimedTourneyEventDefinition::GetVSViewPrefab(
    const KVT::UI::KVTLayout& currentLayout) const {
    using Layout = KVT::UI::KVTLayout;
    // All four parts of the layout must match. When several templates fit, the earliest in the
    // list is used, so the list order decides between overlapping layouts.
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
