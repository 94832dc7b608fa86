#pragma once
// The base of every leaderboard entry: score, time (seconds) and moves,
// stored under "Score", "Time" and "Moves".
#include <cstdint>
#include <string>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Common {

class KVTLeaderboardEntry : public KVTISaveable {
public:
    virtual std::string ToString() const = 0;
    void SaveMyData(KVTIStorageWriter& writer) override {
        writer.SetInt("Score", score);
        writer.SetInt("Time", time);
        writer.SetInt("Moves", moves);
    }
    // Each value in its range: a score and a move count of a game, a time
    // (seconds) of about a year at most.
    void LoadMyData(KVTIStorageReader& reader) override;
    void Update(std::int32_t argScore, std::int32_t argTime, std::int32_t argMoves) {
        score = argScore;
        time = argTime;
        moves = argMoves;
    }
    void UpdateScore(std::int32_t v) { score = v; }
    void UpdateTime(std::int32_t v) { time = v; }
    void UpdateMoves(std::int32_t v) { moves = v; }

    std::int32_t score = 0;
    std::int32_t time = 0;
    std::int32_t moves = 0;
};

}  // namespace KVT::Common
