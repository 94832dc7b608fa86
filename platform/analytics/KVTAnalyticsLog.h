#pragma once
// The desktop's analytics log: every event that a desktop sink client is
// given becomes one JSON line {"sink", "name", "parameters", "time"} appended
// to one file, bounded and private (KVTBoundedLogFile). The sinks of one app
// share it; writes are serialised, so the clients may write from any thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace KVT::Platform {

class KVTAnalyticsLog {
public:
    static constexpr std::string_view FILE_NAME = "analytics.log";
    static constexpr std::string_view SINK_EVENT_SERVICE = "event_service";
    static constexpr std::string_view SINK_APP_ANALYTICS = "app_analytics";
    static constexpr std::string_view SINK_ATTRIBUTION = "attribution";

    // The time written with each line; unset: the system's UTC time in
    // ISO 8601 with milliseconds.
    using Clock = std::function<std::string()>;
    explicit KVTAnalyticsLog(std::filesystem::path file, Clock clock = {});
    ~KVTAnalyticsLog();
    KVTAnalyticsLog(const KVTAnalyticsLog&) = delete;
    KVTAnalyticsLog& operator=(const KVTAnalyticsLog&) = delete;

    // Appends one line; `parameters` is a JSON object (null: none).
    void Write(std::string_view sink, std::string_view name, const nlohmann::json& parameters);
    // Appends lines already made (each ending in a newline) in one write.
    void WriteLines(std::string_view lines);
    // One line's text, without writing it.
    std::string Line(std::string_view sink, std::string_view name,
                     const nlohmann::json& parameters) const;
    const std::filesystem::path& file() const { return file_; }
    // The time text a line written now carries.
    std::string TimeText() const { return clock_(); }

private:
    struct State;
    std::filesystem::path file_;
    Clock clock_;
    std::unique_ptr<State> state_;
};

}  // namespace KVT::Platform
