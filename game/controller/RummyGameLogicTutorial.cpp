// The tutorial game of a first start: the scripted deal of the tutorial
// asset dealt as the first round of a relaxed game.
#include "game/controller/RummyGameLogic.h"

namespace Rummy::Controller {

void RummyGameLogic::DealTutorialGame(const RummyDealScriptableObject& script) {
    EnsureTableDeck();
    // The script's seat count and hand size over the user's rules.
    const Model::RummyModelRules rules =
        script.GenerateOverriddenRules(*RummyScore(userSettings(), this).GenerateModelConfig());
    OnNewRummyGameStarted(GameMode::Relaxed, &rules);
    std::shared_ptr<RummyDeal> deal = RummyDeal::CreateLeaguesFTUEDeal(
        rules, script.GetEncodedStringForDealWithRules(rules, scriptedOrderShuffle),
        currentDealDifficulty, tableDeck());
    // No leagues manager counts it: the game is relaxed, and its next round
    // is a relaxed deal.
    deal->isLeaguesDeal = false;
    tutorialDealerIndex = script.GetDealer();
    DealGame(deal, false);
}

}  // namespace Rummy::Controller
