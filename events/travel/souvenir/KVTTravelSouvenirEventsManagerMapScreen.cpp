// The souvenir manager's map objects: the souvenir world-space map and the
// souvenir map screen made from their templates behind the airplane,
// configured afresh for each show, the level marker, the dismissal two
// frames later, forgetting both when the world-space map is destroyed, the
// shop node's coins and its achieved look, and the blocker's picture.
//
// Index of this file:
//   [SECTION] Making the map and its screen
//   [SECTION] Showing, dismissing and forgetting
//   [SECTION] The shop node and the walk
//   [SECTION] The blocker's picture
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/framework/KVTEventTexts.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/travel/KVTTravelPatternMessageBoxImage.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTIAdManager.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;

namespace {
constexpr std::string_view kMapWalkFlow = "mapWalk";
}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Making the map and its screen

Engine::World* KVTTravelSouvenirEventsManager::World() const {
    auto* ui = travelServices.uiManager;
    auto* root = ui ? ui->GetUiRoot() : nullptr;
    return root ? &root->GetWorld() : nullptr;
}

bool KVTTravelSouvenirEventsManager::EnsureSagaMapScreen() {
    if (sagaMapUIController_.Get()) return true;
    auto* ui = travelServices.uiManager;
    auto* world = World();
    auto* screen = ui && world ? KVT::UI::InstantiateMultiLayoutUI<
                                     UI::KVTTravelSouvenirEventsHubSagaMapScreenController>(
                                     *ui, *world, travelSouvenirEventSagaMapUIScreenPath)
                               : nullptr;
    if (!screen) {
        Common::KVTLogger::LogErrorFormat("The souvenir map screen {0} could not be made.",
                                          travelSouvenirEventSagaMapUIScreenPath);
        return false;
    }
    screen->services = travelServices.mapScreenServices;
    screen->services.uiManager = ui;
    // The screen's dismissal ends every map flow, finished or not.
    screen->services.enableInput = [this] { inputLock.ReleaseAll(); };
    screen->services.playMapMusic = [this] { HandlePlayMusic(); };
    screen->services.pauseMapMusic = [this] { HandlePauseMusic(); };
    screen->services.stopMapMusic = [this] { HandleStopMusic(); };
    screen->dismissScrapbookByManager = [this] { DismissScrapbook(); };
    screen->stopMapBadgeTweeners = [this] { AttemptStopSagaMapBadgeTweeners(); };
    sagaMapUIController_ = screen;
    return true;
}

KVTEventsHubSagaMapServices KVTTravelSouvenirEventsManager::SouvenirMapServices() {
    KVTEventsHubSagaMapServices s = travelServices.mapServices;
    s.disableInput = [this] { inputLock.Acquire(kMapWalkFlow); };
    s.enableInput = [this] { inputLock.Release(kMapWalkFlow); };
    if (!s.playAudioHook && travelServices.playAudioHook)
        s.playAudioHook = [this](const char* hook) { travelServices.playAudioHook(hook); };
    if (!s.rewardedVideosEnabled)
        s.rewardedVideosEnabled = [this] {
            auto* ads = Common::KVTIAdManager::instance();
            return ads && ads->AreAdsEnabled();
        };
    if (!s.activateRewardedAds) s.activateRewardedAds = travelServices.activateRewardedAds;
    if (!s.now) s.now = [] { return Common::KVTDateTime::Now(); };
    s.souvenirMapActive = [this] { return IsTravelSouvenirEventSagaMapActive(); };
    s.souvenirHighestUnlockedLevel = [this] { return activeEvent() ? highestUnlockedLevel() : 0; };
    s.souvenirShopAchieved = [this](std::int32_t level) {
        auto* map = sagaMapWorldSpaceController();
        const auto* config = map ? map->sagaMapConfigData() : nullptr;
        auto* node = map ? map->scroller().GetNodeForLevel(level) : nullptr;
        return config && node &&
               HasShopNodeBeenAchieved(config->NodeTypeForLevel(level), node->activeButton(),
                                       level);
    };
    if (!s.markerThemeSprite)
        s.markerThemeSprite = [this] {
            auto a = activeEvent();
            return a && a->eventDefinition()
                       ? a->eventDefinition()->travelSouvenirEventAssets().markerSprite()
                       : std::string();
        };
    return s;
}

bool KVTTravelSouvenirEventsManager::EnsureSagaMapWorldSpace() {
    if (sagaMapWorldSpaceController_) return true;
    std::string error;
    auto* world = World();
    if (!sagaMapDefinitions) {
        auto text = world ? world->GetResources().Load<Engine::TextAsset>(
                                travelSouvenirEventSagaMapWorldSpacePath)
                          : nullptr;
        if (!text)
            error = "no template at '" + travelSouvenirEventSagaMapWorldSpacePath + "'";
        else if (!(sagaMapDefinitions = KVTEventsHubSagaMapDefinitions::FromJson(text->Text())))
            error = "'" + travelSouvenirEventSagaMapWorldSpacePath + "' holds no map definitions";
    }
    auto map = sagaMapDefinitions ? KVTTravelSouvenirEventSagaMapWorldSpaceController::Create(
                                        *sagaMapDefinitions, SouvenirMapServices())
                                  : nullptr;
    if (!map && error.empty()) error = "its definitions form no map";
    if (!map) {
        Common::KVTLogger::LogError(
            "You must assign a lazy loading travelSouvenirEventSagaMapWorldSpacePath for saga map "
            "world space controller: " +
            error);
        return false;
    }
    map->AddLevelBlockerStateListener(this, [this] { OnSagaMapBlockerLevelUpdated(); });
    map->destroyOnViewDismissed = true;
    map->OnSagaMapDestroyed = [this] { SagaMapWorldSpaceControllerOnOnSagaMapDestroyed(); };
    if (world) {
        auto* ui = travelServices.uiManager;
        map->SetScreen(static_cast<float>(world->GetScreen().Width()),
                       static_cast<float>(world->GetScreen().Height()), ui && ui->isTablet());
    }
    retiredSagaMap_.reset();
    sagaMapWorldSpaceController_ = std::move(map);
    return true;
}

KVTTravelSouvenirEventsSagaMapConfigData*
KVTTravelSouvenirEventsManager::ConfigureSagaMapDataIfNeeded() {
    auto* map = sagaMapWorldSpaceController();
    auto config = CreateSagaMapConfigData(map);
    // The map keeps pointing at the configuration it was given until it
    // takes the new one.
    if (map && sagaMapConfigData_ && map->sagaMapConfigData() == sagaMapConfigData_.get())
        map->SetSagaMapConfigData(config.get());
    sagaMapConfigData_ = std::move(config);
    if (!sagaMapConfigData_) return nullptr;
    if (map && !map->IsSagaMapConfigured()) {
        map->Configure(
            sagaMapConfigData_.get(), highestUnlockedLevel(),
            [this](std::int32_t level) { OnSagaMapNodeClicked(level); },
            [this] { ShowEventSagaMapBlockerPopup(highestUnlockedLevel()); });
        map->RemoveLevelBlockerStateListener(this);
        map->AddLevelBlockerStateListener(this, [this] { OnSagaMapBlockerLevelUpdated(); });
    }
    return sagaMapConfigData_.get();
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
    UI::KVTEventsHubSagaMapScreenThemeConfig c;
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return c;
    const auto& theme = active->eventDefinition()->GetMapTheme();
    c.headerColor = c.footerColor = theme.mapBackgroundColor;
    c.subHeaderColor = theme.subheaderColor;
    c.homeButtonColor = theme.buttonColor;
    c.progressionBarColor = theme.progressionColor;
    c.dividerColor = theme.dividerColor;
    return c;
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
    if (!EnsureSagaMapScreen() || !EnsureSagaMapWorldSpace()) return;
    auto* screen = sagaMapUIController();
    auto* map = sagaMapWorldSpaceController();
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
    if (S::Ask(travelServices.isPlayMenuDisplayed)) S::Call(souvenirServices.dismissPlayMenu);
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

void KVTTravelSouvenirEventsManager::DismissSagaMap() {
    if (!IsMapScreenPresent()) return;
    auto dismiss = [this, alive = std::weak_ptr(alive_)] {
        if (alive.expired()) return;
        auto* screen = sagaMapUIController();
        if (screen && travelServices.uiManager)
            travelServices.uiManager->DismissView(screen, nullptr, {}, true, true, false);
    };
    if (auto* timers = Timer::KVTTimerManager::instance())
        timers->StartFrameTimer(2, [dismiss](Timer::KVTTimerBase&) { dismiss(); });
    else
        dismiss();
}

bool KVTTravelSouvenirEventsManager::IsTravelSouvenirEventSagaMapActive() const {
    auto* screen = sagaMapUIController();
    return screen && screen->GetObject().IsActiveInHierarchy() && screen->IsEnabled();
}

bool KVTTravelSouvenirEventsManager::IsMapScreenPresent() const {
    auto* screen = sagaMapUIController();
    return IsTravelSouvenirEventSagaMapActive() && screen->isShowing();
}

bool KVTTravelSouvenirEventsManager::IsMapUnlockingNextLevel() const {
    auto* map = sagaMapWorldSpaceController();
    return map && map->isUnlockNextLevelTransitionInProgress();
}

bool KVTTravelSouvenirEventsManager::IsEventViewDisplayed() const {
    return IsMapScreenPresent() || IsTransitionPlaying();
}

void KVTTravelSouvenirEventsManager::RefreshLevelMarker() {
    auto* map = sagaMapWorldSpaceController();
    const auto* config = map ? map->sagaMapConfigData() : nullptr;
    if (!config) return;
    if (config->blockerDefinition &&
        config->blockerDefinition->IsLevelBlocked(highestUnlockedLevel()))
        map->RemoveLevelMarker();
    else
        map->SetSagaMapLevelMarkerToLevel(std::min(highestUnlockedLevel(), config->totalNumLevels),
                                          false);
}

void KVTTravelSouvenirEventsManager::SagaMapWorldSpaceControllerOnOnSagaMapDestroyed() {
    // The map raises this from inside its own clean-up: it is let go once
    // that call has returned (on the next show, or with the manager).
    if (sagaMapWorldSpaceController_) {
        sagaMapWorldSpaceController_->RemoveLevelBlockerStateListener(this);
        retiredSagaMap_ = std::move(sagaMapWorldSpaceController_);
    }
    if (sagaMapConfigData_) sagaMapConfigData_->sagaMapController = nullptr;
    sagaMapUIController_ = {};
    inputLock.ReleaseAll();
}

void KVTTravelSouvenirEventsManager::CleanupSagaMap() {
    if (sagaMapWorldSpaceController_) {
        sagaMapWorldSpaceController_->OnSagaMapDestroyed = nullptr;
        sagaMapWorldSpaceController_->RemoveLevelBlockerStateListener(this);
    }
    sagaMapWorldSpaceController_.reset();
    retiredSagaMap_.reset();
    if (sagaMapConfigData_) sagaMapConfigData_->sagaMapController = nullptr;
    sagaMapUIController_ = {};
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
    auto* map = sagaMapWorldSpaceController();
    if (!map) {
        if (onComplete) onComplete();
        return;
    }
    map->UpdateSagaMapCurrentLevel(highestUnlockedLevel());
    map->TransitionFromLastLevelToCurrentLevel(std::move(onComplete));
}

void KVTTravelSouvenirEventsManager::AttemptStopSagaMapBadgeTweeners() {
    auto sequence = std::exchange(kvtTweenBadgeSequenceController_, nullptr);
    if (sequence) sequence->EndTweeners(true, false, true, false);
}

// ---------------------------------------------------------------------------
// [SECTION] The blocker's picture

std::shared_ptr<Engine::Texture> KVTTravelSouvenirEventsManager::LoadMessageBoxImage(
    const std::string& path) const {
    return Travel::PatternLoadMessageBoxImage(path);
}

}  // namespace KVT::Events::TravelSouvenir
