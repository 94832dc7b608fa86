#include "platform/android/AndroidAppSetIdProvider.h"

#include <exception>
#include <mutex>
#include <utility>

#include "platform/android/KVTAndroidBridge.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {

struct State {
    std::mutex lock;
    std::optional<std::string> appSetId;
    std::optional<std::string> scope;
    bool available = false;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void AndroidAppSetIdProvider::Initialize() {
    if (IsAvailable()) return;
    KVTIAndroidPlugin* plugin = KVTAndroidBridge::Plugin();
    if (plugin == nullptr) return;
    try {
        plugin->GetAppSetIdInfo(
            [](std::string id, int scope) {
                State& s = TheState();
                const std::lock_guard guard(s.lock);
                s.appSetId = std::move(id);
                s.scope = GetHumanReadableAppSetIdScope(scope);
                s.available = true;
            },
            [] {
                State& s = TheState();
                const std::lock_guard guard(s.lock);
                s.appSetId.reset();
                s.available = false;
            });
    } catch (const std::exception& e) {
        // The provider stays as it was.
        EngineLogError(std::string("[AndroidAppSetIdProvider] ") + e.what());
    }
}

std::optional<std::string> AndroidAppSetIdProvider::AppSetId() {
    State& s = TheState();
    const std::lock_guard guard(s.lock);
    return s.appSetId;
}

std::optional<std::string> AndroidAppSetIdProvider::Scope() {
    State& s = TheState();
    const std::lock_guard guard(s.lock);
    return s.scope;
}

bool AndroidAppSetIdProvider::IsAvailable() {
    State& s = TheState();
    const std::lock_guard guard(s.lock);
    return s.available;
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
    State& s = TheState();
    const std::lock_guard guard(s.lock);
    s.appSetId.reset();
    s.scope.reset();
    s.available = false;
}

}  // namespace KVT::Platform::Android
