#pragma once
// How the static helpers reach the engine of the running app: the world (its
// screen, files folder and scenes) and the facts the engine reports about the
// machine and the build. The host installs them at start-up; tests install
// their own. With no world installed the helpers read a default screen.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Screen;
class World;
}  // namespace Engine

namespace KVT::Common {

// What the engine reports of the machine and the build.
struct KVTEngineSystemInfo {
    // The platform text of the screen for a phone running Android.
    static constexpr const char* PLATFORM_ANDROID = "Android";

    std::string operatingSystem;     // the operating-system text
    std::string processorType;       // the processor type text
    int systemMemorySizeMB = 0;      // the system memory in megabytes
    std::string graphicsDeviceType;  // the name of the graphics interface in use
    std::string systemLanguage;      // the name of the system language ("English")
    bool internetReachable = true;   // any network reachability
    std::string productName;         // the application's product name
    std::string packageIdentifier;   // the application's package identifier
    std::string applicationVersion;  // the version name of the build

    // Facts of this machine: operating system and processor from uname, the
    // memory from the system, graphics "Software"; the rest empty.
    static KVTEngineSystemInfo FromThisMachine();
};

class KVTEngineContext {
public:
    // Null while none is installed. The world must outlive its installation.
    static Engine::World* World();
    static void SetWorld(Engine::World* world);
    // The installed world's screen, or a default one.
    static const Engine::Screen& Screen();

    // FromThisMachine until the host sets its own.
    static const KVTEngineSystemInfo& SystemInfo();
    static void SetSystemInfo(KVTEngineSystemInfo info);

    // Whether the service at a URL may be reached: the host's answer, which
    // keeps each service's host apart (one that is down says nothing of
    // another); without one, the machine's reachability.
    using HostReachability = std::function<bool(std::string_view url)>;
    static void SetHostReachability(HostReachability reachability);
    static bool IsHostReachable(std::string_view url);

    // Capturing the screen into a file (at a whole multiple of its size) is
    // the host's business: it installs what captures; false when it could not.
    using ScreenCapture = std::function<bool(const std::string& file, int superSize)>;
    static void SetScreenCaptureHandler(ScreenCapture capture);
    // False when no capture is installed.
    static bool CaptureScreen(const std::string& file, int superSize);

    // Quitting the application is the host's business: it installs what quits.
    static void SetQuitHandler(std::function<void()> quit);
    // Runs the quit handler, when there is one.
    static void RequestQuit();
};

}  // namespace KVT::Common
