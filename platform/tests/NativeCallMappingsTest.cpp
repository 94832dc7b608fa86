// The Android event-service client and the advertising-id request as the
// native calls they make, operation by operation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/KVTAndroidAdvertisingIdProvider.h"
#include "platform/android/QVESAndroidClient.h"
#include "platform/tests/recorders/RecordingJavaBridge.h"

namespace KVT::Platform::Android {
namespace {

struct NativeCalls : ::testing::Test {
    void SetUp() override {
        bridge.classes = {std::string(QVESAndroidClient::PLUGIN_CLASS),
                          std::string(KVTAndroidAdvertisingIdRequest::UTILITY_CLASS)};
        KVTIJavaBridge::SetInstance(&bridge);
    }
    void TearDown() override { KVTIJavaBridge::SetInstance(nullptr); }
    RecordingJavaBridge bridge;
};

TEST_F(NativeCalls, EachOperationOfTheEventServiceClientIsOneNativeCall) {
    bridge.answers["initQVES"] = KVTJavaObject{7};
    bridge.answers["getSessionID"] = std::string("s-1");
    QVESAndroidClient client;
    const struct {
        std::function<void()> operation;
        const char* call;
    } table[] = {
        {[&] { client.SetQVESVersion("1.0.0.120"); },
         "com.quorvant.qves.QVESController.setQVESVersion(\"1.0.0.120\")"},
        {[&] { client.SetEndpoint("https://h/tracking-td/v2"); },
         "com.quorvant.qves.QVESController.setEndpoint(\"https://h/tracking-td/v2\")"},
        {[&] { client.SetLogging(true); }, "com.quorvant.qves.QVESController.setLogging(true)"},
        {[&] { client.EnableAutoUploadEvents(50); },
         "com.quorvant.qves.QVESController.enableAutoUploadEvents(50)"},
        {[&] { client.IsAutoUploadEventsEnabled(); },
         "com.quorvant.qves.QVESController.isAutoUploadEventsEnabled()"},
        {[&] { client.InitQVES("database", "Rummy_Events", "Rummy"); },
         "com.quorvant.qves.QVESController.initQVES(object#1, \"database\", \"Rummy_Events\", "
         "\"Rummy\", object#2)"},
        {[&] { EXPECT_EQ(client.GetSessionID(), "s-1"); },
         "com.quorvant.qves.QVESController.getSessionID()"},
        {[&] { client.GetQVID(); }, "object#7.getQVID()"},
        {[&] { client.GetCountryISOCode(); },
         "com.quorvant.qves.QVESController.getCountryISOCode(object#1)"},
        {[&] { client.AddEvent(R"({"a":1})", "Rummy_Events"); },
         "com.quorvant.qves.QVESController.addEventFromJson(\"{\"a\":1}\", \"Rummy_Events\")"},
        {[&] { client.StartSession("Rummy_Events"); }, "object#7.startSession(\"rummy_events\")"},
        {[&] { client.EndSession("Rummy_Events"); }, "object#7.endSession(\"rummy_events\")"},
        {[&] { client.UploadEvents(); }, "object#7.uploadEvents()"},
    };
    for (const auto& row : table) {
        bridge.calls.clear();
        row.operation();
        ASSERT_EQ(bridge.calls.size(), 1u) << row.call;
        EXPECT_EQ(bridge.calls[0], row.call);
    }
}

TEST_F(NativeCalls, WithoutTheClientObjectTheObjectCallsAreSkipped) {
    QVESAndroidClient client;  // "initQVES" answers no object
    client.InitQVES("database", "t", "Rummy");
    bridge.calls.clear();
    client.AddEvent("{}", "t");
    client.StartSession("t");
    client.UploadEvents();
    EXPECT_EQ(client.GetQVID(), "");
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_THROW(client.InitQVES("database", "t", ""), std::invalid_argument);
    // Without the class nothing is called at all.
    bridge.classes.clear();
    QVESAndroidClient absent;
    absent.SetLogging(true);
    EXPECT_FALSE(absent.IsAutoUploadEventsEnabled());
    EXPECT_TRUE(bridge.calls.empty());
}

TEST_F(NativeCalls, TheAdvertisingIdRequestAndItsAnswer) {
    KVTAndroidAdvertisingIdProvider ids;
    std::vector<std::pair<std::string, bool>> answers;
    ids.RequestDeviceAdvertisingId(
        [&](const std::string& id, bool limited) { answers.emplace_back(id, limited); });
    ASSERT_EQ(bridge.calls.size(), 1u);
    EXPECT_EQ(bridge.calls[0],
              "com.quorvant.kvtraradorevodiveduvo.KVTUtils.RequestDeviceAdvertisingId()");
    bridge.answers["IsLimitAdTrackingEnabled"] = true;
    ids.OnDeviceAdvertisingId("abc");
    EXPECT_EQ(bridge.calls.back(),
              "com.quorvant.kvtraradorevodiveduvo.KVTUtils.IsLimitAdTrackingEnabled()");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(std::string("abc"), true));
}

}  // namespace
}  // namespace KVT::Platform::Android
