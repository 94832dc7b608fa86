#pragma once
// The score of a finished round: who went out (-1 when the stock ran out with
// nobody out) and, per seat, the cards left and the points gained. The winner
// gains the score values of every other hand, plus 25 for a Go Rummy; every
// other seat gains 0.
#include <cstdint>
#include <vector>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/turn/TBXIModelRoundResult.h"
#include "game/model/turn/TBXModelParticipantList.h"

namespace Rummy::Model {

class RummyModelGame;
class RummyModelPlayer;
class RummyModelRules;

// One seat's part of a round result.
struct RummyPlayerRoundResult {
    // The score value of the cards left, a joker counting 15.
    std::int32_t allCardsScore() const { return allCards.TotalScoreValueWithJokerPenalty(); }

    int index = 0;
    // The seat's hand at the end of the round. A copy: the round is over and
    // its hands no longer change, and the result may outlive the round.
    RummyCardList allCards;
    bool wonViaRummy = false;
    // The points the seat gains in this round.
    std::int32_t finalScore = 0;
};

class RummyModelRoundResult : public TBX::Model::TBXIModelRoundResult {
public:
    using RummyPlayerRoundResult = Rummy::Model::RummyPlayerRoundResult;

    // The round ended without a winner.
    bool didTie() const { return winnerIndex == -1; }
    // The winner's part, or none.
    const RummyPlayerRoundResult* winner() const;

    // Scores the current round of a RummyModelGame (anything else is a
    // TBXModelInvalidCastError).
    void Calculate(TBX::Model::TBXIModelGame& game) override;
    // Scores the seats' hands as they are; the rules are not used.
    void DirectCalculate(const TBX::Model::TBXModelParticipantList<RummyModelPlayer>& players,
                         const RummyModelRules* rules, bool wentRummy);

    // Whether a Go Rummy by the seat now would win the game: 25 plus the
    // score values of every other hand plus the seat's total reach the target.
    static bool WillRummyWinTheGame(const RummyModelGame* game, int playerIndex);

    int winnerIndex = -1;
    std::vector<RummyPlayerRoundResult> playerResults;
    // Set only by the scoring of a round stopped for too many draws.
    bool cancelledDueToExcessiveDraws = false;
};

}  // namespace Rummy::Model
