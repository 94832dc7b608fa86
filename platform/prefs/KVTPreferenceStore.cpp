#include "platform/prefs/KVTPreferenceStore.h"

#include <charconv>

#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform {
namespace {

// One entry per line: a type letter ('s' text, 'i' integer), a tab, the key,
// a tab, the value. Backslash, tab, line feed and carriage return inside key
// and value are written as \\, \t, \n and \r.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

KVTPreferenceStore::KVTPreferenceStore(std::string filePath) : filePath_(std::move(filePath)) {
    // A link, pipe or device in the file's place is never read: it is set
    // aside with its line and the store starts empty, to be saved anew.
    SetAsideUnlessRegular(*filePath_);
    std::string text;
    KVTFileResult r = ReadWholeFile(*filePath_, text);
    if (r.ok()) {
        ReadFileText(text);
    } else if (r.error != KVTFileError::NotFound) {
        EngineLogError("Preference store: the file could not be read (" + r.Describe() +
                       "); starting empty.");
    }
}

bool KVTPreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(entriesMutex_);
    return entries_.find(key) != entries_.end();
}

std::string KVTPreferenceStore::GetString(std::string_view key,
                                          std::string_view defaultValue) const {
    std::lock_guard lock(entriesMutex_);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    }
    return std::string(defaultValue);
}

void KVTPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Value v{std::string(value)};
    std::string k(key);
    std::lock_guard lock(entriesMutex_);
    entries_.insert_or_assign(std::move(k), std::move(v));
}

std::int32_t KVTPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(entriesMutex_);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (auto* i = std::get_if<std::int32_t>(&it->second)) return *i;
    }
    return defaultValue;
}

void KVTPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(entriesMutex_);
    entries_.insert_or_assign(std::string(key), Value(value));
}

void KVTPreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(entriesMutex_);
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

void KVTPreferenceStore::DeleteAll() {
    std::lock_guard lock(entriesMutex_);
    entries_.clear();
}

bool KVTPreferenceStore::Save() {
    if (!filePath_) return true;
    std::string text;
    std::uint64_t number = 0;
    {
        std::lock_guard lock(entriesMutex_);
        text = ToFileTextLocked();
        number = ++textsTaken_;
    }
    std::lock_guard lock(fileMutex_);
    // A flush that took its text later has already written everything.
    if (number < textOnDisk_) return true;
    KVTFileResult r = WriteFileAtomically(*filePath_, text);
    if (!r.ok()) {
        EngineLogError("Preference store: saving failed (" + r.Describe() + ").");
        return false;
    }
    textOnDisk_ = number;
    return true;
}

std::string KVTPreferenceStore::FolderOnDisk() const {
    return filePath_ ? FolderOf(*filePath_) : std::string();
}

std::string KVTPreferenceStore::ToFileText() const {
    std::lock_guard lock(entriesMutex_);
    return ToFileTextLocked();
}

std::string KVTPreferenceStore::ToFileTextLocked() const {
    std::string out;
    for (const auto& [key, value] : entries_) {
        if (auto* s = std::get_if<std::string>(&value)) {
            out += "s\t";
            AppendEscaped(out, key);
            out += '\t';
            AppendEscaped(out, *s);
        } else {
            char buf[16];
            auto res = std::to_chars(buf, buf + sizeof buf, std::get<std::int32_t>(value));
            out += "i\t";
            AppendEscaped(out, key);
            out += '\t';
            out.append(buf, res.ptr);
        }
        out += '\n';
    }
    return out;
}

void KVTPreferenceStore::ReadFileText(std::string_view text) {
    std::lock_guard lock(entriesMutex_);
    std::size_t lineNumber = 0;
    int damaged = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty()) continue;

        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        std::optional<std::string> key, value;
        if (tab2 != std::string_view::npos && tab1 == 1) {
            key = Unescape(line.substr(2, tab2 - 2));
            value = Unescape(line.substr(tab2 + 1));
        }
        bool read = false;
        if (key && value) {
            if (line[0] == 's') {
                entries_.insert_or_assign(std::move(*key), Value(std::move(*value)));
                read = true;
            } else if (line[0] == 'i') {
                std::int32_t v = 0;
                auto res = std::from_chars(value->data(), value->data() + value->size(), v);
                if (res.ec == std::errc() && res.ptr == value->data() + value->size() &&
                    !value->empty()) {
                    entries_.insert_or_assign(std::move(*key), Value(v));
                    read = true;
                }
            }
        }
        if (!read) ++damaged;
    }
    if (damaged > 0) {
        // The line's content is not logged: values may be private.
        EngineLogError("Preference store: skipped " + std::to_string(damaged) +
                       " damaged line(s) of " + std::to_string(lineNumber) + ".");
    }
}

}  // namespace KVT::Platform
