#include "platform/events/KVTDesktopQVESClient.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/crypto/KVTRandomId.h"

namespace KVT::Platform::Events {

KVTDesktopQVESClient::KVTDesktopQVESClient(Environment environment)
    : environment_(std::move(environment)) {
    if (!environment_)
        environment_ = [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            if (value == nullptr) return std::nullopt;
            return std::string(value);
        };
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
