#pragma once
// One round of the human's game for the report-card tests: the live game's
// facts move on, and the round goes through the statistics as the controller
// sends it after a round.
#include <cstdint>
#include <optional>

#include "player/reportcard/RummyReportCardStatisticsDefinition.h"
#include "player/statistics/RummyStatistics.h"

namespace ReportCardTest {

inline void PlayHumanRound(Rummy::Stats::RummyStatistics& stats,
                           std::optional<Rummy::ReportCard::RummyReportCardGameFacts>& game,
                           std::int32_t score, bool completes, bool won,
                           std::int32_t losingOpponentTotal) {
    if (!game) game.emplace();
    game->humanRoundScores.push_back(score);
    game->humanTotalScore += score;
    game->gameCompleted = completes;
    game->humanWonGame = won;
    Rummy::Stats::RummyStatisticsDeal deal;
    Rummy::Stats::RummyRoundRecord r;
    r.winnerIndex = won || !completes ? 0 : 1;
    r.humanRoundScore = score;
    r.gameCompleted = completes;
    r.humanTotalScore = game->humanTotalScore;
    r.opponentTotalScores = {won ? 0 : losingOpponentTotal};
    stats.UpdateGameWonStatistics(deal, r);
}

}  // namespace ReportCardTest
