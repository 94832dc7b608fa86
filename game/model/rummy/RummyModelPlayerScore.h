#pragma once
// One seat's running score in a game: the game total and the score of each
// finished round in order. The game input owns these records, so they carry
// over from round to round and travel with the game input.
#include <cstdint>
#include <memory>
#include <vector>

namespace Rummy::Model {

class RummyModelRoundResult;
struct RummyPlayerRoundResult;

class RummyModelPlayerScore {
public:
    // A new record with the same total and its own copy of the history.
    std::shared_ptr<RummyModelPlayerScore> Copy() const;
    // Adds the seat's round score to the total and appends it to the history.
    void UpdateForRoundEnd(const RummyModelRoundResult& roundResult,
                           const RummyPlayerRoundResult& playerResult);
    // The highest round score; the lowest 32-bit integer for an empty history.
    std::int32_t GetBestRoundScore() const;
    // Rounds of 30 points or more.
    int GetNumberOfExcellentRounds() const;
    bool IsLastRoundAnExcellentRound() const;
    // The last round's score, 0 for an empty history.
    std::int32_t GetLastRoundScore() const;

    std::int32_t totalScore = 0;
    std::vector<std::int32_t> roundScoreHistory;
};

}  // namespace Rummy::Model
