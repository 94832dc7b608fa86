/*
 * Tests the helpers that describe the device and app: country, version, link placeholders,
 * attribution links and the support summary. Their facts come from process-wide sources, namely
 * the Android bridge, the event service, the engine's system info and a few registered interfaces.
 * The fixture puts recording fakes behind the bridge, and a test registers other fakes as it needs
 * them. Everything registered is taken out again after each test, and the cached version has to be
 * reset whenever the system info changes.
 */
#include "foundations/engine_bound/KVTUtilDevice.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/engine_bound/KVTIRequestSender.h"
#include "foundations/util/KVTCulture.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/events/QVESManager.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingAndroidSystem.h"
#include "platform/tests/recorders/RecordingQVESClient.h"

namespace {

namespace U = KVT::Common::KVTUtil;
using namespace KVT::Common;
using KVT::Platform::Android::KVTAndroidBridge;

// The public fields are the answers, and a test may change them between calls. An id without a
// value differs from an empty one.
struct FakeAnalytics : KVTIAnalyticsIdentity {
    std::optional<std::string> GetTreasureDataUUID() const override { return uuid; }
    std::optional<std::string> GetTreasureDataSessionID() const override { return session; }
    bool IsTreasureDataEnabled() const override { return enabled; }
    std::string advertisingID() const override { return adId; }
    bool advertisingTrackingLimited() const override { return limited; }
    std::optional<std::string> uuid, session;
    bool enabled = true;
    std::string adId;
    bool limited = false;
};

struct FakeTexts : KVTILocalizationTexts {
    std::string GetTranslatedValue(std::string_view) const override { return {}; }
    std::string CurrentLoadedLanguage() const override { return "EN"; }
};

struct FakeSender : KVTIRequestSender {
    // Records the request instead of sending it. The URL is copied because a string_view does not
    // keep its text alive.
    void ExecuteAsyncGet(std::string_view url, int timeout) override {
        requests.emplace_back(std::string(url), timeout);
    }
    std::vector<std::pair<std::string, int>> requests;
};

class KVTUtilDeviceTest : public EngineBoundTest::WorldTest {
protected:
    // The fakes are default member initializers, so they exist before this body installs them.
    KVTUtilDeviceTest() {
        KVTAndroidBridge::Install(plugin, system);
        U::ResetVersionCache();
    }
    // Fakes registered by a test are locals of its body and are already gone here, so the pointers
    // to them must be cleared before the next test. The system info is read afresh from the
    // machine because tests overwrite it.
    ~KVTUtilDeviceTest() override {
        KVTAndroidBridge::Uninstall();
        KVTIAnalyticsIdentity::SetInstance(nullptr);
        KVT::Platform::Events::QVESManager::instance().Reset();
        KVT::Platform::Events::QVESManager::instance().SetClientFactory(nullptr);
        KVTILocalizationTexts::SetInstance(nullptr);
        KVTIRequestSender::SetInstance(nullptr);
        KVTEngineContext::SetSystemInfo(KVTEngineSystemInfo::FromThisMachine());
        U::ResetVersionCache();
    }
    // Replaces only the version and keeps the other facts. Without the cache reset, versionFull
    // would go on returning the text it read first.
    void SetVersion(std::string version) {
        KVTEngineSystemInfo info = KVTEngineContext::SystemInfo();
        info.applicationVersion = std::move(version);
        KVTEngineContext::SetSystemInfo(info);
        U::ResetVersionCache();
    }

    // Shared with the bridge, so a test can change answers and read the recorded calls while the
    // fakes are installed.
    std::shared_ptr<KVT::Platform::Android::RecordingAndroidPlugin> plugin =
        std::make_shared<KVT::Platform::Android::RecordingAndroidPlugin>();
    std::shared_ptr<KVT::Platform::Android::RecordingAndroidSystem> system =
        std::make_shared<KVT::Platform::Android::RecordingAndroidSystem>();
};

TEST_F(KVTUtilDeviceTest, RegionTestsCutUpperCaseAndMatchWholeCodes) {
    struct Case {
        std::optional<std::string> code;
        bool eu, us;  // with the default false
    };
    // Only the part before a hyphen counts and case does not matter, so us-x is read as US. T and
    // AT,BE would pass a plain text search in a comma-separated list, and must not match.
    const Case
        cases[] =
            {
                {"fr-FR", true, false},  {"BR", true, false},   {"gb", true, false},
                {"US", false, true},     {"us-x", false, true}, {"CA", false, false},
                {"T", false, false},  // a fragment of a listed code is no code
                {"AT,BE", false, false},
            };
    for (const Case& c : cases) {
        plugin->countryCode = c.code;
        EXPECT_EQ(U::IsCountryInEU(false, false), c.eu) << *c.code;
        EXPECT_EQ(U::IsCountryUS(false, false), c.us) << *c.code;
    }
    // An empty code and an absent one are both unknown. The second argument is then the answer,
    // while the test for Japan has no such argument and says false.
    for (const std::optional<std::string>& none :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        plugin->countryCode = none;
        plugin->localeCountryCode = none;
        EXPECT_TRUE(U::IsCountryInEU(false, true));
        EXPECT_TRUE(U::IsCountryUS(false, true));
        EXPECT_FALSE(U::IsCountryJapan());
    }
    // The test for Japan asks for the locale's country, as the recorded argument true shows.
    plugin->localeCountryCode = "jp";
    EXPECT_TRUE(U::IsCountryJapan());
    EXPECT_EQ(plugin->calls.back(), "GetUserCountryCode(true)");
}

TEST_F(KVTUtilDeviceTest, CountryComesFromTheRunningEventServiceFirst) {
    using KVT::Platform::Events::QVESManager;
    using KVT::Platform::Events::RecordingQVESClient;
    RecordingQVESClient::Answers events;
    events.countryCode = "DE";
    plugin->countryCode = "US";
    plugin->localeCountryCode = "FR";
    EXPECT_EQ(U::GetCountryCode(false), "US") << "the service is not started yet";
    // The factory captures events by reference, so the change of countryCode further down reaches
    // the client that is already running.
    QVESManager::instance().SetClientFactory(
        [&events] { return std::make_unique<RecordingQVESClient>(events); });
    QVESManager::instance().Initialize("Rummy", true);
    EXPECT_EQ(U::GetCountryCode(false), "DE");
    EXPECT_EQ(U::GetCountryCode(true), "FR");  // the locale only
    events.countryCode = "";                   // running, but no code
    EXPECT_EQ(U::GetCountryCode(false), "US");
    KVTAndroidBridge::Uninstall();
    // With no code from the service and no bridge the result has no value, which is not the same
    // as an empty text.
    EXPECT_EQ(U::GetCountryCode(false), std::nullopt);
}

TEST_F(KVTUtilDeviceTest, VersionTextDefaultsToZeros) {
    for (const char* missing : {"", "0"}) {
        SetVersion(missing);
        EXPECT_EQ(U::versionFull(), "0.0.0");
    }
    SetVersion("2.3.1");
    EXPECT_EQ(U::versionFull(), "2.3.1");
    // Sets the info directly, not through SetVersion, so that the cache is left filled and the new
    // 9.9 stays unseen.
    KVTEngineSystemInfo info = KVTEngineContext::SystemInfo();
    info.applicationVersion = "9.9";
    KVTEngineContext::SetSystemInfo(info);
    EXPECT_EQ(U::versionFull(), "2.3.1");  // read once
}

TEST_F(KVTUtilDeviceTest, LinkPlaceholdersAreFilledUrlEncoded) {
    SetVersion("1.2");
    system->model = "Pixel 7";
    system->release = "14";
    plugin->countryCode = "de";
    FakeTexts texts;
    KVTILocalizationTexts::SetInstance(&texts);
    FakeAnalytics analytics;
    analytics.uuid = "u/1";
    analytics.adId = "ad-id";
    KVTIAnalyticsIdentity::SetInstance(&analytics);

    std::string link =
        "v=[appVersion]&l=[appLanguage]&r=[deviceRegion]&o=[deviceOsVersion]&t=[treasureDataId]"
        "&d=[deviceId]&m=[deviceModel]&again=[deviceModel]";
    U::ReplaceStringBuilderDataParameters(link);
    // Values are percent-encoded: the slash becomes %2F and the space %20, not a plus sign. A
    // placeholder used twice is filled both times, and the region keeps the lower case in which
    // the plug-in gave it.
    EXPECT_EQ(link, "v=1.2&l=EN&r=de&o=14&t=u%2F1&d=ad-id&m=Pixel%207&again=Pixel%207");

    // Limited tracking hides the advertising id behind a fixed zero id. Missing analytics gives
    // the same id, so a link is never left with an open placeholder for it.
    analytics.limited = true;
    std::string limited = "[deviceId]";
    U::ReplaceStringBuilderDataParameters(limited);
    EXPECT_EQ(limited, "0000-0000-0000-0000");
    KVTIAnalyticsIdentity::SetInstance(nullptr);
    EXPECT_EQ(U::GetDeviceId(), "0000-0000-0000-0000");
}

TEST_F(KVTUtilDeviceTest, AttributionLinkFillsTheDeviceIdOnlyWhenTrackingIsAllowed) {
    FakeSender sender;
    KVTIRequestSender::SetInstance(&sender);
    FakeAnalytics analytics;
    analytics.adId = "AAA";
    KVTIAnalyticsIdentity::SetInstance(&analytics);

    U::TriggerAttributionLink("");
    // The text replaced is the whole pair device_id=device_id. The parameter name therefore
    // survives, and x=device_id=device_id becomes x=device_id=AAA.
    U::TriggerAttributionLink("https://t.example/?device_id=device_id&x=device_id=device_id");
    analytics.limited = true;
    U::TriggerAttributionLink("https://t.example/?device_id=device_id");
    // Three calls make two requests because the empty link is not sent. With limited tracking the
    // link still goes out, but unchanged.
    ASSERT_EQ(sender.requests.size(), 2u);
    EXPECT_EQ(sender.requests[0].first, "https://t.example/?device_id=AAA&x=device_id=AAA");
    EXPECT_EQ(sender.requests[0].second, 60);
    EXPECT_EQ(sender.requests[1].first, "https://t.example/?device_id=device_id");
}

TEST_F(KVTUtilDeviceTest, SupportSummaryDescribesAppDeviceScreenAndServices) {
    KVTEngineSystemInfo info = KVTEngineContext::SystemInfo();
    info.productName = "Rummy";
    info.applicationVersion = "3.0.1";
    info.operatingSystem = "Android OS 14 / API-34";
    // An empty system language makes the summary fall back on the locale of the Android fake,
    // where fr is written out as French.
    info.systemLanguage = "";
    KVTEngineContext::SetSystemInfo(info);
    screen().SetDeviceModel("Acme R1");
    screen().SetSize(1080, 1920);
    // A DPI of 0 is unknown and is taken as 240. The diagonal of 1080 by 1920 is about 2202.9
    // pixels, and divided by 240 that gives 9.18 inches.
    screen().SetDpi(0);
    system->brand = "acme";
    system->device = "rocket";
    system->localeLanguage = "fr";
    FakeAnalytics analytics;
    analytics.uuid = "uuid-1";
    analytics.session = "s-9";
    KVTIAnalyticsIdentity::SetInstance(&analytics);

    const std::string expected =
        "Rummy Free version 3.0.1\n"
        "Android Version=Android OS 14 / API-34\n"
        "Device Model=Acme R1, Brand=acme, Device=rocket\n"
        "Screen Width=1080, Height=1920, DPI=240.00, Inches=9.18\n"
        "Language=French\n"
        "TD=True\n"
        "TD UUID=uuid-1\n"
        "TD Session=s-9\n";
    EXPECT_EQ(U::GetGeneralCustomerSupportInfo(), expected);
    EXPECT_EQ(U::GetGeneralCustomerSupportEmailInfo(), "My problem/comment is:\n\n\n\n" + expected);

    // Numbers follow the display culture; without analytics the service lines are empty.
    const KVTCulture previous = KVTCulture::Current();
    KVTCulture::SetCurrent(KVTCulture("de-DE"));
    KVTIAnalyticsIdentity::SetInstance(nullptr);
    const std::string german = U::GetGeneralCustomerSupportInfo();
    // The culture is shared by the whole process, so it is put back before the checks and later
    // tests format numbers as before.
    KVTCulture::SetCurrent(previous);
    EXPECT_NE(german.find("DPI=240,00, Inches=9,18\n"), std::string::npos) << german;
    EXPECT_NE(german.find("TD=False\nTD UUID=\nTD Session=\n"), std::string::npos) << german;
}

}  // namespace
