/*
 * Collects what happens in a bot game into plain records and turns them into one JSON object. A
 * caller starts with RecordGameCreated, opens a round with RecordRoundCreated, adds moves with
 * RecordMoveRequested and closes the round with RecordRoundEnded. The last two write to the newest
 * entry of rounds, so this order matters. Tables and hands go through the two Of functions, so an
 * entry keeps showing the moment it was taken while the round plays on. ToJson only reads the
 * records and also works in the middle of a round, where the end values are still defaults.
 */
#include "game/bots/runner/RummyBotAnalysisGame.h"

#include "game/bots/rules/RummyBotBase.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/bots/rules/RummyBotRulesEvaluatorDiscardACard.h"
#include "game/bots/rules/RummyBotRulesEvaluatorTakeTheDiscard.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

using KVT::Common::KVTJsonValue;
using Model::RummyCardList;
using Model::RummyModelConsts;

namespace {

// Each card becomes one string, its own text followed directly by its deck number, so equal cards
// from different decks stay apart in the output.
KVTJsonValue CardsJson(const RummyCardList& cards) {
    // Starting from an explicit array makes an empty card list come out as an empty array.
    // OptionalCards relies on this to keep null for lists that were not recorded.
    KVTJsonValue list = KVTJsonValue::array();
    for (const auto& card : cards) list.push_back(card.ToString() + std::to_string(card.deck));
    return list;
}

KVTJsonValue HandJson(const RummyBotAnalysisRoundHand& hand) {
    KVTJsonValue melds = KVTJsonValue::array();
    for (const auto& meld : hand.melds) melds.push_back(CardsJson(meld));
    return {{"melds", melds}, {"deadwood", CardsJson(hand.deadwood)}};
}

KVTJsonValue TableJson(const RummyBotAnalysisRoundTable& table) {
    KVTJsonValue hands = KVTJsonValue::array();
    for (const auto& hand : table.hands) hands.push_back(HandJson(hand));
    return {
        {"discard", CardsJson(table.discard)}, {"draw", CardsJson(table.draw)}, {"hands", hands}};
}

// Null means the list was never filled for this move, while an empty array means it was filled and
// held no cards.
KVTJsonValue OptionalCards(const std::optional<RummyCardList>& cards) {
    return cards ? CardsJson(*cards) : KVTJsonValue(nullptr);
}

}  // namespace

// A hand that has no melds or no deadwood to give leaves that list empty, so the record does not
// tell a missing list from an empty one.
RummyBotAnalysisRoundHand RummyBotAnalysisRoundHand::Of(const Model::RummyModelStackHand& hand) {
    RummyBotAnalysisRoundHand record;
    if (hand.melds()) record.melds = *hand.melds();
    if (hand.deadwood()) record.deadwood = *hand.deadwood();
    return record;
}

// The hands keep the order of round.hands, and their position is the only thing that identifies
// them in the record.
RummyBotAnalysisRoundTable RummyBotAnalysisRoundTable::Of(const Model::RummyModelRound& round) {
    RummyBotAnalysisRoundTable table;
    table.discard = round.discardStack.allCards;
    table.draw = round.drawStack.allCards;
    for (const auto& hand : round.hands) table.hands.push_back(RummyBotAnalysisRoundHand::Of(hand));
    return table;
}

// The text comes from the source stack alone; toStackIdx is not looked at. The card count is
// tested first, so an input without cards gives an empty text even when its fromStackIdx names the
// stock. A source that is neither the discard pile nor the stock reads as "DISCARD".
std::string RummyBotAnalysisMove::GetPlayerMoveActionDescription() const {
    if (input.CardCount() == 0) return std::string();
    if (input.fromStackIdx == RummyModelConsts::STACK_TYPE_DISCARD) return "DRAW DISCARD";
    if (input.fromStackIdx == RummyModelConsts::STACK_TYPE_DRAW) return "DRAW STOCK";
    return "DISCARD";
}

// Player names start empty and are filled in by RecordMoveRequested as the bots move. The game's
// own name is left as it was.
void RummyBotAnalysisGame::RecordGameCreated(const Model::RummyModelGame& model) {
    gameScores.clear();
    rounds.clear();
    players.assign(static_cast<std::size_t>(model.players().Count()), RummyBotAnalysisPlayer{});
}

// Only the start table is known here. Scores and end table keep their defaults until
// RecordRoundEnded, and a round that is never finished stays that way.
void RummyBotAnalysisGame::RecordRoundCreated(const Model::RummyModelRound& round) {
    RummyBotAnalysisRound record;
    record.beginTable = RummyBotAnalysisRoundTable::Of(round);
    rounds.push_back(std::move(record));
}

// The runner calls this after the bot has decided but before the round handles the input, so the
// stored table is the one the bot decided on. A later refusal by the round does not remove the
// entry.
void RummyBotAnalysisGame::RecordMoveRequested(const Model::RummyModelRound& round, int playerIndex,
                                               const Model::RummyModelInput& input,
                                               const RummyBotBase* bot) {
    // The name is set before the check for an open round, so it is kept even when the move itself
    // is dropped. A seat outside the player list gets no name, but its move is still recorded.
    if (bot != nullptr && playerIndex >= 0 && playerIndex < static_cast<int>(players.size())) {
        players[static_cast<std::size_t>(playerIndex)].name = bot->GetBotParamsName();
    }
    if (rounds.empty()) return;
    RummyBotAnalysisMove move;
    move.playerIndex = playerIndex;
    move.decisionReason = bot ? bot->GetReasonForLastPlay() : "Chose by non-bot player";
    move.input.PopulateWithData(input);
    move.table = RummyBotAnalysisRoundTable::Of(round);
    // The cast gives null both for a missing bot and for a bot of another kind. In those cases
    // move.bot stays empty and is written as null.
    if (const auto* rules = dynamic_cast<const RummyBotRules*>(bot)) {
        RummyBotAnalysisBotKnowledge knowledge;
        knowledge.usedChosenSkill = rules->AnyEvaluatorUsedChosenSkill();
        // The target stack decides which evaluator is asked. A move onto the discard pile reads
        // the discard evaluator, and any other move reads the one for taking the discard. The
        // fields of the branch not taken stay unset, so a draw has null for all three opponent
        // lists.
        if (input.toStackIdx == RummyModelConsts::STACK_TYPE_DISCARD) {
            const auto* discard =
                rules->GetCurrentStateOfEvaluator<RummyBotRulesEvaluatorDiscardACard>();
            // The evaluator may be absent or hold no state. The knowledge is then still stored,
            // with just usedChosenSkill filled.
            if (discard && discard->state) {
                knowledge.cardsInOpponentHand = discard->state->cardsInOpponentHand;
                knowledge.cardsThatMakeOpponentAMeld = discard->state->cardsThatMakeOpponentAMeld;
                knowledge.cardsThatMakeOpponentAnIncompleteMeld =
                    discard->state->cardsThatMakeOpponentAnIncompleteMeld;
            }
        } else {
            const auto* take =
                rules->GetCurrentStateOfEvaluator<RummyBotRulesEvaluatorTakeTheDiscard>();
            if (take && take->state && take->state->postDrawHand) {
                knowledge.postDrawDiscardHand =
                    RummyBotAnalysisRoundHand::Of(*take->state->postDrawHand);
            }
        }
        move.bot = std::move(knowledge);
    }
    rounds.back().moves.push_back(std::move(move));
}

// The game scores are replaced by the model's totals, not added to, so after three rounds the list
// still has one number per seat. This happens even when no round is open.
void RummyBotAnalysisGame::RecordRoundEnded(const Model::RummyModelGame& model) {
    gameScores.clear();
    for (int seat = 0; seat < model.players().Count(); ++seat) {
        gameScores.push_back(model.GetPlayerScore(seat).totalScore);
    }
    if (rounds.empty()) return;
    RummyBotAnalysisRound& round = rounds.back();
    const Model::RummyModelRound* current = model.currentRound();
    if (current == nullptr) return;
    // Without a result the scores and the cancelled flag keep their earlier values, but the end
    // table is still taken below.
    if (auto result = current->roundResult()) {
        // Clearing first keeps a second call for the same round from listing the scores twice. The
        // order is that of playerResults.
        round.roundScores.clear();
        for (const auto& player : result->playerResults)
            round.roundScores.push_back(player.finalScore);
        round.cancelledDueToExcessiveDraws = result->cancelledDueToExcessiveDraws;
    }
    round.endTable = RummyBotAnalysisRoundTable::Of(*current);
}

// The object is built from the inside out: moves, then the round that holds them, then the game.
KVTJsonValue RummyBotAnalysisGame::ToJson() const {
    KVTJsonValue roundsJson = KVTJsonValue::array();
    for (const auto& round : rounds) {
        KVTJsonValue moves = KVTJsonValue::array();
        for (const auto& move : round.moves) {
            KVTJsonValue input = {
                {"inputCards",
                 move.input.inputCards ? CardsJson(*move.input.inputCards) : KVTJsonValue(nullptr)},
                {"fromStackIdx", move.input.fromStackIdx},
                {"toStackIdx", move.input.toStackIdx},
                {"cardPosition", move.input.cardPosition},
                {"moveType", move.input.moveType}};
            KVTJsonValue entry = {{"playerIndex", move.playerIndex},
                                  {"action", move.GetPlayerMoveActionDescription()},
                                  {"decisionReason", move.decisionReason},
                                  {"input", input},
                                  {"table", TableJson(move.table)}};
            if (move.bot) {
                entry["bot"] = {
                    {"usedChosenSkill", move.bot->usedChosenSkill},
                    {"cardsInOpponentHand", OptionalCards(move.bot->cardsInOpponentHand)},
                    {"cardsThatMakeOpponentAMeld",
                     OptionalCards(move.bot->cardsThatMakeOpponentAMeld)},
                    {"cardsThatMakeOpponentAnIncompleteMeld",
                     OptionalCards(move.bot->cardsThatMakeOpponentAnIncompleteMeld)},
                    {"postDrawDiscardHand", move.bot->postDrawDiscardHand
                                                ? HandJson(*move.bot->postDrawDiscardHand)
                                                : KVTJsonValue(nullptr)}};
            } else {
                // The key is written for every move, so a reader can test its value instead of its
                // presence.
                entry["bot"] = nullptr;
            }
            moves.push_back(std::move(entry));
        }
        roundsJson.push_back({{"roundScores", round.roundScores},
                              {"roundScoreExplanation", round.roundScoreExplanation},
                              {"cancelledDueToExcessiveDraws", round.cancelledDueToExcessiveDraws},
                              {"beginTable", TableJson(round.beginTable)},
                              {"endTable", TableJson(round.endTable)},
                              {"moves", moves}});
    }
    KVTJsonValue playersJson = KVTJsonValue::array();
    // One object per seat in seat order. The name is empty for a seat whose bot has not moved.
    for (const auto& player : players) playersJson.push_back({{"name", player.name}});
    return {{"name", name},
            {"gameScores", gameScores},
            {"rounds", roundsJson},
            {"players", playersJson}};
}

}  // namespace Rummy::Bots
