/*
 * Wraps another storage reader and brings listed numbers into range as they are read. Each numeric
 * or date getter reads from the inner reader first, returns a default or absent value untouched,
 * and only then searches the tables and clamps. Bools and strings pass straight through. The
 * prefix is held here for the table lookup and also handed to the inner reader, so both must
 * change together.
 */
#include "foundations/util/KVTTableCheckedReader.h"

#include <algorithm>
#include <limits>

#include "foundations/core/KVTISaveable.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Common {

// With prefix "Stat." and key "gamesWon", "Stat.gamesWon" is sought first, then "gamesWon". The
// spelling that matched is returned with the table, and callers must clamp with it: the table
// would refuse a spelling it does not list and give the fallback.
KVTTableCheckedReader::Listed KVTTableCheckedReader::Find(std::string_view key) const {
    if (!prefix_.empty()) {
        std::string full = prefix_ + std::string(key);
        if (const auto* table = KVTStoredKeyTable::Listing(full)) return {table, std::move(full)};
    }
    if (const auto* table = KVTStoredKeyTable::Listing(key)) return {table, std::string(key)};
    return {};
}

std::int64_t KVTTableCheckedReader::Checked(std::string_view key, std::int64_t value,
                                            std::int64_t defaultValue) const {
    // Returning here keeps a default that lies outside the key's range, and no listener hears of a
    // check.
    if (value == defaultValue || !inner_.HasKey(key)) return value;
    const Listed listed = Find(key);
    return listed.table ? listed.table->Clamp(listed.key, value, defaultValue) : value;
}

bool KVTTableCheckedReader::GetBool(std::string_view key, bool defaultValue) const {
    return inner_.GetBool(key, defaultValue);
}

float KVTTableCheckedReader::GetFloat(std::string_view key, float defaultValue) const {
    const float value = inner_.GetFloat(key, defaultValue);
    // A NaN equals no default, so a stored one goes on to the table and becomes the range's min.
    if (value == defaultValue || !inner_.HasKey(key)) return value;
    const Listed listed = Find(key);
    return listed.table ? listed.table->Clamp(listed.key, value, defaultValue) : value;
}

std::int32_t KVTTableCheckedReader::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return static_cast<std::int32_t>(Checked(key, inner_.GetInt(key, defaultValue), defaultValue));
}

std::uint32_t KVTTableCheckedReader::GetUInt(std::string_view key,
                                             std::uint32_t defaultValue) const {
    const std::int64_t value = Checked(key, inner_.GetUInt(key, defaultValue), defaultValue);
    // Stops a bound outside 32 unsigned bits from wrapping in the cast: a max of -1 gives 0, not
    // 4294967295.
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::int64_t KVTTableCheckedReader::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return Checked(key, inner_.GetLong(key, defaultValue), defaultValue);
}

std::uint64_t KVTTableCheckedReader::GetULong(std::string_view key,
                                              std::uint64_t defaultValue) const {
    const std::uint64_t value = inner_.GetULong(key, defaultValue);
    if (value == defaultValue || !inner_.HasKey(key)) return value;
    const Listed listed = Find(key);
    // Unlisted values leave before the cap below, so they keep all 64 bits.
    if (listed.table == nullptr) return value;
    // A number past the signed range is above every range a table gives.
    constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // With a max of 100, a stored 2^63 is capped to 2^63 - 1 and then clamped to 100; the log line
    // shows the capped number.
    const std::int64_t checked =
        listed.table->Clamp(listed.key, static_cast<std::int64_t>(std::min(value, most)),
                            static_cast<std::int64_t>(std::min(defaultValue, most)));
    return static_cast<std::uint64_t>(std::max<std::int64_t>(checked, 0));
}

std::optional<std::string> KVTTableCheckedReader::GetString(
    std::string_view key, std::optional<std::string> defaultValue) const {
    return inner_.GetString(key, std::move(defaultValue));
}

System::DateTime KVTTableCheckedReader::GetDateTime(std::string_view key,
                                                    System::DateTime defaultValue) const {
    const System::DateTime value = inner_.GetDateTime(key, defaultValue);
    if (value == defaultValue || value.Ticks() == 0 || !inner_.HasKey(key)) return value;
    const Listed listed = Find(key);
    return listed.table ? listed.table->ClampDate(listed.key, value, defaultValue) : value;
}

bool KVTTableCheckedReader::HasKey(std::string_view key) const {
    return inner_.HasKey(key);
}

void KVTTableCheckedReader::LoadMyDataWithPrefix(KVTISaveable& objectToLoad,
                                                 std::string_view keyPrefix) {
    AddKeyPrefix(keyPrefix);
    struct Remove {
        KVTTableCheckedReader& reader;
        std::string_view prefix;
        // Runs on every way out, so the prefix is also dropped when LoadMyData throws.
        ~Remove() { reader.RemoveKeyPrefix(prefix); }
    } remove{*this, keyPrefix};
    objectToLoad.LoadMyData(*this);
}

void KVTTableCheckedReader::AddKeyPrefix(std::string_view prefix) {
    prefix_.append(prefix);
    inner_.AddKeyPrefix(prefix);
}

void KVTTableCheckedReader::RemoveKeyPrefix(std::string_view prefix) {
    // Only the end of the prefix is cut, so prefixes must be removed in reverse order of adding:
    // "A_B_" less "B_" leaves "A_".
    if (std::string_view(prefix_).ends_with(prefix)) prefix_.resize(prefix_.size() - prefix.size());
    inner_.RemoveKeyPrefix(prefix);
}

}  // namespace KVT::Common
