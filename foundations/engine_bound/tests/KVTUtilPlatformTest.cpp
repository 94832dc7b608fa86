#include "foundations/engine_bound/KVTUtilPlatform.h"

#include <gtest/gtest.h>

#include "AndroidTestSupport.h"
#include "foundations/engine_bound/KVTAndroidSharedPreferencesReader.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "platform/config/KVTAppFolders.h"
#include "platform/crypto/KVTCrypto.h"

namespace {

namespace U = KVT::Common::KVTUtil;
using KVT::DataMigration::KVTAndroidSharedPreferencesReader;
using KVT::Platform::Android::KVTAndroidBridge;
using KVT::Platform::Android::KVTAndroidException;
using KVT::Platform::Android::RecordingSharedPreferences;

using KVTUtilPlatformTest = EngineBoundTest::AndroidTest;

TEST_F(KVTUtilPlatformTest, OutsideADeviceCallsGiveNeutralAnswersAndCacheNothing) {
    KVTAndroidBridge::Uninstall();
    plugin->deviceGo = true;
    system->model = "Pixel";
    EXPECT_FALSE(U::IsAndroidGoDevice());
    EXPECT_EQ(U::GetAndroidDeviceModel(), "");
    EXPECT_EQ(U::GetAndroidSharedPreferences("P"), nullptr);
    EXPECT_EQ(U::GetAndroidSharedPreferencesStringSanitized("P", "k", "d"), std::nullopt);
    EXPECT_FALSE(U::HasAndroidPermission("x"));
    EXPECT_EQ(U::GetLaunchUrl(), "");
    EXPECT_FALSE(U::ApplicationInstalled("id"));
    EXPECT_NO_THROW(U::SetAndroidDefaultSharedPreferencesString("k", "v"));
    EXPECT_FALSE(KVTAndroidSharedPreferencesReader("P").Contains("k"));

    Install();
    EXPECT_TRUE(U::IsAndroidGoDevice());
    EXPECT_EQ(U::GetAndroidDeviceModel(), "Pixel");
    EXPECT_TRUE(plugin->calls.size() == 1u);
}

TEST_F(KVTUtilPlatformTest, DeviceFactsAreCachedByTheirOwnRules) {
    system->brand = "Acme";
    system->device = "rocket";
    system->model = "R1";
    system->sdkInt = 33;
    system->release = "13";

    // Read once; a missing id is kept as the empty text.
    EXPECT_EQ(U::GetAndroidID(), "");
    system->androidId = "abc";
    EXPECT_EQ(U::GetAndroidID(), "");
    EXPECT_EQ(system->CountOf("GetSecureAndroidId"), 1);

    // Read until one read succeeds.
    system->failing = {"GetBuildModel", "GetBuildDevice", "GetBuildSdkInt"};
    EXPECT_THROW(U::GetAndroidDeviceModel(), KVTAndroidException);
    EXPECT_THROW(U::GetAndroidDeviceType(), KVTAndroidException);
    EXPECT_THROW(U::GetAndroidSDKVersionInt(), KVTAndroidException);
    system->failing.clear();
    EXPECT_EQ(U::GetAndroidDeviceModel(), "R1");
    EXPECT_EQ(U::GetAndroidDeviceType(), "Acme rocket");
    EXPECT_EQ(U::GetAndroidSDKVersion(), "33");
    EXPECT_EQ(U::GetAndroidSDKVersionInt(), 33);
    system->model = "R2";
    EXPECT_EQ(U::GetAndroidDeviceModel(), "R1");
    EXPECT_EQ(system->CountOf("GetBuildModel"), 2);

    // A failed first read of the release leaves the empty text for good.
    system->failing = {"GetBuildRelease"};
    EXPECT_THROW(U::GetAndroidOSVersionString(), KVTAndroidException);
    system->failing.clear();
    EXPECT_EQ(U::GetAndroidOSVersionString(), "");
    EXPECT_EQ(system->CountOf("GetBuildRelease"), 1);

    // The low-memory question is asked again after a failed ask, then kept.
    plugin->failing = {"isDeviceGo"};
    EXPECT_THROW(U::IsAndroidGoDevice(), KVTAndroidException);
    plugin->failing.clear();
    plugin->deviceGo = true;
    EXPECT_TRUE(U::IsAndroidGoDevice());
    plugin->deviceGo = false;
    EXPECT_TRUE(U::IsAndroidGoDevice());
    plugin->chromeOS = true;
    EXPECT_TRUE(U::IsRunningOnChromeOS());
    plugin->chromeOS = false;
    EXPECT_TRUE(U::IsRunningOnChromeOS());
    EXPECT_EQ(plugin->CountOf("isDeviceGo"), 2);
    EXPECT_EQ(plugin->CountOf("IsRunningOnChromeOS"), 1);
}

TEST_F(KVTUtilPlatformTest, PersistentDataPathFallsBackUntilTheFilesFolderIsKnown) {
    KVT::Platform::KVTAppFolders::SetPersistentDataPath("/engine/data");
    EXPECT_EQ(U::GetPersistentDataPath(), "/engine/data");
    system->filesDir = "/data/user/0/app/files";
    EXPECT_EQ(U::GetPersistentDataPath(), "/data/user/0/app/files");
    system->filesDir = "/elsewhere";
    EXPECT_EQ(U::GetPersistentDataPath(), "/data/user/0/app/files");
    EXPECT_EQ(system->CountOf("GetFilesDir"), 2);
    KVT::Platform::KVTAppFolders::SetPersistentDataPath("");
}

TEST_F(KVTUtilPlatformTest, ExternalFilesDirectoryPrefersTheLastRemovableFolder) {
    using Dir = KVT::Platform::Android::KVTExternalFilesDir;
    struct Case {
        std::vector<Dir> folders;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"/emulated/0", false, true}}, "/emulated/0"},
        {{{"/emulated/0", false, true}, {"/sd/a", true, false}, {"/sd/b", true, false}}, "/sd/b"},
        {{{"/internal", false, false}}, ""},             // neither kind
        {{{"/emulated/0", true, true}}, "/emulated/0"},  // emulated wins over removable
    };
    for (const Case& c : cases) {
        system->externalFilesDirs = c.folders;
        EXPECT_EQ(U::GetAndroidExternalFilesDirectory(), c.expected);
    }
    system->failing = {"GetExternalFilesDirs"};
    EXPECT_EQ(U::GetAndroidExternalFilesDirectory(), "");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(KVTUtilPlatformTest, SanitizedStringsAndDatabaseRows) {
    EXPECT_EQ(U::GetAndroidSharedPreferencesStringSanitized("P", "k", "dflt"), "dflt");
    plugin->sanitizedString = "";  // a stored empty text
    EXPECT_EQ(U::GetAndroidSharedPreferencesStringSanitized("P", "k", "dflt"), "");
    plugin->sanitizedString = KVT::Platform::Base64Encode("h\xC3\xA9llo");
    EXPECT_EQ(U::GetAndroidSharedPreferencesStringSanitized("P", "k", "dflt"), "h\xC3\xA9llo");
    plugin->sanitizedString = "not base64!";
    EXPECT_EQ(U::GetAndroidSharedPreferencesStringSanitized("P", "k", "dflt"), std::nullopt);
    EXPECT_EQ(log.errors.size(), 1u);

    using Rows = std::vector<std::vector<std::int32_t>>;
    EXPECT_EQ(U::GetAndroidDatabaseQueryData("db", "q", 2), std::nullopt);
    plugin->databaseAnswer = "";
    EXPECT_EQ(U::GetAndroidDatabaseQueryData("db", "q", 2), std::nullopt);
    plugin->databaseAnswer = "1 2 3 4";
    EXPECT_EQ(U::GetAndroidDatabaseQueryData("db", "q", 2), (Rows{{1, 2}, {3, 4}}));
    EXPECT_EQ(U::GetAndroidDatabaseQueryData("db", "q", 3), Rows{});
    EXPECT_EQ(plugin->calls.back(), "GetDatabaseQueryData(db,q)");
}

TEST_F(KVTUtilPlatformTest, InstalledAppsLaunchesAndEmail) {
    system->installedPackages = {"com.other.game"};
    EXPECT_TRUE(U::ApplicationInstalled("com.other.game"));
    EXPECT_TRUE(U::IsAppInstalled("com.other.game", "othergame://"));
    EXPECT_FALSE(U::ApplicationInstalled("com.missing"));
    EXPECT_FALSE(U::ApplicationInstalled(""));
    EXPECT_EQ(system->CountOf("HasLaunchIntentForPackage"), 3);  // the empty id asks nothing
    EXPECT_TRUE(U::LaunchAndroidAppFromBundleId("com.other.game"));
    EXPECT_FALSE(U::LaunchAndroidAppFromBundleId("com.missing"));
    system->failing = {"HasLaunchIntentForPackage"};
    EXPECT_FALSE(U::ApplicationInstalled("com.other.game"));
    EXPECT_FALSE(U::LaunchAndroidAppFromBundleId("com.other.game"));

    struct Texts : KVT::Common::KVTILocalizationTexts {
        std::string GetTranslatedValue(std::string_view key) const override {
            return key == "SEND_MAIL_CHOOSER_TITLE" ? "Send mail..." : "?";
        }
        std::string CurrentLoadedLanguage() const override { return "EN"; }
    } texts;
    KVT::Common::KVTILocalizationTexts::SetInstance(&texts);
    U::OpenEmail("help@example.com", "Subject", "Body");
    KVT::Common::KVTILocalizationTexts::SetInstance(nullptr);
    ASSERT_EQ(system->emails.size(), 1u);
    EXPECT_EQ(system->emails[0].address, "help@example.com");
    EXPECT_EQ(system->emails[0].chooserTitle, "Send mail...");
}

TEST_F(KVTUtilPlatformTest, EngineFactsAreReadOnceAndQuitGoesToTheHost) {
    KVT::Common::KVTEngineSystemInfo info;
    info.processorType = "arm64";
    info.systemMemorySizeMB = 3 * U::NUM_MB_IN_GB;
    info.graphicsDeviceType = "Vulkan";
    KVT::Common::KVTEngineContext::SetSystemInfo(info);
    EXPECT_EQ(U::GetCPUArchitecture(), "arm64");
    EXPECT_EQ(U::GetDeviceRAMSize(), 3072);
    EXPECT_EQ(U::GetGraphicsDeviceType(), "Vulkan");
    info.processorType = "x86";
    KVT::Common::KVTEngineContext::SetSystemInfo(info);
    EXPECT_EQ(U::GetCPUArchitecture(), "arm64");
    KVT::Common::KVTEngineContext::SetSystemInfo(
        KVT::Common::KVTEngineSystemInfo::FromThisMachine());

    int quits = 0;
    KVT::Common::KVTEngineContext::SetQuitHandler([&] { ++quits; });
    U::DebugKillApplication();
    KVT::Common::KVTEngineContext::SetQuitHandler(nullptr);
    EXPECT_EQ(quits, 1);
}

TEST_F(KVTUtilPlatformTest, SharedPreferencesReaderReleasesEveryObject) {
    plugin->sharedPreferences["UserDataRightsPref"] = {
        {"UserDataRightsConsentEverAccepted", true},
        {"count", std::int32_t{4}},
        {"stamp", std::int64_t{1} << 40},
        {"ratio", 0.25f},
        {"name", std::string("Ann")},
    };
    const KVTAndroidSharedPreferencesReader reader("UserDataRightsPref");
    EXPECT_TRUE(reader.Contains("UserDataRightsConsentEverAccepted"));
    EXPECT_TRUE(reader.GetBool("UserDataRightsConsentEverAccepted", false));
    EXPECT_EQ(reader.GetInt("count", 0), 4);
    EXPECT_EQ(reader.GetLong("stamp", 0), std::int64_t{1} << 40);
    EXPECT_FLOAT_EQ(reader.GetFloat("ratio", 0), 0.25f);
    EXPECT_EQ(reader.GetString("name", ""), "Ann");

    // A key that the file lacks: not contained, and every getter its default.
    EXPECT_FALSE(reader.Contains("UserDataRightsConsentRevoked"));
    EXPECT_TRUE(reader.GetBool("UserDataRightsConsentRevoked", true));
    EXPECT_EQ(reader.GetInt("missing", -1), -1);
    EXPECT_EQ(reader.GetLong("missing", -2), -2);
    EXPECT_FLOAT_EQ(reader.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(reader.GetString("missing", "dflt"), "dflt");

    // A value of another type fails to the caller, after the release.
    EXPECT_THROW(reader.GetInt("name", 0), KVTAndroidException);
    EXPECT_EQ(RecordingSharedPreferences::alive, 0);
    EXPECT_EQ(plugin->CountOf("GetSharedPreferences"), 13);  // one object per call

    plugin->sanitizedString = KVT::Platform::Base64Encode("Ann");
    EXPECT_EQ(reader.GetStringSanitized("name", ""), "Ann");
    EXPECT_EQ(plugin->calls.back(), "GetSharedPreferencesStringSanitized(UserDataRightsPref,name)");
}

}  // namespace
