#include "game/base/services/KVTStatisticsBase.h"

#include <algorithm>
#include <limits>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Common {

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
    // Counts of games: never below zero.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    numGamesEverStarted = StoredClamp("GamesStarted", reader.GetInt(GAMES_STARTED_KEY, 0), 0, most);
    numGamesEverWon = StoredClamp("GamesWon", reader.GetInt(GAMES_WON_KEY, 0), 0, most);
    numGamesLost = StoredClamp("GamesLost", reader.GetInt(GAMES_LOST_KEY, 0), 0, most);
}
void KVTStatisticsBase::MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader&) {
    numGamesEverStarted = std::max(numGamesEverStarted, newData.GetInt(GAMES_STARTED_KEY, 0));
    numGamesEverWon = std::max(numGamesEverWon, newData.GetInt(GAMES_WON_KEY, 0));
    numGamesLost = std::max(numGamesLost, newData.GetInt(GAMES_LOST_KEY, 0));
}

}  // namespace KVT::Common
