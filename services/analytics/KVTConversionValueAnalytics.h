#pragma once
// Conversion values: when a lifetime counter reaches one of its configured
// milestone values, an event named after the milestone goes to the
// app-analytics and attribution sinks (some kinds also to the event service)
// once in the life of the install; the Dx variants count only when reached
// within a number of calendar days after the install. Saved with the
// analytics manager under "CVA_" + each kind's storage prefix.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"

namespace KVT::Analytics {

using Common::KVTConversionEventType;

class KVTConversionValueAnalytics : public Common::KVTIConversionValueAnalytics,
                                    public virtual Common::KVTISaveable {
public:
    static constexpr std::string_view STORAGE_PREFIX_FORMAT = "CVA_";

    class ConversionEvent : public virtual Common::KVTISaveable {
    public:
        static constexpr std::string_view LOGGED_VALUES_KEY = "_LoggedValues";
        static constexpr std::string_view LOGGED_DX_VALUES_KEY = "_LoggedDxValues";

        ConversionEvent(KVTConversionEventType type, std::string storagePrefix,
                        std::string eventNameFormatString, std::shared_ptr<std::set<int>> values);
        void LogEvent(int argValue, std::string_view argEventNameOverride);
        void LogDxEvent(int argValue, int argDaysSinceInstall);
        void SaveMyData(Common::KVTIStorageWriter& writer) override;
        void LoadMyData(Common::KVTIStorageReader& reader) override;
        // The event name for a value (the format's {0} replaced).
        std::string NameFor(std::string_view valueText) const;

        KVTConversionEventType conversionEventType;
        std::string storagePrefix;
        std::string eventNameFormatString;
        // Shared between the two impression kinds.
        std::shared_ptr<std::set<int>> values;
        std::map<int, std::set<int>> dxValues;
        std::set<int> loggedValues;
        std::set<std::string> loggedDxValues;
    };

    KVTConversionValueAnalytics();

    void LogEvent(KVTConversionEventType argEvent, std::int32_t argValue) override;
    void LogEventWithNameOverride(KVTConversionEventType argEvent, std::int32_t argValue,
                                  std::string_view argEventNameOverride) override;
    void AddValuesToEvent(KVTConversionEventType argEvent, std::initializer_list<int> argValues);
    void AddDxValuesToEvent(KVTConversionEventType argEvent, int argValue, int argDayThreshold);
    int GetCalendarDaysSinceInstall() const;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    ConversionEvent* Find(KVTConversionEventType type);

protected:
    std::map<KVTConversionEventType, ConversionEvent> _events;
};

}  // namespace KVT::Analytics
