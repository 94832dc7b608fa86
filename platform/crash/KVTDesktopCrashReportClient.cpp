#include "platform/crash/KVTDesktopCrashReportClient.h"

#include <string>

namespace KVT::Platform {
namespace {

// One line per item: line breaks inside a text would start a false item.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

}  // namespace

KVTDesktopCrashReportClient::KVTDesktopCrashReportClient(std::filesystem::path file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    out_.open(file, std::ios::app | std::ios::binary);
}

void KVTDesktopCrashReportClient::WriteLine(std::string_view kind, std::string_view text) {
    std::lock_guard lock(mutex_);
    out_ << kind << ": " << OneLine(text) << '\n';
    out_.flush();
}

void KVTDesktopCrashReportClient::AddBreadcrumb(std::string_view text) {
    WriteLine("log", text);
}

void KVTDesktopCrashReportClient::RecordNonFatal(const KVTNonFatalReport& report) {
    std::lock_guard lock(mutex_);
    out_ << "report: " << OneLine(report.typeName) << ": " << OneLine(report.message) << '\n';
    std::string_view trace = report.stackTrace;
    while (!trace.empty()) {
        const auto end = trace.find('\n');
        out_ << "    " << trace.substr(0, end) << '\n';
        if (end == std::string_view::npos) break;
        trace.remove_prefix(end + 1);
    }
    out_.flush();
}

void KVTDesktopCrashReportClient::SetCustomKey(std::string_view key, std::string_view value) {
    WriteLine("key", std::string(key) + " = " + std::string(value));
}

void KVTDesktopCrashReportClient::SetCrashlyticsCollectionEnabled(bool enabled) {
    WriteLine("collection", enabled ? "on" : "off");
}

}  // namespace KVT::Platform
