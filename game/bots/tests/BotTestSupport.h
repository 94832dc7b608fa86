#pragma once
// Shared helpers of the bot tests: the source tree's bot assets, and a capture
// of the app logger's error texts that keeps the engine log quiet.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/crash/RecordingCrashReportClient.h"
#include "platform/log/KVTEngineLog.h"

namespace BotTest {

inline std::filesystem::path AssetsFolder() {
    return Rummy::Bots::RummyBotAssetReader::SourceAssetsFolder(RUMMY_SOURCE_DIR);
}

class LogCapture {
public:
    LogCapture() {
        crash = std::make_shared<KVT::Platform::RecordingCrashReportClient>();
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(crash);
        previousSink = KVT::Platform::SetEngineLogSink([](std::string_view) {});
        id = KVT::Common::KVTLogger::AddErrorListener([this](const std::string& text) {
            static const std::string prefix = "[QVError] ";
            errors.push_back(text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text);
        });
    }
    ~LogCapture() {
        KVT::Common::KVTLogger::RemoveErrorListener(id);
        KVT::Platform::SetEngineLogSink(previousSink);
        KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& e : errors) {
            if (e.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> errors;
    std::shared_ptr<KVT::Platform::RecordingCrashReportClient> crash;

private:
    KVT::Common::KVTLogger::ListenerId id = 0;
    KVT::Platform::EngineLogSink previousSink;
};

}  // namespace BotTest
