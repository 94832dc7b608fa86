// The souvenir manager's map side: entering from the events hub (the map
// behind the airplane, or a first-time player's first deal), the map's
// play, back and node buttons with the blocker, its picture and its
// rewarded video, and the event music.
#include "engine/render/Sprite.h"
#include "events/travel/KVTTravelPatternMessageBoxImage.h"
#include "events/travel/KVTTravelPatternMusic.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;
using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

namespace {
constexpr const char* MANAGER_NAME = "KVTTravelEventsManager";
constexpr std::string_view kRewardedUnlockFlow = "rewardedUnlock";
}  // namespace

// ---------------------------------------------------------------------------
// Entering from the hub

void KVTTravelSouvenirEventsManager::HandleEventSelectedTyped(
    const std::shared_ptr<KVTTravelSouvenirEventInstance>& e) {
    if (!e) return;
    LoadMusicProviderIfAny();
    if (e->HasEventBeenAttempted()) {
        HandleShowSagaMap(false, true);
    } else {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("EventHubPlayButton");
        StartDealWithoutSagaMap();
    }
    if (!travelServices.logAnalyticsEvent) return;
    S::Params params;
    params["parameter_current_event"] = EventNameAndYear();
    params["parameter_current_event_type"] = ANALYTICS_EVENT_TYPE;
    params["parameter_current_event_week"] = "Week " + std::to_string(GetCurrentWeekIndex());
    params["parameter_objective_event_deal_number"] =
        std::to_string(GetEventDealNumberForAnalytics());
    params["parameter_objective_event_deals_available"] =
        std::to_string(currentBlockerLevel() - highestUnlockedLevel());
    auto active = activeEvent();
    params["parameter_event_start_day_of_week"] =
        std::to_string(active ? static_cast<int>(active->GetEventStartTime().DayOfWeek()) : 0);
    travelServices.logAnalyticsEvent("ClickedEventHubPlayCurrentEvent", params);
}

void KVTTravelSouvenirEventsManager::StartDealWithoutSagaMap() {
    // The airplane follows whether or not an interstitial was due.
    const auto next = [this] { ShowAirplaneTransitionBeforeDeal(); };
    auto* ads = Common::KVTIAdManager::instance();
    if (ads && ads->ShouldShowInterstitial()) {
        ads->DisplayAd({}, next, next);
        return;
    }
    next();
}

void KVTTravelSouvenirEventsManager::ShowAirplaneTransitionBeforeDeal() {
    StartAirplaneTransition(0.0f, [this] {
        if (auto* hub = Hub::instance()) hub->DismissEventsHub(false);
        S::Call(travelServices.setDontShowNextInterstitial);
        DealNextTravelEventGame();
    });
}

void KVTTravelSouvenirEventsManager::ShowEventView(const std::string&) {
    HandleShowSagaMap(false, false);
}

void KVTTravelSouvenirEventsManager::ShowSagaMap(bool unlockNextLevel, bool withTransition) {
    HandleShowSagaMap(unlockNextLevel, withTransition);
}

void KVTTravelSouvenirEventsManager::HandleShowSagaMap(bool unlockNextLevel, bool showTransition) {
    if (activeEvent()) {
        if (showTransition)
            StartAirplaneTransition(
                unlockNextLevel ? AIRPLANE_TRANSITION_GAME_WON_DELAY : 0.0f,
                [this, unlockNextLevel] { OnSagaMapTransitionInComplete(unlockNextLevel); });
        else
            OnSagaMapTransitionInComplete(unlockNextLevel);
        isWatchingBlockerRVFirstTime = true;
        return;
    }
    if (!unlockNextLevel) return;
    auto expired = expiredEvent();
    if (!AttemptToShowEventExpiredPrompt() && expired && expired->HasEventBeenAttempted() &&
        expired->IsEventCompleted()) {
        ShowEventsHubAtOnce();
        S::Call(travelServices.showEventsRewardCollection);
    }
}

// ---------------------------------------------------------------------------
// Buttons and the blocker

void KVTTravelSouvenirEventsManager::RefreshBlockerLevel() {
    auto e = activeEvent();
    if (!e) return;
    e->blockerDefinition.SetBlockerLevel(e->blockerDefinition.GetNextBlockerLevel(
        highestUnlockedLevel(), e->GetNumberOfLevelsInEvent()));
}

bool KVTTravelSouvenirEventsManager::IsHighestLevelBlocked() const {
    auto e = activeEvent();
    return e && e->blockerDefinition.IsLevelBlocked(highestUnlockedLevel());
}

void KVTTravelSouvenirEventsManager::OnSagaMapPlayButtonClicked() {
    if (DismissScrapbook()) return;
    PlayFromMap("ClickedEventMapPlay",
                IsHighestLevelBlocked() ? "PlayLevelXButtonHasRVIcon" : "PlayLevelXButtonNoRVIcon");
}

void KVTTravelSouvenirEventsManager::OnSagaMapNodeClicked(std::int32_t level) {
    if (level != highestUnlockedLevel()) return;
    if (DismissScrapbook()) return;
    if (IsHighestLevelBlocked()) {
        ShowEventSagaMapBlockerPopup(level);
        return;
    }
    PlayFromMap("ClickedEventCurrentLevelNode", "CurrentActiveLevelNode");
}

void KVTTravelSouvenirEventsManager::PlayFromMap(std::string_view analyticsEvent,
                                                 std::string_view entryPoint) {
    if (travelServices.logAnalyticsEvent)
        travelServices.logAnalyticsEvent(
            analyticsEvent,
            {{"parameter_if_has_rv_icon", IsHighestLevelBlocked() ? "True" : "False"}});
    if (travelServices.setLastKnownEntryPoint) travelServices.setLastKnownEntryPoint(entryPoint);
    const auto play = [this] { PlayNextLevelOnSagaMap(false); };
    if (!S::Ask(travelServices.isGoalsDealInProgress) || IsPlayingEventDeal() ||
        !travelServices.showDealForfeitPopup)
        play();
    else
        travelServices.showDealForfeitPopup(play);
}

void KVTTravelSouvenirEventsManager::OnSagaMapBackButtonClicked() {
    if (DismissScrapbook()) return;
    if (travelServices.playAudioHook) travelServices.playAudioHook("sagaMapHomeButton");
    DismissSagaMap();
    ShowEventsHubAtOnce();
}

void KVTTravelSouvenirEventsManager::PlayNextLevelOnSagaMap(bool fromBlockerPrompt) {
    if (travelServices.playAudioHook) travelServices.playAudioHook("sagaMapPlayButton");
    auto active = activeEvent();
    if (!active) return;
    if (active->IsEventCompleted()) {
        DismissSagaMap();
        ShowEventsHubAtOnce();
        return;
    }
    RefreshBlockerLevel();
    if (!active->blockerDefinition.IsLevelBlocked(highestUnlockedLevel())) {
        S::Call(souvenirServices.dismissPlayMenu);
        DealNextTravelEventGame();
        return;
    }
    // The first request after the map opened always goes through.
    if (!isWatchingBlockerRVFirstTime && S::Ask(travelServices.isAdBusy)) return;
    if (travelServices.offerRewardedVideo)
        travelServices.offerRewardedVideo(
            fromBlockerPrompt ? "travel_event_more_deals_prompt" : "travel_event_level_start",
            REWARDED_VIDEO_NAME, active->blockerDefinition.blockerLevelsDistance,
            [this] { OnAdRewardedPlayLevel(); });
    isWatchingBlockerRVFirstTime = false;
}

void KVTTravelSouvenirEventsManager::ShowEventSagaMapBlockerPopup(std::int32_t level) {
    auto e = activeEvent();
    if (!e || !travelServices.showEventsPrompt) return;
    auto p = Travel::PatternPrompt(
        *e, Travel::PatternTextWithName("GENERAL_LEVEL_X", std::to_string(level)),
        KVTEventTexts::Get("TRAVEL_EVENTS_COME_BACK_TOMORROW_OR_WATCH_RV"),
        "TRAVEL_EVENTS_BLOCKER_POPUP_UNLOCK_NOW_BUTTON", "CLOSE", false, "NoMoreObjectives",
        "UnlockLevels", "Close");
    p.setYearText = false;
    const std::string path = GetBlockerMessageBoxImagePath();
    if (auto texture = LoadMessageBoxImage(path))
        p.imageSprite =
            std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(std::move(texture)));
    p.showPlayButtonDecoration = true;
    // The picture is this popup's alone: either button lets it go.
    p.playAction = [this, path] {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("BlockerPromptUnlockLevelsButton");
        PlayNextLevelOnSagaMap(true);
        Travel::PatternUnloadMessageBoxImage(path);
    };
    p.closeAction = [path] { Travel::PatternUnloadMessageBoxImage(path); };
    travelServices.showEventsPrompt(std::move(p));
}

void KVTTravelSouvenirEventsManager::SetPlayButtonEnabled(bool enabled, bool gleam) {
    if (auto* screen = sagaMapUIController(); screen && IsTravelSouvenirEventSagaMapActive())
        screen->SetPlayButtonEnabled(enabled, gleam, false);
}

void KVTTravelSouvenirEventsManager::OnAdRewardedPlayLevel() {
    S::Call(travelServices.setDontShowNextInterstitial);
    inputLock.Acquire(kRewardedUnlockFlow);
    SetPlayButtonEnabled(false, !IsEventCompleted());
    // Input comes back on every path, also when the map was closed meanwhile.
    const auto carryOn = [this] {
        inputLock.Release(kRewardedUnlockFlow);
        if (!IsTravelSouvenirEventSagaMapActive()) return;
        SetPlayButtonEnabled(true, !IsEventCompleted());
        DealNextTravelEventGame();
    };
    auto* map = sagaMapWorldSpaceController();
    if (map && map->IsSagaMapConfigured() && map->GetBlockerLevel() == highestUnlockedLevel()) {
        map->UnblockLevel(carryOn);
        return;
    }
    // Without the map the blocker still opens.
    if (auto active = activeEvent();
        active && active->blockerDefinition.blockerLevel == highestUnlockedLevel())
        active->blockerDefinition.SetBlockerState(BlockerState::Completed);
    carryOn();
}

bool KVTTravelSouvenirEventsManager::ShouldActivateRewardedVideo() const {
    auto active = activeEvent();
    auto* ads = Common::KVTIAdManager::instance();
    if (!active || !ads || !ads->AreAdsEnabled()) return false;
    const auto& blocker = active->blockerDefinition;
    return blocker.IsLevelBlocked(highestUnlockedLevel()) ||
           blocker.IsLevelBlocked(highestUnlockedLevel() + 1);
}

void KVTTravelSouvenirEventsManager::HandleAdParamsReady() {
    if (ShouldActivateRewardedVideo()) S::Call(travelServices.activateRewardedAds);
}

// ---------------------------------------------------------------------------
// Music

const MusicTrack* KVTTravelSouvenirEventsManager::GetMusicTrackRecord() const {
    auto active = activeEvent();
    if (!active || !active->eventDefinition()) return nullptr;
    return &active->eventDefinition()->GetMapTheme().GetMapThemeMusic();
}

std::optional<std::string> KVTTravelSouvenirEventsManager::GetMusicTrack() const {
    const MusicTrack* track = GetMusicTrackRecord();
    if (!track) return std::nullopt;
    return track->audioClip;
}

void KVTTravelSouvenirEventsManager::LoadMusicProviderIfAny() {
    Travel::PatternLoadMusicProvider(musicProvider, MANAGER_NAME);
}

void KVTTravelSouvenirEventsManager::HandlePlayMusic() {
    if (!activeEvent()) return;
    Travel::PatternPlayMusic(MANAGER_NAME, S::Ask(travelServices.isAudioOff),
                             [this] { SetupAdditionalLogicForNextMusicTrack(); });
}

void KVTTravelSouvenirEventsManager::HandleStopMusic() {
    Travel::PatternStopMusic(MANAGER_NAME);
}

void KVTTravelSouvenirEventsManager::HandlePauseMusic() {
    Travel::PatternPauseMusic(MANAGER_NAME);
}

}  // namespace KVT::Events::TravelSouvenir
