// The souvenir manager's map screen: the travel pattern's map screen with
// the souvenir kind's values and its own world-space map (clouds at the
// next souvenir), shown behind the airplane with a configuration built
// afresh for each show, the map objects forgotten when the map is
// destroyed, the shop node's coins and its achieved look.
//
// Index of this file:
//   [SECTION] What the shared map screen asks of the souvenir kind
//   [SECTION] Making and configuring the map
//   [SECTION] Showing, dismissing and forgetting
//   [SECTION] The shop node and the walk
#include "engine/core/Object.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreenElements.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;

// ---------------------------------------------------------------------------
// [SECTION] What the shared map screen asks of the souvenir kind

Travel::KVTTravelPatternMapValues KVTTravelSouvenirEventsManager::MapScreenValues() const {
    Travel::KVTTravelPatternMapValues v;
    v.kindName = "souvenir";
    v.worldSpacePathName = "travelSouvenirEventSagaMapWorldSpacePath";
    v.screenPath = travelSouvenirEventSagaMapUIScreenPath;
    v.worldSpacePath = travelSouvenirEventSagaMapWorldSpacePath;
    Travel::UseTravelMapTexts(v);
    v.rewardType = REWARDED_VIDEO_NAME;
    // The souvenir map leaves quietly, whatever its screen is doing.
    v.dismissSound = false;
    v.dismissWhateverViewState = true;
    return v;
}

std::string KVTTravelSouvenirEventsManager::MapMarkerSprite() const {
    auto a = activeEvent();
    return a && a->eventDefinition()
               ? a->eventDefinition()->travelSouvenirEventAssets().markerSprite()
               : std::string();
}

std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController>
KVTTravelSouvenirEventsManager::MakeSagaMap(const KVTEventsHubSagaMapDefinitions& definitions,
                                            KVTEventsHubSagaMapServices s) {
    s.souvenirMapActive = [this] { return IsTravelSouvenirEventSagaMapActive(); };
    s.souvenirHighestUnlockedLevel = [this] { return activeEvent() ? highestUnlockedLevel() : 0; };
    s.souvenirShopAchieved = &HasShopNodeBeenAchieved;
    auto map = KVTTravelSouvenirEventSagaMapWorldSpaceController::Create(
        definitions, std::move(s), std::make_unique<KVTTravelSouvenirEventsSagaMapBackground>());
    if (map)
        map->OnSagaMapDestroyed += [this] { SagaMapWorldSpaceControllerOnOnSagaMapDestroyed(); };
    return map;
}

// ---------------------------------------------------------------------------
// [SECTION] Making and configuring the map

UI::KVTTravelSouvenirEventsHubSagaMapScreenController*
KVTTravelSouvenirEventsManager::sagaMapUIController() const {
    return mapScreen_->screen();
}

KVTTravelSouvenirEventSagaMapWorldSpaceController*
KVTTravelSouvenirEventsManager::sagaMapWorldSpaceController() const {
    // The shared piece makes it through MakeSagaMap: always the souvenir map.
    return static_cast<KVTTravelSouvenirEventSagaMapWorldSpaceController*>(mapScreen_->map());
}

KVTTravelSouvenirEventsSagaMapConfigData*
KVTTravelSouvenirEventsManager::ConfigureSagaMapDataIfNeeded() {
    auto* map = sagaMapWorldSpaceController();
    auto config = CreateSagaMapConfigData(map);
    // The map keeps pointing at the configuration it was given until it
    // takes the new one.
    if (map && sagaMapConfigData && map->sagaMapConfigData() == sagaMapConfigData.get())
        map->SetSagaMapConfigData(config.get());
    sagaMapConfigData = std::move(config);
    if (!sagaMapConfigData) return nullptr;
    if (map && !map->IsSagaMapConfigured())
        map->Configure(
            sagaMapConfigData.get(), highestUnlockedLevel(),
            [this](std::int32_t level) { OnSagaMapNodeClicked(level); },
            [this] { ShowEventSagaMapBlockerPopup(highestUnlockedLevel()); },
            travelServices.uiManager ? travelServices.uiManager->GetUiRoot() : nullptr);
    return sagaMapConfigData.get();
}

void KVTTravelSouvenirEventsManager::UpdateSagaMapWithCurrentConfigData(
    KVTEventsHubSagaMapConfigData& config) {
    auto* map = sagaMapWorldSpaceController();
    if (!map) return;
    map->SetSagaMapConfigData(&config);
    map->UpdateSagaMapCurrentLevel(highestUnlockedLevel());
    map->UpdateSagaMapWithCurrentConfig();
}

UI::KVTEventsHubSagaMapScreenThemeConfig
KVTTravelSouvenirEventsManager::PopulateSagaMapUIThemeConfig() const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return {};
    return Travel::PatternScreenTheme(active->eventDefinition()->GetMapTheme());
}

// ---------------------------------------------------------------------------
// [SECTION] Showing, dismissing and forgetting

void KVTTravelSouvenirEventsManager::OnSagaMapTransitionInComplete(bool unlockNextLevel) {
    auto active = activeEvent();
    if (!active) return;
    if (auto* hub = Hub::instance()) hub->DismissEventsHub(false);
    RefreshBlockerLevel();
    // A map still leaving ends now, so this show makes a fresh one.
    auto* ui = travelServices.uiManager;
    if (auto* leaving = sagaMapUIController(); leaving && ui && ui->IsDismissing(leaving))
        ui->DismissViewImmediately(leaving);
    if (!mapScreen_->Make()) return;
    auto* screen = sagaMapUIController();
    auto* map = sagaMapWorldSpaceController();
    // The scrapbook closes through the UI manager's genie effect.
    if (!uiGenieEffectPrefab.empty())
        screen->ForEachLayout([this](UI::KVTEventsHubSagaMapScreenElements& e) {
            if (auto* souvenir = dynamic_cast<KVTTravelSouvenirEventsHubSagaMapScreenElements*>(&e))
                souvenir->genieEffectPrefab = uiGenieEffectPrefab;
        });
    screen->dismissScrapbookByManager = [this] { DismissScrapbook(); };
    screen->stopMapBadgeTweeners = [this] { AttemptStopSagaMapBadgeTweeners(); };
    auto* config = ConfigureSagaMapDataIfNeeded();
    if (!config) return;
    config->sagaMapController = map;
    UpdateSagaMapBlockerLevel(*config);
    map->setUnlockNextLevelTransitionInProgress(unlockNextLevel);
    UpdateSagaMapWithCurrentConfigData(*config);
    screen->Configure(map, Travel::PatternEventName(*active), PopulateSagaMapUIThemeConfig(),
                      nullptr);
    screen->SetSagaMapUIButtonCallback([this] { OnSagaMapPlayButtonClicked(); },
                                       [this] { OnSagaMapBackButtonClicked(); });
    OnSagaMapBlockerLevelUpdated();
    if (S::Ask(travelServices.isPlayMenuDisplayed)) S::Call(services.dismissPlayMenu);
    if (ui) ui->ShowView(screen, nullptr, {}, false, false, false);
    if (unlockNextLevel) {
        HandleUnlockNewLevel();
    } else {
        map->SetSagaMapToLevel(std::min(highestUnlockedLevel(), active->GetNumberOfLevelsInEvent()),
                               true, true);
        RefreshLevelMarker();
    }
    if (Hub::IsFeatureAvailable()) S::Call(travelServices.hidePlayfieldButton);
}

void KVTTravelSouvenirEventsManager::HandleSagaMapScreenSizeChanged() {
    if (auto* screen = sagaMapUIController())
        screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
}

void KVTTravelSouvenirEventsManager::DismissSagaMap() {
    mapScreen_->Dismiss();
}

bool KVTTravelSouvenirEventsManager::IsTravelSouvenirEventSagaMapActive() const {
    auto* screen = sagaMapUIController();
    return mapScreen_->IsActive() && screen->IsEnabled();
}

bool KVTTravelSouvenirEventsManager::IsMapScreenPresent() const {
    return IsTravelSouvenirEventSagaMapActive() && mapScreen_->IsDisplayed();
}

bool KVTTravelSouvenirEventsManager::IsMapUnlockingNextLevel() const {
    auto* map = sagaMapWorldSpaceController();
    return map && map->isUnlockNextLevelTransitionInProgress();
}

bool KVTTravelSouvenirEventsManager::IsEventViewDisplayed() const {
    return IsMapScreenPresent() || IsTransitionPlaying();
}

void KVTTravelSouvenirEventsManager::RefreshLevelMarker() {
    mapScreen_->RefreshLevelMarker();
}

void KVTTravelSouvenirEventsManager::SagaMapWorldSpaceControllerOnOnSagaMapDestroyed() {
    // Raised from inside the map's own clean-up: the shared piece keeps the
    // map until that call has returned.
    if (sagaMapConfigData) sagaMapConfigData->sagaMapController = nullptr;
    mapScreen_->Forget();
    inputLock.ReleaseAll();
}

void KVTTravelSouvenirEventsManager::CleanupSagaMap() {
    if (auto* map = sagaMapWorldSpaceController()) map->OnSagaMapDestroyed.ClearAll();
    if (sagaMapConfigData) sagaMapConfigData->sagaMapController = nullptr;
    mapScreen_->Forget();
}

// ---------------------------------------------------------------------------
// [SECTION] The shop node and the walk

bool KVTTravelSouvenirEventsManager::HasShopNodeBeenAchieved(
    KVTEventsHubSagaMapNodeType nodeType, const KVTEventsHubSagaMapNodeButtonBase* activeButton,
    std::int32_t levelNum) {
    return nodeType == KVTEventsHubSagaMapNodeType::TravelSouvenirBadge && activeButton &&
           activeButton->displayedLevelNumber == levelNum &&
           activeButton->currentState == KVTEventsHubSagaMapNodeState::Achieved;
}

void KVTTravelSouvenirEventsManager::StartTokenShopAnimation(std::int32_t level,
                                                             std::function<void()> onCompleted) {
    auto* map = sagaMapWorldSpaceController();
    auto* node = map ? map->sagaMapWorldSpaceScrollView().GetNodeForLevel(level - 1) : nullptr;
    auto* shop = node ? dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge*>(
                            node->activeButton())
                      : nullptr;
    if (!shop) {
        if (onCompleted) onCompleted();
        return;
    }
    shop->PlayBadgeTokenAnimation(std::move(onCompleted));
}

void KVTTravelSouvenirEventsManager::TransitionSagaMapFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    mapScreen_->TransitionFromLastLevelToCurrentLevel(std::move(onComplete));
}

void KVTTravelSouvenirEventsManager::AttemptStopSagaMapBadgeTweeners() {
    auto sequence = std::exchange(kvtTweenBadgeSequenceController, nullptr);
    if (sequence) sequence->EndTweeners(true, false, true, false);
}

std::shared_ptr<Engine::Texture> KVTTravelSouvenirEventsManager::LoadMessageBoxImage(
    const std::string& path) const {
    return MapScreen::LoadMessageBoxImage(path);
}

}  // namespace KVT::Events::TravelSouvenir
