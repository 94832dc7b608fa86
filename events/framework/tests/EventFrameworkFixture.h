#pragma once
// The framework's test fixture: the pinned app clock, the test kind's
// definitions, a recording hub when a test places one, and the log.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "events/framework/tests/EventTestKind.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events::Testing {

// Texts as "<KEY>" with "{0}", "{1}" kept, so tests see which key and
// which arguments a text was made from.
class KeyTexts : public Common::KVTILocalizationTexts {
public:
    KeyTexts() { SetInstance(this); }
    ~KeyTexts() override { SetInstance(nullptr); }
    std::string GetTranslatedValue(std::string_view key) const override {
        std::string k(key);
        if (k == "EVENT_TIMER_FORMAT_SECONDS") return "<S {0}>";
        if (k == "EVENT_TIMER_FORMAT_MINUTES_SECONDS") return "<MS {0} {1}>";
        if (k == "EVENT_TIMER_FORMAT_HOURS_MINUTES") return "<HM {0} {1}>";
        if (k == "EVENT_TIMER_FORMAT_DAYS_HOURS") return "<DH {0} {1}>";
        return "<" + k + ">";
    }
    std::string CurrentLoadedLanguage() const override { return "EN"; }
};

// Monday 1 June 2026, the test kind's first week.
inline DateTime AnchorMonday() {
    return DateTime(2026, 6, 1, 0, 0, 0);
}

class EventFrameworkFixture : public ::testing::Test {
protected:
    EventFrameworkFixture() { clock.Set(DateTime(2026, 6, 10, 12, 0, 0)); }

    // A hub in the scene (the recording one).
    RecordingEventsHub& PlaceHub() {
        if (!hub) hub.emplace();
        return *hub;
    }
    std::unique_ptr<TestEventsManager> MakeKind(std::string prefix = "TestEvents") {
        auto m = std::make_unique<TestEventsManager>(AnchorMonday(), std::move(prefix));
        m->definitions = definitions;
        m->eventDefinitionCollection = definitions;
        return m;
    }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    TestClock clock;
    KeyTexts texts;
    std::shared_ptr<TestDefinitions> definitions = MakeTestDefinitions();
    std::optional<RecordingEventsHub> hub;
};

}  // namespace KVT::Events::Testing
