// The app's consent-notice settings: the resource the app names reads as
// settings, so the notice's check runs (one frame) instead of being skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/play/RummyPlayPrivacy.h"
#include "services/privacy/ConsentManagementHandler.h"

TEST(RummyPlayPrivacy, TheConsentNoticeSettingsResourceReadsAndTheCheckTakesOneFrame) {
    KVT::Common::KVTConsentManagementHandler handler;
    handler.isInternetReachable = [] { return true; };
    handler.consentConfigReference.setAssetPath(
        Rummy::App::RummyPlayPrivacy::CONSENT_NOTICE_CONFIG);
    handler.loadResourceText = [](std::string_view path) -> std::optional<std::string> {
        std::ifstream in(std::filesystem::path(RUMMY_SOURCE_DIR) / "assets" /
                         (std::string(path) + ".json"));
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    int completed = 0;
    handler.CheckConsentManagement([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(handler.consentConfig);
    handler.Update(0.016f);
    EXPECT_EQ(completed, 1);
}
