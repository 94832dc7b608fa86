// The travel manager's map screen over the events world-space map: making,
// configuring, showing and dismissing them, the play, node and home
// buttons, the blocker popup, and the level unlock after a won deal with
// its badge-earned animation and the walk to the next level, and the
// progress-sync box that shows the map after a merge.
//
// Index of this file:
//   [SECTION] Making the map and its screen
//   [SECTION] Showing and dismissing
//   [SECTION] The map's buttons and the blocker popup
//   [SECTION] The level unlock after a won deal
//   [SECTION] The progress-sync box after a merge
#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::Travel {

using Common::KVTDateTime;
using S = KVTTravelEventsServices;

namespace {

// The input lock's flows.
constexpr std::string_view kRewardedUnlockFlow = "rewardedUnlock";
constexpr std::string_view kLevelUnlockFlow = "levelUnlock";
constexpr std::string_view kMapWalkFlow = "mapWalk";

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Making the map and its screen

std::string KVTTravelEventsManager::LocalizedEventName(const KVTTravelEventInstance& e) {
    const auto& d = e.eventDefinition();
    return d && d->GetEventName().IsValid() ? KVTEventTexts::Get(d->GetEventName().kvtKey)
                                            : std::string();
}

std::string KVTTravelEventsManager::FormatText(std::string_view key,
                                               const std::vector<std::string>& args) {
    return Common::FormatCompositeLenient(KVTEventTexts::Get(key), args);
}

Engine::World* KVTTravelEventsManager::World() const {
    auto* ui = travelServices.uiManager;
    auto* root = ui ? ui->GetUiRoot() : nullptr;
    return root ? &root->GetWorld() : nullptr;
}

bool KVTTravelEventsManager::EnsureSagaMapScreen() {
    if (sagaMapUIController_.Get()) return true;
    auto* ui = travelServices.uiManager;
    auto* world = World();
    auto* screen =
        ui && world
            ? KVT::UI::InstantiateMultiLayoutUI<UI::KVTTravelEventsHubSagaMapScreenController>(
                  *ui, *world, travelEventSagaMapUIScreenPath)
            : nullptr;
    if (!screen) {
        Common::KVTLogger::LogErrorFormat("The travel map screen {0} could not be made.",
                                          travelEventSagaMapUIScreenPath);
        return false;
    }
    screen->services = travelServices.mapScreenServices;
    screen->services.uiManager = ui;
    // The screen's dismissal ends every map flow, finished or not.
    screen->services.enableInput = [this] { inputLock.ReleaseAll(); };
    screen->services.playMapMusic = [this] { HandlePlayMusic(); };
    screen->services.pauseMapMusic = [this] { HandlePauseMusic(); };
    screen->services.stopMapMusic = [this] { HandleStopMusic(); };
    screen->onMapDestroyed = [this] { OnSagaMapScreenGone(); };
    sagaMapUIController_ = screen;
    return true;
}

bool KVTTravelEventsManager::EnsureSagaMapWorldSpace() {
    if (sagaMapWorldSpaceController_) return true;
    std::string error;
    const KVTEventsHubSagaMapDefinitions* definitions = sagaMapDefinitions;
    auto* world = World();
    if (!definitions && !loadedSagaMapDefinitions_) {
        auto text =
            world ? world->GetResources().Load<Engine::TextAsset>(travelEventSagaMapWorldSpacePath)
                  : nullptr;
        if (!text)
            error = "no template at '" + travelEventSagaMapWorldSpacePath + "'";
        else if (!(loadedSagaMapDefinitions_ =
                       KVTEventsHubSagaMapDefinitions::FromJson(text->Text())))
            error = "'" + travelEventSagaMapWorldSpacePath + "' holds no map definitions";
    }
    if (!definitions && loadedSagaMapDefinitions_) {
        definitions = &*loadedSagaMapDefinitions_;
        sagaMapDefinitions = definitions;
    }
    KVTEventsHubSagaMapServices mapServices = travelServices.mapServices;
    mapServices.disableInput = [this] { inputLock.Acquire(kMapWalkFlow); };
    mapServices.enableInput = [this] { inputLock.Release(kMapWalkFlow); };
    if (!mapServices.playAudioHook && travelServices.playAudioHook)
        mapServices.playAudioHook = [this](const char* hook) {
            travelServices.playAudioHook(hook);
        };
    if (!mapServices.rewardedVideosEnabled)
        mapServices.rewardedVideosEnabled = [this] {
            return S::Ask(travelServices.areRewardedVideosEnabled);
        };
    if (!mapServices.activateRewardedAds)
        mapServices.activateRewardedAds = travelServices.activateRewardedAds;
    if (!mapServices.now) mapServices.now = [] { return KVTDateTime::Now(); };
    if (!mapServices.markerThemeSprite)
        mapServices.markerThemeSprite = [this] {
            auto a = activeEvent();
            return a && a->eventDefinition()
                       ? a->eventDefinition()->travelEventAssets().markerSprite()
                       : std::string();
        };
    auto map = definitions ? KVTEventsHubSagaMapWorldSpaceController::Create(*definitions,
                                                                             std::move(mapServices))
                           : nullptr;
    if (!map && error.empty()) error = "its definitions form no map";
    if (!map) {
        Common::KVTLogger::LogError(
            "You must assign a lazy loading travelEventSagaMapWorldSpacePath for saga map world "
            "space controller: " +
            error);
        return false;
    }
    map->AddLevelBlockerStateListener(this, [this] { OnSagaMapBlockerLevelUpdated(); });
    map->destroyOnViewDismissed = true;
    if (world) {
        auto* ui = travelServices.uiManager;
        map->SetScreen(static_cast<float>(world->GetScreen().Width()),
                       static_cast<float>(world->GetScreen().Height()), ui && ui->isTablet());
    }
    sagaMapWorldSpaceController_ = std::move(map);
    return true;
}

void KVTTravelEventsManager::OnSagaMapScreenGone() {
    badgeAnimations_.clear();
    dismissSagaMapInFrames_ = -1;
    sagaMapWorldSpaceController_.reset();
    if (sagaMapConfigData) sagaMapConfigData->sagaMapController = nullptr;
    inputLock.ReleaseAll();
}

void KVTTravelEventsManager::RebuildSagaMapConfigData() {
    sagaMapConfigData = CreateSagaMapConfigData();
    auto* map = sagaMapWorldSpaceController();
    if (!map || !map->IsSagaMapConfigured()) return;
    if (!sagaMapConfigData) {
        // No event to show: the map closes with its screen.
        map->SetSagaMapConfigData(nullptr);
        return;
    }
    sagaMapConfigData->sagaMapController = map;
    map->SetSagaMapConfigData(sagaMapConfigData.get());
}

void KVTTravelEventsManager::ConfigureSagaMapDataIfNeeded() {
    auto* map = sagaMapWorldSpaceController();
    if (!map || map->IsSagaMapConfigured()) return;
    sagaMapConfigData = CreateSagaMapConfigData();
    if (!sagaMapConfigData) return;
    sagaMapConfigData->sagaMapController = map;
    map->Configure(
        sagaMapConfigData.get(), highestUnlockedLevel(),
        [this](std::int32_t level) { OnSagaMapNodeClicked(level); },
        [this] { ShowEventSagaMapBlockerPopup(highestUnlockedLevel()); });
}

void KVTTravelEventsManager::UpdateSagaMapWithCurrentConfigData() {
    auto* map = sagaMapWorldSpaceController();
    if (!map || !sagaMapConfigData) return;
    map->SetSagaMapConfigData(sagaMapConfigData.get());
    map->UpdateSagaMapCurrentLevel(highestUnlockedLevel());
    map->UpdateSagaMapWithCurrentConfig();
}

UI::KVTEventsHubSagaMapScreenThemeConfig KVTTravelEventsManager::PopulateSagaMapUIThemeConfig()
    const {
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
// [SECTION] Showing and dismissing

void KVTTravelEventsManager::ShowSagaMap(bool unlockNextLevel, bool) {
    HandleShowSagaMap(unlockNextLevel);
}

void KVTTravelEventsManager::HandleShowSagaMap(bool unlockNextLevel) {
    auto active = activeEvent();
    if (!active) {
        if (unlockNextLevel) AttemptToShowEventExpiredPrompt();
        return;
    }
    // A map still leaving ends now, so this show makes a fresh one.
    if (auto* leaving = sagaMapUIController();
        leaving && travelServices.uiManager && travelServices.uiManager->IsDismissing(leaving))
        travelServices.uiManager->DismissViewImmediately(leaving);
    if (!EnsureSagaMapScreen() || !EnsureSagaMapWorldSpace()) return;

    auto* screen = sagaMapUIController();
    auto* map = sagaMapWorldSpaceController();
    if (!sagaMapConfigData) RebuildSagaMapConfigData();
    if (sagaMapConfigData) {
        sagaMapConfigData->sagaMapController = map;
        sagaMapConfigData->sagaMapDefinitions = sagaMapDefinitions;
        UpdateSagaMapBlockerLevel(*sagaMapConfigData);
    }
    map->setUnlockNextLevelTransitionInProgress(unlockNextLevel);
    ConfigureSagaMapDataIfNeeded();
    UpdateSagaMapWithCurrentConfigData();
    // Once dismissed the screen destroys itself (and then the map).
    screen->Configure(map, LocalizedEventName(*active), PopulateSagaMapUIThemeConfig(),
                      [this] { sagaMapUIController_ = {}; });
    screen->SetSagaMapUIButtonCallback([this] { OnSagaMapPlayButtonClicked(); },
                                       [this] { OnSagaMapBackButtonClicked(); });
    OnSagaMapBlockerLevelUpdated();
    if (S::Ask(travelServices.isPlayMenuDisplayed) && services.dismissPlayMenu)
        services.dismissPlayMenu();
    if (travelServices.playAudioHook) travelServices.playAudioHook("sagaMapOpen");
    if (auto* ui = travelServices.uiManager) {
        KVT::UI::KVTTweenerPtr tween;
        if (const auto* params = screen->GetPresentationParams())
            tween = ui->CreateTweener(screen->GetPresentationTarget(), params->presentParameters,
                                      false, {});
        ui->ShowView(screen, tween, {}, true, false, false);
    }
    dismissSagaMapInFrames_ = -1;
    if (unlockNextLevel) {
        HandleUnlockNewLevel();
    } else {
        map->SetSagaMapToLevel(std::min(highestUnlockedLevel(), active->GetNumberOfLevelsInEvent()),
                               true, true);
        RefreshLevelMarker();
    }
    if (Hub::IsFeatureAvailable()) S::Call(travelServices.hidePlayfieldButton);
    isWatchingBlockerRVFirstTime = true;
}

void KVTTravelEventsManager::DismissSagaMap() {
    if (IsEventViewDisplayed()) dismissSagaMapInFrames_ = 2;
}

void KVTTravelEventsManager::DismissSagaMapNow() {
    dismissSagaMapInFrames_ = -1;
    auto* screen = sagaMapUIController();
    auto* ui = travelServices.uiManager;
    if (!screen || !ui || !IsEventViewDisplayed()) return;
    KVT::UI::KVTTweenerPtr tween;
    if (const auto* params = screen->GetPresentationParams())
        tween = ui->CreateTweener(screen->GetPresentationTarget(), params->dismissParameters, false,
                                  {});
    ui->DismissView(screen, tween, {}, true, false, true);
}

void KVTTravelEventsManager::AdvanceSagaMapDismissal() {
    if (dismissSagaMapInFrames_ > 0 && --dismissSagaMapInFrames_ == 0) DismissSagaMapNow();
}

bool KVTTravelEventsManager::IsTravelEventSagaMapActive() const {
    auto* screen = sagaMapUIController();
    return screen && screen->GetObject().IsActiveInHierarchy();
}

bool KVTTravelEventsManager::IsEventViewDisplayed() const {
    auto* screen = sagaMapUIController();
    return IsTravelEventSagaMapActive() && screen->isShowing();
}

void KVTTravelEventsManager::RefreshLevelMarker() {
    auto* map = sagaMapWorldSpaceController();
    auto active = activeEvent();
    if (!map || !active) return;
    if (active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel()))
        map->RemoveLevelMarker();
    else
        map->SetSagaMapLevelMarkerToLevel(
            std::min(highestUnlockedLevel(), active->GetNumberOfLevelsInEvent()), false);
}

void KVTTravelEventsManager::OnSagaMapBlockerLevelUpdated() {
    auto* screen = sagaMapUIController();
    auto active = activeEvent();
    if (!screen || !active) return;
    if (active->IsEventCompleted())
        screen->UpdatePlayButtonText(KVTEventTexts::Get("TRAVEL_EVENTS_COMPLETED_SAGAMAP_BUTTON"),
                                     false);
    else if (IsCurrentLevelBlocked())
        screen->UpdatePlayButtonText(
            KVTEventTexts::Get("TRAVEL_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON"), true);
    else
        screen->UpdatePlayButtonText(
            FormatText("TRAVEL_EVENTS_PLAY_LEVEL_X", {std::to_string(highestUnlockedLevel())}),
            false);
}

// ---------------------------------------------------------------------------
// [SECTION] The map's buttons and the blocker popup

bool KVTTravelEventsManager::IsCurrentLevelBlocked() const {
    auto active = activeEvent();
    return active && active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel());
}

void KVTTravelEventsManager::RunOrConfirmForfeit(const std::function<void()>& action,
                                                 bool travelDealForfeitsNothing) {
    const bool forfeits = S::Ask(travelServices.isGoalsDealInProgress) &&
                          !(travelDealForfeitsNothing && IsPlayingEventDeal());
    if (!forfeits || !travelServices.showDealForfeitPopup)
        action();
    else
        travelServices.showDealForfeitPopup(action);
}

void KVTTravelEventsManager::OnSagaMapPlayButtonClicked() {
    const bool blocked = IsCurrentLevelBlocked();
    if (travelServices.logAnalyticsEvent)
        travelServices.logAnalyticsEvent(
            "ClickedEventMapPlay", {{"parameter_if_has_rv_icon", blocked ? "True" : "False"}});
    if (travelServices.setLastKnownEntryPoint)
        travelServices.setLastKnownEntryPoint(blocked ? "PlayLevelXButtonHasRVIcon"
                                                      : "PlayLevelXButtonNoRVIcon");
    RunOrConfirmForfeit([this] { PlayNextLevelOnSagaMap(false); }, true);
}

void KVTTravelEventsManager::OnSagaMapNodeClicked(std::int32_t level) {
    if (level != highestUnlockedLevel()) return;
    const bool blocked = IsCurrentLevelBlocked();
    if (travelServices.logAnalyticsEvent)
        travelServices.logAnalyticsEvent(
            "ClickedEventCurrentLevelNode",
            {{"parameter_if_has_rv_icon", blocked ? "True" : "False"}});
    if (travelServices.setLastKnownEntryPoint)
        travelServices.setLastKnownEntryPoint("CurrentActiveLevelNode");
    if (blocked)
        ShowEventSagaMapBlockerPopup(level);
    else
        RunOrConfirmForfeit([this] { PlayNextLevelOnSagaMap(false); }, true);
}

void KVTTravelEventsManager::OnSagaMapBackButtonClicked() {
    if (travelServices.playAudioHook) travelServices.playAudioHook("sagaMapHomeButton");
    DismissSagaMap();
    if (auto* hub = Hub::instance()) hub->ShowEventsHub(true, {});
}

std::shared_ptr<Engine::Texture> KVTTravelEventsManager::LoadMessageBoxImage(
    const std::string& path) const {
    std::string file = "Resources/Images/" + path;
    const auto slash = file.find_last_of('/');
    if (file.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) file += ".png";
    auto asset = Assets::KVTResourcesAssetLoader::LoadAsset<Engine::Texture>(file, true);
    return asset ? asset->asset() : nullptr;
}

void KVTTravelEventsManager::ShowEventSagaMapBlockerPopup(std::int32_t level) {
    auto active = activeEvent();
    if (!active || !travelServices.showEventsPrompt) return;
    KVTTravelPromptRequest p;
    p.titleText = FormatText("GENERAL_LEVEL_X", {std::to_string(level)});
    p.mainText = KVTEventTexts::Get("TRAVEL_EVENTS_COME_BACK_TOMORROW_OR_WATCH_RV");
    p.button1Text = KVTEventTexts::Get("TRAVEL_EVENTS_BLOCKER_POPUP_UNLOCK_NOW_BUTTON");
    p.button2Text = KVTEventTexts::Get("CLOSE");
    const std::string path = GetBlockerMessageBoxImagePath();
    if (auto texture = LoadMessageBoxImage(path))
        p.imageSprite =
            std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(std::move(texture)));
    p.showTimer = false;
    p.setYearText = false;
    p.popupName = "TravelEventNoMoreObjectives";
    p.optionOneAnalytics = "UnlockLevels";
    p.optionTwoAnalytics = "Close";
    p.showPlayButtonDecoration = true;
    p.playDefaultSound = true;
    p.checkBoxEnabled = false;
    // The picture is this popup's alone: either button lets it go.
    const auto unload = [path] {
        Assets::KVTResourcesAssetLoader::UnloadAsset("Resources/Images/" + path + ".png");
    };
    p.playAction = [this, unload] {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("BlockerPromptUnlockLevelsButton");
        PlayNextLevelOnSagaMap(true);
        unload();
    };
    p.closeAction = unload;
    travelServices.showEventsPrompt(std::move(p));
}

// ---------------------------------------------------------------------------
// [SECTION] The level unlock after a won deal

void KVTTravelEventsManager::SetPlayButtonEnabled(bool enabled) {
    if (auto* screen = sagaMapUIController())
        screen->SetPlayButtonEnabled(enabled, !IsEventCompleted(), false);
}

void KVTTravelEventsManager::HandleUnlockNewLevel() {
    auto active = activeEvent();
    auto* map = sagaMapWorldSpaceController();
    if (!active || !map) return;
    const bool completed = active->IsEventCompleted();
    inputLock.Acquire(kLevelUnlockFlow);
    SetPlayButtonEnabled(false);
    // The map rests on the level just won before anything moves: without a
    // badge the walk to the next level starts at once.
    const std::int32_t won =
        std::min(highestUnlockedLevel() - 1, active->GetNumberOfLevelsInEvent());
    map->SetSagaMapToLevel(won, true, true);
    map->SetSagaMapLevelMarkerToLevel(won, false);
    map->ShowPathToHighestLevelLocked();
    if (travelServices.logAnalyticsEvent)
        travelServices.logAnalyticsEvent(completed ? "TravelEventComplete" : "TravelEventProgress",
                                         {});
    ShowBadgeEarnedAnimation([this](bool played) { OnSagaMapEarnBadgeAnimationCompleted(played); });
}

void KVTTravelEventsManager::ShowBadgeEarnedAnimation(std::function<void(bool)> onCompleted) {
    auto active = activeEvent();
    auto* screen = sagaMapUIController();
    const std::int32_t won = highestUnlockedLevel() - 1;
    const auto levels = active ? active->badgeLevels() : std::vector<std::int32_t>{};
    const bool badgeLevel = std::find(levels.begin(), levels.end(), won) != levels.end();
    bool hasLayout = false;
    if (screen)
        screen->ForEachLayout([&](UI::KVTEventsHubSagaMapScreenElements&) { hasLayout = true; });
    if (highestUnlockedLevel() <= 1 || !badgeLevel || !hasLayout || !active->eventDefinition()) {
        if (onCompleted) onCompleted(false);
        return;
    }
    auto* status = active->rewardsStatusTyped();
    status->SetNewlyEarned(true);
    status->SetRewardEarnedDateTime(KVTDateTime::Now());
    const auto* definition = active->eventDefinition().get();
    const auto& reward = definition->travelEventRewards().travelEventBadgeReward();
    KVTTravelBadgeLook look;
    look.badgeSprite = reward.GetBadgeSprite(definition, status);
    look.borderSprite = reward.GetBadgeBorderSprite(definition, status);
    look.badgeColor = reward.GetBadgeColor(definition, status);
    look.borderColor = reward.GetBadgeBorderColor(definition, status);
    const KVTTravelBadgeAnimationTimings timings =
        sagaMapBadgeNodeConfig ? *sagaMapBadgeNodeConfig : KVTTravelBadgeAnimationTimings{};
    const bool completed = active->IsEventCompleted();
    // The completion runs once, for the first layout's sequence to end.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(onCompleted));
    bool anyPlayed = false;
    screen->ForEachLayout([&](UI::KVTEventsHubSagaMapScreenElements& layout) {
        auto it = std::find_if(badgeAnimations_.begin(), badgeAnimations_.end(),
                               [&](const auto& a) { return a->IsFor(layout); });
        if (it == badgeAnimations_.end()) {
            badgeAnimations_.push_back(std::make_unique<KVTTravelBadgeEarnedAnimation>(
                layout, eventHubBadgeWidget, badgeScale));
            it = std::prev(badgeAnimations_.end());
        }
        anyPlayed |= (*it)->Play(
            look, timings, completed,
            [this](std::string_view hook) {
                if (travelServices.playAudioHook) travelServices.playAudioHook(hook);
            },
            [once] {
                if (!*once) return;
                auto done = std::move(*once);
                *once = nullptr;
                done(true);
            });
    });
    if (!anyPlayed && *once) {
        auto done = std::move(*once);
        *once = nullptr;
        done(false);
    }
}

void KVTTravelEventsManager::OnSagaMapEarnBadgeAnimationCompleted(bool wasPlayed) {
    auto active = activeEvent();
    if (!active) {
        FinishLevelTransition(wasPlayed);
        return;
    }
    if (highestUnlockedLevel() > active->GetNumberOfLevelsInEvent()) {
        FinishLevelTransition(wasPlayed);
        DismissSagaMap();
        auto* hub = Hub::instance();
        if (hub) hub->ShowEventsHub(true, {});
        S::Call(travelServices.showEventsRewardCollection);
        AttemptToShowCloudSavePopup();
        if (hub) hub->UpdatePlayfieldButton();
        return;
    }
    TransitionSagaMapFromLastLevelToCurrentLevel(
        [this, wasPlayed] { FinishLevelTransition(wasPlayed); });
}

void KVTTravelEventsManager::TransitionSagaMapFromLastLevelToCurrentLevel(
    std::function<void()> onComplete) {
    auto* map = sagaMapWorldSpaceController();
    if (!map) {
        if (onComplete) onComplete();
        return;
    }
    map->UpdateSagaMapCurrentLevel(highestUnlockedLevel());
    map->TransitionFromLastLevelToCurrentLevel(std::move(onComplete));
}

void KVTTravelEventsManager::FinishLevelTransition(bool badgePlayed) {
    SetPlayButtonEnabled(true);
    // The map's walk ends with the unlock: input comes back from both.
    inputLock.Release(kMapWalkFlow);
    inputLock.Release(kLevelUnlockFlow);
    OnSagaMapBlockerLevelUpdated();
    if (!IsEventCompleted() && badgePlayed) AttemptToShowCloudSavePopup();
}

// ---------------------------------------------------------------------------
// [SECTION] The progress-sync box after a merge

KVTTravelMessageBox KVTTravelEventsManager::ShowCloudProgressSyncPopup() {
    KVTTravelMessageBox box;
    box.title = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_TITLE");
    box.body = KVTEventTexts::Get("HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_BODY");
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_";
    box.popupName = "TravelEventProgressSync";
    box.cancelable = false;
    box.button1 = {KVTEventTexts::Get("CLOSE"), "Close", "Blue",
                   [this] { OnCloseCloudProgressSyncPopupPressed(); }};
    box.button2Shown = false;
    if (travelServices.showMessageBox) travelServices.showMessageBox(box);
    return box;
}

void KVTTravelEventsManager::OnCloseCloudProgressSyncPopupPressed() {
    HandleShowSagaMap(false);
}

}  // namespace KVT::Events::Travel
