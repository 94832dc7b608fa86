#pragma once
// The desktop's crash client: every log line, non-fatal report and custom key
// becomes a line of one file in the data folder ("crash_reports.log"):
// "log: ...", "report: type: message" (with its stack trace lines indented
// below), "key: name = value", and "collection: on" once turned on. The file
// is bounded and private (KVTBoundedLogFile), made at the first line. With
// the privacy flags it writes nothing while collection is off.
#include <filesystem>

#include "platform/crash/KVTICrashReportClient.h"
#include "platform/log/KVTBoundedLogFile.h"

namespace KVT::Platform {

class KVTDesktopPrivacyFlags;

class KVTDesktopCrashReportClient : public KVTICrashReportClient {
public:
    static constexpr const char* FILE_NAME = "crash_reports.log";
    explicit KVTDesktopCrashReportClient(std::filesystem::path file,
                                         const KVTDesktopPrivacyFlags* privacy = nullptr);

    void AddBreadcrumb(std::string_view text) override;
    void RecordNonFatal(const KVTNonFatalReport& report) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetCrashlyticsCollectionEnabled(bool enabled) override;

private:
    void WriteLine(std::string_view kind, std::string_view text);
    void Append(const std::string& lines);
    KVTBoundedLogFile out_;
    const KVTDesktopPrivacyFlags* privacy_;
};

}  // namespace KVT::Platform
