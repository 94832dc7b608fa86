/*
 * Drives the consent check and the app's own handler with hand-fed frame times, so time-outs and
 * waits depend on the seconds passed to Update, not on real waiting. The scripted handler parks
 * the service's two callbacks for a test to fire, while the app's handler gets its network state,
 * resource loader and screen from the test. Completions are counted instead of flagged, so that a
 * second one shows up. Queued actions are posted without naming a handler and run in a later
 * Update.
 */
#include "services/privacy/ConsentManagementHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/system/KVTScreenOrientationService.h"

using namespace KVT::Common;

namespace {

// A service whose two callbacks the test fires when it likes.
class ScriptedService : public ConsentManagementHandler {
public:
    ConsentManagementConfig config;
    bool hasConfig = true;
    Action initialized, consentGiven;
    std::vector<std::string> logged;

protected:
    void Initialize(const ConsentManagementConfig&, Action onInitialized,
                    Action onConsentGiven) override {
        // Only stored, so nothing moves on until a test calls them; both are empty before
        // CheckConsentManagement has got this far.
        initialized = std::move(onInitialized);
        consentGiven = std::move(onConsentGiven);
    }
    // A null pointer is how the handler learns that there is no configuration.
    const ConsentManagementConfig* GetConfig() override { return hasConfig ? &config : nullptr; }
    void Log(std::string_view message, std::string_view argument) override {
        logged.push_back(std::string(message) + ": " + std::string(argument));
    }
    void HandleAdParamsReady() override {}
};

// Runs frames of `step` seconds until `seconds` have passed.
void RunFor(ConsentManagementHandler& h, float seconds, float step = 0.1f) {
    // The sum of float steps is inexact, so 0.1 s steps may run one frame more than the division
    // suggests. Expected times therefore keep clear of the exact limit.
    for (float t = 0; t < seconds; t += step) h.Update(step);
}

}  // namespace

TEST(ConsentNotice, WithoutConfigurationOrNetworkTheCheckCompletesAtOnce) {
    for (bool reachable : {true, false}) {
        ScriptedService service;
        // Each pass lacks exactly one condition: reachable without a configuration, then
        // configured without a network. Either alone must end the check inside the call, before
        // any Update.
        service.hasConfig = !reachable;
        service.isInternetReachable = [reachable] { return reachable; };
        int completed = 0;
        service.CheckConsentManagement([&] { ++completed; });
        EXPECT_EQ(completed, 1);
    }
}

TEST(ConsentNotice, TheAppsHandlerCompletesOnItsNextFrame) {
    KVTConsentManagementHandler handler;
    handler.consentConfig = std::make_shared<DidomiConfig>();
    handler.isInternetReachable = [] { return true; };
    int completed = 0;
    handler.CheckConsentManagement([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    handler.Update(0.016f);
    EXPECT_EQ(completed, 1);
    // Six seconds is longer than the initialisation time-out, which must not complete the check a
    // second time.
    RunFor(handler, 6.0f);
    EXPECT_EQ(completed, 1);
}

TEST(ConsentNotice, TimeOutCoversOnlyTheInitialisation) {
    {
        // Initialised after 6 s and consent after 8: the time-out wins.
        ScriptedService late;
        late.isInternetReachable = [] { return true; };
        int completed = 0;
        late.CheckConsentManagement([&] { ++completed; });
        RunFor(late, 5.5f);
        EXPECT_EQ(completed, 1);
        // Both callbacks arrive after the time-out has already completed the check; the count
        // staying at 1 shows that they are ignored.
        late.initialized();
        late.consentGiven();
        RunFor(late, 1.0f);
        EXPECT_EQ(completed, 1);
    }
    {
        // Initialised at once, consent after 30 s: waits for it, from another thread.
        ScriptedService slow;
        slow.isInternetReachable = [] { return true; };
        int completed = 0;
        slow.CheckConsentManagement([&] { ++completed; });
        // Fired before the first frame, this ends the time-out's reach: 60 frames of 0.5 s then
        // pass without a completion.
        slow.initialized();
        RunFor(slow, 30.0f, 0.5f);
        EXPECT_EQ(completed, 0);
        // The join makes sure the callback has returned before the next Update, which must then
        // deliver the completion on the test's own thread.
        std::thread([&] { slow.consentGiven(); }).join();
        slow.Update(0.1f);
        EXPECT_EQ(completed, 1);
    }
}

TEST(ConsentNotice, QueuedActionsRunOutsideTheLockAndAThrowDoesNotStopThem) {
    ScriptedService service;
    std::vector<int> ran;
    ConsentManagementHandler::ExecuteOnMainThread([&] {
        ran.push_back(1);
        // Queuing from inside an action must not dead-lock; it runs next frame.
        ConsentManagementHandler::ExecuteOnMainThread([&] { ran.push_back(3); });
    });
    // Placed between two good actions, so that 2 in the result proves the rest of the batch still
    // ran after the throw.
    ConsentManagementHandler::ExecuteOnMainThread([] { throw std::runtime_error("boom"); });
    ConsentManagementHandler::ExecuteOnMainThread([&] { ran.push_back(2); });
    service.Update(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(service.logged.size(), 1u);
    EXPECT_NE(service.logged[0].find("boom"), std::string::npos);
    // Runs the nested action, which was left for this frame. It refers to the local vector, so it
    // must not stay queued beyond the test.
    service.Update(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(ConsentNotice, ConfigTextsAreSanitised) {
    EXPECT_EQ(ConsentManagementConfig::SanitizeInputString(std::nullopt), std::nullopt);
    EXPECT_EQ(ConsentManagementConfig::SanitizeInputString("   "), std::nullopt);
    EXPECT_EQ(ConsentManagementConfig::SanitizeInputString(" key\t"), "key");
    DidomiConfig config;
    config.noticeId = " n1 ";
    // The field keeps its raw text with the spaces; the getter does the trimming.
    EXPECT_EQ(config.GetNoticeId(), "n1");
    EXPECT_TRUE(KVTConsentNoticeABTest::IsUserInShowNoticeBucket());
}

namespace {

// The handler's resources as a table of texts by path under "Resources/".
void ServeResources(KVTConsentManagementHandler& handler,
                    std::map<std::string, std::string, std::less<>> texts, int* reads = nullptr) {
    // Every lookup is counted, failed ones too. The counter is held by pointer and must outlive
    // the handler's calls.
    handler.loadResourceText = [texts = std::move(texts),
                                reads](std::string_view path) -> std::optional<std::string> {
        if (reads) ++*reads;
        auto it = texts.find(path);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(ConsentNotice, TheAppsHandlerReadsItsSettingsOnceFromTheReferencedResource) {
    struct Case {
        const char* path;
        const char* text;
        bool hasConfig;
    };
    // The first text covers three readings: " key " is trimmed to "key", the flag is taken as it
    // is, and the number 7 gives no notice id. The last one is valid JSON but an array, which
    // counts as no settings.
    for (const Case& c : {
             Case{"Assets/Resources/Privacy/Notice.json",
                  R"({"apiKey":" key ","androidEnabledByDefault":true,"noticeId":7})", true},
             Case{"", "", false},                                           // unset
             Case{"Assets/Resources/Privacy/Missing.json", "", false},      // does not load
             Case{"Assets/Resources/Privacy/Notice.json", "[1,2]", false},  // not an object
         }) {
        KVTConsentManagementHandler handler;
        handler.isInternetReachable = [] { return true; };
        handler.consentConfigReference.setAssetPath(c.path);
        int reads = 0;
        // The key shows the path conversion: "Assets/Resources/Privacy/Notice.json" is looked up
        // as "Privacy/Notice", without the folder prefix and the extension.
        ServeResources(handler, {{"Privacy/Notice", c.text}}, &reads);
        int completed = 0;
        handler.CheckConsentManagement([&] { ++completed; });
        // With no settings the check completes at once, with some on the next frame.
        EXPECT_EQ(completed, c.hasConfig ? 0 : 1) << c.text;
        handler.Update(0.016f);
        EXPECT_EQ(completed, 1);
        if (!c.hasConfig) continue;
        auto config = std::dynamic_pointer_cast<const DidomiConfig>(handler.consentConfig);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->GetApiKey(), "key");
        EXPECT_TRUE(config->GetAndroidEnabledByDefault());
        EXPECT_EQ(config->GetNoticeId(), std::nullopt);  // a number is not a text
        // The second check must use the settings already stored in consentConfig, so the read
        // count stays at 1.
        handler.CheckConsentManagement([] {});
        EXPECT_EQ(reads, 1);
    }
}

TEST(ConsentNotice, SchemeStringsAreLoadedOnceAndOnlyWhenReferenced) {
    KVTConsentManagementHandler handler;
    int loads = 0;
    handler.loadPlatformSchemeString = [&loads](const KVT::Assets::KVTStringBackedAsset& r) {
        ++loads;
        return std::optional<std::string>(r.ResourcesPath() + "-prod");
    };
    // No table reference is set, so the loader must not be called; the final count of 1 covers
    // this call as well.
    EXPECT_EQ(handler.GetTreasureDataTableString(), std::nullopt);
    handler.treasureDataDatabaseSchemes.setAssetPath("Resources/Schemes/Database.asset");
    EXPECT_EQ(handler.GetTreasureDataDatabaseString(), "Schemes/Database-prod");
    EXPECT_EQ(handler.GetTreasureDataDatabaseString(), "Schemes/Database-prod");
    EXPECT_EQ(loads, 1);
}

TEST(ConsentNotice, ACompletedNoticeGivesConsentHalfASecondOfFramesLater) {
    KVTConsentManagementHandler handler;
    int given = 0;
    handler.onConsentGiven = [&given] { ++given; };
    handler.OnNoticeShown();
    handler.OnNoticeCompleted();
    // This frame's 0.1 s does not count towards the wait. The next two add up to 0.45 s, still too
    // short, and the last brings 0.55 s. Were the first frame counted, consent would already be
    // given at the check for 0.
    handler.Update(0.1f);  // the queued completion starts the wait
    handler.Update(0.25f);
    handler.Update(0.2f);
    EXPECT_EQ(given, 0);
    handler.Update(0.1f);
    EXPECT_EQ(given, 1);
    RunFor(handler, 1.0f);
    EXPECT_EQ(given, 1);
}

TEST(ConsentNotice, RotationLockKeepsTheScreensSwitchesAndPutsThemBack) {
    KVT::Platform::KVTScreenOrientationService screen;
    // A mixed pattern, so that restoring must bring back each switch's own value; turning all four
    // on would fail.
    screen.SetAutorotation(true, false, true, false);
    KVTConsentManagementHandler handler;
    handler.UnlockRotationSettings();  // not locked: nothing
    EXPECT_TRUE(screen.autorotateToPortrait);
    handler.screen = &screen;
    handler.LockRotationSettings();
    // If this call saved the switches again it would store four false values, and unlocking would
    // leave the screen unable to rotate.
    handler.LockRotationSettings();  // the second lock keeps the first one's switches
    EXPECT_FALSE(screen.autorotateToPortrait || screen.autorotateToPortraitUpsideDown ||
                 screen.autorotateToLandscapeLeft || screen.autorotateToLandscapeRight);
    handler.UnlockRotationSettings();
    EXPECT_TRUE(screen.autorotateToPortrait);
    EXPECT_FALSE(screen.autorotateToPortraitUpsideDown);
    EXPECT_TRUE(screen.autorotateToLandscapeLeft);
    EXPECT_FALSE(screen.autorotateToLandscapeRight);
    EXPECT_FALSE(handler.rotationLocked);
}
