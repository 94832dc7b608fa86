/*
 * Turns a deal's board, the player's aliases and the current win into display texts, and does the
 * same for the stored entries of a local board. BoardOfDeal and KVTCurrentWin::Of prepare plain
 * input, which FillDealRows combines with the list from UserAliases into one view. A deal board is
 * only read and keeps the order of its entries, so a rank is a position in that list.
 * FillLocalRows, by contrast, trims the board it is given before reading it.
 */
#include "ui/menus/leaderboards/KVTLeaderboardRows.h"

#include <algorithm>
#include <cmath>

#include "content/localization/KVTLocalization.h"
#include "foundations/util/KVTCulture.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/data/KVTDealBase.h"
#include "player/statistics/KVTStatDisplay.h"

namespace KVT::UI {

using K = Content::LocKey::KVT;
using Content::KVTLocalization;

std::vector<std::string> UserAliases(const std::string& playerAlias, const std::string& anonymous) {
    // The length of the list matters to FillDealRows: two aliases mean the player has a nickname,
    // which then stands in for the anonymous alias on the rows.
    if (playerAlias == anonymous) return {playerAlias};
    return {playerAlias, anonymous};
}

namespace {
std::string TimeText(std::int32_t seconds) {
    return Common::KVTUtil::GetUserFriendlyTimeString(seconds);
}
}  // namespace

std::optional<KVTDealBoard> BoardOfDeal(const Common::KVTDealBase& deal, int tab) {
    using Board = Common::KVTWinDealLeaderboard;
    const Board* source = tab == 0   ? deal.firstPlayLeaderboard.get()
                          : tab == 1 ? deal.scoreLeaderboard.get()
                          : tab == 2 ? deal.movesLeaderboard.get()
                                     : nullptr;
    if (!source) return std::nullopt;
    KVTDealBoard board;
    // The entries are copied, so the returned board stays valid when the deal changes or goes
    // away.
    for (const auto& e : source->entries)
        board.entries.push_back({e.name, e.score, e.time, e.moves});
    board.numSlots = source->numSlots;
    board.sortBy = source->sortedValue == Board::SortedValue::Moves  ? KVTDealBoard::SortBy::Moves
                   : source->sortedValue == Board::SortedValue::Time ? KVTDealBoard::SortBy::Time
                                                                     : KVTDealBoard::SortBy::Score;
    // The direction counts for time boards alone. On score and moves boards the flag stays false,
    // so FillDealRows takes the shortest time as the best one.
    board.timeDescending = source->sortedValue == Board::SortedValue::Time &&
                           source->sortedDir == Board::SortedDir::Descending;
    return board;
}

KVTCurrentWin KVTCurrentWin::Of(
    Common::KVTGameWonResult& result,
    const std::optional<Common::KVTWinningDealLeaderboardResults>& ranks) {
    KVTCurrentWin win;
    win.score = result.score;
    win.time = result.time;
    win.moves = result.moves;
    win.wasReplay = result.wasReplay;
    // A rank of 2 or worse still sets the news, with that tab's flag false; only missing ranks
    // leave it unset.
    if (ranks)
        win.leaderboardNews = LeaderboardNews{ranks->firstPlayRank == 1, ranks->bestScoreRank == 1,
                                              ranks->bestMovesRank == 1};
    win.hasViewedLeaderboard = result.hasViewedLeaderboard();
    win.markLeaderboardViewed = [&result] { result.MarkLeaderboardViewed(); };
    return win;
}

// One pass builds the rows and finds the best time and the player's entry, both kept as pointers
// into the board's entries, which must not change meanwhile.
KVTDealBoardView FillDealRows(const KVTDealBoard& board, int tabIndex,
                              const std::vector<std::string>& userAliases,
                              const std::string& anonymousAlias, const std::string& yourBestHeader,
                              const std::optional<KVTCurrentWin>& win) {
    KVTDealBoardView view;
    const KVTDealBoardEntry* bestTime = nullptr;
    const KVTDealBoardEntry* player = nullptr;
    const std::string anonymousText = KVTLocalization::Get(K::ANONYMOUS);
    for (std::size_t k = 0; k < board.entries.size(); ++k) {
        const KVTDealBoardEntry& e = board.entries[k];
        // The strict comparison keeps the earlier of two equal times. Times of 95, 80 and 80 pick
        // the second entry, or the first when descending.
        if (!bestTime || (board.timeDescending ? e.time > bestTime->time : e.time < bestTime->time))
            bestTime = &e;
        const bool isPlayer =
            std::find(userAliases.begin(), userAliases.end(), e.name) != userAliases.end();
        // Only the first match counts, so at most one row is highlighted even when both aliases
        // have entries.
        if (!player && isPlayer) player = &e;
        // The skip comes after the searches above, so with 10 slots a player in 12th place gets no
        // row but still supplies the personal best. The max keeps a negative slot count from
        // turning into a huge unsigned one.
        if (k >= static_cast<std::size_t>(std::max(0, board.numSlots))) continue;
        KVTLeaderboardRowText row;
        row.highlighted = player == &e;
        row.left = KVTLocalization::Get(K::LEADERBOARD_RANK, static_cast<int>(k + 1));
        // The anonymous alias counts as the player's own and shows as the nickname if there is
        // one; an empty name belongs to nobody known and stays anonymous.
        if (e.name.empty())
            row.name = anonymousText;
        else if (e.name == anonymousAlias)
            row.name = userAliases.size() >= 2 ? userAliases.front() : anonymousText;
        else
            row.name = e.name;
        row.right = board.sortBy == KVTDealBoard::SortBy::Moves  ? Stats::FormatN0(e.moves)
                    : board.sortBy == KVTDealBoard::SortBy::Time ? TimeText(e.time)
                                                                 : Stats::FormatN0(e.score);
        view.rows.push_back(std::move(row));
    }
    view.personalBestHeader = yourBestHeader;
    const bool timeBoard = board.sortBy == KVTDealBoard::SortBy::Time;
    const bool movesBoard = board.sortBy == KVTDealBoard::SortBy::Moves;
    // The current win goes before the player's stored entry, even a better one: with 900 stored
    // and 700 just won, 700 is shown.
    if (timeBoard) {
        view.personalBestValue = win      ? TimeText(win->time)
                                 : player ? TimeText(player->time)
                                          : KVTLocalization::Get(K::EMPTY_TIME);
    } else if (win) {
        view.personalBestValue = Stats::FormatN0(movesBoard ? win->moves : win->score);
    } else if (player) {
        view.personalBestValue = Stats::FormatN0(movesBoard ? player->moves : player->score);
    } else {
        view.personalBestValue = KVTLocalization::Get(K::EMPTY_VALUE);
    }
    view.footerShown = !movesBoard;
    if (view.footerShown) {
        view.footerYourTime = win ? KVTLocalization::Get(K::YOUR_TIME, TimeText(win->time)) : "";
        view.footerBestTime =
            KVTLocalization::Get(K::BEST_TIME, bestTime ? TimeText(bestTime->time)
                                                        : KVTLocalization::Get(K::EMPTY_TIME));
    }
    // This has to follow the blocks above because it overrides their texts. A replay has no
    // first-play result, so the player's own values are blanked while the best time stays in the
    // footer.
    if (win && win->wasReplay && tabIndex == 0) {
        view.footerYourTime.clear();
        view.personalBestValue.clear();
        view.personalBestHeader = KVTLocalization::Get(K::NOT_FIRST_PLAY);
    }
    view.emptyMessageShown = board.entries.empty();
    return view;
}

std::vector<KVTLeaderboardRowText> FillLocalRows(KVTLocalLeaderboard& board,
                                                 const std::optional<System::DateTime>& lastWin) {
    board.ClearExtraEntries();
    std::vector<KVTLeaderboardRowText> rows;
    // The cap is still needed after trimming, since a week or month board may keep more entries
    // than it has ranks.
    const std::size_t n =
        std::min<std::size_t>(board.Count(), KVTLocalLeaderboard::NUM_LEADERBOARD_RANKS);
    for (std::size_t i = 0; i < n; ++i) {
        const KVTLocalLeaderboardEntry& e = board.entries[i];
        KVTLeaderboardRowText row;
        row.left = KVTLocalization::Get(K::LEADERBOARD_RANK, static_cast<int>(i + 1));
        row.name = Common::KVTCulture::Current().FormatShortDate(e.date);
        row.right = Stats::FormatN0(e.score);
        // The entry's date comes from the board's own clock reading, so it is matched with a
        // tolerance in both directions: 4.9 seconds apart highlights the row, 5.0 does not.
        row.highlighted = lastWin && std::fabs((e.date - *lastWin).TotalSeconds()) < 5.0;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace KVT::UI
