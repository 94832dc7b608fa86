#pragma once
// Captures what the logger reports while a test runs: error lines, exception
// reports, and the engine log and crash-report breadcrumbs (which would
// otherwise go to the console and pile up in the crash facade for later tests).
// Shared by the test executables of every layer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/tests/recorders/RecordingCrashReportClient.h"

namespace KVT::Testing {

class LogCapture {
public:
    // How error lines are kept: as logged, or without the "[QVError] " prefix.
    enum class ErrorText { AsLogged, WithoutPrefix };

    explicit LogCapture(ErrorText errorText = ErrorText::AsLogged)
        : crash(std::make_shared<KVT::Platform::RecordingCrashReportClient>()),
          previousSink(KVT::Platform::SetEngineLogSink([](std::string_view) {})),
          errorId(KVT::Common::KVTLogger::AddErrorListener([this, errorText](const std::string& t) {
              static constexpr std::string_view kPrefix = "[QVError] ";
              const bool strip = errorText == ErrorText::WithoutPrefix && t.rfind(kPrefix, 0) == 0;
              errors.push_back(strip ? t.substr(kPrefix.size()) : t);
          })),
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
    // Whether some error line holds the text.
    bool Contains(std::string_view text) const {
        for (const auto& e : errors) {
            if (e.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> errors;
    std::vector<std::string> exceptions;
    std::shared_ptr<KVT::Platform::RecordingCrashReportClient> crash;

private:
    KVT::Platform::EngineLogSink previousSink;
    KVT::Common::KVTLogger::ListenerId errorId;
    KVT::Common::KVTLogger::ListenerId exceptionId;
};

}  // namespace KVT::Testing
