#pragma once
// Lowers the engine's target frame rate in steps while nothing happens on
// screen and restores the full rate on every touch, scroll or animation
// (blockers). It also watches the frame time during play and reports, at
// most once a day, when it grows much worse than its own baseline. Step 0 is the rate while the
// full-speed timer runs; step 1 the rate as soon as it has run out; each later step takes over once
// the timer has run its seconds below zero.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/prompts/KVTAdParamLookup.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

// The engine's frame-rate control and the display's refresh rate.
class KVTFrameRateControl {
public:
    virtual ~KVTFrameRateControl() = default;
    virtual int GetTargetFrameRate() const { return target_; }
    virtual void SetTargetFrameRate(int fps) { target_ = fps; }
    // Numerator and denominator of the display's refresh rate.
    virtual std::pair<double, double> RefreshRateRatio() const { return {60.0, 1.0}; }

private:
    int target_ = -1;
};

class KVTFrameRateLimiter : public KVTISingletonManager {
public:
    struct Step {
        int seconds;
        int fps;
        bool operator==(const Step&) const = default;
    };
    static const std::vector<Step>& defaulttimeFramerateSteps();
    static constexpr int NUM_FRAMES_TO_SKIP = 2;
    static constexpr const char* LAST_BAD_AD_DATE_KEY = "Last_Bad_Ad_Date";
    static constexpr int IDEAL_FPS_VALUE = 60;
    // The longest watchdog window the remote params may ask for, in seconds.
    static constexpr int MAX_ROLLING_WINDOW_TIME = 86400;

    // `steps` empty or the shared default: the built-in table for the
    // display's refresh rate.
    KVTFrameRateLimiter(KVTFrameRateControl& control, std::vector<Step> steps = {});

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals timeVals) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

    void ResetTimer(float seconds);
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void ResetAndPause() {
        ResetTimer(0.0f);
        Pause();
    }
    // A blocker is identified by the id it was added with.
    using Blocker = std::function<bool()>;
    int AddFrameRateLimiterBlocker(Blocker blocker);
    void RemoveFrameRateLimiterBlocker(int id);
    bool ShouldBeBlocked() const;
    bool IsBlocked() const { return frameRateLimiterBlocked; }
    void SetFrameRate(int fps);

    // Raised when the rate drops below 60 and when it returns.
    std::function<void()> OnFrameRateLimiterStarted;
    std::function<void()> OnFrameRateLimiterStopped;

    // The watchdog's remote switches ("bad_ad_tracking" and the rest); the
    // lookup answers a remote value's text, none when it has none.
    void OnAdParamsReady(const KVTAdParamLookup& adParams);
    // What the watchdog asks of the rest of the app: an ad on screen, a game
    // in progress, a view on screen, the engine's time since start, and the
    // ad library's cached ad information for the report. Unset, no frame is
    // measured.
    struct WatchdogServices {
        std::function<bool()> isShowingAd;
        std::function<bool()> isGameInProgress;
        std::function<bool()> isViewDisplayed;
        std::function<double()> timeSinceStartup;
        std::function<std::string()> cachedAdInfo;
    };
    WatchdogServices watchdog;

    const std::vector<Step>& timeFramerateSteps() const { return steps_; }
    int currentFramerateIndex = 0;
    float timerCount = 0.0f;
    bool isPaused = false;
    bool frameRateLimiterBlocked = false;
    int framesLeftToSkip = 0;
    bool hasLoggedBadAdToday = false;
    System::DateTime lastBadAdDateTime = System::DateTime::MinValue();
    int framesCounted = 0;
    float deltaTimeRollingAverage = 0.0f;
    float deltaTimeBaseline = 0.0f;
    bool badAdTrackingIsOn = false;
    int gracePeriod = 30;
    int rollingWindowTime = 30;
    float percentThreshold = 0.5f;

private:
    bool ShouldCheckPerformance() const;
    void MeasureFrame(float deltaRealTime);

    KVTFrameRateControl& control_;
    std::vector<Step> steps_;
    std::vector<std::pair<int, Blocker>> blockers_;
    int nextBlockerId_ = 1;
};

// Frames per second, measured over each second of real time.
class KVTFrameRateTracker : public KVTISingletonManager {
public:
    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals timeVals) override;
    void LoadMyData(KVTIStorageReader&) override {}
    void SaveMyData(KVTIStorageWriter&) override {}

    float fps = 0.0f;
    int fpsFrameCount = 0;
    float fpsDeltaTime = 0.0f;
};

}  // namespace KVT::Common
