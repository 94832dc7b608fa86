#pragma once
// What the weekly kinds' test fixtures share: texts as "<KEY>", remote
// values by key, the framework tests' settable app clock in UTC, recorded
// analytics, and the log with the questions the tests ask of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "events/framework/tests/EventFrameworkFixture.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/framework/tests/RemoteValuesFake.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events::Testing {

// A sound as the audio layer hands it out, recording what it is asked.
struct RecordedSound : KVT::UI::KVTISequenceAudioRequest {
    float remainingDelay() const override { return 0; }
    void StopRequest(bool withCompletion) override {
        if (playing) stoppedWithCompletion = withCompletion;
        playing = false;
    }
    bool IsPlaying() const override { return playing; }
    void SetVolume(float v) override { volume = v; }
    bool playing = true;
    bool stoppedWithCompletion = false;
    float volume = 1;
};

class WeeklyKindFixture : public ::testing::Test {
protected:
    explicit WeeklyKindFixture(DateTime now) {
        Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        Libraries::FirebaseRemoteConfig::SetInstance(&remote);
        clock.Set(now);
    }
    ~WeeklyKindFixture() override {
        Libraries::FirebaseRemoteConfig::SetInstance(nullptr);
        Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> n;
        for (const auto& e : analytics.events) n.push_back(e.name);
        return n;
    }
    // The number of logged error lines holding the text, and of logged
    // exceptions too when asked.
    std::int32_t Logged(std::string_view part, bool withExceptions = false) const {
        auto count = [&](const std::vector<std::string>& lines) {
            std::int32_t n = 0;
            for (const auto& line : lines)
                if (line.find(part) != std::string::npos) ++n;
            return n;
        };
        return count(log.errors) + (withExceptions ? count(log.exceptions) : 0);
    }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    TestClock clock{"UTC0"};
    KeyTexts texts;
    RemoteValues remote;
    Platform::RecordingAnalyticsManager analytics;
};

}  // namespace KVT::Events::Testing
