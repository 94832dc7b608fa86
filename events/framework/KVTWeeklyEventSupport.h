#pragma once
// The parts of a weekly event kind that need no type of the kind: which
// deals count for the week's event and the week count of a restore link.
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/base/services/KVTIMultiRestoreHandler.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::Events::WeeklyEventSupport {

// Random, winning, daily, tutorial and numbered deals count; none else.
bool IsWeeklyEventDealType(const Common::KVTDealBase* deal);

// The number of past weeks the restore link under `key` asks for: none when
// the link has no such entry, or (with a log line) when it is not a whole
// number above zero.
std::optional<std::int32_t> ParseRestoreWeeks(
    const Common::KVTIMultiRestoreHandler::Parameters& parameters, std::string_view key);

}  // namespace KVT::Events::WeeklyEventSupport
