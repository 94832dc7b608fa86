/*
 * Keeps one process-wide record of what the host has installed and answers the static accessors
 * from it. Setters replace an entry, and getters fall back when it is absent: a default screen,
 * facts read from the machine, or a plain false. An empty function counts as not installed, so
 * passing one removes a handler.
 */
#include "foundations/engine_bound/KVTEngineContext.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace KVT::Common {
namespace {

struct Context {
    // Not owned.
    Engine::World* world = nullptr;
    std::optional<KVTEngineSystemInfo> systemInfo;
    std::function<void()> quit;
    KVTEngineContext::ScreenCapture capture;
    KVTEngineContext::HostReachability hostReachability;
};

// Built on first use, so it can be called during the initialisation of other static objects.
Context& Current() {
    static Context context;
    return context;
}

}  // namespace

// A failed query leaves its fields at their defaults: empty texts, or a memory size of 0.
KVTEngineSystemInfo KVTEngineSystemInfo::FromThisMachine() {
    KVTEngineSystemInfo info;
    utsname names{};
    if (uname(&names) == 0) {
        info.operatingSystem = std::string(names.sysname) + " " + names.release;
        info.processorType = names.machine;
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying so that a 32-bit long cannot overflow: 2097152 pages of 4096
        // bytes give 8192.
        info.systemMemorySizeMB =
            static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
    }
    info.graphicsDeviceType = "Software";
    return info;
}

Engine::World* KVTEngineContext::World() {
    return Current().world;
}

void KVTEngineContext::SetWorld(Engine::World* world) {
    Current().world = world;
}

const Engine::Screen& KVTEngineContext::Screen() {
    static const Engine::Screen defaultScreen;
    return Current().world ? Current().world->GetScreen() : defaultScreen;
}

const KVTEngineSystemInfo& KVTEngineContext::SystemInfo() {
    auto& info = Current().systemInfo;
    // Read from the machine once, on first need, then kept until SetSystemInfo replaces it.
    if (!info) info = KVTEngineSystemInfo::FromThisMachine();
    return *info;
}

void KVTEngineContext::SetSystemInfo(KVTEngineSystemInfo info) {
    Current().systemInfo = std::move(info);
}

void KVTEngineContext::SetHostReachability(HostReachability reachability) {
    Current().hostReachability = std::move(reachability);
}

bool KVTEngineContext::IsHostReachable(std::string_view url) {
    const auto& reachability = Current().hostReachability;
    // The fallback ignores the URL and may fill in the system info, where internetReachable starts
    // as true.
    return reachability ? reachability(url) : SystemInfo().internetReachable;
}

void KVTEngineContext::SetScreenCaptureHandler(ScreenCapture capture) {
    Current().capture = std::move(capture);
}

bool KVTEngineContext::CaptureScreen(const std::string& file, int superSize) {
    return Current().capture ? Current().capture(file, superSize) : false;
}

void KVTEngineContext::SetQuitHandler(std::function<void()> quit) {
    Current().quit = std::move(quit);
}

void KVTEngineContext::RequestQuit() {
    if (Current().quit) Current().quit();
}

}  // namespace KVT::Common
