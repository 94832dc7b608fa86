/*
 * Turns table values into text and builds table rows; the constructor taking two texts wraps them
 * and hands over to the one taking two values, which fills the fields.
 */
#include "game/results/KVTResultsData.h"

#include <cmath>

namespace KVT::UI {

std::string KVTResultsTweenedValue::Format(float value) const {
    if (valueFormatter) return valueFormatter(value);
    // std::lround rounds halves away from zero, so 2.5 gives "3" and -2.5 gives "-3".
    return std::to_string(static_cast<long long>(std::lround(value)));
}

KVTResultsData::KVTResultDataRow::KVTResultDataRow(std::string title,
                                                   std::shared_ptr<const KVTIResultsValue> left,
                                                   std::shared_ptr<const KVTIResultsValue> right,
                                                   bool record, int rank)
    : rowTitle(std::move(title)),
      leftColumnValue(std::move(left)),
      rightColumnValue(std::move(right)),
      newPersonalRecord(record),
      leaderboardRank(rank) {}

// Each text gets its own KVTResultsStaticValue, so a row holds texts and counted numbers through
// the same pointer type.
KVTResultsData::KVTResultDataRow::KVTResultDataRow(std::string title, std::string left,
                                                   std::string right, bool record, int rank)
    : KVTResultDataRow(std::move(title), std::make_shared<KVTResultsStaticValue>(std::move(left)),
                       std::make_shared<KVTResultsStaticValue>(std::move(right)), record, rank) {}

}  // namespace KVT::UI
