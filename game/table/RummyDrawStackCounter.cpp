// The stock's counter: what the draw stack tells the HUD to show over it.
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyPlayfield.h"

namespace Rummy::Table {

bool RummyDrawStack::ShouldShowDrawCounterText(bool& isOutOfCards) const {
    isOutOfCards = false;
    const Controller::RummyGameLogic* logic = playfield ? playfield->gameLogic() : nullptr;
    if (logic == nullptr || logic->gameState() != KVT::Common::KVTGameLogic::State::Normal ||
        logic->isRunningRummyScoringFlow || logic->gameWonPendingAnim)
        return false;
    // Once the round is over there is no stock to count: the won flow that
    // follows the scoring gathers the cards, and an empty stock would read
    // as out of cards over a table without a round.
    const Model::RummyModelRound* round = playfield->currentRound();
    if (round && round->IsRoundOver()) return false;
    const KVTCard* top = GetCardFromTop(0);
    const KVTCard* second = GetCardFromTop(1);
    isOutOfCards = !((top && top->GetVisibility()) || (second && second->GetVisibility()));
    return true;
}

void RummyDrawStack::RefreshDrawCounter() const {
    RummyHUDManager* hud = playfield ? playfield->hud() : nullptr;
    if (hud == nullptr) return;
    using Face = RummyHUDManager::DrawCounterFace;
    bool outOfCards = false;
    const bool show = ShouldShowDrawCounterText(outOfCards);
    if (show && outOfCards) {
        const Model::RummyModelRound* round = playfield->currentRound();
        hud->ShowDrawCounter(
            round ? (round->IsDeckFlippingAllowed() ? Face::Recycle : Face::OutOfCards)
                  : Face::Hidden,
            CountForCounter());
        return;
    }
    hud->ShowDrawCounter(show ? Face::Count : Face::Hidden, CountForCounter());
}

}  // namespace Rummy::Table
