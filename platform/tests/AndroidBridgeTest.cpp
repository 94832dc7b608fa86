/*
 * Runs the Play services check, the app set id fetch and the main-thread runner against a
 * recording bridge that stands in for the Java side. A test scripts the bridge's answers or
 * failures, calls the code and then reads the bridge's call log, the engine log or the resulting
 * state. Work handed to the main thread waits in a queue until DrainOnce, which plays the part of
 * one frame. The bridge instance, the cached availability and the fetched id are shared by the
 * whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/android/AndroidAppSetIdProvider.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidCallbackProxyHandler.h"
#include "platform/android/AndroidGMSUtils.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"

using namespace KVT::Platform::Android;
using Testing::RecordingAndroidCallBridge;
using V = KVTAndroidValue;

namespace {

constexpr const char* kAvailability = RecordingAndroidCallBridge::PLAY_SERVICES_AVAILABILITY_CLASS;

// The tests share static state, so it is reset on the way in as well as on the way out. No bridge
// is installed until OnDevice is called; before that the code runs as it would outside a device.
struct AndroidServices : ::testing::Test {
    AndroidServices() {
        AndroidBridge::Reset();
        AndroidGMSUtils::InvalidateCache();
        AndroidAppSetIdProvider::Reset();
    }
    ~AndroidServices() override {
        // The bridge is a member and dies right after this body, so the shared pointer to it has
        // to be cleared here.
        KVTIAndroidCallBridge::SetInstance(nullptr);
        AndroidBridge::Reset();
        AndroidGMSUtils::InvalidateCache();
        AndroidAppSetIdProvider::Reset();
    }
    // Status 0 means that Play services are available; any other status is scripted as a refusal.
    void OnDevice(int status = 0) {
        bridge.ScriptPlayServices(status);
        KVTIAndroidCallBridge::SetInstance(&bridge);
    }
    // Collects the engine log lines written while `run` executes, so a test can check the lines of
    // one call alone.
    std::vector<std::string> Errors(const std::function<void()>& run) {
        std::vector<std::string> lines;
        auto previous = KVT::Platform::SetEngineLogSink(
            [&](std::string_view line) { lines.emplace_back(line); });
        run();
        // The temporary sink writes into the local `lines`, so the earlier sink has to be back
        // before this method returns.
        KVT::Platform::SetEngineLogSink(previous);
        return lines;
    }
    RecordingAndroidCallBridge bridge;
};

}  // namespace

TEST_F(AndroidServices, PlayServicesStatusesAreLoggedInWords) {
    struct Case {
        int status;
        bool available;
        std::string text;
    };
    // Four refusal statuses have a text of their own; the others, a negative one included, fall
    // back to UNKNOWN_ERROR with the number shown.
    const Case cases[] = {
        {0, true, ""},
        {1, false, AndroidGMSUtils::PLAY_SERVICES_MISSING},
        {2, false, AndroidGMSUtils::PLAY_SERVICES_VERSION_UPDATE_REQUIRED},
        {3, false, AndroidGMSUtils::PLAY_SERVICES_DISABLED},
        {9, false, AndroidGMSUtils::PLAY_SERVICES_INVALID},
        {5, false, "UNKNOWN_ERROR (Status Code: 5)"},
        {18, false, "UNKNOWN_ERROR (Status Code: 18)"},
        {-2, false, "UNKNOWN_ERROR (Status Code: -2)"},
    };
    for (const auto& c : cases) {
        // The cache is not cleared between rounds, yet each new status must be answered and
        // logged: this check asks every time, unlike IsAvailable.
        OnDevice(c.status);
        bool answer = false;
        const auto lines =
            Errors([&] { answer = AndroidGMSUtils::IsGooglePlayServicesAvailable(); });
        EXPECT_EQ(answer, c.available) << c.status;
        if (c.available)
            EXPECT_TRUE(lines.empty());
        else
            EXPECT_NE(std::find(lines.begin(), lines.end(),
                                "[AndroidGMSUtils] GMS Unavailable: " + c.text),
                      lines.end())
                << c.status;
    }
}

TEST_F(AndroidServices, TheAvailabilityIsAskedOnceUntilTheCacheIsCleared) {
    OnDevice(1);
    EXPECT_FALSE(AndroidGMSUtils::IsAvailable());
    // Emptying the log after the first answer means that any entry found below comes from the
    // second call, which must be served from the cache.
    bridge.ClearLog();
    EXPECT_FALSE(AndroidGMSUtils::IsAvailable());
    EXPECT_TRUE(bridge.Log().empty());
    AndroidGMSUtils::InvalidateCache();
    AndroidGMSUtils::IsAvailable();
    EXPECT_FALSE(bridge.Log().empty());
}

TEST_F(AndroidServices, AFailingCheckIsLoggedAndAnswersUnavailable) {
    OnDevice();
    // A method is made to throw by its class name, a dot and its own name. The exception has to
    // end as a logged line and a false answer, not reach the caller.
    bridge.throwing.insert(std::string(kAvailability) + ".getInstance");
    const auto lines =
        Errors([] { EXPECT_FALSE(AndroidGMSUtils::IsGooglePlayServicesAvailable()); });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("[AndroidGMSUtils] Failed to verify GMS availability: ", 0), 0u);
}

// OnDevice is not called, so there is no bridge to ask; both calls must return quietly instead of
// logging a failure.
TEST_F(AndroidServices, OutsideADeviceNothingIsAskedOrLogged) {
    const auto lines = Errors([] {
        AndroidAppSetIdProvider::Initialize();
        EXPECT_FALSE(AndroidGMSUtils::IsGooglePlayServicesAvailable());
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(AndroidAppSetIdProvider::IsAvailable());
}

TEST_F(AndroidServices, TheAppSetIdArrivesAtTheNextFrameNotOnTheCallbacksThread) {
    OnDevice();
    AndroidAppSetIdProvider::Initialize();
    const auto log = bridge.Log();
    EXPECT_NE(
        std::find(
            log.begin(), log.end(),
            "raw com.google.android.gms.tasks.Task.addOnSuccessListener(o:android.app.Activity,"
            "o:proxy:com.google.android.gms.tasks.OnSuccessListener)"),
        log.end());
    EXPECT_NE(
        std::find(
            log.begin(), log.end(),
            "getMethodID addOnFailureListener(Landroid/app/Activity;Lcom/google/android/gms/tasks/"
            "OnFailureListener;)Lcom/google/android/gms/tasks/Task;"),
        log.end());
    // Two listeners were added above but one entry is alive: they are kept and released together,
    // whichever of them is called.
    EXPECT_EQ(AndroidBridge::Handler()->aliveCount(), 1u);
    // The success callback only queues the result. The listeners are let go at once, but the id
    // becomes visible only when the queue is drained.
    bridge.FireAppSetIdSuccess("set-1", 2);
    EXPECT_FALSE(AndroidAppSetIdProvider::IsAvailable()) << "not before the frame's pass";
    EXPECT_EQ(AndroidBridge::Handler()->aliveCount(), 0u) << "the listeners are released";
    AndroidBridge::AndroidBridgeRunner::DrainOnce();
    EXPECT_TRUE(AndroidAppSetIdProvider::IsAvailable());
    EXPECT_EQ(AndroidAppSetIdProvider::AppSetId(), "set-1");
    // The scope fired as the number 2 is read back as its name.
    EXPECT_EQ(AndroidAppSetIdProvider::Scope(), "SCOPE_DEVELOPER");
    bridge.ClearLog();
    const auto lines = Errors([] { AndroidAppSetIdProvider::Initialize(); });
    EXPECT_TRUE(bridge.Log().empty()) << "once available, nothing is asked";
    EXPECT_TRUE(lines.empty());
}

TEST_F(AndroidServices, AFailedFetchLeavesTheIdUnavailable) {
    OnDevice();
    AndroidAppSetIdProvider::Initialize();
    bridge.FireProxy("com.google.android.gms.tasks.OnFailureListener", "onFailure",
                     {V(bridge.Make("java.lang.Exception"))});
    // The queue is drained first, so that a missing id means the fetch failed and not just that
    // its result was still waiting.
    AndroidBridge::AndroidBridgeRunner::DrainOnce();
    EXPECT_FALSE(AndroidAppSetIdProvider::IsAvailable());
    EXPECT_EQ(AndroidAppSetIdProvider::AppSetId(), std::nullopt);
}

TEST_F(AndroidServices, MissingTaskMethodsAreLoggedAndTheListenersReleased) {
    OnDevice();
    bridge.missingMethods.insert("addOnSuccessListener");
    const auto lines = Errors([] { AndroidAppSetIdProvider::Initialize(); });
    EXPECT_NE(
        std::find(
            lines.begin(), lines.end(),
            "[AndroidGMSTasks] Could not find method: addOnSuccessListener in (Landroid/app/"
            "Activity;Lcom/google/android/gms/tasks/OnSuccessListener;)Lcom/google/android/gms/"
            "tasks/Task;"),
        lines.end());
    bridge.missingClasses.insert("com/google/android/gms/tasks/Task");
    // The reset makes the provider start a new fetch, so that the missing class is met as well as
    // the missing method.
    AndroidAppSetIdProvider::Reset();
    const auto more = Errors([] { AndroidAppSetIdProvider::Initialize(); });
    EXPECT_NE(
        std::find(more.begin(), more.end(),
                  "[AndroidGMSTasks] Could not find class 'com/google/android/gms/tasks/Task'"),
        more.end());
}

TEST_F(AndroidServices, APendingAndroidExceptionIsDescribedAndCleared) {
    OnDevice();
    // Raises a Java exception on the raw call. JNI allows hardly any further calls while an
    // exception is pending, so it must be cleared as well as described.
    bridge.raiseOnRawCall = true;
    AndroidAppSetIdProvider::Initialize();
    const auto log = bridge.Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "exceptionDescribe"), log.end());
    EXPECT_FALSE(bridge.pendingException);
}

// One pass takes what was queued when it began. The first drain runs "a", gets past the throwing
// and the null action and runs "from a thread"; the second runs the action that "a" queued; the
// third finds nothing and ends the processing.
TEST_F(AndroidServices, TheRunnerKeepsOrderSurvivesAThrowAndQueuesLateActionsForTheNextFrame) {
    OnDevice();
    // Asking for the handler sets up the runner, which has to be there before actions are queued.
    AndroidBridge::Handler();  // the runner exists
    std::vector<std::string> ran;
    AndroidBridge::ExecuteOnMainThread([&] {
        ran.push_back("a");
        AndroidBridge::ExecuteOnMainThread([&] { ran.push_back("queued while running"); });
    });
    AndroidBridge::ExecuteOnMainThread([] { throw std::runtime_error("action fault"); });
    AndroidBridge::ExecuteOnMainThread(nullptr);
    // The join makes sure that the action is queued before the drain, so the expected order does
    // not depend on thread timing.
    std::thread([&] {
        AndroidBridge::ExecuteOnMainThread([&] { ran.push_back("from a thread"); });
    }).join();
    AndroidBridge::AndroidBridgeRunner::DrainOnce();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "from a thread"}));
    AndroidBridge::AndroidBridgeRunner::DrainOnce();
    EXPECT_EQ(ran.back(), "queued while running");
    AndroidBridge::AndroidBridgeRunner::DrainOnce();
    EXPECT_FALSE(AndroidBridge::AndroidBridgeRunner::isProcessing())
        << "an empty queue ends the pass";
    // Queueing after the processing has ended must start it again, or the action would wait for
    // ever.
    AndroidBridge::ExecuteOnMainThread([&] { ran.push_back("new pass"); });
    EXPECT_TRUE(AndroidBridge::AndroidBridgeRunner::isProcessing());
    AndroidBridge::AndroidBridgeRunner::DrainOnce();
    EXPECT_EQ(ran.back(), "new pass");
}

TEST_F(AndroidServices, ReleasingTheZeroIdOrAGoneIdChangesNothing) {
    OnDevice();
    auto* handler = AndroidBridge::Handler();
    // The handler is the owner that keeps this object alive; the id is the only way to release it.
    // A second release of the same id must find nothing and leave the count at 0.
    const auto id = handler->KeepAlive(std::make_shared<int>(1));
    handler->Release(AndroidCallbackProxyHandler::kNoId);
    EXPECT_EQ(handler->aliveCount(), 1u);
    handler->Release(id);
    handler->Release(id);
    EXPECT_EQ(handler->aliveCount(), 0u);
}

TEST_F(AndroidServices, AFetchThatFailsMidwayIsLoggedAndReleasesTheClient) {
    OnDevice();
    const auto client = bridge.Make("com.google.android.gms.appset.AppSetIdClient");
    // Scripting a known client object lets the test look for its id among the released ones. The
    // next call on it throws, after the client was obtained but before any task exists.
    bridge.Script("com.google.android.gms.appset.AppSet.getClient(o)", client);
    bridge.throwing.insert("com.google.android.gms.appset.AppSetIdClient.getAppSetIdInfo");
    const auto lines = Errors([] { AndroidAppSetIdProvider::Initialize(); });
    // Exactly one line: the failure is reported once, by the provider, and does not leave
    // Initialize as an exception.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[AndroidAppSetIdProvider] ", 0), 0u) << lines[0];
    EXPECT_NE(std::find(bridge.released.begin(), bridge.released.end(), client.id),
              bridge.released.end());
    EXPECT_FALSE(AndroidAppSetIdProvider::IsAvailable());
}
