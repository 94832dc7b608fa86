#include "platform/events/KVTDesktopQVESClient.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/crypto/KVTRandomId.h"
#include "platform/events/QVESManager.h"

namespace KVT::Platform::Events {

KVTDesktopQVESClient::KVTDesktopQVESClient(Environment environment, KVTAnalyticsLog* log)
    : environment_(std::move(environment)), log_(log) {
    if (!environment_)
        environment_ = [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            if (value == nullptr) return std::nullopt;
            return std::string(value);
        };
}

KVTDesktopQVESClient::~KVTDesktopQVESClient() {
    UploadEvents();
}

namespace {

// The event's name as the JSON string that follows its "qves_session_event"
// key. Inside a JSON string every quote is escaped, so an unescaped quote
// after the key's text can only close the key itself.
std::string_view EventNameJson(std::string_view eventJson) {
    constexpr std::string_view key = "\"qves_session_event\":\"";
    const auto at = eventJson.find(key);
    if (at == std::string_view::npos) return "null";
    const auto start = at + key.size() - 1;
    for (auto i = start + 1; i < eventJson.size(); ++i) {
        if (eventJson[i] == '\\') {
            ++i;
        } else if (eventJson[i] == '"') {
            return eventJson.substr(start, i - start + 1);
        }
    }
    return "null";
}

}  // namespace

void KVTDesktopQVESClient::AddEvent(std::string_view eventJson, std::string_view) {
    if (log_ == nullptr) return;
    // The line is put together around the event's JSON, which is not parsed again.
    std::string line;
    line.reserve(eventJson.size() + 96);
    line += "{\"sink\":\"";
    line += KVTAnalyticsLog::SINK_EVENT_SERVICE;
    line += "\",\"name\":";
    line += EventNameJson(eventJson);
    line += ",\"parameters\":";
    line += eventJson;
    line += ",\"time\":\"";
    line += log_->TimeText();  // digits and punctuation only
    line += "\"}\n";
    held_.push_back(std::move(line));
}

void KVTDesktopQVESClient::UploadEvents() {
    if (log_ == nullptr || held_.empty()) return;
    std::string lines;
    for (const auto& event : held_) lines += event;
    held_.clear();
    log_->WriteLines(lines);
}

void KVTDesktopQVESClient::InitQVES(std::string_view, std::string_view, std::string_view) {
    sessionId_ = NewSessionId();
}

std::string KVTDesktopQVESClient::GetCountryISOCode() {
    // The first of the variables that is set and not empty decides, as the
    // C library picks the messages locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = environment_(name);
        if (value && !value->empty()) return CountryOfLocale(*value);
    }
    return {};
}

std::string KVTDesktopQVESClient::CountryOfLocale(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const auto end = locale.find_first_of(".@");
    if (end != std::string_view::npos) locale = locale.substr(0, end);
    const auto underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view territory = locale.substr(underscore + 1);
    if (territory.size() != 2) return {};
    std::string code;
    for (char c : territory) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string KVTDesktopQVESClient::NewSessionId() {
    return RandomUuid();
}

}  // namespace KVT::Platform::Events
