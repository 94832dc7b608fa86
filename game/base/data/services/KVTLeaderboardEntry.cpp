/*
 * Reads a leaderboard entry back from storage, holding each value to its range.
 */
#include "game/base/data/services/KVTLeaderboardEntry.h"

#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Common {

namespace {
// These names must match the keys SaveMyData writes, since ReadValue uses one text for both range
// and stored value.
const KVTStoredKeyTable kStoredKeys{
    "KVTLeaderboardEntry", {{"Score", 0, 1000000}, {"Time", 0, 32000000}, {"Moves", 0, 1000000}}};

std::int32_t ReadValue(const KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}
}  // namespace

void KVTLeaderboardEntry::LoadMyData(KVTIStorageReader& reader) {
    score = ReadValue(reader, "Score");
    time = ReadValue(reader, "Time");
    moves = ReadValue(reader, "Moves");
}

}  // namespace KVT::Common
