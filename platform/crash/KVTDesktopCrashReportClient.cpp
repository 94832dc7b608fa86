/*
 * Turns crash-client calls into text lines of one log file. Breadcrumbs, custom keys and the
 * collection switch go through WriteLine, which labels and flattens them, while a report builds
 * its own block of lines. Both paths end in Append, the one place where the privacy flags are
 * asked.
 */
#include "platform/crash/KVTDesktopCrashReportClient.h"

#include <string>
#include <utility>

#include "platform/analytics/KVTDesktopPrivacyFlags.h"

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

KVTDesktopCrashReportClient::KVTDesktopCrashReportClient(std::filesystem::path file,
                                                         const KVTDesktopPrivacyFlags* privacy)
    : out_(std::move(file)), privacy_(privacy) {}

void KVTDesktopCrashReportClient::Append(const std::string& lines) {
    // Asked at each write, so a changed setting counts from the next line on; with no flags given,
    // nothing is held back.
    if (privacy_ != nullptr && !privacy_->collectionAllowed()) return;
    out_.Append(lines);
}

void KVTDesktopCrashReportClient::WriteLine(std::string_view kind, std::string_view text) {
    Append(std::string(kind) + ": " + OneLine(text) + '\n');
}

void KVTDesktopCrashReportClient::AddBreadcrumb(std::string_view text) {
    WriteLine("log", text);
}

void KVTDesktopCrashReportClient::RecordNonFatal(const KVTNonFatalReport& report) {
    // The report and its trace in one write, so a rotation never splits them.
    std::string lines =
        "report: " + OneLine(report.typeName) + ": " + OneLine(report.message) + '\n';
    std::string_view trace = report.stackTrace;
    // For "a\nb" the first pass writes a and removes two characters, the second finds no break,
    // writes b and leaves. A trace that ends in a break gets no blank line.
    while (!trace.empty()) {
        const auto end = trace.find('\n');
        lines += "    ";
        lines += trace.substr(0, end);
        lines += '\n';
        if (end == std::string_view::npos) break;
        trace.remove_prefix(end + 1);
    }
    Append(lines);
}

void KVTDesktopCrashReportClient::SetCustomKey(std::string_view key, std::string_view value) {
    WriteLine("key", std::string(key) + " = " + std::string(value));
}

// Only notes the switch in the file: whether lines are written stays with the privacy flags.
void KVTDesktopCrashReportClient::SetCrashlyticsCollectionEnabled(bool enabled) {
    WriteLine("collection", enabled ? "on" : "off");
}

}  // namespace KVT::Platform
