#pragma once
// Whether the device's screen may dim and sleep while the app runs: as the
// system's own setting says, or never (while the person waits on the screen
// without touching it, as while a match is sought). The platform backend
// applies it at once; the app starts with the system's setting.
namespace Engine {

enum class ScreenSleepTimeout { SystemSetting, NeverSleep };

class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;
    virtual void SetSleepTimeout(ScreenSleepTimeout timeout) = 0;
    virtual ScreenSleepTimeout SleepTimeout() const = 0;
};

}  // namespace Engine
