#pragma once
// The card-game layer's logic state: the framework's state, the leagues
// rematch mark of the game and the leagues ruleset in force.
#include <memory>
#include <string_view>

#include "competition/services/TBXILeaguesRulesetQueries.h"
#include "game/base/data/KVTGameLogicState.h"

namespace TBX::Common {

class TBXGameLogicState : public KVT::Common::KVTGameLogicState {
public:
    static constexpr std::string_view IS_GAME_REMATCH_KEY = "IsGameRematch";
    static constexpr std::string_view GAME_ACTIVE_RULESET_ID_KEY = "GameActiveRulesetID";

    // The ruleset's id only while one is in force.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // A stored ruleset id is resolved by the leagues' ruleset manager; none
    // without leagues, without that manager or for an unknown id.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    // The framework's preparation, then the leagues' chosen ruleset when
    // their rulesets are on and the deal supports one.
    void PrepareForNewDeal(std::shared_ptr<KVT::Common::KVTDealBase> deal, bool isReplay) override;
    void ResetForNewGame() {
        activeRuleset.reset();
        isCurrentGameRematch = false;
    }

    bool isCurrentGameRematch = false;
    std::shared_ptr<const Leagues::TBXILeaguesRuleset> activeRuleset;
};

}  // namespace TBX::Common
