/*
 * Holds the registered manager and the default behaviour that concrete managers inherit. The popup
 * events and the typed events are reduced to a text map and handed to the virtual LogEvent, where
 * the derived class does the routing. Those maps are locals, so the pointer LogEvent receives is
 * valid only during the call.
 */
#include "platform/analytics/KVTIAnalyticsManager.h"

#include <charconv>
#include <system_error>
#include <type_traits>

namespace KVT::Platform {
namespace {

// The one slot shared by Instance, SetInstance and the destructor; it does not own the manager.
KVTIAnalyticsManager*& Registered() {
    static KVTIAnalyticsManager* manager = nullptr;
    return manager;
}

}  // namespace

KVTIAnalyticsManager::~KVTIAnalyticsManager() {
    // A manager that has since been replaced must not clear its successor's registration.
    if (Registered() == this) Registered() = nullptr;
}

namespace {

AnalyticsParameters Merged(AnalyticsParameters standard, const AnalyticsParameters* extra) {
    // Map insertion skips keys already present: an extra "parameter_popup_name" is ignored, while
    // an extra "level" is added.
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

std::optional<std::string> KVTIAnalyticsManager::ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::string(v ? "True" : "False");
            } else {
                // std::to_chars ignores the locale and picks the overload for the value's own
                // type, so the float 0.1f gives "0.1", not the longer digits of its double. The
                // longest results, about 24 characters for a double and 20 for a 64-bit integer,
                // fit in the buffer.
                char digits[32];
                const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
                return ec == std::errc() ? std::string(digits, end) : std::string("0");
            }
        },
        value);
}

AnalyticsParameters KVTIAnalyticsManager::AsText(const TypedAnalyticsParameters& parameters) {
    AnalyticsParameters text;
    // A value without text adds no key at all, unlike an empty string, which is kept.
    for (const auto& [name, value] : parameters)
        if (auto t = ValueText(value)) text.emplace(name, std::move(*t));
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
