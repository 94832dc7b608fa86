#pragma once
// The compact record of the events a device has seen finish, be reactivated
// or be removed: per event id, one entry per event hash. It lets cloud copies
// of several devices merge without bringing finished events back. Stored as a
// JSON object of event id to one text of entries, each a state letter and a
// hash, closed by U+001E.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

// The codes of the letters that store the states.
enum class EVENT_STATE : std::int32_t { FINISHED = 70, REACTIVATED = 82, FULLY_REMOVED = 67 };

class Cloud_FinishedEventsEntry {
public:
    EVENT_STATE eventState = EVENT_STATE::FINISHED;
    std::string finishedEventHash;
    // The end the hash encodes; unset when the hash cannot be read.
    KVT::System::DateTime sortingDate;

    // Newest first: negative when this entry sorts before the other.
    int CompareTo(const Cloud_FinishedEventsEntry& other) const;
    // "C" gives FULLY_REMOVED, "R" REACTIVATED, any other character FINISHED.
    static EVENT_STATE DecodeEventState(char letter);
    static char EncodeEventState(EVENT_STATE state) { return static_cast<char>(state); }
    bool operator==(const Cloud_FinishedEventsEntry&) const = default;
};

// event hash -> entry
using TBXFinishedEventEntries = std::map<std::string, Cloud_FinishedEventsEntry, std::less<>>;
// event id -> entries
using TBXFinishedEventHashTable = std::map<std::string, TBXFinishedEventEntries, std::less<>>;

namespace FinishedEventHashes {

inline constexpr char HASH_SEPARATOR = '\x1f';
inline constexpr char ENTRY_SEPARATOR = '\x1e';
inline constexpr int CLOUD_FINISHED_EVENT_HASHES_MAX_ENTRIES_PER_EVENTID = 52;

// 1 January 2024, 00:00: hours in the hashes count from here.
KVT::System::DateTime Epoch();
// Whole hours since the epoch, truncated toward zero, 0 when before it.
std::int64_t WholeHoursSinceEpoch(KVT::System::DateTime date);
// The start and end hours joined by U+001F.
std::string MakeHash(KVT::System::DateTime start, KVT::System::DateTime end);
// The epoch plus the end hours of the hash; unset when the hash has not
// exactly two parts or its second is not a 32-bit integer.
KVT::System::DateTime SortingDateOfHash(std::string_view hash);

// The JSON text stored for the table: per id the newest entries first, at
// most the limit of them; ids without entries are left out.
std::string Serialize(const TBXFinishedEventHashTable& table);
// Reads the stored text. Text that is not a JSON object gives an empty
// table; `isKnownEventId` refuses ids no event kind knows (logged by the
// caller through `onUnknownId`); only the newest entries up to the limit are
// kept per id.
TBXFinishedEventHashTable Deserialize(std::string_view text,
                                      const std::function<bool(const std::string&)>& isKnownEventId,
                                      const std::function<void(const std::string&)>& onUnknownId);
// Adds the cloud table into the local one: unknown ids and hashes are taken
// over; for a hash on both sides FULLY_REMOVED wins, then REACTIVATED.
void Merge(TBXFinishedEventHashTable& local, const TBXFinishedEventHashTable& cloud);

}  // namespace FinishedEventHashes

}  // namespace TBX::DynamicEvent
