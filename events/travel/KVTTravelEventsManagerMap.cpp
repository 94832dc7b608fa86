// The travel manager's map entry points: showing and dismissing the map,
// the play button's level start, and the rewarded video that opens a
// blocked level.
#include "events/travel/KVTTravelEventsManager.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::Events::Travel {

using S = KVTTravelEventsServices;

void KVTTravelEventsManager::ShowSagaMap(bool unlockNextLevel, bool) {
    if (!activeEvent()) {
        if (unlockNextLevel) AttemptToShowEventExpiredPrompt();
        return;
    }
    RefreshBlockerLevel();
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

}  // namespace KVT::Events::Travel
