/*
 * Collects one time step per fed frame between Record and Stop and turns the list into a coloured
 * text report. ShowGatheringUI empties the list and shows the gathering panel, RecordUpdate
 * appends to the list while isRecording is set, and OnStopPressed ends the run and calls
 * ShowReportUI. Counts and colours both come from Classify, so the totals agree with the coloured
 * times. Labels, buttons and panels are reached through handles that may be empty, and an empty
 * one is skipped.
 */
#include "ui/menus/debug/KVTFrameTimeReport.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Object.h"

namespace KVT::UI {

namespace {
enum class FrameClass { Good, Warning, Bad };
FrameClass Classify(const KVTFrameTimeReport::FrameRecord& f) {
    // The higher limit is tested first, since a frame above 5x is above 2x too. With a target of
    // 0.0166 s, 0.030 s is good, 0.050 s a warning and 0.090 s bad; a frame at exactly twice its
    // target is still good.
    if (f.actualDelta > 5 * f.targetDelta) return FrameClass::Bad;
    if (f.actualDelta > 2 * f.targetDelta) return FrameClass::Warning;
    return FrameClass::Good;
}
std::string Hex(Engine::Color c) {
    // Six hex digits and the closing null need seven bytes; the clamp below keeps each channel at
    // two digits.
    char buffer[8];
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}
std::string OneDecimal(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}
void Set(Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void Show(Engine::Handle<Engine::Object>& o, bool on) {
    if (auto* p = o.Get()) p->SetActive(on);
}
void ShowButton(Engine::Handle<KVTButton>& b, bool on) {
    if (auto* p = b.Get()) p->GetObject().SetActive(on);
}
}  // namespace

void KVTFrameTimeReport::DescribeFields(Engine::FieldTable<KVTFrameTimeReport>& t) {
    using R = KVTFrameTimeReport;
    t.Field("parentGather", &R::parentGather)
        .Field("parentReport", &R::parentReport)
        .Field("buttonRecord", &R::buttonRecord)
        .Field("buttonStop", &R::buttonStop)
        .Field("closeButton", &R::closeButton)
        .Field("runLabel", &R::runLabel)
        .Field("minFrameLabel", &R::minFrameLabel)
        .Field("avgFrameLabel", &R::avgFrameLabel)
        .Field("maxFrameLabel", &R::maxFrameLabel)
        .Field("numMissedLabel", &R::numMissedLabel)
        .Field("totalFramesLabel", &R::totalFramesLabel)
        .Field("frameHitPercentLabel", &R::frameHitPercentLabel)
        .Field("timesOutputLabel", &R::timesOutputLabel)
        .Field("greenCount", &R::greenCount)
        .Field("orangeCount", &R::orangeCount)
        .Field("redCount", &R::redCount)
        .Field("goodColor", &R::goodColor)
        .Field("warningColor", &R::warningColor)
        .Field("badColor", &R::badColor);
}

KVTFrameTimeReport::Summary KVTFrameTimeReport::Summarise(const std::vector<FrameRecord>& frames) {
    Summary s;
    // Leaves before the division by the frame count, and before min could be reported at its huge
    // start value.
    if (frames.empty()) return s;
    float min = std::numeric_limits<float>::max(), max = 0, sum = 0;
    for (const FrameRecord& f : frames) {
        min = std::min(min, f.actualDelta);
        max = std::max(max, f.actualDelta);
        sum += f.actualDelta;
        switch (Classify(f)) {
            case FrameClass::Good:
                ++s.good;
                break;
            case FrameClass::Warning:
                ++s.warning;
                break;
            case FrameClass::Bad:
                ++s.bad;
                break;
        }
    }
    s.total = static_cast<int>(frames.size());
    s.minMs = min * 1000;
    s.maxMs = max * 1000;
    // The steps are in seconds: frames of 0.016, 0.020 and 0.060 average to 32 ms.
    s.avgMs = sum / static_cast<float>(frames.size()) * 1000;
    return s;
}

void KVTFrameTimeReport::InitializeIfNeeded() {
    if (initialized) return;
    // The set-up runs once, from OnStart or from the first ShowGatheringUI, whichever comes first.
    // A second run would add the listeners twice and hide an overlay that is already open.
    initialized = true;
    // The listeners hold a handle rather than the bare pointer, so a click after the component is
    // gone does nothing.
    Engine::Handle<KVTFrameTimeReport> self(this);
    auto call = [self](void (KVTFrameTimeReport::*f)()) {
        return [self, f] {
            if (auto* r = self.Get()) (r->*f)();
        };
    };
    if (auto* b = buttonRecord.Get())
        b->onClick.AddListener(call(&KVTFrameTimeReport::OnRecordPressed));
    if (auto* b = buttonStop.Get())
        b->onClick.AddListener(call(&KVTFrameTimeReport::OnStopPressed));
    if (auto* b = closeButton.Get())
        b->onClick.AddListener(call(&KVTFrameTimeReport::OnClosePressed));
    GetObject().SetActive(false);
}

void KVTFrameTimeReport::ShowGatheringUI() {
    frames.clear();
    // Comes before the activation, because the first initialization ends by switching the object
    // off.
    InitializeIfNeeded();
    GetObject().SetActive(true);
    Show(parentGather, true);
    Show(parentReport, false);
    ShowButton(buttonRecord, true);
    ShowButton(buttonStop, false);
}

void KVTFrameTimeReport::RecordUpdate(Common::KVTTimeVals timeVals, float realTimeSinceStart,
                                      float targetFrameRate) {
    if (realTimeSinceStart > nextOnTopCheckTimestamp) {
        Engine::Object* parent = GetObject().Parent();
        // Moves the overlay only when it isn't last already: of four children, index 3 gives 3 + 1
        // = 4 and stays put.
        if (parent && GetObject().SiblingIndex() + 1 != parent->ChildCount())
            GetObject().SetAsLastSibling();
        nextOnTopCheckTimestamp += 1.0f;
    }
    if (!isRecording) return;
    // The target is never shorter than 0.0166 s: a rate of 30 gives 0.0333, while 120 would give
    // 0.0083 and is raised. Testing for a positive rate first also avoids dividing by zero.
    const float target = targetFrameRate > 0 ? std::max(1.0f / targetFrameRate, 0.0166f) : 0.0166f;
    frames.push_back({timeVals.deltaGameTime(), target});
}

void KVTFrameTimeReport::OnRecordPressed() {
    ShowButton(buttonRecord, false);
    ShowButton(buttonStop, true);
    isRecording = true;
}

void KVTFrameTimeReport::OnStopPressed() {
    isRecording = false;
    Show(parentGather, false);
    ShowReportUI();
}

void KVTFrameTimeReport::OnClosePressed() {
    // Closing ends the run without a report; the frames stay until ShowGatheringUI clears them.
    isRecording = false;
    GetObject().SetActive(false);
}

void KVTFrameTimeReport::ShowReportUI() {
    std::string tags;
    for (const std::string& tag : featureTags) tags += tag + " ";
    Set(runLabel, tags.empty() ? "NONE" : tags);
    const Summary s = Summarise(frames);
    std::string times;
    for (const FrameRecord& f : frames) {
        const FrameClass c = Classify(f);
        const Engine::Color colour = c == FrameClass::Bad       ? badColor
                                     : c == FrameClass::Warning ? warningColor
                                                                : goodColor;
        times += "<color=#" + Hex(colour) + ">" + OneDecimal(f.actualDelta * 1000.0) + "</color> ";
    }
    Set(minFrameLabel, "Min: " + OneDecimal(s.minMs));
    Set(avgFrameLabel, "Avg: " + OneDecimal(s.avgMs));
    Set(maxFrameLabel, "Max: " + OneDecimal(s.maxMs));
    Set(numMissedLabel, "Missed: " + std::to_string(s.missed()));
    Set(totalFramesLabel, "Total: " + std::to_string(s.total));
    // missedShare is a fraction, and zero without frames, so an empty run prints 0.0%.
    Set(frameHitPercentLabel, "Percent: " + OneDecimal(s.missedShare() * 100.0) + "%");
    auto count = [](Engine::Color c, const char* label, int n) {
        return "<color=#" + Hex(c) + ">" + label + ":" + std::to_string(n) + "</color>";
    };
    Set(greenCount, count(goodColor, "G: ", s.good));
    Set(orangeCount, count(warningColor, "W: ", s.warning));
    Set(redCount, count(badColor, "B: ", s.bad));
    Set(timesOutputLabel, times);
    Show(parentReport, true);
}

}  // namespace KVT::UI
