#include "services/privacy/ConsentManagementHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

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
        initialized = std::move(onInitialized);
        consentGiven = std::move(onConsentGiven);
    }
    const ConsentManagementConfig* GetConfig() override { return hasConfig ? &config : nullptr; }
    void Log(std::string_view message, std::string_view argument) override {
        logged.push_back(std::string(message) + ": " + std::string(argument));
    }
    void HandleAdParamsReady() override {}
};

// Runs frames of `step` seconds until `seconds` have passed.
void RunFor(ConsentManagementHandler& h, float seconds, float step = 0.1f) {
    for (float t = 0; t < seconds; t += step) h.Update(step);
}

}  // namespace

TEST(ConsentNotice, WithoutConfigurationOrNetworkTheCheckCompletesAtOnce) {
    for (bool reachable : {true, false}) {
        ScriptedService service;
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
        slow.initialized();
        RunFor(slow, 30.0f, 0.5f);
        EXPECT_EQ(completed, 0);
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
    ConsentManagementHandler::ExecuteOnMainThread([] { throw std::runtime_error("boom"); });
    ConsentManagementHandler::ExecuteOnMainThread([&] { ran.push_back(2); });
    service.Update(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(service.logged.size(), 1u);
    EXPECT_NE(service.logged[0].find("boom"), std::string::npos);
    service.Update(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(ConsentNotice, ConfigTextsAreSanitised) {
    EXPECT_EQ(ConsentManagementConfig::SanitizeInputString(std::nullopt), std::nullopt);
    EXPECT_EQ(ConsentManagementConfig::SanitizeInputString("   "), std::nullopt);
    EXPECT_EQ(ConsentManagementConfig::SanitizeInputString(" key\t"), "key");
    DidomiConfig config;
    config.noticeId = " n1 ";
    EXPECT_EQ(config.GetNoticeId(), "n1");
    EXPECT_TRUE(KVTConsentNoticeABTest::IsUserInShowNoticeBucket());
}
