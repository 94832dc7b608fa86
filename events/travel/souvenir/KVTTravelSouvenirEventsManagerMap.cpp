// The souvenir manager's map side: entering from the events hub (the map
// behind the airplane, or a first-time player's first deal), the map's
// play, back and node buttons with the blocker, its picture and its
// rewarded video, and the event music.
#include "events/travel/KVTTravelPatternMapScreen.h"
#include "events/travel/KVTTravelPatternMusic.h"
#include "events/travel/KVTTravelPatternPrompts.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::Events::TravelSouvenir {

using S = Travel::KVTTravelEventsServices;
using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

namespace {
// Load, play, stop and pause all pass this same name to the shared music functions. Changing it
// for one call alone would separate that call from the others.
constexpr const char* MANAGER_NAME = "KVTTravelEventsManager";
}  // namespace

// ---------------------------------------------------------------------------
// Entering from the hub

void KVTTravelSouvenirEventsManager::HandleEventSelectedTyped(
    const std::shared_ptr<KVTTravelSouvenirEventInstance>& e) {
    if (!e) return;
    LoadMusicProviderIfAny();
    // Either the map opens behind the airplane or, when the map is not due yet, the player goes
    // directly into a deal. The entry point is recorded before that deal starts.
    if (ShouldShowSagamapFromEventsHub(e)) {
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
    // The number of deals left before the blocker: with the blocker at level 12 and level 9
    // unlocked, this reports 3.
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
        // The same continuation is passed for both of the ad's callbacks, so the deal follows
        // whichever one is raised. The return keeps it from also running right away.
        ads->DisplayAd({}, next, next);
        return;
    }
    next();
}

void KVTTravelSouvenirEventsManager::ShowAirplaneTransitionBeforeDeal() {
    // The hub is dismissed inside the step, so it stays on screen while the plane flies. If no
    // plane can be made, the step runs at once and the deal still starts.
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
        // The extra delay applies only after a win. Without a transition the same completion
        // method is called directly, so both ways set up the map identically.
        if (showTransition)
            StartAirplaneTransition(
                unlockNextLevel ? AIRPLANE_TRANSITION_GAME_WON_DELAY : 0.0f,
                [this, unlockNextLevel] { OnSagaMapTransitionInComplete(unlockNextLevel); });
        else
            OnSagaMapTransitionInComplete(unlockNextLevel);
        isWatchingBlockerRVFirstTime = true;
        return;
    }
    // With no active event there is no map to show. Only a call that follows a win goes on, to
    // close off an event that ran out during the deal.
    if (!unlockNextLevel) return;
    auto expired = expiredEvent();
    // The expired prompt is tried first, and when it shows, nothing else opens. Otherwise the hub
    // opens on the rewards, provided the expired event was both attempted and completed.
    if (!AttemptToShowEventExpiredPrompt() && expired && expired->HasEventBeenAttempted() &&
        expired->IsEventCompleted()) {
        ShowEventsHubAtOnce();
        S::Call(travelServices.showEventsRewardCollection);
    }
}

// ---------------------------------------------------------------------------
// Buttons and the blocker

void KVTTravelSouvenirEventsManager::OnSagaMapPlayButtonClicked() {
    // A scrapbook on show closes first; the next press plays.
    if (DismissScrapbook()) return;
    mapScreen_->OnPlayButtonClicked();
}

void KVTTravelSouvenirEventsManager::OnSagaMapNodeClicked(std::int32_t level) {
    // The level is tested first, so pressing any other node has no effect and leaves an open
    // scrapbook alone. On the current node, the first press closes the scrapbook and the next one
    // plays.
    if (level != highestUnlockedLevel() || DismissScrapbook()) return;
    mapScreen_->OnNodeClicked(level);
}

void KVTTravelSouvenirEventsManager::OnSagaMapBackButtonClicked() {
    // Back closes an open scrapbook and stays on the map; it leaves the map only when no scrapbook
    // is showing.
    if (DismissScrapbook()) return;
    mapScreen_->OnBackButtonClicked();
}

void KVTTravelSouvenirEventsManager::PlayNextLevelOnSagaMap(bool fromBlockerPrompt) {
    mapScreen_->PlayNextLevel(fromBlockerPrompt);
}

void KVTTravelSouvenirEventsManager::ShowEventSagaMapBlockerPopup(std::int32_t level) {
    mapScreen_->ShowBlockerPopup(level);
}

void KVTTravelSouvenirEventsManager::SetPlayButtonEnabled(bool enabled, bool gleam) {
    // Does nothing while the map is not active, so the scrapbook and walk steps can call it
    // without checking. The screen pointer is tested before it is used.
    if (auto* screen = sagaMapUIController(); screen && IsTravelSouvenirEventSagaMapActive())
        screen->SetPlayButtonEnabled(enabled, gleam, false);
}

void KVTTravelSouvenirEventsManager::OnAdRewardedPlayLevel() {
    mapScreen_->OnAdRewardedPlayLevel();
}

bool KVTTravelSouvenirEventsManager::ShouldActivateRewardedVideo() const {
    auto active = activeEvent();
    auto* ads = Common::KVTIAdManager::instance();
    if (!active || !ads || !ads->AreAdsEnabled()) return false;
    const auto& blocker = active->blockerDefinition;
    // Looks one level ahead as well: with level 9 unlocked, a block at 9 or at 10 is enough.
    // Rewarded ads are thus activated before the player reaches the blocker.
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
    // The returned record belongs to the event's map theme and must not be kept beyond it.
    // GetMusicTrack hands out the clip name by value instead.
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
    // Playing needs an active event, while stopping and pausing below do not, so music can still
    // be silenced after the event has ended.
    if (!activeEvent()) return;
    Travel::PatternPlayMusic(
        MANAGER_NAME, S::Ask(travelServices.isAudioOff),
        [this] { SetupAdditionalLogicForNextMusicTrack(); }, musicStartValues);
}

void KVTTravelSouvenirEventsManager::HandleStopMusic() {
    Travel::PatternStopMusic(MANAGER_NAME);
}

void KVTTravelSouvenirEventsManager::HandlePauseMusic() {
    Travel::PatternPauseMusic(MANAGER_NAME);
}

}  // namespace KVT::Events::TravelSouvenir
