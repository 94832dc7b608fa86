#pragma once
// The leagues rematch: a free ticket lets the player replay a lost match
// without an ad, and the game may owe an emote in the rematch's deal.
#include <functional>

#include "competition/services/TBXILeaguesManager.h"

namespace TBX::Leagues {

class TBXLeaguesRematchManager {
public:
    virtual ~TBXLeaguesRematchManager() = default;
    virtual bool hasFreeRematchTicket() const = 0;
    // Whether the game just completed may be played again (a lost leagues
    // game within the rematch rules); none is by default.
    virtual bool IsCompletedGameEligibleForRematch() const { return false; }
    // A rematch without a free ticket costs a rewarded video.
    virtual bool IsRewardedVideoRequiredForRematch() const { return !hasFreeRematchTicket(); }
    // Takes the rematch (showing the video or interstitial it costs first)
    // and answers whether it may go ahead; with nothing to show it may.
    virtual void Rematch(std::function<void(bool success)> onDone) {
        if (onDone) onDone(true);
    }

    // Leagues are on and so is their rematch capability.
    static bool StaticHasRematchFeatureAvailableInApp() {
        return TBXILeaguesManager::IsLeaguesEnabled() &&
               TBXILeaguesManager::instance()->isRematchCapabilityEnabled();
    }

    // An emote is owed in the rematch's deal; a deal outside leagues clears it.
    bool needsToEmoteInDealForRematch = false;
};

}  // namespace TBX::Leagues
