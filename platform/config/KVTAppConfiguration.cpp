/*
 * Parses "name = value" text into a map of settings and holds the one configuration the running
 * app uses. LoadFromFile reads the file and hands its text to FromText; the host then passes the
 * result to Install, after which Current shows it.
 */
#include "platform/config/KVTAppConfiguration.h"

#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform {
namespace {

std::string_view Trim(std::string_view s) {
    // Carriage return counts as space so that files with CRLF line ends parse cleanly.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

KVTAppConfiguration& Installed() {
    // One object for the whole run: Install assigns into it, so references from Current stay valid
    // and show the new settings.
    static KVTAppConfiguration configuration;
    return configuration;
}

}  // namespace

KVTAppConfiguration KVTAppConfiguration::FromText(std::string_view text) {
    KVTAppConfiguration config;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // Without a final newline the rest is the last line, and the emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::size_t eq = line.find('=');
        std::string_view name =
            eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
        // Catches both a line without '=' and one like "= 5". It also guards the substr below,
        // where eq must be a real position.
        if (name.empty()) {
            EngineLogError("App configuration: line " + std::to_string(lineNumber) +
                           " is not a setting and was skipped.");
            continue;
        }
        // Splits at the first '=', so "a = b=c" stores "b=c" under "a". A repeated name keeps its
        // last value, and "a =" stores an empty text, which GetString returns as present.
        config.SetString(name, Trim(line.substr(eq + 1)));
    }
    return config;
}

std::optional<KVTAppConfiguration> KVTAppConfiguration::LoadFromFile(const std::string& path) {
    std::string text;
    KVTFileResult r = ReadWholeFile(path, text, kMaxSettingsFileBytes);
    if (!r.ok()) {
        EngineLogError("App configuration: the file could not be read (" + r.Describe() + ").");
        return std::nullopt;
    }
    return FromText(text);
}

std::optional<std::string> KVTAppConfiguration::GetString(std::string_view name) const {
    auto it = settings_.find(name);
    if (it == settings_.end()) return std::nullopt;
    return it->second;
}

void KVTAppConfiguration::SetString(std::string_view name, std::string_view value) {
    settings_.insert_or_assign(std::string(name), std::string(value));
}

const KVTAppConfiguration& KVTAppConfiguration::Current() {
    return Installed();
}

void KVTAppConfiguration::Install(KVTAppConfiguration configuration) {
    Installed() = std::move(configuration);
}

}  // namespace KVT::Platform
