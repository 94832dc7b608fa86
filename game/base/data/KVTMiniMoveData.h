#pragma once
// The compact form of a move used by ghost matches and objective goals: one
// letter per member, the undo flag as 't' or 'f' and the time stamp as text
// with two decimals. Machine data: the time stamp is written and read in the C
// locale ("12.50" on every device), so a list made on one device reads back on
// any other.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/json/KVTJson.h"

namespace KVT::Common {

class KVTMoveData;

class KVTMiniMoveData {
public:
    KVTMiniMoveData() = default;
    explicit KVTMiniMoveData(const KVTMoveData& move);

    bool operator==(const KVTMiniMoveData&) const = default;

    KVTJsonValue ToJson() const;
    // Members missing or of another kind keep their defaults.
    static KVTMiniMoveData FromJson(const KVTJsonValue& value);

    // "[" + the moves' JSON objects (members f, o, c, t, u, s) joined by "," + "]".
    static std::string ConvertListToJson(const std::vector<KVTMiniMoveData>& moves);

    // The time stamp with exactly two decimals, C locale.
    static std::string FormatTimestamp(float seconds);

    std::int32_t f = 0;
    std::int32_t o = 0;
    std::int32_t c = 0;
    std::int32_t t = 0;
    char u = 'f';
    std::string s;
};

// A list of compact moves read from a JSON array text.
class KVTMiniMoveList {
public:
    // The moves of a JSON array; a text that is not a JSON array is logged and
    // gives no moves (it never throws).
    static KVTMiniMoveList FromJsonArray(std::string_view arrayText);

    std::vector<KVTMiniMoveData> data;
};

}  // namespace KVT::Common
