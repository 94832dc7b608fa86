/*
 * Scores a round in one pass over the seats: an empty hand marks the winner, the other hands add
 * up to one sum, and the winner is credited once the pass is done. Calculate takes the players and
 * the Go Rummy flag from the game and leaves the scoring to DirectCalculate. WillRummyWinTheGame
 * forms a similar sum in advance without storing a result.
 */
#include "game/model/rummy/RummyModelRoundResult.h"

#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/turn/TBXModelErrors.h"

namespace Rummy::Model {

// The pointer leads into playerResults and is invalid after the next scoring.
const RummyPlayerRoundResult* RummyModelRoundResult::winner() const {
    if (winnerIndex < 0) return nullptr;
    for (const auto& result : playerResults) {
        if (result.index == winnerIndex) return &result;
    }
    return nullptr;
}

void RummyModelRoundResult::Calculate(TBX::Model::TBXIModelGame& game) {
    auto* rummyGame = dynamic_cast<RummyModelGame*>(&game);
    if (rummyGame == nullptr) {
        throw TBX::Model::TBXModelInvalidCastError("A Rummy round result needs a RummyModelGame");
    }
    const RummyModelRound* round = rummyGame->currentRound();
    // Without a current round the hands are still scored, just with no bonus.
    const bool wentRummy = round != nullptr && round->CountOf(RummyModelActionKind::GoRummy) > 0;
    DirectCalculate(rummyGame->players(), rummyGame->rules().get(), wentRummy);
}

void RummyModelRoundResult::DirectCalculate(
    const TBX::Model::TBXModelParticipantList<RummyModelPlayer>& players,
    const RummyModelRules* /*rules*/, bool wentRummy) {
    // Cleared so that the same object can be scored again without keeping old seats or an old
    // winner.
    playerResults.clear();
    playerResults.reserve(players.size());
    winnerIndex = -1;
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        RummyPlayerRoundResult result;
        result.index = static_cast<int>(i);
        const RummyModelStackHand* hand = players[i] ? players[i]->hand : nullptr;
        if (hand != nullptr) result.allCards = hand->allCards;
        // A seat without a hand cannot win; it goes to the other branch with an empty card list.
        if (hand != nullptr && hand->allCards.empty()) {
            winnerIndex = result.index;
            if (wentRummy) {
                result.wonViaRummy = true;
                sum += RummyModelConsts::GOING_RUMMY_SCORE_BONUS;
            }
        } else {
            sum += result.allCards.TotalScoreValueWithJokerPenalty();
        }
        playerResults.push_back(std::move(result));
    }
    // Credited last because seats after the winner also add to the sum. Hands of 30 and 12 with a
    // Go Rummy give 25 + 30 + 12 = 67.
    if (winnerIndex >= 0) playerResults[static_cast<std::size_t>(winnerIndex)].finalScore = sum;
}

bool RummyModelRoundResult::WillRummyWinTheGame(const RummyModelGame* game, int playerIndex) {
    if (game == nullptr || !game->rules()) return false;
    const auto& players = game->players();
    if (playerIndex < 0 || playerIndex >= players.Count() || players.empty()) return false;
    std::int32_t total = RummyModelConsts::GOING_RUMMY_SCORE_BONUS;
    for (int i = 0; i < players.Count(); ++i) {
        // The seat's own cards are skipped, as going out would leave none. With a total of 90 and
        // 40 in the other hands, 25 + 40 + 90 = 155 reaches a target of 150.
        if (i == playerIndex) continue;
        const RummyModelStackHand* hand = players[static_cast<std::size_t>(i)]->hand;
        if (hand != nullptr) total += hand->allCards.TotalScoreValueWithJokerPenalty();
    }
    total += game->GetPlayerScore(playerIndex).totalScore;
    return total >= game->rules()->scoreRequirement;
}

}  // namespace Rummy::Model
