/*
 * Keeps three game counts in memory and moves them to and from storage. The update methods raise
 * them as games start, are lost or are won, and saving, loading and the cloud merge carry them
 * under the same three keys. Loaded values pass through a range table before they are kept.
 */
#include "game/base/services/KVTStatisticsBase.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Common {

namespace {
// Counts of games: never below zero, and far fewer than this over an install.
constexpr std::int64_t kMaxStoredGames = 1000000000;
// The upper bound also fits the 32-bit counters that take the clamped values.
const KVTStoredKeyTable kStoredKeys{"KVTStatisticsBase",
                                    {{KVTStatisticsBase::GAMES_STARTED_KEY, 0, kMaxStoredGames},
                                     {KVTStatisticsBase::GAMES_WON_KEY, 0, kMaxStoredGames},
                                     {KVTStatisticsBase::GAMES_LOST_KEY, 0, kMaxStoredGames}}};
}  // namespace

// Only this count looks at replays; a win or loss reported for a replayed deal still raises its
// own count.
void KVTStatisticsBase::UpdateGameStartedStatistics(const KVTDealBase&, bool isReplay) {
    if (!isReplay) ++numGamesEverStarted;
}
void KVTStatisticsBase::UpdateGameLostStatistics(const KVTDealBase*, const KVTGameLogicState&) {
    ++numGamesLost;
}
void KVTStatisticsBase::UpdateGameWonStatistics(const KVTDealBase*, const KVTGameLogicState&) {
    ++numGamesEverWon;
}
void KVTStatisticsBase::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(GAMES_STARTED_KEY, numGamesEverStarted);
    writer.SetInt(GAMES_WON_KEY, numGamesEverWon);
    writer.SetInt(GAMES_LOST_KEY, numGamesLost);
}
void KVTStatisticsBase::LoadMyData(KVTIStorageReader& reader) {
    numGamesEverStarted = kStoredKeys.Clamp(GAMES_STARTED_KEY, reader.GetInt(GAMES_STARTED_KEY, 0));
    numGamesEverWon = kStoredKeys.Clamp(GAMES_WON_KEY, reader.GetInt(GAMES_WON_KEY, 0));
    numGamesLost = kStoredKeys.Clamp(GAMES_LOST_KEY, reader.GetInt(GAMES_LOST_KEY, 0));
}
// Taking the larger value instead of the sum keeps a repeated merge from counting games twice:
// local 12 and cloud 9 stay 12 however often it runs. A key the cloud data lacks reads as 0 and
// lowers nothing.
void KVTStatisticsBase::MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader&) {
    numGamesEverStarted = std::max(numGamesEverStarted, newData.GetInt(GAMES_STARTED_KEY, 0));
    numGamesEverWon = std::max(numGamesEverWon, newData.GetInt(GAMES_WON_KEY, 0));
    numGamesLost = std::max(numGamesLost, newData.GetInt(GAMES_LOST_KEY, 0));
}

}  // namespace KVT::Common
