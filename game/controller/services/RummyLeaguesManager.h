#pragma once
// The leagues of Rummy: the card-game leagues with Rummy's starting deals.
// Found as the leagues instance when that is the Rummy one.
#include <memory>
#include <string>

#include "game/base/data/services/TBXLeaguesManager.h"
#include "game/controller/deals/RummyDealScriptableObject.h"

namespace Rummy::Controller {

class RummyLeaguesManager : public TBX::Leagues::TBXLeaguesManager {
public:
    // The leagues instance when it is Rummy's; none otherwise.
    static RummyLeaguesManager* Get() {
        return dynamic_cast<RummyLeaguesManager*>(TBXLeaguesManager::instance());
    }

    // The starting deal at the next index (none when there is none or it
    // is not a Rummy scripted deal).
    virtual std::shared_ptr<const RummyDealScriptableObject>
    GetNextLeaguesStartingDealsScriptedDeal() const = 0;
    // The starting deal at the next index minus 1, clamped (an index out of
    // range is logged by the leagues).
    virtual std::shared_ptr<const RummyDealScriptableObject> GetCurrentLeaguesStartingDealsParams()
        const = 0;

    // The next starting deal's order built with the rules; empty without one.
    std::string GetNextLeaguesStartingDealsDataWithRules(
        const Model::RummyModelRules& rules,
        const RummyDealScriptableObject::CodeShuffle& shuffle = {}) const {
        const auto deal = GetNextLeaguesStartingDealsScriptedDeal();
        return deal ? deal->GetEncodedStringForDealWithRules(rules, shuffle) : std::string();
    }
};

}  // namespace Rummy::Controller
