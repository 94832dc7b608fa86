#pragma once
// The developer frame-time overlay: records every frame's time step between
// Record and Stop, then reports the minimum, average and maximum frame time,
// the frames that missed their target (warning above 2x, bad above 5x) and
// every frame time coloured by its class. It keeps itself on top of its
// siblings. Nothing in this game feeds it or opens it.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "foundations/core/KVTTimeVals.h"
#include "ui/controls/buttons/KVTButton.h"

namespace KVT::UI {

class KVTFrameTimeReport : public Engine::Component {
public:
    struct FrameRecord {
        float actualDelta;
        float targetDelta;
    };
    // The report's figures (a report without frames shows zeros).
    struct Summary {
        float minMs = 0, avgMs = 0, maxMs = 0;
        int good = 0, warning = 0, bad = 0, total = 0;
        int missed() const { return warning + bad; }
        float missedShare() const { return total ? static_cast<float>(missed()) / total : 0; }
    };
    static constexpr const char* stringFormatFrameTime = "<color=#{1}>{0:F1}</color> ";
    static constexpr const char* stringFormatFrameCount = "<color=#{0}>{1}:{2}</color>";

    static void DescribeFields(Engine::FieldTable<KVTFrameTimeReport>& t);
    static Summary Summarise(const std::vector<FrameRecord>& frames);

    void ShowGatheringUI();
    // The per-frame feed: keeps the overlay on top once a second and records
    // while recording; targetFrameRate <= 0 counts as a 60 Hz target.
    void RecordUpdate(Common::KVTTimeVals timeVals, float realTimeSinceStart,
                      float targetFrameRate);
    void OnRecordPressed();
    void OnStopPressed();
    void OnClosePressed();
    void ShowReportUI();

    Engine::Handle<Engine::Object> parentGather, parentReport;
    Engine::Handle<KVTButton> buttonRecord, buttonStop, closeButton;
    Engine::Handle<Engine::UI::Label> runLabel, minFrameLabel, avgFrameLabel, maxFrameLabel,
        numMissedLabel, totalFramesLabel, frameHitPercentLabel, timesOutputLabel, greenCount,
        orangeCount, redCount;
    Engine::Color goodColor{1, 1, 1, 1}, warningColor{1, 1, 1, 1}, badColor{1, 1, 1, 1};
    float nextOnTopCheckTimestamp = 0;
    bool initialized = false;
    bool isRecording = false;
    std::vector<FrameRecord> frames;
    // The build's feature tags shown on the report.
    std::vector<std::string> featureTags;

protected:
    void OnStart() override { InitializeIfNeeded(); }

private:
    void InitializeIfNeeded();
};

}  // namespace KVT::UI
