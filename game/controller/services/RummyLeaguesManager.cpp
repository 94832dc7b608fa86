/*
 * Ties the leagues to the running Rummy controller: attaches it, installs the store for suspended
 * games, and carries out a forfeit and the prompts after the hub. Forfeit and prompts look the
 * controller up on each call and cope with none being attached.
 */
#include "game/controller/services/RummyLeaguesManager.h"

#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyLeaguesSuspendedGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Controller {

namespace {

// The person drew, asked the stock, melded, laid off, swapped, discarded or
// went out in the round.
bool HasPersonActed(const Model::RummyModelRound& round) {
    using Kind = Model::RummyModelActionKind;
    // Walks the enum by value with both ends included, so the order of the kinds matters: one
    // inserted between these two counts as acting. Seat 0 is the person.
    for (auto kind = static_cast<int>(Kind::DeckSearchRequest);
         kind <= static_cast<int>(Kind::GoRummy); ++kind) {
        if (round.CountOf(static_cast<Kind>(kind), 0) > 0) return true;
    }
    return false;
}

}  // namespace

void RummyLeaguesManager::AttachGameLogic(RummyGameLogic& logic) {
    SetLeaguesGameLogic(&logic);
    // An existing store is kept, since replacing it would drop the game it may hold.
    if (suspendedGame() == nullptr)
        InitSuspendedGame(std::make_unique<RummyLeaguesSuspendedGame>(*this));
}

RummyGameLogic* RummyLeaguesManager::gameLogic() const {
    return dynamic_cast<RummyGameLogic*>(leaguesGameLogic());
}

void RummyLeaguesManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    InitSuspendedGame(std::make_unique<RummyLeaguesSuspendedGame>(*this));
    TBXLeaguesManager::LoadMyData(reader);
}

void RummyLeaguesManager::ForfeitLeaguesGame() {
    RummyGameLogic* logic = gameLogic();
    if (logic == nullptr) return;
    // Read before the table is emptied: did the person act in this round?
    const Model::RummyModelRound* round = logic->activeGameModel().currentRound();
    const bool personActed = round != nullptr && HasPersonActed(*round);
    logic->OnGameForfeited();
    GenerateNewNextMatchParticipants();
    // Comes last, after the table is emptied and new opponents are drawn.
    if (personActed) OnLeaguesGameLost();
}

bool RummyLeaguesManager::OnLeaguesHubPointsAnimationFinished() {
    RummyGameLogic* logic = gameLogic();
    // Each prompt that shows ends the chain, so at most one appears.
    if (logic && logic->AttemptToShowSettingsFTUEPopup()) return true;
    if (ShowLeaguesHubFollowUp()) return true;
    if (logic && logic->ShouldShowOnlineModePopup()) {
        logic->ShowOnlineModePopup(nullptr);
        return true;
    }
    return false;
}

}  // namespace Rummy::Controller
