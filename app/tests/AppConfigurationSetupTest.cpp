// The configuration beside the saves: a first start makes a random key,
// owner-only; a later start reads it; saves without a readable key are kept
// and never given a new one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/config/AppConfigurationSetup.h"
#include "platform/config/KVTAppConfiguration.h"

namespace {

namespace fs = std::filesystem;
using KVT::Platform::KVTAppConfiguration;
using Rummy::App::AppConfigurationSetup;
using Rummy::App::SetUpAppConfiguration;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// call reads it.
void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// Gives empty text when no key is installed, which lets the tests compare keys without unwrapping
// an optional.
std::string InstalledKey() {
    return KVTAppConfiguration::Current()
        .GetString(KVTAppConfiguration::SAVE_STORE_CIPHER_KEY)
        .value_or("");
}

// Gives each test an empty saves folder and a shipped template under a folder named after the
// process id, so that test processes running side by side do not share files. Tests in one process
// do share the name, hence the removal before creation.
class ConfigurationSetup : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("rummy-config-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "files");
        templateFile = root / "template.txt";
        Write(templateFile, "# shipped settings\nServerTimeUrl = https://time.example\n");
        // The installed configuration is shared by the whole process, so a key left by an earlier
        // test has to be cleared.
        KVTAppConfiguration::Install({});
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path files() const { return root / "files"; }
    fs::path config() const { return files() / Rummy::App::kAppConfigurationFile; }
    fs::path root, templateFile;
};

TEST_F(ConfigurationSetup, AFirstStartWritesARandomOwnerOnlyKeyThatLaterStartsRead) {
    const auto first = SetUpAppConfiguration(files(), templateFile);
    EXPECT_EQ(first.outcome, AppConfigurationSetup::Outcome::Created);
    const std::string key = InstalledKey();
    ASSERT_EQ(key.size(), 16u);
    // Finding no character outside this set means that all 16 are lowercase hex digits.
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(KVTAppConfiguration::Current().GetString("ServerTimeUrl").value_or(""),
              "https://time.example");
    struct stat info {};
    ASSERT_EQ(::stat(config().c_str(), &info), 0);
    // The mask drops the file-type bits that st_mode also carries. 0600 lets the owner read and
    // write and gives others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Cleared first, so that the same key can only come back by being read from the file.
    KVTAppConfiguration::Install({});
    const auto second = SetUpAppConfiguration(files(), templateFile);
    EXPECT_EQ(second.outcome, AppConfigurationSetup::Outcome::Loaded);
    EXPECT_EQ(InstalledKey(), key);

    // Another first start elsewhere draws another key.
    fs::create_directories(root / "other");
    SetUpAppConfiguration(root / "other", templateFile);
    // The second setup has installed its own key by now, while key still holds the first one.
    EXPECT_NE(InstalledKey(), key);
}

// A save file without a usable key must not be taken for a first start: a new key could not read
// what the old one wrote. All three cases expect the same outcome, a message and untouched files.
TEST_F(ConfigurationSetup, SavesWithoutAReadableKeyAreKeptAndGetNoNewKey) {
    struct Case {
        const char* name;
        const char* configText;  // nullptr: no configuration file
    };
    // The third key is too short and has letters that are not hex digits, so it counts as
    // unreadable and not as a key.
    for (const Case c : {Case{"missing", nullptr}, Case{"no key", "ServerTimeUrl = x\n"},
                         Case{"bad key", "SaveStoreCipherKey = 12zz\n"}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied folder, or the configuration of the case before would
        // still be there.
        fs::remove_all(files());
        fs::create_directories(files());
        // This file is what tells the setup that saves exist.
        Write(files() / "KVTPlayerPrefsA.txt", "saved");
        if (c.configText) Write(config(), c.configText);
        KVTAppConfiguration::Install({});
        const auto result = SetUpAppConfiguration(files(), templateFile);
        EXPECT_EQ(result.outcome, AppConfigurationSetup::Outcome::KeptSavesWithoutKey);
        EXPECT_FALSE(result.message.empty());
        EXPECT_TRUE(InstalledKey().empty());
        EXPECT_EQ(Read(files() / "KVTPlayerPrefsA.txt"), "saved");
        // An existing configuration must keep its exact text, and a missing one must not be
        // created.
        if (c.configText)
            EXPECT_EQ(Read(config()), c.configText);
        else
            EXPECT_FALSE(fs::exists(config()));
    }
}

}  // namespace
