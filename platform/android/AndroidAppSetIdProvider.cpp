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
    bool available = false;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

bool AndroidAppSetIdProvider::AttachToAndroidBridge() {
    if (IsAvailable() || KVTIAndroidCallBridge::Instance() == nullptr) return false;
    if (AndroidBridge::Activity() && AndroidBridge::Handler() != nullptr) return true;
    EngineLogError("[AndroidAppSetIdProvider] Failed to attach to Android bridge.");
    return false;
}

bool AndroidAppSetIdProvider::CheckDependencies() {
    return AndroidGMSUtils::IsAvailable();
}

void AndroidAppSetIdProvider::Initialize() {
    if (!AttachToAndroidBridge() || !AndroidGMSUtils::IsAvailable()) return;
    auto* bridge = KVTIAndroidCallBridge::Instance();
    try {
        const auto client = AsObject(bridge->CallStatic(
            APP_SET_CLASS, "getClient", {AndroidBridge::Activity()}, KVTAndroidKind::Object));
        const auto task =
            AsObject(bridge->Call(client, "getAppSetIdInfo", {}, KVTAndroidKind::Object));
        auto* tasks = AndroidBridge::Handler()->GMSTasks();
        if (tasks)
            tasks->Attach(
                task,
                [bridge](KVTAndroidObject info) {
                    // Read at once, on the Android side's thread; written on the main thread.
                    std::string id = AsText(bridge->Call(info, "getId", {}, KVTAndroidKind::Text));
                    const int scope =
                        AsInt(bridge->Call(info, "getScope", {}, KVTAndroidKind::Int));
                    AndroidBridge::ExecuteOnMainThread([id = std::move(id), scope] {
                        auto& s = TheState();
                        s.appSetId = id;
                        s.scope = GetHumanReadableAppSetIdScope(scope);
                        s.available = true;
                    });
                },
                [](KVTAndroidObject) {
                    AndroidBridge::ExecuteOnMainThread([] {
                        auto& s = TheState();
                        s.appSetId.reset();
                        s.available = false;
                    });
                });
        bridge->Release(task);
        bridge->Release(client);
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
