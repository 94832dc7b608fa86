#pragma once
// Collects the app logger's error texts (without the "[QVError] " prefix) and
// the non-fatal reports for the duration of a test, and keeps the engine log
// quiet.
#include <memory>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/crash/RecordingCrashReportClient.h"
#include "platform/log/KVTEngineLog.h"

class ModelLogCapture {
public:
    ModelLogCapture() {
        crash = std::make_shared<KVT::Platform::RecordingCrashReportClient>();
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
        previousSink = KVT::Platform::SetEngineLogSink([](std::string_view) {});
        id = KVT::Common::KVTLogger::AddErrorListener([this](const std::string& text) {
            static const std::string prefix = "[QVError] ";
            errors.push_back(text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text);
        });
    }
    ~ModelLogCapture() {
        KVT::Common::KVTLogger::RemoveErrorListener(id);
        KVT::Platform::SetEngineLogSink(previousSink);
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
    }
    ModelLogCapture(const ModelLogCapture&) = delete;
    ModelLogCapture& operator=(const ModelLogCapture&) = delete;

    std::vector<std::string> errors;
    std::shared_ptr<KVT::Platform::RecordingCrashReportClient> crash;

private:
    KVT::Common::KVTLogger::ListenerId id = 0;
    KVT::Platform::EngineLogSink previousSink;
};
