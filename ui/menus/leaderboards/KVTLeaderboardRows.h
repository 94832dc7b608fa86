#pragma once
// What a leaderboard screen shows for one board, worked out apart from the
// screen: the texts and highlight of each row, the personal best and the
// footer of a deal board, and the rows of a local board.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/data/services/KVTWinningDealLeaderboardResults.h"
#include "ui/menus/leaderboards/KVTLocalLeaderboard.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::UI {

struct KVTLeaderboardRowText {
    std::string left, name, right;
    bool highlighted = false;
};

// One entry of a deal's board (first play, best score or best moves).
struct KVTDealBoardEntry {
    std::string name;
    std::int32_t score = 0, time = 0, moves = 0;
};

struct KVTDealBoard {
    enum class SortBy { Score, Time, Moves };
    std::vector<KVTDealBoardEntry> entries;
    int numSlots = 10;
    SortBy sortBy = SortBy::Score;
    bool timeDescending = false;
};

struct KVTDealBoardView {
    std::vector<KVTLeaderboardRowText> rows;
    std::string personalBestHeader, personalBestValue;
    bool footerShown = false;
    std::string footerYourTime, footerBestTime;
    bool emptyMessageShown = false;
};

// The won game on the board's deal, when the board belongs to the current game.
struct KVTCurrentWin {
    // The win's standing on the deal's own boards: a new best on each tab.
    struct LeaderboardNews {
        bool newBestFirstPlay = false, newBestScore = false, newBestMoves = false;
    };

    std::int32_t score = 0, time = 0, moves = 0;
    bool wasReplay = false;
    // Set when the win has results on the deal's boards; its tabs are badged
    // until the person has seen them.
    std::optional<LeaderboardNews> leaderboardNews = std::nullopt;
    bool hasViewedLeaderboard = false;
    // Records on the won game that its boards were seen.
    std::function<void()> markLeaderboardViewed = nullptr;

    // The win of the game logic with the ranks it reached on the deal's
    // boards (rank 1 is a new best); marking it viewed marks `result`, which
    // must outlive the screen's filling.
    static KVTCurrentWin Of(Common::KVTGameWonResult& result,
                            const std::optional<Common::KVTWinningDealLeaderboardResults>& ranks);
};

// The deal's own board of a tab (0 first play, 1 best score, 2 best moves);
// none for another tab or a board the deal lacks.
std::optional<KVTDealBoard> BoardOfDeal(const Common::KVTDealBase& deal, int tab);

// The user aliases: [player alias, anonymous alias], or [player alias] when
// both are equal.
std::vector<std::string> UserAliases(const std::string& playerAlias, const std::string& anonymous);

KVTDealBoardView FillDealRows(const KVTDealBoard& board, int tabIndex,
                              const std::vector<std::string>& userAliases,
                              const std::string& anonymousAlias, const std::string& yourBestHeader,
                              const std::optional<KVTCurrentWin>& currentWin);

// The first ten entries of a trimmed local board; an entry within 5 seconds
// of the last won game is highlighted.
std::vector<KVTLeaderboardRowText> FillLocalRows(KVTLocalLeaderboard& board,
                                                 const std::optional<System::DateTime>& lastWin);

}  // namespace KVT::UI
