#pragma once
// The leagues of Rummy: the card-game leagues with Rummy's starting deals,
// its suspended-game store of Rummy records, the forfeit of a leagues game
// and the prompts after the hub's points animation. Found as the leagues
// instance when that is the Rummy one.
#include <memory>
#include <string>

#include "competition/leagues/TBXLeaguesManager.h"
#include "game/controller/deals/RummyDealScriptableObject.h"

namespace Rummy::Controller {

class RummyGameLogic;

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

    // Attaches the controller (it detaches itself when it goes); a
    // suspended-game store of Rummy records is installed when there is none yet.
    void AttachGameLogic(RummyGameLogic& logic);
    RummyGameLogic* gameLogic() const;
    // A new, empty store of Rummy records, then the stored game is loaded.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    // The player gives the leagues game up: the controller counts it as
    // forfeited and empties the table, the next match gets new opponents,
    // and the game counts as lost when the person has already acted in the
    // round (a forfeit right after the deal is not recorded).
    void CallForfeitLeaguesGame() { ForfeitLeaguesGame(); }
    virtual void ForfeitLeaguesGame();
    bool CanForfeitLeaguesGame() const { return true; }

    // After the hub's points animation, the first prompt that shows wins:
    // the settings explanation, the leagues' own follow-up, the online-mode
    // prompt. True when one showed.
    bool OnLeaguesHubPointsAnimationFinished();
    // The leagues' own follow-up (their information prompt); none here.
    virtual bool ShowLeaguesHubFollowUp() { return false; }
};

}  // namespace Rummy::Controller
