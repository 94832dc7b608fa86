#pragma once
// Crash-report facade: log lines (breadcrumbs), non-fatal reports and custom
// keys are held back until the crash client is ready, then sent to it (the
// held lines first, then the reports, then the keys). Callable from any thread.
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/crash/KVTICrashReportClient.h"

namespace KVT::Platform {

class KVTFirebaseCrashlyticsHandler {
public:
    // Most lines and most reports kept each while no client is ready (the
    // oldest are dropped past it); keys past it that are new are dropped.
    static constexpr std::size_t MAX_PENDING = 1000;

    static void Log(std::string_view text);
    static void LogException(const KVTNonFatalReport& report);
    static void SetCustomKey(std::string_view key, std::string_view value);

    // The app-services client is ready with its crash client: collection is
    // turned on and what is pending is sent.
    static void OnFirebaseInitialized(std::shared_ptr<KVTICrashReportClient> client);
    static void SendAnyPendingData();
    // Installs the ready client as OnFirebaseInitialized does; null uninstalls.
    static void SetClient(std::shared_ptr<KVTICrashReportClient> client);
    static bool IsReady();
};

}  // namespace KVT::Platform
