/*
 * Computes Rummy figures from the facts of the current game and feeds them into the statistic's
 * records. The constructor installs a function that fetches the game and passes it to the
 * calculation; the first update and the later game updates read their values through it. Records
 * are looked up by timeframe and cast to the type the figure needs, so a statistic without a
 * matching record is passed over.
 */
#include "player/reportcard/RummyReportCardStatisticsDefinition.h"

#include <algorithm>

#include "player/statistics/TBXStatRecords.h"

namespace Rummy::ReportCard {

using T = TBX::ReportCard::TBXReportCardTimeframe;

RummyReportCardStatisticsDefinition::RummyReportCardStatisticsDefinition(ModelStat type)
    : modelRecordType(type) {
    // Captures `this`, so the function belongs to this very object and must not outlive it or be
    // used from a copy. Without a source or a game the value is 0.
    thisGameValue = [this] {
        const auto game = getAppModel ? getAppModel() : std::nullopt;
        return game ? GetModelValueForStatistic(*game) : 0;
    };
}

std::int32_t RummyReportCardStatisticsDefinition::GetModelValueForStatistic(
    const RummyReportCardGameFacts& game) const {
    const auto& rounds = game.humanRoundScores;
    switch (modelRecordType) {
        case ModelStat::GameWonByPlayer:
        case ModelStat::Streak:
            return game.humanWonGame ? 1 : 0;
        case ModelStat::BestRoundScore:
            // The empty case needs its own answer because max_element would return end(), which
            // may not be dereferenced. Scores of 20, 75 and 40 give 75.
            return rounds.empty() ? 0 : *std::max_element(rounds.begin(), rounds.end());
        case ModelStat::TotalScoreBlowout:
            // A yes-or-no figure: the total must be strictly above the limit, and a total equal to
            // it gives 0.
            return game.humanTotalScore > BLOWOUT_TOTAL_ABOVE ? 1 : 0;
        case ModelStat::ExcellentRounds:
            return static_cast<std::int32_t>(
                std::count_if(rounds.begin(), rounds.end(),
                              [](std::int32_t s) { return s > EXCELLENT_ROUND_ABOVE; }));
    }
    return 0;
}

std::int32_t RummyReportCardStatisticsDefinition::GetValueForDescriptionForTimeframe(T t) const {
    // The model value of this figure is just 1 or 0, so the description takes the actual total
    // score instead, whichever timeframe is asked for.
    if (modelRecordType == ModelStat::TotalScoreBlowout) {
        const auto game = getAppModel ? getAppModel() : std::nullopt;
        return game ? game->humanTotalScore : 0;
    }
    return TBXReportCardModelStatisticDefinition::GetValueForDescriptionForTimeframe(t);
}

void RummyReportCardStatisticsDefinition::DoFirstUpdate(TBX::Stats::TBXStatistics& stats) {
    TBXReportCardModelStatisticDefinition::DoFirstUpdate(stats);
    // A game already in the model (one resumed at start) seeds empty records.
    const std::int32_t value = thisGameValue();
    if (value < 1) return;
    if (modelRecordType == ModelStat::BestRoundScore) {
        // Only a record still at 0 is seeded, so a stored best is not overwritten by the resumed
        // game.
        if (auto* best = dynamic_cast<TBX::Stats::TrackableMaximumRecord*>(
                GetRecordByTimeframe(T::BestEver));
            best && best->value() == 0)
            best->SetValue(value);
    } else if (modelRecordType == ModelStat::TotalScoreBlowout) {
        if (auto* lifetime =
                dynamic_cast<KVT::Stats::CumulativeRecord*>(GetRecordByTimeframe(T::Lifetime));
            lifetime && lifetime->value() == 0)
            lifetime->SetValue(value);
    }
}

void RummyReportCardStatisticsDefinition::UpdateGameStatistics() {
    const auto game = getAppModel ? getAppModel() : std::nullopt;
    switch (modelRecordType) {
        case ModelStat::BestRoundScore:
            if (auto* best = dynamic_cast<TBX::Stats::TrackableMaximumRecord*>(
                    GetRecordByTimeframe(T::BestEver)))
                best->Update(thisGameValue());
            break;
        case ModelStat::ExcellentRounds:
            if (!game) break;
            if (auto* lifetime = dynamic_cast<KVT::Stats::CumulativeRecord*>(
                    GetRecordByTimeframe(T::Lifetime))) {
                // Looks only at the latest round, not at the count over the whole game: after two
                // excellent rounds in a row that count would pass 1 and then 2, three in all. A
                // repeated call for the same round passes its 1 again.
                const bool excellent = !game->humanRoundScores.empty() &&
                                       game->humanRoundScores.back() > EXCELLENT_ROUND_ABOVE;
                lifetime->Update(excellent ? 1 : 0);
            }
            break;
        case ModelStat::TotalScoreBlowout:
            // An unfinished game is ignored, because its total can still change.
            if (!game || !game->gameCompleted) break;
            if (auto* lifetime =
                    dynamic_cast<KVT::Stats::CumulativeRecord*>(GetRecordByTimeframe(T::Lifetime)))
                lifetime->Update(thisGameValue());
            break;
        case ModelStat::Streak:
            if (!game || !game->gameCompleted) break;
            if (auto* streak =
                    dynamic_cast<KVT::Stats::IntRecord*>(GetRecordByTimeframe(T::CurrentStreak))) {
                // The record receives the whole new streak, not the increment: from 3, a win
                // passes 4 and a loss passes 0.
                const std::int32_t v = thisGameValue();
                streak->Update(v >= 1 ? streak->value() + v : 0);
            }
            break;
        case ModelStat::GameWonByPlayer:
            break;
    }
}

}  // namespace Rummy::ReportCard
