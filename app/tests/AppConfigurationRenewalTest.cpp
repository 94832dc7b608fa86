// The configuration made anew after a deletion: the shipped file's text, the
// settings of the old file but its save key, and a new key that the next
// start loads; a file that does not read is left alone.
#include "app/config/AppConfigurationRenewal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/config/AppConfigurationSetup.h"
#include "app/tests/GameManagerTestFolder.h"
#include "platform/config/KVTAppConfiguration.h"

namespace {

namespace fs = std::filesystem;
using KVT::Platform::KVTAppConfiguration;
using Rummy::App::RenewAppConfigurationAfterDeletion;

// Binary mode keeps the line ends as written. A file that cannot be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Renews a configuration that differs from the shipped text in several ways, then checks the new
// file first as text, next as parsed settings and last through a normal start.
TEST(AppConfigurationRenewal, KeepsEverySettingButTheKeyAndWritesANewKey) {
    const fs::path folder = AppTest::MakeGameManagerTestFolder("rummy-config-renewal-");
    const fs::path shipped = folder / "shipped.txt";
    std::ofstream(shipped) << "# The app's settings.\n";
    // The old file mixes what should survive with what should not: a value with spaces around it,
    // a value with an equals sign inside, a hand-written note and the old key.
    std::ofstream(folder / "app-configuration.txt")
        << "# The app's settings.\n"
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "  DataRightsBaseUrl = https://rights.example/v1  \n"
        << "# a person's note\n"
        << "NotificationsAllowed = false\n"
        << "IdentitySecretKey = s=t\n";
    ASSERT_TRUE(RenewAppConfigurationAfterDeletion(folder, shipped));

    const std::string text = ReadText(folder / "app-configuration.txt");
    EXPECT_EQ(text.rfind("# The app's settings.\n", 0), 0u) << text;
    // The old file's comments are not carried over; only its settings are.
    EXPECT_EQ(text.find("a person's note"), std::string::npos) << text;
    EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos) << "the old key stayed";
    const auto renewed = KVTAppConfiguration::FromText(text);
    EXPECT_EQ(renewed.GetString("DataRightsBaseUrl"), "https://rights.example/v1");
    EXPECT_EQ(renewed.GetString("NotificationsAllowed"), "false");
    // The line is split at its first equals sign, so the rest belongs to the value.
    EXPECT_EQ(renewed.GetString("IdentitySecretKey"), "s=t");
    // Equal first and last positions rule out a second mention. They would also be equal with no
    // mention at all, so the key's presence is tested after the reload.
    EXPECT_EQ(text.find("SaveStoreCipherKey"), text.rfind("SaveStoreCipherKey")) << "two keys";
    // The next start loads it with its new key.
    EXPECT_EQ(Rummy::App::SetUpAppConfiguration(folder, shipped).outcome,
              Rummy::App::AppConfigurationSetup::Outcome::Loaded);
    const auto key =
        KVTAppConfiguration::Current().GetString(KVTAppConfiguration::SAVE_STORE_CIPHER_KEY);
    // Stops the test here if there is no key, since the next line dereferences the optional.
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 16u);
    fs::remove_all(folder);
}

// Neither the configuration nor the shipped file is written here. The renewal must report false
// and must not leave a new configuration behind.
TEST(AppConfigurationRenewal, AMissingFileIsNotMade) {
    const fs::path folder = AppTest::MakeGameManagerTestFolder("rummy-config-renewal-");
    EXPECT_FALSE(RenewAppConfigurationAfterDeletion(folder, folder / "shipped.txt"));
    EXPECT_FALSE(fs::exists(folder / "app-configuration.txt"));
    fs::remove_all(folder);
}

}  // namespace
