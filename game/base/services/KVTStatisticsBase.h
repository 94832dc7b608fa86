#pragma once
// The game logic's base statistics: counts started, lost and won games and
// saves them. The game's statistics override it; the player's full statistics
// store is KVT::Stats::KVTStatistics.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

class KVTDealBase;
class KVTGameLogicState;
class KVTIStorageReader;
class KVTIStorageWriter;

class KVTStatisticsBase : public KVTISaveable {
public:
    static constexpr std::string_view GAMES_STARTED_KEY = "Stats.GamesStarted";
    static constexpr std::string_view GAMES_WON_KEY = "Stats.GamesWon";
    static constexpr std::string_view GAMES_LOST_KEY = "Stats.GamesLost";

    virtual void UpdateGameStartedStatistics(const KVTDealBase& deal, bool isReplay);
    virtual void UpdateGameLostStatistics(const KVTDealBase* deal, const KVTGameLogicState& state);
    virtual void UpdateGameWonStatistics(const KVTDealBase* deal, const KVTGameLogicState& state);
    // A round of a game of several rounds has been scored (the game counts
    // only at its end); nothing is counted here.
    virtual void UpdateRoundEndStatistics(const KVTDealBase* /*deal*/,
                                          const KVTGameLogicState& /*state*/) {}
    // Rounds won over all games; a store that does not count them answers 0.
    virtual void UpdateTotalNumberRoundsEverWon() {}
    virtual std::int32_t GetNumRoundsEverWon() const { return 0; }
    // Games won in the named modes; a store without modes answers every
    // game won.
    virtual std::int32_t GetNumGamesWonByMode(const std::vector<std::string>& /*modes*/) const {
        return numGamesEverWon;
    }
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    // Cloud merge: each count takes the larger of the local and the cloud value.
    virtual void MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData);
    virtual void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) { SaveMyData(writer); }
    virtual void ResetPlayerAccountData() {
        numGamesEverStarted = numGamesEverWon = numGamesLost = 0;
    }
    // The counts as player data ("stat_games_started", "stat_games_won", "stat_games_lost").
    virtual void AddPlayerStatsToDictionary(KVTPlayerData& data) const {
        data["stat_games_started"] = numGamesEverStarted;
        data["stat_games_won"] = numGamesEverWon;
        data["stat_games_lost"] = numGamesLost;
    }

    std::int32_t numGamesEverStarted = 0;
    std::int32_t numGamesEverWon = 0;
    std::int32_t numGamesLost = 0;
};

}  // namespace KVT::Common
