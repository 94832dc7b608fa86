/*
 * Checks stored numbers against tables of allowed ranges. A table adds itself to one program-wide
 * list when constructed, and All and Listing read that list. The clamping and range calls look a
 * key up through Find, which tells the thread's listener or logs an unlisted key, then leave the
 * comparison and its log line to StoredClamp or StoredInRange. Entry, Lists and Listing only look:
 * they log nothing and tell no listener.
 */
#include "foundations/util/KVTStoredKeyTable.h"

#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTStoredKeyCheckListener.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Common {
namespace {

thread_local const KVTStoredKeyCheckListener* checkListener = nullptr;

// Tells the thread's listener, if any, that `key` was checked.
void TellChecked(std::string_view key) {
    if (checkListener != nullptr && *checkListener) (*checkListener)(key);
}

std::vector<const KVTStoredKeyTable*>& Tables() {
    // Built on the first call, so a table constructed during static initialization in another
    // source file finds the list ready.
    static std::vector<const KVTStoredKeyTable*> tables;
    return tables;
}

// Whether `key` is the entry's key; a "#" in the entry stands for a run of
// digits (the index of a slot, a month, a participant), a "*" for any text
// (a mode's suffix), none included.
bool Matches(std::string_view entry, std::string_view key) {
    std::size_t k = 0;
    for (std::size_t e = 0; e < entry.size(); ++e) {
        if (entry[e] == '*') {
            // Tries every length for the wildcard's text, from none up. "Stat.gamesWon*" matches
            // "Stat.gamesWon" at once: rest is 13, the key's size, and both remainders are empty.
            for (std::size_t rest = k; rest <= key.size(); ++rest)
                if (Matches(entry.substr(e + 1), key.substr(rest))) return true;
            return false;
        }
        if (entry[e] != '#') {
            if (k >= key.size() || key[k] != entry[e]) return false;
            ++k;
            continue;
        }
        // The digit run is taken whole and never given back, so "A#1" does not match "A21": the
        // run has already used the 1.
        const std::size_t start = k;
        while (k < key.size() && key[k] >= '0' && key[k] <= '9') ++k;
        if (k == start) return false;
    }
    return k == key.size();
}

}  // namespace

const KVTStoredKeyCheckListener* ListenToStoredKeyChecks(
    const KVTStoredKeyCheckListener* listener) {
    // Returned so the caller can put it back. The listener is not owned and must stay alive while
    // it is set.
    const KVTStoredKeyCheckListener* previous = checkListener;
    checkListener = listener;
    return previous;
}

KVTStoredKeyTable::KVTStoredKeyTable(std::string_view owner,
                                     std::initializer_list<KVTStoredKeyRange> keys)
    : owner_(owner), keys_(keys) {
    // The address is never removed, so a table must live as long as the list is read.
    Tables().push_back(this);
}

const std::vector<const KVTStoredKeyTable*>& KVTStoredKeyTable::All() {
    return Tables();
}

bool KVTStoredKeyTable::Lists(std::string_view key) const {
    return Entry(key) != nullptr;
}

const KVTStoredKeyTable* KVTStoredKeyTable::Listing(std::string_view key) {
    for (const auto* table : Tables())
        if (table->Lists(key)) return table;
    return nullptr;
}

const KVTStoredKeyRange* KVTStoredKeyTable::Entry(std::string_view key) const {
    // The first match wins, so a specific entry must stand before a wildcard that also covers its
    // key.
    for (const auto& k : keys_)
        if (Matches(k.key, key)) return &k;
    return nullptr;
}

const KVTStoredKeyRange* KVTStoredKeyTable::Find(std::string_view key) const {
    if (const auto* entry = Entry(key)) {
        TellChecked(key);
        return entry;
    }
    KVTLogger::LogError("The stored key \"" + std::string(key) + "\" is not in the table of " +
                        std::string(owner_) + "; its value is not used.");
    return nullptr;
}

std::int64_t KVTStoredKeyTable::Clamp(std::string_view key, std::int64_t value,
                                      std::int64_t fallback) const {
    const KVTStoredKeyRange* range = Find(key);
    if (range == nullptr) return fallback;
    return StoredClamp(key, value, range->min, range->max);
}

float KVTStoredKeyTable::Clamp(std::string_view key, float value, float fallback) const {
    const KVTStoredKeyRange* range = Find(key);
    if (range == nullptr) return fallback;
    return static_cast<float>(StoredClamp(key, static_cast<double>(value),
                                          static_cast<double>(range->min),
                                          static_cast<double>(range->max)));
}

bool KVTStoredKeyTable::InRange(std::string_view key, std::int64_t value) const {
    const KVTStoredKeyRange* range = Find(key);
    return range != nullptr && StoredInRange(key, value, range->min, range->max);
}

System::DateTime KVTStoredKeyTable::ClampDate(std::string_view key, const System::DateTime& value,
                                              const System::DateTime& never) const {
    // Tested before the range, which would otherwise move this mark to a bound.
    if (value == never) {
        if (Entry(key) != nullptr) TellChecked(key);
        return value;
    }
    const std::int64_t ticks = Clamp(key, value.Ticks(), never.Ticks());
    // A moved date is rebuilt from the bound's ticks and keeps its kind.
    return ticks == value.Ticks() ? value : System::DateTime(ticks, value.Kind());
}

bool KVTStoredKeyTable::IsNotSet(std::string_view key, std::int64_t value,
                                 std::int64_t notSet) const {
    // Any other value goes unreported here; a later Clamp or InRange reports its check.
    if (value != notSet) return false;
    if (Entry(key) != nullptr) TellChecked(key);
    return true;
}

std::int32_t KVTStoredKeyTable::Clamp(std::string_view key, std::int32_t value,
                                      std::int32_t fallback) const {
    // Narrowing keeps the number as long as the bound used fits in 32 bits.
    return static_cast<std::int32_t>(
        Clamp(key, static_cast<std::int64_t>(value), static_cast<std::int64_t>(fallback)));
}

}  // namespace KVT::Common
