/*
 * Builds up a slice of play from the frame steps handed to CountFrame and, once the slice has
 * lasted long enough in real time, sends its counts as one analytics event and starts again from
 * zero. Nothing is counted until Initialize has found the record switch on, and a frame countdown
 * holds back both slow frames and memory warnings. Saving stores the unfinished slice with the
 * run's total time. After a load, the next frame counted sends that slice before anything new is
 * added to it.
 */
#include "app/services/KVTPerformanceReporter.h"

#include <chrono>
#include <cstdio>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {

// std::stoi reads a leading number and ignores the rest, so "150ms" gives 150. Text without a
// leading number, or one too large for an int, throws and ends in the fallback, as an absent
// parameter does.
int ParamInt(const KVTAdParamLookup& adParams, const char* key, int fallback) {
    const auto text = adParams(key);
    if (!text) return fallback;
    try {
        return std::stoi(*text);
    } catch (...) {
        return fallback;
    }
}

std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Set during static initialization, so the fallback clock starts close to process start. A steady
// clock does not jump when the device's time is changed.
const auto kProcessStart = std::chrono::steady_clock::now();

}  // namespace

KVTPerformanceReporter& KVTPerformanceReporter::instance() {
    static KVTPerformanceReporter reporter;
    return reporter;
}

double KVTPerformanceReporter::SinceStartup() const {
    if (timeSinceStartup) return timeSinceStartup();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void KVTPerformanceReporter::Initialize(const KVTAdParamLookup& adParams) {
    if (!adParams) return;
    if (!AdParamIsTrue(adParams, AD_PARAM_RECORD_ENABLED)) return;
    maxFrameTimeSecs =
        ParamInt(adParams, AD_PARAM_MAX_FRAME_TIME_MS, DEFAULT_MAX_TIME_MS) / 1000.0f;
    sendEventRecordingTimeSecs = static_cast<float>(
        ParamInt(adParams, AD_PARAM_TOTAL_RECORD_TIME_SECS, DEFAULT_SEND_TIME_SEC));
    isInitialized = true;
    isRecording = true;
    // With the default of 120, the first 120 frames only run this countdown, which keeps slow
    // start-up frames out of the slice.
    numFramesToWaitBeforeRecording = NUM_FRAMES_FROM_INITIALIZATION_TO_WAIT;
}

void KVTPerformanceReporter::CountFrame(float deltaGameTime, float deltaRealTime) {
    if (!ShouldLogEvents()) return;
    // The previous run's last slice goes first.
    if (loadedTotalTimeSecs > 0.0f) SendEventsAndReset();
    if (numFramesToWaitBeforeRecording > 0) {
        --numFramesToWaitBeforeRecording;
        return;
    }
    // The small tolerance lets a frame right at the limit count despite float rounding: with a
    // limit of 0.2, 0.19995 counts and 0.1998 does not. Game time decides slowness, while real
    // time fills the slice.
    if (deltaGameTime - maxFrameTimeSecs >= -0.0001f) ++numMissedFrames;
    recordingTimeSecs += deltaRealTime;
    if (recordingTimeSecs >= sendEventRecordingTimeSecs) SendEventsAndReset();
}

void KVTPerformanceReporter::Resume(int framesToWait) {
    isRecording = true;
    // A resume can lengthen the wait but not shorten it: with 50 frames left, 10 keeps 50 and 80
    // makes it 80.
    if (framesToWait > numFramesToWaitBeforeRecording)
        numFramesToWaitBeforeRecording = framesToWait;
}

void KVTPerformanceReporter::SendEventsAndReset() {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        reportArgs[PARAM_MISSED_FRAME] = std::to_string(numMissedFrames);
        reportArgs[PARAM_LOW_MEMORY_WARNINGS] = std::to_string(numMemoryEvents);
        reportArgs[PARAM_RECORD_TIME] = TwoDecimals(recordingTimeSecs / 60.0);
        // A restored slice reports the total saved with it, because the clock of this run has
        // started over. Seconds become minutes, so 90 is sent as "1.50".
        const double total = loadedTotalTimeSecs > 0.0f ? loadedTotalTimeSecs : SinceStartup();
        reportArgs[PARAM_TOTAL_TIME] = TwoDecimals(total / 60.0);
        Platform::AnalyticsParameters parameters(reportArgs.begin(), reportArgs.end());
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "GamePerformanceReport",
                            &parameters);
    }
    // The counters restart even without an analytics manager, so the next slice begins empty
    // either way.
    numMissedFrames = 0;
    numMemoryEvents = 0;
    recordingTimeSecs = 0.0f;
    loadedTotalTimeSecs = -1.0f;
}

void KVTPerformanceReporter::HandleLowMemoryCallback() {
    if (ShouldLogEvents() && numFramesToWaitBeforeRecording <= 0) ++numMemoryEvents;
}

void KVTPerformanceReporter::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(MEMORY_COUNT_KEY, numMemoryEvents);
    writer.SetInt(MISSED_FRAME_COUNT_KEY, numMissedFrames);
    writer.SetFloat(TIME_RECORDED_KEY, recordingTimeSecs);
    writer.SetFloat(TOTAL_TIME_KEY, static_cast<float>(SinceStartup()));
}

void KVTPerformanceReporter::LoadMyData(KVTIStorageReader& reader) {
    numMemoryEvents = reader.GetInt(MEMORY_COUNT_KEY, 0);
    numMissedFrames = reader.GetInt(MISSED_FRAME_COUNT_KEY, 0);
    recordingTimeSecs = reader.GetFloat(TIME_RECORDED_KEY, 0.0f);
    // The default of -1 means no restored slice, so CountFrame sends nothing early on a first run.
    loadedTotalTimeSecs = reader.GetFloat(TOTAL_TIME_KEY, -1.0f);
}

}  // namespace KVT::Common
