#pragma once
// Crash-report facade: breadcrumbs, non-fatal reports and custom keys are kept
// in order until a client is installed, then sent to it.
#include <memory>
#include <string_view>

#include "platform/crash/KVTICrashReportClient.h"

namespace KVT::Platform {

class KVTFirebaseCrashlyticsHandler {
public:
    // Most items kept while no client is ready; the oldest are dropped past it.
    static constexpr std::size_t MAX_PENDING = 1000;

    static void Log(std::string_view text);
    static void LogException(const KVTNonFatalReport& report);
    static void SetCustomKey(std::string_view key, std::string_view value);

    // Installs the ready client and sends what is pending; null uninstalls.
    static void SetClient(std::shared_ptr<KVTICrashReportClient> client);
    static bool IsReady();
};

}  // namespace KVT::Platform
