#pragma once
// The platform's app-set id with its scope, which the analytics report with
// their common player parameters. The game manager's first update starts one
// fetch from Google Play services through the Android bridge; the answer
// comes on the Android side's thread and is written on the main thread by
// the bridge's runner at the next frame. Outside a device (no call bridge)
// nothing is fetched and the id stays unavailable.
#include <optional>
#include <string>

namespace KVT::Platform::Android {

class AndroidAppSetIdProvider {
public:
    static constexpr const char* APP_SET_CLASS = "com.google.android.gms.appset.AppSet";

    // Starts the fetch and returns at once; nothing once an id is kept.
    static void Initialize();
    static bool AttachToAndroidBridge();
    static bool CheckDependencies();

    // None until an id has been kept.
    static std::optional<std::string> AppSetId();
    // "SCOPE_APP", "SCOPE_DEVELOPER" or "UNKNOWN"; none until an id has been kept.
    static std::optional<std::string> Scope();
    static bool IsAvailable();

    // 1 "SCOPE_APP", 2 "SCOPE_DEVELOPER", any other "UNKNOWN".
    static std::string GetHumanReadableAppSetIdScope(int scope);

    // Forgets the kept id (tests).
    static void Reset();
};

}  // namespace KVT::Platform::Android
