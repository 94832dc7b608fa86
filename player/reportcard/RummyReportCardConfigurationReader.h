#pragma once
// The report card's configuration as the game authors it: a JSON document
// with the emphasis-award text keys and the Rummy statistics, each with its
// figure, text keys, timeframes, awards, priorities, linked records and
// migration sources. The statistics read the current game through the
// function given.
#include <functional>
#include <optional>
#include <string>

#include "player/reportcard/RummyReportCardStatisticsDefinition.h"

namespace Rummy::ReportCard {

using RummyAppModelSource = std::function<std::optional<RummyReportCardGameFacts>()>;

// The configuration of the document; none (with the reason in `error`)
// when the text is not a JSON object with a "statistics" array. A
// statistic without an id or a known figure, or whose id repeats an
// earlier one, is left out and named in `error`; a timeframe named twice
// in one statistic counts once, and an unknown timeframe makes no record.
std::optional<TBX::ReportCard::TBXReportCardConfiguration> ReadRummyReportCardConfiguration(
    const std::string& text, const RummyAppModelSource& appModel, std::string* error = nullptr);

}  // namespace Rummy::ReportCard
