#include "platform/analytics/KVTIAnalyticsManager.h"

#include <charconv>
#include <system_error>

namespace KVT::Platform {
namespace {

KVTIAnalyticsManager*& Registered() {
    static KVTIAnalyticsManager* manager = nullptr;
    return manager;
}

}  // namespace

KVTIAnalyticsManager::~KVTIAnalyticsManager() {
    if (Registered() == this) Registered() = nullptr;
}

namespace {

AnalyticsParameters Merged(AnalyticsParameters standard, const AnalyticsParameters* extra) {
    if (extra) standard.insert(extra->begin(), extra->end());  // never replaces
    return standard;
}

}  // namespace

void KVTIAnalyticsManager::FirePopupShownEvent(std::string_view popupName,
                                               const AnalyticsParameters* extra) {
    const AnalyticsParameters parameters =
        Merged({{"parameter_popup_name", std::string(popupName)}}, extra);
    LogEvent(AnalyticsServices::FlurryAndTD, "PopupShown", &parameters);
}

void KVTIAnalyticsManager::FirePopupClickedEvent(std::string_view popupName,
                                                 std::string_view option,
                                                 const AnalyticsParameters* extra) {
    const AnalyticsParameters parameters = Merged({{"parameter_popup_name", std::string(popupName)},
                                                   {"parameter_popup_option", std::string(option)}},
                                                  extra);
    LogEvent(AnalyticsServices::FlurryAndTD, "PopupClicked", &parameters);
}

AnalyticsParameters KVTIAnalyticsManager::AsText(const TypedAnalyticsParameters& parameters) {
    AnalyticsParameters text;
    for (const auto& [name, value] : parameters) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            text.emplace(name, *s);
            continue;
        }
        char digits[32];
        const auto [end, ec] =
            std::to_chars(digits, digits + sizeof digits, std::get<float>(value));
        text.emplace(name, ec == std::errc() ? std::string(digits, end) : std::string("0"));
    }
    return text;
}

void KVTIAnalyticsManager::LogEventWithTypedParameters(AnalyticsServices services,
                                                       std::string_view eventName,
                                                       const TypedAnalyticsParameters& parameters) {
    const AnalyticsParameters text = AsText(parameters);
    LogEvent(services, eventName, &text);
}

KVTIAnalyticsManager* KVTIAnalyticsManager::Instance() {
    return Registered();
}

void KVTIAnalyticsManager::SetInstance(KVTIAnalyticsManager* manager) {
    Registered() = manager;
}

}  // namespace KVT::Platform
