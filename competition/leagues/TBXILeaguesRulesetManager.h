#pragma once
// The leagues manager's view of its ruleset manager: the ruleset queries,
// storage, the remote switch, the default selection before the hub opens,
// the reminder popups while the hub is open and the analytics parameter.
// The ruleset feature implements it; the leagues manager never names it.
#include <functional>

#include "competition/services/TBXILeaguesRulesetQueries.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTPlayerData.h"

namespace TBX::Leagues {

class TBXILeaguesRulesetManager : public TBXILeaguesRulesetQueries,
                                  public KVT::Common::KVTISaveable {
public:
    virtual void LoadFirebaseRemoteCallback(bool isFirstRun) = 0;
    virtual void AssignDefaultSelectedRulesetIfNeeded() = 0;
    // True when a reminder popup took over; it continues the hub later.
    virtual bool AttemptToDoRulesetActionsWhileHubIsOpen(
        std::function<void()> onContinueHubAnimations) = 0;
    virtual void PopulatePlayerData(KVT::Common::KVTPlayerData* playerDataDictionary) = 0;
};

}  // namespace TBX::Leagues
