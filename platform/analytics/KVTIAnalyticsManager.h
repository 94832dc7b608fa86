#pragma once
// What lower layers use of the analytics manager: routing one event to the
// chosen services. The manager of the running app registers itself as the
// instance; a destroyed manager unregisters, so the instance never dangles.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/analytics/AnalyticsServices.h"

namespace KVT::Platform {

using AnalyticsParameters = std::map<std::string, std::string, std::less<>>;
// A parameter's value for the services that keep its type: none, text, a
// 32- or 64-bit integer, a float, a double or a boolean.
using AnalyticsValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;
using TypedAnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

class KVTIAnalyticsManager {
public:
    virtual ~KVTIAnalyticsManager();

    // Routes the event to the services of `services`; `parameters` may be null.
    virtual void LogEvent(AnalyticsServices services, std::string_view eventName,
                          const AnalyticsParameters* parameters) = 0;
    // The same with typed values. A manager whose services take only text
    // logs the values as C-locale texts that read back to the same value
    // (booleans as "True"/"False"; entries without a value are left out).
    virtual void LogEventWithTypedParameters(AnalyticsServices services, std::string_view eventName,
                                             const TypedAnalyticsParameters& parameters);
    static AnalyticsParameters AsText(const TypedAnalyticsParameters& parameters);
    // One value's text; none for an entry without a value.
    static std::optional<std::string> ValueText(const AnalyticsValue& value);

    // "PopupShown" / "PopupClicked" with "parameter_popup_name" (and
    // "parameter_popup_option"), routed to FlurryAndTD; extra parameters are
    // merged in, the standard ones winning on a clash.
    // The analytics manager of the app sends them in its own form.
    virtual void FirePopupShownEvent(std::string_view popupName,
                                     const AnalyticsParameters* extra = nullptr);
    virtual void FirePopupClickedEvent(std::string_view popupName, std::string_view option,
                                       const AnalyticsParameters* extra = nullptr);

    // Whether the game's deal and game-end events ("Game dealt", "Game won",
    // "Game lost") go to the app-analytics service too.
    virtual bool shouldSendFirebaseDealEvents() const = 0;

    // Runs the listener once the analytics services have all started; a
    // manager whose services start with it (the desktop's) runs it at once.
    virtual void AddAllInitializedListener(std::function<void()> listener) {
        if (listener) listener();
    }

    // Deferred ("expensive") events go out only while the frame rate is
    // lowered; nothing is deferred by this interface itself.
    virtual void StartSendingExpensiveEvents() {}
    virtual void StopSendingExpensiveEvents() {}
    // The deferred events go out now (after a deal, when the frame is free).
    virtual void SendExpensiveEventsImmediate() {}
    // The retention-day events, from the whole days since install, since the
    // last run and from install to the last run.
    virtual void FireDailyAnalyticsEvents(double /*daysSinceInstall*/, double /*daysSinceLastRun*/,
                                          double /*daysInstallToLastRun*/) {}

    // The campaign and source that brought the player, for the player's data.
    std::string userAcquisitionCampaign;
    std::string userAcquisitionSource;

    // The registered manager, or null when there is none.
    static KVTIAnalyticsManager* Instance();
    static void SetInstance(KVTIAnalyticsManager* manager);
};

}  // namespace KVT::Platform
