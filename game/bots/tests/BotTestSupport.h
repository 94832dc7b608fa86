#pragma once
// Shared helpers of the bot tests: the source tree's bot assets, and a capture
// of the app logger's error texts that keeps the engine log quiet.
#include <filesystem>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/bots/data/RummyBotAssetReader.h"

namespace BotTest {

inline std::filesystem::path AssetsFolder() {
    return Rummy::Bots::RummyBotAssetReader::SourceAssetsFolder(RUMMY_SOURCE_DIR);
}

// Error texts without the "[QVError] " prefix.
class LogCapture : public KVT::Testing::LogCapture {
public:
    LogCapture() : KVT::Testing::LogCapture(ErrorText::WithoutPrefix) {}
};

}  // namespace BotTest
