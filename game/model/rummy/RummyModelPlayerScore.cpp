/*
 * Keeps one seat's total and its list of round scores in step: a round's end adds the same final
 * score to both, and the best, last and excellent-round answers are worked out from the list at
 * each call.
 */
#include "game/model/rummy/RummyModelPlayerScore.h"

#include <algorithm>
#include <limits>

#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRoundResult.h"

namespace Rummy::Model {

std::shared_ptr<RummyModelPlayerScore> RummyModelPlayerScore::Copy() const {
    return std::make_shared<RummyModelPlayerScore>(*this);
}

void RummyModelPlayerScore::UpdateForRoundEnd(const RummyModelRoundResult& /*roundResult*/,
                                              const RummyPlayerRoundResult& playerResult) {
    totalScore += playerResult.finalScore;
    roundScoreHistory.push_back(playerResult.finalScore);
}

std::int32_t RummyModelPlayerScore::GetBestRoundScore() const {
    // Round scores may be negative, so 0 would not do as the empty answer: after -12 and -5 the
    // best is -5.
    if (roundScoreHistory.empty()) return std::numeric_limits<std::int32_t>::min();
    return *std::max_element(roundScoreHistory.begin(), roundScoreHistory.end());
}

int RummyModelPlayerScore::GetNumberOfExcellentRounds() const {
    return static_cast<int>(std::count_if(
        roundScoreHistory.begin(), roundScoreHistory.end(),
        [](std::int32_t score) { return score >= RummyModelConsts::STAT_EXCELLENT_ROUND_SCORE; }));
}

bool RummyModelPlayerScore::IsLastRoundAnExcellentRound() const {
    // Before the first finished round, the threshold is compared with the 0 that GetLastRoundScore
    // gives.
    return GetLastRoundScore() >= RummyModelConsts::STAT_EXCELLENT_ROUND_SCORE;
}

std::int32_t RummyModelPlayerScore::GetLastRoundScore() const {
    return roundScoreHistory.empty() ? 0 : roundScoreHistory.back();
}

}  // namespace Rummy::Model
