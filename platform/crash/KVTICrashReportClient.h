#pragma once
// What the crash-reporting client offers once it is ready. The desktop build
// writes to a file; tests install a recording client.
#include <string>
#include <string_view>

namespace KVT::Platform {

struct KVTNonFatalReport {
    std::string typeName;
    std::string message;
    std::string stackTrace;
};

class KVTICrashReportClient {
public:
    virtual ~KVTICrashReportClient() = default;
    virtual void AddBreadcrumb(std::string_view text) = 0;
    virtual void RecordNonFatal(const KVTNonFatalReport& report) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool /*enabled*/) {}
};

}  // namespace KVT::Platform
