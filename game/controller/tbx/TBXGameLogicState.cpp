/*
 * Saves, restores and renews the rematch mark and the active ruleset on top of the framework's own
 * game state. Only the ruleset's id goes to storage; loading turns it back into a definition
 * through the leagues manager. Each override runs its base version first.
 */
#include "game/controller/tbx/TBXGameLogicState.h"

#include <string>

#include "competition/services/TBXILeaguesManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Common {

void TBXGameLogicState::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTGameLogicState::SaveMyData(writer);
    writer.SetBool(IS_GAME_REMATCH_KEY, isCurrentGameRematch);
    if (activeRuleset) writer.SetString(GAME_ACTIVE_RULESET_ID_KEY, activeRuleset->GetId());
}

void TBXGameLogicState::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTGameLogicState::LoadMyData(reader);
    isCurrentGameRematch = reader.GetBool(IS_GAME_REMATCH_KEY, false);
    // Cleared before the stored id is looked at, so an empty id, absent leagues or an absent
    // ruleset manager cannot leave the ruleset held before the load.
    activeRuleset.reset();
    const std::string id = reader.GetString(GAME_ACTIVE_RULESET_ID_KEY, "").value_or("");
    if (id.empty()) return;
    const auto* leagues = Leagues::TBXILeaguesManager::instance();
    const Leagues::TBXILeaguesRulesetQueries* rulesets =
        leagues ? leagues->rulesetManager() : nullptr;
    if (rulesets) activeRuleset = rulesets->GetRulesetDefinitionById(id);
}

void TBXGameLogicState::PrepareForNewDeal(std::shared_ptr<KVT::Common::KVTDealBase> deal,
                                          bool isReplay) {
    KVTGameLogicState::PrepareForNewDeal(deal, isReplay);
    const auto* leagues = Leagues::TBXILeaguesManager::instance();
    const Leagues::TBXILeaguesRulesetQueries* rulesets =
        leagues && leagues->isRulesetCapabilityEnabled() ? leagues->rulesetManager() : nullptr;
    // When a check fails, activeRuleset keeps its earlier value, since nothing is cleared here;
    // ResetForNewGame and LoadMyData do that.
    if (rulesets && deal && rulesets->DoesDealSupportRulesets(deal.get()))
        activeRuleset = rulesets->GetSelectedRulesetQuery();
}

}  // namespace TBX::Common
