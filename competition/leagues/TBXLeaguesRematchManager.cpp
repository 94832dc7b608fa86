/*
 * Decides whether a lost leagues game may be replayed and how the replay is paid for, then carries
 * it out. Remote values, read through the leagues manager, set the switches that the query methods
 * combine with the ad manager's state. A caller asks IsCompletedGameEligibleForRematch first and
 * then calls Rematch, which checks only that the results are showing and ends in TriggerRematch
 * once payment is settled. Only the ticket is saved.
 */
#include "competition/leagues/TBXLeaguesRematchManager.h"

#include <memory>
#include <string>
#include <utility>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTRewardedAdEventParams.h"

namespace TBX::Leagues {

bool TBXLeaguesRematchManager::isRematchEligibleToBeOffered() const {
    return isRematchCapabilityEnabled() &&
           leagues_.GetHumanPlayerCurrentLeagueTier() >= GetTierRequirementForActivation();
}

namespace {
bool AdsEnabled() {
    const auto* ads = KVT::Common::KVTIAdManager::instance();
    return ads != nullptr && ads->AreAdsEnabled();
}
}  // namespace

bool TBXLeaguesRematchManager::shouldRematchStartAShortGame() const {
    return isRematchCapabilityEnabled() && firebaseAppRematchUsesShortGame;
}

bool TBXLeaguesRematchManager::shouldRematchShowInterstitials() const {
    return isRematchCapabilityEnabled() && AdsEnabled() && firebaseAppRematchUsesInterstitials;
}

// Rewarded video is the default payment and gives way to interstitials, so the two are never both
// true. With ads off both are false, and Rematch goes ahead without payment.
bool TBXLeaguesRematchManager::shouldRematchShowRewardedVideo() const {
    return isRematchCapabilityEnabled() && AdsEnabled() && !shouldRematchShowInterstitials();
}

void TBXLeaguesRematchManager::LoadFirebaseRemoteCallback(bool /*isFirstRun*/) {
    firebaseAppSupportsRematch = leagues_.GetRemoteBool(KEY_ENABLED, defaultInAppRematchValue());
    firebaseAppRematchUsesShortGame =
        leagues_.GetRemoteBool(KEY_SHORT_GAMES, defaultInAppUsesShortGame());
    firebaseAppRematchUsesInterstitials =
        leagues_.GetRemoteBool(KEY_INTERSTITIALS, defaultInAppUsesInterstitials());
    firebaseAppRematchTierRequirement =
        leagues_.GetRemoteInt(KEY_TIER_REQUIREMENT, defaultInAppTierRequirement());
}

void TBXLeaguesRematchManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    hasFreeRematchTicket_ = reader.GetBool(KEY_HAS_FREE_TICKET, false);
}

void TBXLeaguesRematchManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(KEY_HAS_FREE_TICKET, hasFreeRematchTicket_);
}

bool TBXLeaguesRematchManager::IsCompletedGameEligibleForRematch() const {
    if (!isRematchCapabilityEnabled() || !isRematchEligibleToBeOffered()) return false;
    const auto* logic = leagues_.leaguesGameLogic();
    if (logic == nullptr || !TBXILeaguesManager::IsLeaguesEnabled() || !logic->IsLeaguesDeal())
        return false;
    if (!IsLastGamePlayedALoss() || IsLastGamePlayedRematch()) return false;
    // A player with no points left gets no offer, even after a loss.
    return leagues_.GetPlayerCurrentPoints() > 0;
}

// True means the request was accepted, not that the rematch has begun: with an ad, the callback
// runs later or not at all.
bool TBXLeaguesRematchManager::Rematch(std::function<void()> onSuccessfulRematch) {
    if (!IsGameResultsShowing()) return false;
    auto* ads = KVT::Common::KVTIAdManager::instance();
    // One shared completion: the ad manager keeps its actions by value.
    auto done = std::make_shared<std::function<void()>>(std::move(onSuccessfulRematch));
    // The action holds this, so the manager must outlive a running ad.
    auto trigger = [this, done] { TriggerRematch(*done); };
    if (ads != nullptr && shouldRematchShowRewardedVideo()) {
        KVT::Common::KVTRewardedAdEventParams params(std::string(RV_LOCATION_ANALYTICS_NAME),
                                                     std::string(RV_TYPE_ANALYTICS_NAME), 1);
        // Only trigger starts the rematch; the other two callbacks just show a message, leaving
        // the lost result pending and no ticket held.
        ads->DisplayRewardedVideo(
            {}, trigger, [ads] { ads->ShowNoSkippingAdMessage({}); },
            [ads] { ads->ShowAdNotAvailableMessage({}); }, &params);
    } else if (ads != nullptr && shouldRematchShowInterstitials()) {
        // Both callbacks are the same trigger, so the rematch goes ahead whichever one the ad
        // manager runs.
        ads->DisplayAd({}, trigger, trigger, [] { return 0; });
    } else {
        trigger();
    }
    return true;
}

void TBXLeaguesRematchManager::TriggerRematch(std::function<void()> argRematchCallback) {
    // The lost game's result is never applied: no points, no new
    // opponents, no count for offline progression or the season.
    leagues_.SetPendingLeaguesGameResults(false);
    // The ticket is set before the callback, so code started from there already finds it.
    hasFreeRematchTicket_ = true;
    if (argRematchCallback) argRematchCallback();
}

}  // namespace TBX::Leagues
