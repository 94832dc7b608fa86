// The greedy going-out plan and the undo of a turn's table plays.
#include <algorithm>
#include <set>
#include <utility>

#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Model {

namespace {

using Place = std::pair<std::int32_t, std::int32_t>;

// The first lay-off place of the card not used yet, marked used.
std::optional<Place> TakeLayoffPlace(const RummyModelTableMelds& table, const RummyCard& card,
                                     std::set<Place>& used) {
    // The places come in the table's own order and the first one still free wins. If two cards
    // both fit only place (3, 0), the first takes it and the second gets nothing, so one plan
    // never sends two cards to the same spot.
    for (const Place& place : table.GetAllPossibleLayoffLocations(card, true)) {
        if (used.insert(place).second) return place;
    }
    return std::nullopt;
}

// Builds an input without applying it; the table and the hand stay as they are while a plan is
// being made.
std::shared_ptr<RummyModelInput> MakeInput(RummyCardList cards, int from, int to, int position) {
    return std::make_shared<RummyModelInput>(std::move(cards), from, to, position,
                                             RummyModelConsts::MOVE_DEFAULT);
}

}  // namespace

// Plans melds first, then lay-offs, then one last card, and gives up with the default prediction
// as soon as more than one card would remain. It is greedy: a lay-off place once taken is not
// reconsidered for a later card.
RummyModelRound::RummyModelGoOutPrediction RummyModelRound::GetGreedyGoOutInputsIfPossible(
    int playerIndex, bool considerLayoffs) const {
    const RummyModelGoOutPrediction none;
    if (playerIndex < 0 || playerIndex >= NumberOfPlayers() ||
        playerIndex >= static_cast<int>(hands.size()) || IsRoundOver() ||
        currentTurnPlayerIndex != playerIndex || currentPhaseIndex != kPlayPhaseIndex) {
        return none;
    }
    const RummyModelStackHand& hand = hands[static_cast<std::size_t>(playerIndex)];
    std::deque<std::shared_ptr<RummyModelInput>> queue;

    // The hand's melds go on consecutive empty meld stacks.
    if (hand.melds() && !hand.melds()->empty()) {
        // Asked once, because planning does not change the table and a second call would name the
        // same stack. With first = 4, three melds go to stacks 4, 5 and 6.
        const int first = meldTable.GetSuggestedStackIdxForNewMeld();
        for (std::size_t i = 0; i < hand.melds()->size(); ++i) {
            queue.push_back(MakeInput((*hand.melds())[i], hand.id, first + static_cast<int>(i), 0));
        }
    }

    std::set<Place> used;
    // A copy, since cards are struck off below and the round's own hand must not change.
    RummyCardList left = hand.deadwood() ? *hand.deadwood() : RummyCardList();
    if (!considerLayoffs) {
        // One card may remain, as it can leave the hand as the final play; two cannot.
        if (left.size() > 1) return none;
    } else {
        // Going from the back means an erase at k - 1 shifts no card still to be visited. The loop
        // stops with one card left, which is kept for the last play: from A, B, C that all fit, C
        // and B are laid off and A remains. If C does not fit, B and A go and C remains.
        for (std::size_t k = left.size(); k > 0 && left.size() > 1; --k) {
            const RummyCard card = left[k - 1];
            // One card that could be swapped for a joker ends the whole plan, including lay-offs
            // already queued. A card held back as the last one is not tested.
            if (!meldTable.GetAllPossibleJokerSwapLocations(card).empty()) return none;
            if (const auto place = TakeLayoffPlace(meldTable, card, used)) {
                queue.push_back(
                    MakeInput(RummyCardList{card}, hand.id, place->first, place->second));
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(k - 1));
            }
        }
        if (left.size() > 1) return none;
    }

    RummyModelGoOutPrediction prediction;
    // Taken before the last card is queued, so that card's input is not counted even if it is a
    // lay-off. Two melds and a final discard give tableMoves 2 with three inputs.
    prediction.tableMoves = static_cast<int>(queue.size());
    if (!left.empty()) {
        const RummyCard last = left.front();
        // A lay-off is preferred to the discard pile here even when considerLayoffs is false.
        // Places used by earlier cards stay closed through the shared set.
        if (const auto place = TakeLayoffPlace(meldTable, last, used)) {
            queue.push_back(MakeInput(RummyCardList{last}, hand.id, place->first, place->second));
        } else {
            queue.push_back(
                MakeInput(RummyCardList{last}, hand.id, RummyModelConsts::STACK_TYPE_DISCARD, 0));
        }
    }
    prediction.inputs = std::move(queue);
    prediction.willGoRummy = IsPlayerStillEligibleToGoRummyInFutureAfterDraw(hand);
    return prediction;
}

std::optional<RummyModelRound::RummyModelUndoData> RummyModelRound::UndoTableMoves() {
    // A finished round has reached the scores, and a discard ends the turn:
    // neither can be taken back by undoing table plays.
    if (IsRoundOver() || HasDiscardedThisTurn()) {
        return std::nullopt;
    }
    // Oldest first, and holding shared ownership, so the actions stay alive for the returned undo
    // data after they leave the history.
    const auto moves = GetTableMoves();
    // Every accepted table play recorded one input; without them all nothing
    // is taken back, so the round is never left half undone.
    if (moves.empty() || inputHistory.size() < moves.size()) return std::nullopt;

    RummyModelUndoData undo;
    // Works from the newest play back, taking one input off the end for each move, so inputs and
    // actions shrink together.
    for (std::size_t k = moves.size(); k > 0; --k) {
        undo.inputs.push_back(inputHistory.back());
        inputHistory.pop_back();
        const TBX::Model::TBXIModelAction* move = moves[k - 1].get();
        // Matches by object identity, because an equal-looking action could be another play. The
        // break is needed: the removal shortens the history and i would no longer fit it.
        for (std::size_t i = actionHistory.size(); i > 0; --i) {
            if (actionHistory[i - 1].get() == move) {
                RemoveActionsFrom(i - 1);
                break;
            }
        }
    }
    // Inputs were gathered newest first; reversed, inputs[n] belongs to moves[n].
    std::reverse(undo.inputs.begin(), undo.inputs.end());
    for (const auto& move : moves) undo.moves.push_back(move);
    return undo;
}

// Takes actions back up to and including the app user's latest one, so the opponents' later plays
// go too. Both returned lists run newest first, unlike those of UndoTableMoves: after a user
// discard, an opponent draw and an opponent discard, moves holds the opponent's discard, the
// opponent's draw, then the user's discard.
std::optional<RummyModelRound::RummyModelUndoData> RummyModelRound::UndoUntilLastPlayerMove() {
    const int user = RummyModelConsts::PLAYER_APP_USER;
    if (CountOf(RummyModelActionKind::MoveDraw, user) == 0) {
        return std::nullopt;
    }
    RummyModelUndoData undo;
    while (!inputHistory.empty() && !actionHistory.empty()) {
        // Keeps the action alive past its removal on the next line.
        ActionPtr action = actionHistory.back();
        RemoveActionsFrom(actionHistory.size() - 1);
        if (auto player = std::dynamic_pointer_cast<TBX::Model::TBXIModelActionPlayer>(action)) {
            undo.moves.push_back(player);
            undo.inputs.push_back(inputHistory.back());
            inputHistory.pop_back();
            // Actions that are not a player's use up no input, unless the newest input is a deck
            // search or a flip. Those get a null move so that both lists keep the same length and
            // order.
            if (player->GetPlayerOfAction() == user) break;
        } else if (const int type = inputHistory.back()->moveType;
                   type == RummyModelConsts::MOVE_DECK_SEARCH ||
                   type == RummyModelConsts::MOVE_FLIP_THE_DECK) {
            undo.moves.push_back(nullptr);
            undo.inputs.push_back(inputHistory.back());
            inputHistory.pop_back();
        }
    }
    return undo;
}

}  // namespace Rummy::Model
