// The souvenir map after a won level: its configuration built anew for each
// show, the souvenir of a badge level (the shop's coins, the scrapbook, the
// event-completed banner), and the walk on to the current level; UI input
// stays off from the unlock until the flow has ended.
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelPatternMapConfig.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;

// ---------------------------------------------------------------------------
// The map configuration

std::unique_ptr<KVTTravelSouvenirEventsSagaMapConfigData>
KVTTravelSouvenirEventsManager::CreateSagaMapConfigData(
    KVTEventsHubSagaMapWorldSpaceController* map) {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nullptr;
    const auto& theme = active->eventDefinition()->GetMapTheme();
    sagaMapPathConfig_.pathBaseColor = theme.pathSegmentBaseColor;
    sagaMapPathConfig_.pathFillColor = Engine::Color::White();
    // A copy of the definitions for each show.
    sagaMapDefinitionsCopy_ = sagaMapDefinitions;
    auto config = std::make_unique<KVTTravelSouvenirEventsSagaMapConfigData>(
        map, sagaMapDefinitionsCopy_ ? &*sagaMapDefinitionsCopy_ : nullptr, &sagaMapPathConfig_,
        &active->blockerDefinition, active->GetNumberOfLevelsInEvent());
    Travel::FillPatternMapConfig(*config, theme, *active);
    config->badgeNodeLevelConfigData = PopulateBadgeNodeData();
    config->UpdateSpecialNodeLocations();
    UpdateSagaMapBlockerLevel(*config);
    return config;
}

std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData>
KVTTravelSouvenirEventsManager::PopulateBadgeNodeData() const {
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> nodes;
    if (auto active = activeEvent())
        for (std::int32_t level : active->badgeLevels()) nodes[level] = {};
    return nodes;
}

void KVTTravelSouvenirEventsManager::UpdateSagaMapBlockerLevel(
    KVTEventsHubSagaMapConfigData& config) const {
    if (!config.blockerDefinition) return;
    config.blockerDefinition->SetBlockerLevel(config.blockerDefinition->GetNextBlockerLevel(
        highestUnlockedLevel(), config.totalNumLevels));
}

void KVTTravelSouvenirEventsManager::OnSagaMapBlockerLevelUpdated() {
    if (!IsMapScreenPresent() || !souvenirServices.setPlayButtonText) return;
    if (IsEventCompleted()) {
        souvenirServices.setPlayButtonText(
            KVTEventTexts::Get("TRAVEL_EVENTS_COMPLETED_SAGAMAP_BUTTON"), false);
    } else if (IsHighestLevelBlocked()) {
        souvenirServices.setPlayButtonText(
            KVTEventTexts::Get("TRAVEL_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON"), true);
    } else {
        souvenirServices.setPlayButtonText(
            Travel::PatternTextWithName("TRAVEL_EVENTS_PLAY_LEVEL_X",
                                        std::to_string(highestUnlockedLevel())),
            false);
    }
}

// ---------------------------------------------------------------------------
// Level unlock and souvenirs

void KVTTravelSouvenirEventsManager::HandleUnlockNewLevel() {
    SetInputEnabled(false);
    if (travelServices.setSagaMapPlayButtonEnabled)
        travelServices.setSagaMapPlayButtonEnabled(false, false);
    ShowBadgeEarnedAnimation([this] { OnSagaMapEarnBadgeAnimationCompleted(); });
    if (travelServices.logAnalyticsEvent)
        travelServices.logAnalyticsEvent(
            IsEventCompleted() ? "TravelEventComplete" : "TravelEventProgress", {});
}

void KVTTravelSouvenirEventsManager::ShowBadgeEarnedAnimation(std::function<void()> onCompleted) {
    auto active = activeEvent();
    const std::int32_t passed = highestUnlockedLevel() - 1;
    const bool badgeLevel =
        active && passed >= 1 &&
        std::ranges::find(active->badgeLevels(), passed) != active->badgeLevels().end();
    if (!badgeLevel || !S::Ask(souvenirServices.hasMapScreenLayouts)) {
        if (onCompleted) onCompleted();
        return;
    }
    auto* status = active->rewardsStatusTyped();
    status->newlyEarnedBadge = true;
    status->earnedDate = Common::KVTDateTime::Now();
    const auto badge = static_cast<std::int32_t>(status->badgeStatus);
    if (badge <= 0) {
        if (onCompleted) onCompleted();
        return;
    }
    if (souvenirServices.setMapCloudLevel) souvenirServices.setMapCloudLevel(passed);
    if (souvenirServices.setPlayButtonText)
        souvenirServices.setPlayButtonText(KVTEventTexts::Get("PUZZLE_EVENTS_COLLECT"), false);
    // The scrapbook follows the shop's coins; the flow then waits on it.
    const auto scrapbook = [this, badge, passed] {
        if (souvenirServices.createScrapbook) souvenirServices.createScrapbook(badge);
        if (souvenirServices.flyBadgeToScrapbook)
            souvenirServices.flyBadgeToScrapbook(
                passed + 1, [this] { OnBadgeToScrapBookAnimationCompleted(); });
        if (souvenirServices.slideScrapbookIn)
            souvenirServices.slideScrapbookIn([this] { OnScrapbookSlideInCompleted(); });
    };
    if (souvenirServices.playTokenShop)
        souvenirServices.playTokenShop(highestUnlockedLevel(), scrapbook);
    else
        scrapbook();
}

void KVTTravelSouvenirEventsManager::OnScrapbookSlideInCompleted() {
    if (souvenirServices.markLevelNodeCollected)
        souvenirServices.markLevelNodeCollected(highestUnlockedLevel() - 1);
}

void KVTTravelSouvenirEventsManager::OnBadgeToScrapBookAnimationCompleted() {
    if (auto active = activeEvent(); active && active->IsEventCompleted()) {
        if (souvenirServices.playEventCompleted) {
            souvenirServices.playEventCompleted([this] { OnBadgeEarnedAnimationCompleted(); });
            return;
        }
    } else if (!active) {
        DismissSagaMap();
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(true, {});
    }
    OnBadgeEarnedAnimationCompleted();
}

void KVTTravelSouvenirEventsManager::OnBadgeEarnedAnimationCompleted() {
    if (IsMapScreenPresent() && travelServices.setSagaMapPlayButtonEnabled)
        travelServices.setSagaMapPlayButtonEnabled(true, true);
    // The unlock's lock goes; the flow waits on the scrapbook now.
    SetInputEnabled(true);
}

}  // namespace KVT::Events::TravelSouvenir
