#pragma once
// The stored numbers every event manager's load reads under its event kind's
// prefix ("HolidayEvents", "PuzzleEvents"...), each through one key table: a
// list's count, and the latest time the manager ever saw.
#include <cstdint>
#include <string_view>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events::EventStoredKeys {

// The count stored under `countKey` (the kind's prefix included), in its
// range; a count out of it is named with its value and the nearer bound used.
std::int32_t StoredCount(const Common::KVTIStorageReader& reader, std::string_view countKey);

// The latest time the manager ever saw, stored under `key`: `now` when none is
// stored; a date out of the range a save holds is named and brought into it.
System::DateTime StoredLatestDateTimeEver(const Common::KVTIStorageReader& reader,
                                          std::string_view key, System::DateTime now);

}  // namespace KVT::Events::EventStoredKeys
