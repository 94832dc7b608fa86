#include "events/framework/KVTEventStoredKeys.h"

#include <limits>

#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Events::EventStoredKeys {

namespace {
// A list's count ("*": every kind's prefix): the walk over the entries stops
// at the first one not stored and names a count beyond them, so any count
// costs nothing; one below zero is named here.
constexpr std::int64_t kMaxStoredEvents = std::numeric_limits<std::int32_t>::max() - 1;
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTEventStoredKeys",
    {{"*NumUpcoming", 0, kMaxStoredEvents},
     {"*NumActive", 0, kMaxStoredEvents},
     {"*NumExpired", 0, kMaxStoredEvents},
     {"*NumArchives", 0, kMaxStoredEvents},
     {"*LatestDateTimeEver", Common::kEarliestStoredDateTicks, Common::kLatestStoredDateTicks,
      true}}};
}  // namespace

std::int32_t StoredCount(const Common::KVTIStorageReader& reader, std::string_view countKey) {
    return kStoredKeys.Clamp(countKey, reader.GetInt(countKey, 0));
}

System::DateTime StoredLatestDateTimeEver(const Common::KVTIStorageReader& reader,
                                          std::string_view key, System::DateTime now) {
    if (!reader.HasKey(key)) return now;
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, now), System::DateTime());
}

}  // namespace KVT::Events::EventStoredKeys
