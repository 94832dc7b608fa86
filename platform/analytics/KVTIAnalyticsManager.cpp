#include "platform/analytics/KVTIAnalyticsManager.h"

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
    const AnalyticsParameters parameters =
        Merged({{"parameter_popup_name", std::string(popupName)},
                {"parameter_popup_option", std::string(option)}},
               extra);
    LogEvent(AnalyticsServices::FlurryAndTD, "PopupClicked", &parameters);
}

KVTIAnalyticsManager* KVTIAnalyticsManager::Instance() {
    return Registered();
}

void KVTIAnalyticsManager::SetInstance(KVTIAnalyticsManager* manager) {
    Registered() = manager;
}

}  // namespace KVT::Platform
