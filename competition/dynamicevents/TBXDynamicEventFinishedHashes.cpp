/*
 * Turns tables of finished events into stored JSON text and back, and merges two such tables. An
 * event's window becomes a hash of whole hours, which is the key of its entry. The sorting date is
 * not stored: reading works it out again from the end hour in the hash. That date decides which
 * entries survive when an id holds more than the limit. Writing and reading both cut to the newest
 * entries, but merging does not, so a merged table can exceed the limit in memory until it is
 * stored.
 */
#include "competition/dynamicevents/TBXDynamicEventFinishedHashes.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

namespace TBX::DynamicEvent {

using KVT::System::DateTime;
using KVT::System::TimeSpan;

int Cloud_FinishedEventsEntry::CompareTo(const Cloud_FinishedEventsEntry& other) const {
    if (sortingDate == other.sortingDate) return 0;
    return sortingDate > other.sortingDate ? -1 : 1;
}

EVENT_STATE Cloud_FinishedEventsEntry::DecodeEventState(char letter) {
    if (letter == 'C') return EVENT_STATE::FULLY_REMOVED;
    if (letter == 'R') return EVENT_STATE::REACTIVATED;
    return EVENT_STATE::FINISHED;
}

namespace FinishedEventHashes {

namespace {

// The entries of one id, newest first; equal dates keep the order of their
// hashes so that the stored text does not depend on the map's history.
std::vector<const Cloud_FinishedEventsEntry*> NewestFirst(const TBXFinishedEventEntries& entries) {
    // The pointers refer to entries inside the map, so they are valid only until those entries are
    // erased.
    std::vector<const Cloud_FinishedEventsEntry*> sorted;
    sorted.reserve(entries.size());
    for (const auto& [hash, entry] : entries) sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
    return sorted;
}

void KeepNewest(TBXFinishedEventEntries& entries) {
    if (entries.size() <=
        static_cast<std::size_t>(CLOUD_FINISHED_EVENT_HASHES_MAX_ENTRIES_PER_EVENTID))
        return;
    auto sorted = NewestFirst(entries);
    // The hashes are copied out first because erasing an entry destroys the string its pointer
    // leads to. With 54 entries, the two at sorted positions 52 and 53 go.
    std::vector<std::string> dropped;
    for (std::size_t i = CLOUD_FINISHED_EVENT_HASHES_MAX_ENTRIES_PER_EVENTID; i < sorted.size();
         ++i)
        dropped.push_back(sorted[i]->finishedEventHash);
    for (const auto& hash : dropped) entries.erase(hash);
}

// Gives the same state whichever side is passed first, so the merged state of a hash does not
// depend on which device does the merging.
EVENT_STATE Stronger(EVENT_STATE a, EVENT_STATE b) {
    if (a == EVENT_STATE::FULLY_REMOVED || b == EVENT_STATE::FULLY_REMOVED)
        return EVENT_STATE::FULLY_REMOVED;
    if (a == EVENT_STATE::REACTIVATED || b == EVENT_STATE::REACTIVATED)
        return EVENT_STATE::REACTIVATED;
    return a;
}

}  // namespace

DateTime Epoch() {
    return DateTime(2024, 1, 1, 0, 0, 0);
}

std::int64_t WholeHoursSinceEpoch(DateTime date) {
    const std::int64_t ticks = date.Ticks() - Epoch().Ticks();
    // Truncation makes 90 minutes after the epoch count as 1, so windows that differ only within
    // the same hours get the same hash.
    return ticks <= 0 ? 0 : ticks / TimeSpan::TicksPerHour;
}

std::string MakeHash(DateTime start, DateTime end) {
    // A window from 2 January 2024, 00:00 to 3 January 2024, 00:00 gives 24, the separator, then
    // 48.
    std::string hash = std::to_string(WholeHoursSinceEpoch(start));
    hash += HASH_SEPARATOR;
    hash += std::to_string(WholeHoursSinceEpoch(end));
    return hash;
}

DateTime SortingDateOfHash(std::string_view hash) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (begin <= hash.size()) {
        std::size_t end = hash.find(HASH_SEPARATOR, begin);
        if (end == std::string_view::npos) end = hash.size();
        // Empty parts are skipped, so a leading, trailing or doubled separator does not change the
        // count of parts.
        if (end > begin) parts.push_back(hash.substr(begin, end - begin));
        begin = end + 1;
    }
    if (parts.size() != 2) return DateTime();
    std::int32_t hours = 0;
    const auto text = parts[1];
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), hours);
    // Both checks are needed: a number too large for 32 bits sets the error code, while "48x"
    // parses as 48 and is caught only because the pointer stops before the end.
    if (ec != std::errc() || ptr != text.data() + text.size()) return DateTime();
    return Epoch().AddTicks(static_cast<std::int64_t>(hours) * TimeSpan::TicksPerHour);
}

std::string Serialize(const TBXFinishedEventHashTable& table) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [eventId, entries] : table) {
        if (entries.empty()) continue;
        std::string text;
        int written = 0;
        for (const auto* entry : NewestFirst(entries)) {
            // The count is tested before the entry is appended, so exactly the limit is written;
            // the table itself is left uncut.
            if (written++ == CLOUD_FINISHED_EVENT_HASHES_MAX_ENTRIES_PER_EVENTID) break;
            text += Cloud_FinishedEventsEntry::EncodeEventState(entry->eventState);
            text += entry->finishedEventHash;
            text += ENTRY_SEPARATOR;
        }
        object[eventId] = std::move(text);
    }
    return object.dump();
}

TBXFinishedEventHashTable Deserialize(std::string_view text,
                                      const std::function<bool(const std::string&)>& isKnownEventId,
                                      const std::function<void(const std::string&)>& onUnknownId) {
    TBXFinishedEventHashTable table;
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // line turns into an empty table.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return table;
    for (const auto& [eventId, value] : json.items()) {
        if (!isKnownEventId(eventId)) {
            if (onUnknownId) onUnknownId(eventId);
            continue;
        }
        if (!value.is_string()) continue;
        const auto& stored = value.get_ref<const std::string&>();
        auto& entries = table[eventId];
        std::size_t begin = 0;
        while (begin < stored.size()) {
            std::size_t end = stored.find(ENTRY_SEPARATOR, begin);
            if (end == std::string::npos) end = stored.size();
            // An entry needs its state letter and at least one character of hash; shorter pieces
            // are skipped. For example, C followed by 24, U+001F and 48 gives FULLY_REMOVED and
            // the hash of hours 24 to 48.
            if (end - begin > 1) {
                Cloud_FinishedEventsEntry entry;
                entry.eventState = Cloud_FinishedEventsEntry::DecodeEventState(stored[begin]);
                entry.finishedEventHash = stored.substr(begin + 1, end - begin - 1);
                entry.sortingDate = SortingDateOfHash(entry.finishedEventHash);
                // A hash that occurs twice in the text keeps its last entry.
                entries[entry.finishedEventHash] = std::move(entry);
            }
            begin = end + 1;
        }
        KeepNewest(entries);
    }
    return table;
}

void Merge(TBXFinishedEventHashTable& local, const TBXFinishedEventHashTable& cloud) {
    for (const auto& [eventId, cloudEntries] : cloud) {
        auto& localEntries = local[eventId];
        for (const auto& [hash, cloudEntry] : cloudEntries) {
            auto found = localEntries.find(hash);
            if (found == localEntries.end())
                localEntries.emplace(hash, cloudEntry);
            else
                found->second.eventState =
                    Stronger(found->second.eventState, cloudEntry.eventState);
        }
    }
}

}  // namespace FinishedEventHashes

}  // namespace TBX::DynamicEvent
