#pragma once
// The leagues rematch as the game controller and the results see it: the
// ticket a paid rematch leaves for the next leagues deal, whether the game
// just completed may be played again, whether the rematch costs a rewarded
// video, and taking it. The leagues manager owns the one rematch manager;
// the rematch is there only while leagues and their rematch capability are
// on (`StaticHasRematchFeatureAvailableInApp`).
#include <functional>

#include "competition/services/TBXILeaguesManager.h"

namespace TBX::Leagues {

class TBXILeaguesRematchManager {
public:
    virtual ~TBXILeaguesRematchManager() = default;

    // A rematch was paid for and its game has not been dealt yet.
    virtual bool hasFreeRematchTicket() const = 0;
    // Whether the results offer a rematch of the game just completed.
    virtual bool IsCompletedGameEligibleForRematch() const = 0;
    // The rematch is paid with a rewarded video (else an interstitial or nothing).
    virtual bool shouldRematchShowRewardedVideo() const = 0;
    // Takes the payment; once paid, the lost game's result is dropped, the
    // ticket is held and onSuccessfulRematch runs (the caller starts the new
    // game). False, with nothing done, when the game results are not showing.
    virtual bool Rematch(std::function<void()> onSuccessfulRematch) = 0;
    // An emote is owed in the rematch's deal; a deal outside leagues clears it.
    virtual bool needsToEmoteInDealForRematch() const = 0;
    virtual void SetNeedsToEmoteInDealForRematch(bool needs) = 0;

    // Leagues are on and so is their rematch capability.
    static bool StaticHasRematchFeatureAvailableInApp() {
        return TBXILeaguesManager::IsLeaguesEnabled() &&
               TBXILeaguesManager::instance()->isRematchCapabilityEnabled();
    }
    // The game on the table (or just played) is a rematch, as the game
    // controller's state says; false in the card-game layer.
    virtual bool IsLastGamePlayedRematch() const { return false; }
    // The current match is a rematch; false without the rematch manager.
    static bool StaticIsCurrentMatchARematch() {
        const auto* leagues = TBXILeaguesManager::instance();
        const auto* rematch = leagues ? leagues->rematchManager() : nullptr;
        return rematch != nullptr && rematch->IsLastGamePlayedRematch();
    }
};

}  // namespace TBX::Leagues
