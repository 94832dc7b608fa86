#pragma once
// Captures what the logger reports while a test runs: error lines, exception
// reports, and the engine log and crash-report breadcrumbs (which would
// otherwise go to the console and pile up in the crash facade for later tests).
#include <memory>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/crash/RecordingCrashReportClient.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Testing {

class LogCapture {
public:
    LogCapture()
        : crash(std::make_shared<KVT::Platform::RecordingCrashReportClient>()),
          previousSink(KVT::Platform::SetEngineLogSink([](std::string_view) {})),
          errorId(KVT::Common::KVTLogger::AddErrorListener(
              [this](const std::string& t) { errors.push_back(t); })),
          exceptionId(KVT::Common::KVTLogger::AddExceptionListener(
              [this](const KVT::Common::KVTLogger::QVException& e) {
                  exceptions.push_back(e.Message);
              })) {
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
    }
    ~LogCapture() {
        KVT::Common::KVTLogger::RemoveErrorListener(errorId);
        KVT::Common::KVTLogger::RemoveExceptionListener(exceptionId);
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
        KVT::Platform::SetEngineLogSink(std::move(previousSink));
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every error line and exception message, one per line.
    std::string All() const {
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        for (const auto& e : exceptions) all += e + "\n";
        return all;
    }

    std::vector<std::string> errors;
    std::vector<std::string> exceptions;

private:
    std::shared_ptr<KVT::Platform::RecordingCrashReportClient> crash;
    KVT::Platform::EngineLogSink previousSink;
    KVT::Common::KVTLogger::ListenerId errorId;
    KVT::Common::KVTLogger::ListenerId exceptionId;
};

}  // namespace KVT::Testing
