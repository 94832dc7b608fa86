/*
 * Holds analytics parameters in insertion order with lookup by hash, and writes them as JSON. Key
 * texts share one buffer, keys_; entries_ keeps each key's place in it with its value; slots_ is a
 * hash table of entry numbers counted from 1, where 0 means free. Set and reserve keep at least
 * two slots per entry, so a probe in SlotOf ends at a free slot. Code that changes entry positions
 * has to rebuild slots_ afterwards.
 */
#include "services/analytics/KVTAnalyticsDictionary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <type_traits>

namespace KVT::Analytics {

namespace {

// Keys of the common parameters run to about this length.
constexpr std::size_t kTypicalKeySize = 24;

// Doubles from 16, so the count is a power of two as the mask in SlotOf requires: 8 entries give
// 16, 9 give 32.
std::size_t SlotsFor(std::size_t entries) {
    std::size_t slots = 16;
    while (slots < 2 * entries) slots *= 2;
    return slots;
}

}  // namespace

void KVTAnalyticsDictionary::reserve(std::size_t capacity) {
    entries_.reserve(capacity);
    keys_.reserve(capacity * kTypicalKeySize);
    if (slots_.size() < 2 * capacity) Rehash(SlotsFor(capacity));
}

// Returns the slot that holds the key, or the free slot where it would go. The table must not be
// empty, since size() - 1 would wrap round.
std::size_t KVTAnalyticsDictionary::SlotOf(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(key)&mask;
    while (slots_[slot] != 0 && KeyOf(entries_[slots_[slot] - 1]) != key) slot = (slot + 1) & mask;
    return slot;
}

void KVTAnalyticsDictionary::Rehash(std::size_t slotCount) {
    slots_.assign(slotCount, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        slots_[SlotOf(KeyOf(entries_[i]))] = static_cast<std::uint32_t>(i + 1);
}

void KVTAnalyticsDictionary::Set(std::string_view key, Value value) {
    // Growing comes before SlotOf, because a rehash would move the slot. With 8 entries and 16
    // slots, a ninth needs 18 and the table goes to 32.
    if (slots_.size() < 2 * (entries_.size() + 1)) Rehash(SlotsFor(entries_.size() + 1));
    const std::size_t slot = SlotOf(key);
    if (slots_[slot] != 0) {
        // A known key keeps its place in the order; only the value changes.
        entries_[slots_[slot] - 1].value = std::move(value);
        return;
    }
    const auto start = static_cast<std::uint32_t>(keys_.size());
    keys_ += key;
    entries_.push_back({start, static_cast<std::uint32_t>(key.size()), std::move(value)});
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
}

void KVTAnalyticsDictionary::SetAll(const Common::KVTPlayerData& entries) {
    for (const auto& [key, value] : entries)
        std::visit([this, k = std::string_view(key)](const auto& v) { Set(k, v); }, value);
}

bool KVTAnalyticsDictionary::Add(std::string_view key, Value value) {
    if (Contains(key)) return false;
    Set(key, std::move(value));
    return true;
}

// The pointer leads into entries_, so adding, removing or clearing entries can leave it dangling.
const KVTAnalyticsDictionary::Value* KVTAnalyticsDictionary::Find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t slot = SlotOf(key);
    return slots_[slot] == 0 ? nullptr : &entries_[slots_[slot] - 1].value;
}

void KVTAnalyticsDictionary::RemoveNullValues() {
    std::size_t kept = 0;
    bool removed = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (std::holds_alternative<std::monostate>(entries_[i].value)) {
            removed = true;
            continue;
        }
        // Survivors close up in order: of a, null, c the third moves to place 1 and kept ends at
        // 2.
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    if (!removed) return;
    // The removed keys' texts stay in the buffer until the map is cleared.
    entries_.resize(kept);
    // The entry numbers have shifted, so the slots are rebuilt; the same size does for fewer
    // entries.
    Rehash(slots_.size());
}

void KVTAnalyticsDictionary::clear() {
    entries_.clear();
    keys_.clear();
    std::fill(slots_.begin(), slots_.end(), 0);
}

namespace {

bool NeedsEscape(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and so be
    // escaped, breaking UTF-8 text.
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // The run of characters that go as they are, in one append.
        std::size_t run = i;
        while (run < text.size() && !NeedsEscape(text[run])) ++run;
        out.append(text.data() + i, run - i);
        if (run == text.size()) break;
        const char c = text[run];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xf];
                out += hex[c & 0xf];
            }
        }
        i = run + 1;
    }
    out += '"';
}

template <typename Number>
void AppendNumber(std::string& out, Number n) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(n)) {  // JSON has no such numbers
            out += "null";
            return;
        }
    }
    // Room enough: a 64-bit integer takes at most 20 characters, the shortest form of a double 24.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

}  // namespace

void KVTAnalyticsDictionary::AppendJson(std::string& out) const {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : *this) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    out += "null";
                } else if constexpr (std::is_same_v<T, std::string>) {
                    AppendJsonString(out, v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    out += v ? "true" : "false";
                } else {
                    AppendNumber(out, v);
                }
            },
            value);
    }
    out += '}';
}

std::string KVTAnalyticsDictionary::ToJson() const {
    std::string out;
    // A guess of 32 bytes an entry plus the two braces; longer text still grows the string.
    out.reserve(32 * entries_.size() + 2);
    AppendJson(out);
    return out;
}

}  // namespace KVT::Analytics
