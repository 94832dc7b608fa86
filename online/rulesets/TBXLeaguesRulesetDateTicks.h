#pragma once
// A stored date as 100-ns ticks since 1 January of year 1: none for 0 or
// less and for ticks past the calendar's last day, which count as unset.
#include <cstdint>
#include <optional>

#include "foundations/time/DateTime.h"

namespace TBX::Ruleset {

inline std::optional<KVT::System::DateTime> DateFromStoredTicks(std::int64_t ticks) {
    if (ticks <= 0 || ticks > KVT::System::DateTime::MaxTicks) return std::nullopt;
    return KVT::System::DateTime(ticks);
}

}  // namespace TBX::Ruleset
