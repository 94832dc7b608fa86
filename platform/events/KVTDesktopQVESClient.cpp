#include "platform/events/KVTDesktopQVESClient.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/analytics/KVTDesktopPrivacyFlags.h"
#include "platform/crypto/KVTRandomId.h"
#include "platform/events/QVESManager.h"

namespace KVT::Platform::Events {

KVTDesktopQVESClient::KVTDesktopQVESClient(Environment environment, KVTAnalyticsLog* log,
                                           const KVTDesktopPrivacyFlags* privacy)
    : environment_(std::move(environment)), log_(log), privacy_(privacy) {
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
    if (privacy_ != nullptr && !privacy_->collectionAllowed()) return;
    // An opted-out person's event is written without the sharing ids; the
    // event is parsed again only then.
    std::string filtered;
    if (privacy_ != nullptr && privacy_->sharingOptedOut()) {
        auto event = nlohmann::json::parse(eventJson, nullptr, false);
        if (!event.is_object()) return;
        privacy_->FilterSharingIds(event);
        filtered = event.dump();
        eventJson = filtered;
    }
    // The line is put together around the event's JSON, which is not parsed again.
    heldLines_ += "{\"sink\":\"";
    heldLines_ += KVTAnalyticsLog::SINK_EVENT_SERVICE;
    heldLines_ += "\",\"name\":";
    heldLines_ += EventNameJson(eventJson);
    heldLines_ += ",\"parameters\":";
    heldLines_ += eventJson;
    heldLines_ += ",\"time\":\"";
    heldLines_ += log_->TimeText();  // digits and punctuation only
    heldLines_ += "\"}\n";
    ++heldEvents_;
}

void KVTDesktopQVESClient::UploadEvents() {
    if (log_ == nullptr || heldEvents_ == 0) return;
    // Collection stopped since these were held: they do not leave.
    if (privacy_ != nullptr && !privacy_->collectionAllowed()) {
        heldLines_.clear();
        heldEvents_ = 0;
        return;
    }
    log_->WriteLines(heldLines_);
    // The buffer keeps its room for the next batch.
    heldLines_.clear();
    heldEvents_ = 0;
}

void KVTDesktopQVESClient::InitQVES(std::string_view, std::string_view, std::string_view,
                                    IQVESListener&) {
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
