#pragma once
// The game logic's statistics in the app: the framework's game counts, and
// with them the game's statistics by mode that the statistics screen lists,
// fed at every finished round and at a forfeit and saved and loaded with
// the game logic. The counts stay in the logic's own record (this object
// forwards to it and mirrors its numbers), so readers of either agree.
#include "game/base/services/KVTStatisticsBase.h"
#include "player/statistics/RummyStatistics.h"

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::App {

class RummyPlayStatistics : public KVT::Common::KVTStatisticsBase {
public:
    RummyPlayStatistics(Controller::RummyGameLogic& logic, Stats::RummyStatistics& records);
    ~RummyPlayStatistics() override;
    RummyPlayStatistics(const RummyPlayStatistics&) = delete;
    RummyPlayStatistics& operator=(const RummyPlayStatistics&) = delete;

    void UpdateGameStartedStatistics(const KVT::Common::KVTDealBase& deal, bool isReplay) override;
    void UpdateGameLostStatistics(const KVT::Common::KVTDealBase* deal,
                                  const KVT::Common::KVTGameLogicState& state) override;
    void UpdateGameWonStatistics(const KVT::Common::KVTDealBase* deal,
                                 const KVT::Common::KVTGameLogicState& state) override;
    void UpdateRoundEndStatistics(const KVT::Common::KVTDealBase* deal,
                                  const KVT::Common::KVTGameLogicState& state) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void ResetPlayerAccountData() override;
    void UpdateTotalNumberRoundsEverWon() override { records_.UpdateTotalNumberRoundsEverWon(); }
    std::int32_t GetNumRoundsEverWon() const override { return records_.GetNumRoundsEverWon(); }
    std::int32_t GetNumGamesWonByMode(const std::vector<std::string>& modes) const override {
        return records_.GetNumGamesWonByMode(modes);
    }

    // The round just finished as the game's statistics record it.
    Stats::RummyRoundRecord RoundRecord() const;
    Stats::RummyStatisticsDeal DealFacts() const;

private:
    void Mirror();

    Controller::RummyGameLogic& logic_;
    Stats::RummyStatistics& records_;
};

}  // namespace Rummy::App
