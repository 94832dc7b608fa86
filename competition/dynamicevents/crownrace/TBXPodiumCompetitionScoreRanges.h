#pragma once
// The rivals' score ranges by the player's average of completed games, and
// the remote override of the table ("avg&min&max" rows joined by '%').
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace TBX::DynamicEvent::PodiumCompetition {

struct TargetScoreRange {
    float avgMax = 0.0f;
    std::int32_t rangeMin = 0;
    std::int32_t rangeMax = 0;
    bool operator==(const TargetScoreRange&) const = default;
};

// The default table, five rows.
const std::vector<TargetScoreRange>& defaultScoreRanges();

// The override's rows; none (empty) when the text is empty or is rejected
// (a rejection is logged as exception with the row's message).
std::vector<TargetScoreRange> CalculateOverrideTargetScoreRanges(std::string_view overrideText);

// The override's table when it gives a valid non-empty one, else the default.
std::vector<TargetScoreRange> GetScoreRanges(std::string_view overrideText);

// The first row whose bound exceeds the average, the last row when none
// does; range 0 to 0 for an empty table.
TargetScoreRange ChooseScoreRange(const std::vector<TargetScoreRange>& table, float average);

}  // namespace TBX::DynamicEvent::PodiumCompetition
