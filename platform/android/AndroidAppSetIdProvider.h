#pragma once
// The platform's app-set id with its scope, which the analytics report with
// their common player parameters. The game manager's first update starts one
// fetch through the Android plug-in; the answer may come later and on another
// thread, so the kept values are guarded. Outside a device (no plug-in
// installed) nothing is fetched and the id stays unavailable.
#include <optional>
#include <string>

namespace KVT::Platform::Android {

class AndroidAppSetIdProvider {
public:
    // Starts the fetch and returns at once; nothing once an id is kept.
    static void Initialize();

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
