/*
 * Builds one JSON object per event, ended by a newline, and appends it to a size-bounded log file.
 * Write formats through Line and passes the text to WriteLines, which also takes lines that were
 * prepared beforehand.
 */
#include "platform/analytics/KVTAnalyticsLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log/KVTBoundedLogFile.h"

namespace KVT::Platform {

// Defined here so that the log file's type stays out of the header.
struct KVTAnalyticsLog::State {
    explicit State(const std::filesystem::path& file) : out(file) {}
    KVTBoundedLogFile out;
};

namespace {

std::string SystemUtcText() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Keeps the part below a second: 5042 ms leaves 42, printed as "042".
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms));
    return text;
}

}  // namespace

// state_ opens from file_, not from the moved-out parameter, so file_ must stay declared before
// state_.
KVTAnalyticsLog::KVTAnalyticsLog(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)), state_(std::make_unique<State>(file_)) {
    if (!clock_) clock_ = SystemUtcText;
}

// Must be defined where State is complete, since the unique_ptr deletes it.
KVTAnalyticsLog::~KVTAnalyticsLog() = default;

std::string KVTAnalyticsLog::Line(std::string_view sink, std::string_view name,
                                  const nlohmann::json& parameters) const {
    // The ordered type keeps the keys in the order they are set below; plain json would sort them.
    nlohmann::ordered_json line;
    line["sink"] = sink;
    line["name"] = name;
    // An event without parameters is written with {} rather than null, so readers find an object
    // there.
    line["parameters"] = parameters.is_null() ? nlohmann::json::object() : parameters;
    line["time"] = clock_();
    // Texts that are not UTF-8 are written with replacement characters
    // rather than dropping the line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void KVTAnalyticsLog::Write(std::string_view sink, std::string_view name,
                            const nlohmann::json& parameters) {
    WriteLines(Line(sink, name, parameters));
}

// Adds no newline itself: the caller's text must already end each line, as the text from Line
// does.
void KVTAnalyticsLog::WriteLines(std::string_view lines) {
    state_->out.Append(lines);
}

}  // namespace KVT::Platform
