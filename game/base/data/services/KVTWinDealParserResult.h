#pragma once
// A deal document of the winning-deals service as read: the game id, card
// order, layout, solution, the three leaderboards, any further key-values and
// the deal type it was asked for.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/data/services/KVTWinDealLeaderboard.h"

namespace KVT::Common {

struct KVTWinDealParserResult {
    using Kind = KVTWinDealLeaderboard::LeaderboardType;

    virtual ~KVTWinDealParserResult() = default;

    // "id" and "layout" as integers (0 when the text is no number), "deck" and
    // "solution" as texts, any other key among the extra values.
    virtual void UpdateWithKeyValue(std::string_view key, std::string_view value);
    // "scores", "bestmoves" and "firstplayscores"; none for any other key.
    KVTWinDealLeaderboard* GetLeaderboardForKey(std::string_view key);
    std::string ToString() const;

    std::int32_t gameId = -1;
    std::string deck;
    std::int32_t layout = 0;
    std::string solution;
    std::unique_ptr<KVTWinDealLeaderboard> scoreLeaderboard =
        std::make_unique<KVTWinDealLeaderboard>(Kind::BestScore);
    std::unique_ptr<KVTWinDealLeaderboard> movesLeaderboard =
        std::make_unique<KVTWinDealLeaderboard>(Kind::BestMoves);
    std::unique_ptr<KVTWinDealLeaderboard> firstPlayLeaderboard =
        std::make_unique<KVTWinDealLeaderboard>(Kind::FirstPlay);
    std::map<std::string, std::string> extraKeyValues;
    std::int32_t gameTypeId = -1;
};

}  // namespace KVT::Common
