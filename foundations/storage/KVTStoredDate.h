#pragma once
// Reads a stored date with its default, where a stored date on the first day
// of year 1 (what a stored 0 or a number below it decodes to) counts as
// absent: no date the app writes lies there, and a window counted from it
// would be over at once.
#include <string_view>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

inline System::DateTime ReadStoredDate(const KVTIStorageReader& reader, std::string_view key,
                                       System::DateTime defaultValue) {
    const System::DateTime stored = reader.GetDateTime(key, defaultValue);
    return stored.Ticks() < System::TimeSpan::TicksPerDay ? defaultValue : stored;
}

}  // namespace KVT::Common
