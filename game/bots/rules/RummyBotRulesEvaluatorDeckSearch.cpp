/*
 * Picks a stock card that suits the active hand, or none. Init notes the hand and builds an
 * analysis of its cards; Evaluate then passes two gates, the ability and a chance that grows with
 * unlucky draws, before it walks the stock from the front and returns the first card that fits.
 * Cards are tried out in the analysis, not in the hand itself. Init must have run on the same
 * model, since the state points into its round.
 */
#include "game/bots/rules/RummyBotRulesEvaluatorDeckSearch.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/rules/RummyBotUsageData.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

void RummyBotRulesEvaluatorDeckSearchState::Init(Model::RummyModelGame& model,
                                                 const RummyBotRulesData& /*rules*/,
                                                 RummyBotUsageData& /*usage*/) {
    Model::RummyModelRound* round = model.currentRound();
    currentHand = round ? round->GetActiveHand() : nullptr;
    const int decks = model.rules() ? model.rules()->numberOfDecks : 1;
    currentHandAnalysis.emplace(decks, round ? &round->meldTable : nullptr);
    if (currentHand != nullptr) currentHandAnalysis->Reanalyze(currentHand->allCards, nullptr);
}

std::optional<RummyCard> RummyBotRulesEvaluatorDeckSearch::Evaluate(Model::RummyModelGame& model,
                                                                    const RummyBotRulesData& rules,
                                                                    RummyBotUsageData& usage) {
    Model::RummyModelRound* round = model.currentRound();
    if (!state || round == nullptr) return std::nullopt;
    Model::RummyModelStackHand* hand = state->currentHand;
    if (hand == nullptr || hand->allCards.empty()) return std::nullopt;
    if (!rules.deckSearchRules.allowDeckSearch.HasAbility(usage.Random())) return std::nullopt;

    const auto& perDraw = rules.deckSearchRules.cumulativeChancePerDraw;
    if (perDraw.enabled) {
        // With a value of 20, no unlucky draw gives 0 and no search, 3 give 60 and a roll, and 5
        // give 100, which needs no roll.
        const int unlucky = hand->unluckyDrawsTracker;
        const int chance = unlucky * perDraw.value;
        if (chance < 1) return std::nullopt;
        if (chance < 100) {
            // Without a generator the roll stays 0, which is below any chance that gets here, so
            // the search goes on.
            int roll = 0;
            if (KVT::Common::KVTRandom* random = usage.Random()) {
                roll = random->Next(0, 100);
            } else {
                KVT::Common::KVTLogger::LogError("Random capability is not available for bot.");
            }
            if (roll > chance) {
                Reason(KVT::Common::Format("Skipped insert due to unlucky {0} vs {1} ({2})", chance,
                                           roll, unlucky));
                return std::nullopt;
            }
        }
    }

    const int decks = model.rules() ? model.rules()->numberOfDecks : 1;
    const RummyCardList noCards;
    const Model::RummyUtil::MeldArrangement noMelds;
    for (const RummyCard& card : round->drawStack.allCards) {
        const bool duplicate = decks > 1 && hand->allCards.Contains(card.rank, card.suit);
        // With one card left only a lay-off counts: a stock card that extends no table meld is
        // passed over without the connection test.
        if (hand->allCards.Count() == 1) {
            if (duplicate) return std::nullopt;
            for (const auto& meld : round->meldTable.melds) {
                if (meld.allCards.empty()) continue;
                if (!Model::RummyUtil::GetValidMeldExtendingIndexesForCard(0, meld.allCards, card,
                                                                           -1)
                         .empty()) {
                    Reason(KVT::Common::Format("INSERTED {0} due to layoff", card.ToString()));
                    return card;
                }
            }
            continue;
        }
        // A second copy of a held card is considered only if it makes a new meld with the hand's
        // present melds and deadwood.
        if (duplicate && !Model::RummyUtil::FindNewMeldFromAddingNewCard(
                             hand->melds() ? *hand->melds() : noMelds,
                             hand->deadwood() ? *hand->deadwood() : noCards, card)) {
            continue;
        }
        // The card joins the analysis just for the count and must come out on both paths; left in,
        // it could count as a connection for the stock cards tried after it.
        state->currentHandAnalysis->AddOrRemoveCard(card, true);
        if (state->currentHandAnalysis->GetNumberOfConnections(card, false) > 0) {
            Reason(KVT::Common::Format("INSERTED {0} due to connection count", card.ToString()));
            state->currentHandAnalysis->AddOrRemoveCard(card, false);
            return card;
        }
        state->currentHandAnalysis->AddOrRemoveCard(card, false);
    }
    return std::nullopt;
}

}  // namespace Rummy::Bots
