// The travel manager's map entry points: showing and dismissing the map,
// the play button's level start, and the rewarded video that opens a
// blocked level.
#include "content/audio/KVTMusicManager.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternMapConfig.h"
#include "events/travel/KVTTravelPatternMusic.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::Events::Travel {

using S = KVTTravelEventsServices;

std::unique_ptr<KVTTravelEventsSagaMapConfigData>
KVTTravelEventsManager::CreateSagaMapConfigData() {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nullptr;
    const KVTTravelEventMapTheme& theme = active->eventDefinition()->GetMapTheme();
    sagaMapPathConfig_.pathBaseColor = theme.pathSegmentBaseColor;
    sagaMapPathConfig_.pathFillColor = Engine::Color::White();
    auto config = std::make_unique<KVTTravelEventsSagaMapConfigData>(
        nullptr, sagaMapDefinitions, &sagaMapPathConfig_, &active->blockerDefinition,
        active->GetNumberOfLevelsInEvent());
    FillPatternMapConfig(*config, theme, *active);
    config->badgeNodeLevelConfigData = PopulateBadgeNodeData();
    config->UpdateSpecialNodeLocations();
    UpdateSagaMapBlockerLevel(*config);
    return config;
}

std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData>
KVTTravelEventsManager::PopulateBadgeNodeData() const {
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> nodes;
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nodes;
    const auto& assets = active->eventDefinition()->travelEventAssets();
    const KVTTravelEventsSagaMapBadgeNodeConfig empty;
    const auto& config = sagaMapBadgeNodeConfig ? *sagaMapBadgeNodeConfig : empty;
    for (std::int32_t level : active->badgeLevels()) {
        const KVTTravelEventBadgeStatus status = GetBadgeStatusForLevel(level);
        KVTEventsHubSagaMapBadgeNodeConfigData node;
        node.badgeSprite = assets.GetBadgeSpriteForStatus(status);
        node.badgeFillSprite = config.GetBadgePathFillOutlineForStatus(status);
        node.badgeLockedSprite = config.GetBadgeLockedImageForStatus(status);
        node.borderSprite = config.GetBadgeBorderSpriteForStatus(status);
        node.shadowSprite = config.GetBadgeBorderShadowForStatus(status);
        node.badgeLockedColor = config.GetBadgeColorForStatus(status, true);
        node.badgeUnlockedColor = config.GetBadgeColorForStatus(status, false);
        node.borderColor = config.GetBorderColorForStatus(status);
        nodes[level] = std::move(node);
    }
    return nodes;
}

void KVTTravelEventsManager::UpdateSagaMapBlockerLevel(
    KVTEventsHubSagaMapConfigData& config) const {
    if (!config.blockerDefinition) return;
    config.blockerDefinition->SetBlockerLevel(config.blockerDefinition->GetNextBlockerLevel(
        highestUnlockedLevel(), config.totalNumLevels));
}

void KVTTravelEventsManager::ShowSagaMap(bool unlockNextLevel, bool) {
    if (!activeEvent()) {
        if (unlockNextLevel) AttemptToShowEventExpiredPrompt();
        return;
    }
    sagaMapConfigData = CreateSagaMapConfigData();
    if (travelServices.showSagaMapScreen) travelServices.showSagaMapScreen(unlockNextLevel);
    if (Hub::IsFeatureAvailable()) S::Call(travelServices.hidePlayfieldButton);
    isWatchingBlockerRVFirstTime = true;
}

bool KVTTravelEventsManager::IsEventViewDisplayed() const {
    return S::Ask(travelServices.isSagaMapShowing);
}

void KVTTravelEventsManager::PlayNextLevelOnSagaMap(bool fromBlockerPrompt) {
    if (travelServices.playAudioHook) travelServices.playAudioHook("sagaMapPlayButton");
    auto active = activeEvent();
    if (!active) return;
    if (active->IsEventCompleted()) {
        S::Call(travelServices.dismissSagaMapScreen);
        S::Call(travelServices.showEventsHubInstantly);
        return;
    }
    RefreshBlockerLevel();
    if (!active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel())) {
        if (services.dismissPlayMenu) services.dismissPlayMenu();
        S::Call(travelServices.dismissSagaMapScreen);
        DealNextTravelEventGame();
        return;
    }
    // The first request after the map opened always goes through.
    if (!isWatchingBlockerRVFirstTime && S::Ask(travelServices.isAdBusy)) return;
    if (travelServices.offerRewardedVideo)
        travelServices.offerRewardedVideo(
            fromBlockerPrompt ? "travel_event_more_deals_prompt" : "travel_event_level_start",
            "free_travel_event_deals", active->blockerDefinition.blockerLevelsDistance,
            [this] { OnAdRewardedPlayLevel(); });
    isWatchingBlockerRVFirstTime = false;
}

void KVTTravelEventsManager::OnAdRewardedPlayLevel() {
    S::Call(travelServices.setDontShowNextInterstitial);
    if (travelServices.setUIInputEnabled) travelServices.setUIInputEnabled(false);
    const auto gleam = [this] { return !IsEventCompleted(); };
    if (IsEventViewDisplayed() && travelServices.setSagaMapPlayButtonEnabled)
        travelServices.setSagaMapPlayButtonEnabled(false, gleam());
    // Input comes back on every path, also when the map was closed meanwhile.
    const auto carryOn = [this, gleam] {
        if (travelServices.setUIInputEnabled) travelServices.setUIInputEnabled(true);
        if (IsEventViewDisplayed() && travelServices.setSagaMapPlayButtonEnabled)
            travelServices.setSagaMapPlayButtonEnabled(true, gleam());
        S::Call(travelServices.dismissSagaMapScreen);
        DealNextTravelEventGame();
    };
    auto active = activeEvent();
    if (active) {
        auto& blocker = active->blockerDefinition;
        const bool blockedHere = blocker.blockerLevel == highestUnlockedLevel();
        if (blockedHere)
            blocker.SetBlockerState(KVTSagaMapBlockerDefinition::BlockerState::Completed);
        if (blockedHere && IsEventViewDisplayed() && travelServices.unblockSagaMapLevel) {
            travelServices.unblockSagaMapLevel(carryOn);
            return;
        }
    }
    carryOn();
}

bool KVTTravelEventsManager::ShouldActivateRewardedVideo() const {
    auto active = activeEvent();
    if (!active || !S::Ask(travelServices.areRewardedVideosEnabled)) return false;
    const auto& blocker = active->blockerDefinition;
    return blocker.IsLevelBlocked(highestUnlockedLevel()) ||
           blocker.IsLevelBlocked(highestUnlockedLevel() + 1);
}

void KVTTravelEventsManager::HandleAdParamsReady() {
    if (ShouldActivateRewardedVideo()) S::Call(travelServices.activateRewardedAds);
}

const MusicTrack* KVTTravelEventsManager::GetMusicTrackRecord() const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nullptr;
    return &active->eventDefinition()->GetMapTheme().GetMapThemeMusic();
}

std::optional<std::string> KVTTravelEventsManager::GetMusicTrack() const {
    const MusicTrack* track = GetMusicTrackRecord();
    if (!track) return std::nullopt;
    return track->audioClip;
}

void KVTTravelEventsManager::LoadMusicProviderIfAny() {
    PatternLoadMusicProvider(musicProvider, "KVTTravelEventsManager");
}

void KVTTravelEventsManager::HandlePlayMusic() {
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
