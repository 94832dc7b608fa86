/*
 * Fills the knowledge struct from the current round. The next player's known cards are gathered
 * first, as they decide which held cards would help him, and the deadwood is analysed before its
 * pairs are picked. Card lists filled in passing are appended to, so Prepare counts on them
 * starting empty.
 */
#include "game/bots/rules/RummyBotRulesOpponentKnowledge.h"

#include "game/bots/rules/RummyBotRulesHandRater.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

void RummyBotRulesOpponentKnowledge::Prepare(Model::RummyModelGame& model) {
    Model::RummyModelRound* round = model.currentRound();
    if (round == nullptr) return;
    currentHand = round->GetActiveHand();
    const int decks = model.rules() ? model.rules()->numberOfDecks : 1;
    const Model::RummyCardList noCards;
    // Without a hand or its deadwood an empty list is used, so the analysis exists whenever there
    // is a round.
    const Model::RummyCardList& deadwood =
        currentHand && currentHand->deadwood() ? *currentHand->deadwood() : noCards;
    currentDeadwoodAnalysis.emplace(decks, &round->meldTable);
    currentDeadwoodAnalysis->Reanalyze(deadwood, nullptr);
    opponentHandAnalysis.emplace(decks, &round->meldTable);

    const Model::RummyCardList& dead = round->discardStack.allCards;
    cardsInOpponentHand = RummyBotRulesHandRater::GetKnownHandCardsForNextPlayer(model);
    if (currentHand != nullptr) {
        RummyBotRulesHandRater::FindCardsThatWillCreateMelds(
            currentHand->allCards, cardsInOpponentHand, dead, decks, &round->meldTable,
            cardsThatMakeOpponentAMeld, cardsThatMakeOpponentAnIncompleteMeld);
    }
    // A card paired both ways goes into both lists.
    for (const Model::RummyCard& card : deadwood) {
        if (currentDeadwoodAnalysis->IsPartOfPossibleSet(card, 2)) {
            cardsThatArePairedSets.push_back(card);
        }
        if (currentDeadwoodAnalysis->IsPartOfPossibleSequence(card, 2)) {
            cardsThatArePairedSequences.push_back(card);
        }
    }
}

}  // namespace Rummy::Bots
