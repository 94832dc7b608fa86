/*
 * Checks that settings text is parsed into trimmed names and values, that a line without an equals
 * sign is reported by its number and never by its text, and that a configuration loaded from disk
 * can be installed as the current one.
 */
#include "platform/config/KVTAppConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/KVTEngineLog.h"

using namespace KVT::Platform;

namespace {

class AppConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so the template has to be a
        // writable array.
        char tmpl[] = "/tmp/kvt_config_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        folder = tmpl;
        SetEngineLogSink([this](std::string_view l) { logged.emplace_back(l); });
    }
    void TearDown() override {
        // The sink captures this fixture and is taken off before the fixture ends.
        SetEngineLogSink({});
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::vector<std::string> logged;
};

TEST_F(AppConfiguration, TheConfigurationReadsSettingsAndNeverLogsThem) {
    const auto config = KVTAppConfiguration::FromText(
        "# the app's settings\n"
        "SaveStoreCipherKey = 0011223344556677\n"
        "  Spaced Name  =  a value with = inside  \r\n"
        "\n"
        "not a setting hunter2\n"
        "Empty=\n");
    EXPECT_EQ(config.GetString("SaveStoreCipherKey"), "0011223344556677");
    EXPECT_EQ(config.GetString("Spaced Name"), "a value with = inside");
    EXPECT_EQ(config.GetString("Empty"), "");
    EXPECT_EQ(config.GetString("Missing"), std::nullopt);
    ASSERT_EQ(logged.size(), 1u);
    // Lines count from one, comments and blanks included, which makes the bad line the fifth.
    EXPECT_NE(logged[0].find("line 5"), std::string::npos);
    EXPECT_EQ(logged[0].find("hunter2"), std::string::npos);

    EXPECT_EQ(KVTAppConfiguration::LoadFromFile(folder + "/none.cfg"), std::nullopt);
    std::ofstream(folder + "/app.cfg") << "A = 1\n";
    auto loaded = KVTAppConfiguration::LoadFromFile(folder + "/app.cfg");
    ASSERT_TRUE(loaded);
    KVTAppConfiguration::Install(*loaded);
    EXPECT_EQ(KVTAppConfiguration::Current().GetString("A"), "1");
    // Current outlives this test, so an empty configuration replaces the one holding A.
    KVTAppConfiguration::Install({});
}

}  // namespace
