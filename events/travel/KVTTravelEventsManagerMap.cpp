// The travel manager's map configuration, the rewarded videos' activation
// and the map's music.
#include "content/audio/KVTMusicManager.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternMapConfig.h"
#include "events/travel/KVTTravelPatternMusic.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::Events::Travel {

using S = KVTTravelEventsServices;

// Returns null without an active event or its definition.
std::unique_ptr<KVTTravelEventsSagaMapConfigData>
KVTTravelEventsManager::CreateSagaMapConfigData() {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nullptr;
    const KVTTravelEventMapTheme& theme = active->eventDefinition()->GetMapTheme();
    // These colours go into a member whose address is passed to the configuration, so a later call
    // rewrites the same path settings. The blocker definition is likewise the event's own object,
    // passed by address.
    sagaMapPathConfig_.pathBaseColor = theme.pathSegmentBaseColor;
    sagaMapPathConfig_.pathFillColor = Engine::Color::White();
    auto config = std::make_unique<KVTTravelEventsSagaMapConfigData>(
        nullptr, sagaMapDefinitions, &sagaMapPathConfig_, &active->blockerDefinition,
        active->GetNumberOfLevelsInEvent());
    FillPatternMapConfig(*config, theme, *active);
    config->badgeNodeLevelConfigData = PopulateBadgeNodeData();
    // Special node locations are updated once the badge nodes are in. The blocker level comes last
    // and is worked out from the configuration's total number of levels.
    config->UpdateSpecialNodeLocations();
    UpdateSagaMapBlockerLevel(*config);
    return config;
}

std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData>
KVTTravelEventsManager::PopulateBadgeNodeData() const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return {};
    // Stands in when no badge node configuration is set, so the nodes are still built.
    const KVTTravelEventsSagaMapBadgeNodeConfig empty;
    return PatternBadgeNodes(*active, active->eventDefinition()->travelEventAssets(),
                             sagaMapBadgeNodeConfig ? *sagaMapBadgeNodeConfig : empty,
                             [this](std::int32_t level) { return GetBadgeStatusForLevel(level); });
}

// The const covers the manager only: the new level is written into the blocker definition that
// config points to. It is the next blocker level counted from the highest unlocked level.
void KVTTravelEventsManager::UpdateSagaMapBlockerLevel(
    KVTEventsHubSagaMapConfigData& config) const {
    if (!config.blockerDefinition) return;
    config.blockerDefinition->SetBlockerLevel(config.blockerDefinition->GetNextBlockerLevel(
        highestUnlockedLevel(), config.totalNumLevels));
}

void KVTTravelEventsManager::HandleAdParamsReady() {
    if (ShouldActivateRewardedVideo()) S::Call(travelServices.activateRewardedAds);
}

const MusicTrack* KVTTravelEventsManager::GetMusicTrackRecord() const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nullptr;
    // The track belongs to the event's definition and no ownership is passed on, so do not keep
    // the pointer past a change of event.
    return &active->eventDefinition()->GetMapTheme().GetMapThemeMusic();
}

// No value means there is no track, which differs from a track whose clip name is empty.
std::optional<std::string> KVTTravelEventsManager::GetMusicTrack() const {
    const MusicTrack* track = GetMusicTrackRecord();
    if (!track) return std::nullopt;
    return track->audioClip;
}

void KVTTravelEventsManager::LoadMusicProviderIfAny() {
    PatternLoadMusicProvider(musicProvider, "KVTTravelEventsManager");
}

void KVTTravelEventsManager::HandlePlayMusic() {
    // Starting music needs an active event. Stopping and pausing below have no such condition, so
    // they still work once the event is over.
    if (!activeEvent()) return;
    PatternPlayMusic("KVTTravelEventsManager", S::Ask(travelServices.isAudioOff),
                     [this] { SetupAdditionalLogicForNextMusicTrack(); });
}

void KVTTravelEventsManager::HandleStopMusic() {
    PatternStopMusic("KVTTravelEventsManager");
}

void KVTTravelEventsManager::HandlePauseMusic() {
    PatternPauseMusic("KVTTravelEventsManager");
}

}  // namespace KVT::Events::Travel
