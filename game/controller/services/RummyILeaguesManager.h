#pragma once
// What the Rummy controller asks of Rummy's leagues beyond the card-game
// leagues: the scripted starting deals as Rummy deals, its attachment (for
// the store of a suspended game of Rummy records), the forfeit of a
// leagues game and the restore's mark on the next deal's intro. The leagues instance answers it
// when it is Rummy's.
#include <memory>
#include <string>

#include "competition/services/TBXILeaguesManager.h"
#include "game/controller/deals/RummyDealScriptableObject.h"

namespace Rummy::Controller {

class RummyGameLogic;

class RummyILeaguesManager {
public:
    virtual ~RummyILeaguesManager() = default;

    // The leagues instance when it is Rummy's; none otherwise.
    static RummyILeaguesManager* Get() {
        return dynamic_cast<RummyILeaguesManager*>(TBX::Leagues::TBXILeaguesManager::instance());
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
    virtual std::string GetNextLeaguesStartingDealsDataWithRules(
        const Model::RummyModelRules& rules,
        const RummyDealScriptableObject::CodeShuffle& shuffle) const = 0;
    // Attaches the controller (it detaches itself when it goes); a store of
    // Rummy records is installed when there is none yet.
    virtual void AttachGameLogic(RummyGameLogic& logic) = 0;
    virtual RummyGameLogic* gameLogic() const = 0;
    // The person gives the leagues game up.
    virtual void CallForfeitLeaguesGame() = 0;
    // A game a restore link started deals its first round without the deal
    // intro; the end of that deal lifts the mark.
    virtual bool WillDisableDealIntroAnimationDueToRestore() const = 0;
    virtual void HandleDealFinished() = 0;
};

}  // namespace Rummy::Controller
