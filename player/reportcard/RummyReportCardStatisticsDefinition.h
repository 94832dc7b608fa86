#pragma once
// The Rummy report-card statistic: one of five figures of the human's game
// (seat 0) read from the current game, with the records each updates after a
// round or a lost game, or only when the game is completed, and the seeds of
// its empty records at the first update.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "player/reportcard/TBXReportCard.h"

namespace Rummy::ReportCard {

// What the statistic needs of the current game, for the human's seat.
struct RummyReportCardGameFacts {
    std::vector<std::int32_t> humanRoundScores;  // the rounds played so far, in order
    std::int32_t humanTotalScore = 0;
    // The human is the sole score leader at or above the target score.
    bool humanWonGame = false;
    bool gameCompleted = false;
};

class RummyReportCardStatisticsDefinition
    : public TBX::ReportCard::TBXReportCardModelStatisticDefinition {
public:
    enum class ModelStat : std::int32_t {
        GameWonByPlayer = 0,
        BestRoundScore = 1,
        TotalScoreBlowout = 2,
        ExcellentRounds = 3,
        Streak = 8,
    };
    // A round score above this is an excellent round.
    static constexpr std::int32_t EXCELLENT_ROUND_ABOVE = 29;
    // A total score above this is a blowout.
    static constexpr std::int32_t BLOWOUT_TOTAL_ABOVE = 49;

    explicit RummyReportCardStatisticsDefinition(ModelStat type);
    RummyReportCardStatisticsDefinition(const RummyReportCardStatisticsDefinition&) = delete;
    RummyReportCardStatisticsDefinition& operator=(const RummyReportCardStatisticsDefinition&) =
        delete;

    // The figure of this game; 0 without a game.
    std::int32_t GetModelValueForStatistic(const RummyReportCardGameFacts& game) const;
    std::int32_t GetValueForDescriptionForTimeframe(
        TBX::ReportCard::TBXReportCardTimeframe t) const override;
    void DoFirstUpdate(TBX::Stats::TBXStatistics& stats) override;
    // Runs after every round and lost game.
    void UpdateGameStatistics() override;

    ModelStat modelRecordType;
    // The current game; none when no game is in the model.
    std::function<std::optional<RummyReportCardGameFacts>()> getAppModel;
};

}  // namespace Rummy::ReportCard
