#pragma once
// Stand-in for the score table of a server-supplied winning deal, as far as a
// deal uses it: its kind, its slot count, ranking a win and the time rank, and
// saving under a key prefix. This stand-in keeps no entries (every rank is -1
// and nothing is saved); the winning-deals feature supplies the real table.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTGameWonResult;

class KVTWinDealLeaderboard : public KVTISaveable {
public:
    enum class LeaderboardType : std::int32_t { BestScore = 0, BestMoves = 1, FirstPlay = 2 };
    static constexpr std::int32_t DEFAULT_NUM_SLOTS = 10;

    explicit KVTWinDealLeaderboard(LeaderboardType argType) : leaderboardType(argType) {}
    ~KVTWinDealLeaderboard() override = default;

    // The player's rank from 1 after the win is entered, -1 when not ranked.
    virtual std::int32_t UpdateWithResults(const KVTGameWonResult& /*result*/,
                                           const std::vector<std::string>& /*aliases*/) {
        return -1;
    }
    // The player's rank from 1 with the entries sorted by time, -1 when absent.
    virtual std::int32_t GetTimeRank(const std::vector<std::string>& /*aliases*/) const {
        return -1;
    }

    void SaveMyData(KVTIStorageWriter& /*writer*/) override {}
    void LoadMyData(KVTIStorageReader& /*reader*/) override {}

    LeaderboardType leaderboardType;
    std::int32_t numSlots = DEFAULT_NUM_SLOTS;
};

}  // namespace KVT::Common
