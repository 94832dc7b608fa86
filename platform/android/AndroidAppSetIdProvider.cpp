/*
 * Fetches the app-set id from Google Play services and keeps it with its scope in one process-wide
 * state. Initialize asks the client for a task and attaches two shared callbacks to it. The
 * success callback reads id and scope on the thread that calls it and queues the write through
 * AndroidBridge, so the getters see the answer only after a later DrainOnce. A failed fetch clears
 * the id in the same queued way.
 */
#include "platform/android/AndroidAppSetIdProvider.h"

#include <exception>
#include <utility>

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidCallbackProxyHandler.h"
#include "platform/android/AndroidGMSUtils.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {

// Written on the main thread only (by the bridge's runner).
struct State {
    std::optional<std::string> appSetId;
    std::optional<std::string> scope;
    // Set only by a successful answer. It also stops further fetches, as AttachToAndroidBridge
    // tests it first.
    bool available = false;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

// False also when an id is already kept, which is how Initialize comes to do nothing then.
// Activity() and Handler() set the bridge up on demand, so no earlier call is needed.
bool AndroidAppSetIdProvider::AttachToAndroidBridge() {
    if (IsAvailable() || KVTIAndroidCallBridge::Instance() == nullptr) return false;
    if (AndroidBridge::Activity() && AndroidBridge::Handler() != nullptr) return true;
    EngineLogError("[AndroidAppSetIdProvider] Failed to attach to Android bridge.");
    return false;
}

bool AndroidAppSetIdProvider::CheckDependencies() {
    return AndroidGMSUtils::IsAvailable();
}

namespace {

// The two task callbacks, made once and reused by every fetch.
const AndroidGMSTasks::Callback& OnAppSetIdInfo() {
    static const AndroidGMSTasks::Callback callback = [](KVTAndroidObject info) {
        auto* bridge = KVTIAndroidCallBridge::Instance();
        if (bridge == nullptr) return;
        // Read at once, on the Android side's thread; written on the main thread.
        std::string id = AsText(bridge->Call(info, "getId", {}, KVTAndroidKind::Text));
        const int scope = AsInt(bridge->Call(info, "getScope", {}, KVTAndroidKind::Int));
        // The action owns its text and number, because this callback's locals are gone by the time
        // a frame runs it. A scope of 2, for example, is kept as "SCOPE_DEVELOPER".
        AndroidBridge::ExecuteOnMainThread([id = std::move(id), scope] {
            auto& s = TheState();
            s.appSetId = id;
            s.scope = AndroidAppSetIdProvider::GetHumanReadableAppSetIdScope(scope);
            s.available = true;
        });
    };
    return callback;
}
const AndroidGMSTasks::Callback& OnAppSetIdFailure() {
    static const AndroidGMSTasks::Callback callback = [](KVTAndroidObject) {
        AndroidBridge::ExecuteOnMainThread([] {
            auto& s = TheState();
            s.appSetId.reset();
            s.available = false;
        });
    };
    return callback;
}

// Releases the handle when the fetch step ends, however it ends.
struct Released {
    KVTIAndroidCallBridge& bridge;
    KVTAndroidObject object;
    ~Released() {
        if (object) bridge.Release(object);
    }
};

}  // namespace

void AndroidAppSetIdProvider::Initialize() {
    if (!AttachToAndroidBridge() || !AndroidGMSUtils::IsAvailable()) return;
    auto* bridge = KVTIAndroidCallBridge::Instance();
    try {
        const Released client{*bridge, AsObject(bridge->CallStatic(APP_SET_CLASS, "getClient",
                                                                   {AndroidBridge::Activity()},
                                                                   KVTAndroidKind::Object))};
        // Declared after client, so it is released first. Both handles last until the try block
        // ends, after Attach has made its calls on the task.
        const Released task{*bridge, AsObject(bridge->Call(client.object, "getAppSetIdInfo", {},
                                                           KVTAndroidKind::Object))};
        // AttachToAndroidBridge has checked the handler, but its task helper is null when its
        // creation failed.
        if (auto* tasks = AndroidBridge::Handler()->GMSTasks())
            tasks->Attach(task.object, OnAppSetIdInfo(), OnAppSetIdFailure());
    } catch (const std::exception& e) {
        EngineLogError(std::string("[AndroidAppSetIdProvider] ") + e.what());
    }
}

std::optional<std::string> AndroidAppSetIdProvider::AppSetId() {
    return TheState().appSetId;
}
std::optional<std::string> AndroidAppSetIdProvider::Scope() {
    return TheState().scope;
}
bool AndroidAppSetIdProvider::IsAvailable() {
    return TheState().available;
}

std::string AndroidAppSetIdProvider::GetHumanReadableAppSetIdScope(int scope) {
    switch (scope) {
        case 1:
            return "SCOPE_APP";
        case 2:
            return "SCOPE_DEVELOPER";
        default:
            return "UNKNOWN";
    }
}

void AndroidAppSetIdProvider::Reset() {
    TheState() = State{};
}

}  // namespace KVT::Platform::Android
