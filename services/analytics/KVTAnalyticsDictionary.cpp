#include "services/analytics/KVTAnalyticsDictionary.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace KVT::Analytics {

void KVTAnalyticsDictionary::reserve(std::size_t capacity) {
    entries_.reserve(capacity);
    index_.reserve(capacity);
}

void KVTAnalyticsDictionary::Set(std::string_view key, Value value) {
    if (auto found = index_.find(key); found != index_.end()) {
        entries_[found->second].second = std::move(value);
        return;
    }
    index_.emplace(std::string(key), static_cast<std::uint32_t>(entries_.size()));
    entries_.emplace_back(std::string(key), std::move(value));
}

bool KVTAnalyticsDictionary::Add(std::string_view key, Value value) {
    if (index_.find(key) != index_.end()) return false;
    Set(key, std::move(value));
    return true;
}

const KVTAnalyticsDictionary::Value* KVTAnalyticsDictionary::Find(std::string_view key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

void KVTAnalyticsDictionary::RemoveNullValues() {
    std::size_t kept = 0;
    bool removed = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (std::holds_alternative<std::monostate>(entries_[i].second)) {
            removed = true;
            continue;
        }
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    if (!removed) return;
    entries_.resize(kept);
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        index_.emplace(entries_[i].first, static_cast<std::uint32_t>(i));
}

void KVTAnalyticsDictionary::clear() {
    entries_.clear();
    index_.clear();
}

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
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
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xf];
                    out += hex[c & 0xf];
                } else {
                    out += c;
                }
        }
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
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

}  // namespace

void KVTAnalyticsDictionary::AppendJson(std::string& out) const {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : entries_) {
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
    out.reserve(32 * entries_.size() + 2);
    AppendJson(out);
    return out;
}

}  // namespace KVT::Analytics
