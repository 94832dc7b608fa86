/*
 * Turns seat scores into ordered, formatted boxes. BuildGameResults takes its players from
 * BuildRoundResults, so both screens share one order, while the person's placement is counted
 * separately from the raw totals.
 */
#include "game/results/RummyResultsContent.h"

#include <algorithm>

namespace Rummy::Results {

std::vector<RummySeatScore> OrderByTotals(std::vector<RummySeatScore> seats) {
    std::stable_sort(seats.begin(), seats.end(),
                     [](const RummySeatScore& a, const RummySeatScore& b) {
                         // Of two seats at 90, left (1) comes before right (3), whatever order
                         // they were passed in.
                         if (a.totalScore != b.totalScore) return a.totalScore > b.totalScore;
                         return a.position < b.position;
                     });
    return seats;
}

RummyResultsContent BuildRoundResults(const std::vector<RummySeatScore>& seats,
                                      std::int32_t roundNumber, std::int32_t targetScore,
                                      bool tiedAboveTarget) {
    RummyResultsContent c;
    c.headerKey = "ROUND_RESULTS_HEADER";
    c.roundNumber = roundNumber;
    c.endingKey = tiedAboveTarget ? "ROUND_RESULTS_TIED_GAME" : "FIRST_TO_BLANK_WINS";
    c.targetScore = targetScore;
    // The avatar is not filled here and stays null; the caller adds it.
    for (const auto& s : OrderByTotals(seats))
        c.boxes.push_back({s.seat, s.human, s.totalScore, FormatSignedScore(s.roundScore),
                           std::to_string(s.totalScore)});
    return c;
}

RummyGameResultsContent BuildGameResults(const std::vector<RummySeatScore>& seats,
                                         std::int32_t rounds, std::int32_t targetScore) {
    RummyGameResultsContent c;
    c.rounds = rounds;
    c.targetScore = targetScore;
    c.players = BuildRoundResults(seats, rounds, targetScore, false).boxes;
    for (const auto& s : seats) {
        if (!s.human) continue;
        // Ties share a placement: with 120, 90, 90 either 90 gets 1. The count adds up over human
        // seats, so it is a placement only while one seat is human.
        for (const auto& other : seats)
            if (other.totalScore > s.totalScore) ++c.humanPlacement;
    }
    return c;
}

std::string LeaguesPointsText(std::int32_t points) {
    return points >= 1 ? "+" + std::to_string(points) : std::to_string(points);
}

}  // namespace Rummy::Results
