#pragma once
// Counts slow frames and low-memory warnings over time slices and reports
// each slice as "GamePerformanceReport". Switched on by the remote params;
// this game never initializes it, so it records nothing unless asked.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/prompts/KVTAdParamLookup.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTPerformanceReporter : public KVTISaveable {
public:
    static constexpr const char* AD_PARAM_RECORD_ENABLED = "SendPerformanceEvents";
    static constexpr const char* AD_PARAM_MAX_FRAME_TIME_MS = "PerformanceMaxFrameTimeMs";
    static constexpr const char* AD_PARAM_TOTAL_RECORD_TIME_SECS = "PerformanceSliceTimeSecs";
    static constexpr int DEFAULT_MAX_TIME_MS = 200;
    static constexpr int DEFAULT_SEND_TIME_SEC = 60;
    static constexpr const char* PARAM_MISSED_FRAME = "MissedFrames";
    static constexpr const char* PARAM_LOW_MEMORY_WARNINGS = "LowMemoryWarnings";
    static constexpr const char* PARAM_RECORD_TIME = "PerfSliceTimeMins";
    static constexpr const char* PARAM_TOTAL_TIME = "PerfTotalTimeMins";
    static constexpr const char* MEMORY_COUNT_KEY = "LowMemoryEventCount";
    static constexpr const char* MISSED_FRAME_COUNT_KEY = "MissedFrameCount";
    static constexpr const char* TIME_RECORDED_KEY = "SecondsRecorded";
    static constexpr const char* TOTAL_TIME_KEY = "TotalSecondsPlayed";

    static KVTPerformanceReporter& instance();

    // With the remote params (none: no ad manager, nothing recorded).
    void Initialize(const KVTAdParamLookup& adParams);
    // One frame's game and real time steps.
    void CountFrame(float deltaGameTime, float deltaRealTime);
    void Pause() { isRecording = false; }
    void Resume(int framesToWait);
    bool ShouldLogEvents() const { return isInitialized && isRecording; }
    void SendEventsAndReset();
    void HandleLowMemoryCallback();

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    bool isInitialized = false;
    bool isRecording = false;
    int numFramesToWaitBeforeRecording = -1;
    int NUM_FRAMES_FROM_INITIALIZATION_TO_WAIT = 120;
    float maxFrameTimeSecs = DEFAULT_MAX_TIME_MS / 1000.0f;
    float sendEventRecordingTimeSecs = DEFAULT_SEND_TIME_SEC;
    float recordingTimeSecs = 0.0f;
    int numMissedFrames = 0;
    int numMemoryEvents = 0;
    float loadedTotalTimeSecs = -1.0f;
    std::map<std::string, std::string> reportArgs;
    // Seconds since the app started; the process clock's when unset.
    std::function<double()> timeSinceStartup;

private:
    double SinceStartup() const;
};

}  // namespace KVT::Common
