// The Android event-service client and the advertising-id request as the
// calls they make through the by-name Android call bridge, operation by
// operation, and the user id the native client reports reaching the
// event-service manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/KVTAndroidAdvertisingIdProvider.h"
#include "platform/android/QVESAndroidClient.h"
#include "platform/events/QVESManager.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"

namespace KVT::Platform::Android {
namespace {

// The class that the scripted answers belong to, and the one a later test takes away.
constexpr const char* kPlugin = "com.quorvant.qves.QVESController";

// Keeps the user ids it hears.
struct HeardIds : Events::IQVESListener {
    // Copies the id into a string of its own, so it can be compared after the callback has
    // returned.
    void OnQVIDReceived(std::string_view qvid) override { ids.emplace_back(qvid); }
    std::vector<std::string> ids;
};

// Puts a recording bridge in the process-wide slot for the length of one test. TearDown empties
// the slot first, so nothing points at the recorder once the fixture is destroyed.
struct NativeCalls : ::testing::Test {
    void SetUp() override { KVTIAndroidCallBridge::SetInstance(&bridge); }
    void TearDown() override { KVTIAndroidCallBridge::SetInstance(nullptr); }
    Testing::RecordingAndroidCallBridge bridge;
    HeardIds listener;
};

TEST_F(NativeCalls, EachOperationOfTheEventServiceClientIsOneNativeCall) {
    // The letters in brackets are the argument kinds: object, three strings, object, matching the
    // logged InitQVES call below. The answer is an object, which the calls made without "static"
    // need as their target.
    bridge.Script(std::string(kPlugin) + ".initQVES(ossso)", bridge.Make("com.quorvant.qves.QVES"));
    bridge.Script(std::string(kPlugin) + ".getSessionID()", std::string("s-1"));
    QVESAndroidClient client;
    // The rows share one client and run in order, since those after InitQVES use the object it
    // received. In the expected text s, b, i and o mark string, bool, int and object arguments.
    // StartSession and EndSession pass the table name in lower case, "rummy_events", whereas
    // AddEvent passes it as given.
    const struct {
        std::function<void()> operation;
        const char* call;
    } table[] = {
        {[&] { client.SetQVESVersion("1.0.0.120"); },
         "static com.quorvant.qves.QVESController.setQVESVersion(s:1.0.0.120)"},
        {[&] { client.SetEndpoint("https://h/tracking-td/v2"); },
         "static com.quorvant.qves.QVESController.setEndpoint(s:https://h/tracking-td/v2)"},
        {[&] { client.SetLogging(true); },
         "static com.quorvant.qves.QVESController.setLogging(b:true)"},
        {[&] { client.EnableAutoUploadEvents(50); },
         "static com.quorvant.qves.QVESController.enableAutoUploadEvents(i:50)"},
        {[&] { client.IsAutoUploadEventsEnabled(); },
         "static com.quorvant.qves.QVESController.isAutoUploadEventsEnabled()"},
        {[&] { client.InitQVES("database", "Rummy_Events", "Rummy", listener); },
         "static com.quorvant.qves.QVESController.initQVES(o:android.app.Activity,s:database,"
         "s:Rummy_Events,s:Rummy,o:proxy:com.quorvant.qves.qves.QVCallback)"},
        {[&] { EXPECT_EQ(client.GetSessionID(), "s-1"); },
         "static com.quorvant.qves.QVESController.getSessionID()"},
        {[&] { client.GetQVID(); }, "com.quorvant.qves.QVES.getQVID()"},
        {[&] { client.GetCountryISOCode(); },
         "static com.quorvant.qves.QVESController.getCountryISOCode(o:android.app.Activity)"},
        {[&] { client.AddEvent(R"({"a":1})", "Rummy_Events"); },
         "static com.quorvant.qves.QVESController.addEventFromJson(s:{\"a\":1},s:Rummy_Events)"},
        {[&] { client.StartSession("Rummy_Events"); },
         "com.quorvant.qves.QVES.startSession(s:rummy_events)"},
        {[&] { client.EndSession("Rummy_Events"); },
         "com.quorvant.qves.QVES.endSession(s:rummy_events)"},
        {[&] { client.UploadEvents(); }, "com.quorvant.qves.QVES.uploadEvents()"},
    };
    for (const auto& row : table) {
        // Clearing first means that the single entry checked below was made by this row's
        // operation.
        bridge.ClearLog();
        row.operation();
        const auto log = bridge.Log();
        ASSERT_EQ(log.size(), 1u) << row.call;
        EXPECT_EQ(log[0], row.call);
    }
}

TEST_F(NativeCalls, WithoutTheClientObjectTheObjectCallsAreSkipped) {
    QVESAndroidClient client;  // "initQVES" answers no object
    client.InitQVES("database", "t", "Rummy", listener);
    // InitQVES does reach the bridge, so its own call is dropped before the silence of the others
    // is measured.
    bridge.ClearLog();
    // AddEvent is a call on the class and not on the object, yet it is held back as well until the
    // object exists.
    client.AddEvent("{}", "t");
    client.StartSession("t");
    client.UploadEvents();
    // A question that cannot be asked is answered with an empty string, not an exception.
    EXPECT_EQ(client.GetQVID(), "");
    EXPECT_TRUE(bridge.Log().empty());
    // An empty application name is a caller's error and throws, unlike an absent native object.
    EXPECT_THROW(client.InitQVES("database", "t", "", listener), std::invalid_argument);
    // Without the class the first call fails and nothing more is called.
    bridge.missingClasses.insert(kPlugin);
    QVESAndroidClient absent;
    bridge.ClearLog();
    absent.SetLogging(true);
    // The default answer is false, and InitQVES below returns without throwing even though it
    // cannot start anything.
    EXPECT_FALSE(absent.IsAutoUploadEventsEnabled());
    absent.InitQVES("database", "t", "Rummy", listener);
    EXPECT_TRUE(bridge.Log().empty());
    // Without a bridge nothing is called either.
    KVTIAndroidCallBridge::SetInstance(nullptr);
    // A client can be made and asked with no bridge at all, as happens off the device.
    QVESAndroidClient offDevice;
    EXPECT_EQ(offDevice.GetSessionID(), "");
}

// The native client reports its user id on a thread of its own through the
// callback object "initQVES" was given: the id reaches the listener, and the
// manager starts its client with itself as that listener.
TEST_F(NativeCalls, TheUserIdTheNativeClientReportsReachesTheListener) {
    const std::string callback(QVESAndroidClient::CALLBACK_INTERFACE);
    bridge.Script(std::string(kPlugin) + ".initQVES(ossso)", bridge.Make("com.quorvant.qves.QVES"));
    QVESAndroidClient client;
    client.InitQVES("database", "t", "Rummy", listener);
    // FireProxy plays the native side by calling the callback object that InitQVES handed over.
    bridge.FireProxy(callback, "onQVIDReceived", {std::string("qvid-7")});
    // Success and error reports are accepted but carry no id, so the listener's list stays at one
    // entry.
    bridge.FireProxy(callback, "onSuccess");
    bridge.FireProxy(callback, "onError", {std::string("e")});
    EXPECT_EQ(listener.ids, (std::vector<std::string>{"qvid-7"}));

    auto& manager = Events::QVESManager::instance();
    // The manager is shared by the whole process. It is reset to drop earlier state, and the
    // factory is set before Initialize because that is when the client is made.
    manager.Reset();
    manager.SetClientFactory([] { return std::make_unique<QVESAndroidClient>(); });
    manager.Initialize("Rummy", true);
    // Cast to the concrete callback type so that its listener can be compared by address with the
    // manager itself.
    const auto proxy =
        std::dynamic_pointer_cast<QVESAndroidClient::AndroidCallbackQVES>(bridge.ProxyOf(callback));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(&proxy->listener(), &manager);
    // The manager now takes the id itself, and the check below shows that it is still running
    // afterwards.
    bridge.FireProxy(callback, "onQVIDReceived", {std::string("qvid-8")});
    EXPECT_TRUE(manager.isInitialized());
    // Leaves the shared manager stopped and without this factory for whichever test comes next.
    manager.Reset();
    manager.SetClientFactory(nullptr);
}

// Follows the request through its two halves. Asking makes one native call and gives no answer
// yet; the id arrives later through OnDeviceAdvertisingId, which then asks for the tracking limit
// and passes both to the waiting callback.
TEST_F(NativeCalls, TheAdvertisingIdRequestAndItsAnswer) {
    KVTAndroidAdvertisingIdProvider ids;
    std::vector<std::pair<std::string, bool>> answers;
    ids.RequestDeviceAdvertisingId(
        [&](const std::string& id, bool limited) { answers.emplace_back(id, limited); });
    ASSERT_EQ(bridge.Log().size(), 1u);
    EXPECT_EQ(bridge.Log()[0],
              "static com.quorvant.kvtraradorevodiveduvo.KVTUtils.RequestDeviceAdvertisingId()");
    // Scripted only now, because the limit is asked for when the id arrives and not when the
    // request is made.
    bridge.Script("com.quorvant.kvtraradorevodiveduvo.KVTUtils.IsLimitAdTrackingEnabled()", true);
    ids.OnDeviceAdvertisingId("abc");
    EXPECT_EQ(bridge.Log().back(),
              "static com.quorvant.kvtraradorevodiveduvo.KVTUtils.IsLimitAdTrackingEnabled()");
    // One request gets one answer.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(std::string("abc"), true));
}

}  // namespace
}  // namespace KVT::Platform::Android
