#pragma once
// One of a winning deal's three leaderboards from the winning-deals service
// (best scores, best move counts, best first plays): its entries best first,
// the value and direction they are ordered by, and the number of ranked
// slots. Entries below the slots stay on the board but rank nowhere.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/base/data/services/KVTWinDealLeaderboardEntry.h"

namespace KVT::Common {

class KVTGameWonResult;

class KVTWinDealLeaderboard : public KVTISaveable {
public:
    enum class LeaderboardType : std::int32_t { BestScore = 0, BestMoves = 1, FirstPlay = 2 };
    enum class SortedValue : std::int32_t { Score = 0, Time = 1, Moves = 2 };
    // Descending: larger is better; Ascending: smaller is better.
    enum class SortedDir : std::int32_t { Descending = 0, Ascending = 1 };
    static constexpr std::int32_t DEFAULT_NUM_SLOTS = 10;
    static constexpr std::int32_t INVALID_RANK = -1;

    // Move boards are ordered by moves, smallest first; the others by score,
    // largest first.
    explicit KVTWinDealLeaderboard(LeaderboardType argType);
    ~KVTWinDealLeaderboard() override = default;

    // The entry at a position, none outside the list.
    const KVTWinDealLeaderboardEntry* operator[](std::int32_t position) const;
    // Sets both without re-sorting the entries.
    void SetSorting(SortedValue value, SortedDir direction);
    // Enters a won game under the first of the player's aliases: its rank
    // from 1, or -1 when the player's earlier entry is at least as good or
    // the place is below the slots.
    virtual std::int32_t UpdateWithResults(const KVTGameWonResult& result,
                                           const std::vector<std::string>& aliases);
    std::int32_t GetPlayerEntryIndex(const std::vector<std::string>& aliases) const;
    const KVTWinDealLeaderboardEntry* GetPlayerEntry(const std::vector<std::string>& aliases) const;
    // The player's rank from 1 with the entries sorted by time, -1 when absent.
    virtual std::int32_t GetTimeRank(const std::vector<std::string>& aliases) const;
    std::int32_t GetBestValue(SortedValue value, SortedDir direction) const;
    std::vector<std::string> GetAllUserAliases() const;

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    std::string ToString() const;

    SortedValue sortedValue = SortedValue::Score;
    SortedDir sortedDir = SortedDir::Descending;
    LeaderboardType leaderboardType;
    std::vector<KVTWinDealLeaderboardEntry> entries;
    std::int32_t numSlots = DEFAULT_NUM_SLOTS;
};

}  // namespace KVT::Common
