#pragma once
// The leagues rematch: a free ticket lets the player replay a lost match
// without an ad, and the game may owe an emote in the rematch's deal.
#include "game/base/data/services/TBXLeaguesManager.h"

namespace TBX::Leagues {

class TBXLeaguesRematchManager {
public:
    virtual ~TBXLeaguesRematchManager() = default;
    virtual bool hasFreeRematchTicket() const = 0;

    // Leagues are on and so is their rematch capability.
    static bool StaticHasRematchFeatureAvailableInApp() {
        return TBXLeaguesManager::IsLeaguesEnabled() &&
               TBXLeaguesManager::instance()->isRematchCapabilityEnabled();
    }

    // An emote is owed in the rematch's deal; a deal outside leagues clears it.
    bool needsToEmoteInDealForRematch = false;
};

}  // namespace TBX::Leagues
