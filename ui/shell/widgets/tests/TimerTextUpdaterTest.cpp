// Countdown labels: the text by range, rewritten only when a shown component
// changes (every shown one is compared), the last write at zero, a label
// replaced by a new one, the format text, and the server variant that blanks
// without a trusted time.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/base/tests/recorders/RecordingServerTimeManager.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace {

using KVT::System::DateTime;
using KVT::System::TimeSpan;

struct TimerFixture : ::testing::Test {
    Engine::World world;
    Engine::UI::Label* label = nullptr;
    TBX::TBXTimerTextUpdater updater;
    DateTime now = DateTime(2026, 12, 1, 12, 0, 0);
    void SetUp() override { label = &world.CreateObject("Timer").Add<Engine::UI::Label>(); }
    bool Update(TimeSpan left, bool onZero = false, const std::string& format = "") {
        return updater.TryUpdateTimer(*label, now + left, now, format, onZero);
    }
};

TEST_F(TimerFixture, TextByRangeAndRewrittenOnlyWhenAShownComponentChanges) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    for (const Case c :
         {Case{TimeSpan(0, 59, 59), "59m 59s"}, Case{TimeSpan(1, 5, 0), "1h 5m"},
          Case{TimeSpan(2, 5, 0, 0, 0), "2d 5h"}, Case{TimeSpan(0, 4, 5), "4m 05s"}}) {
        updater.ClearStatusData();
        EXPECT_FALSE(Update(c.left));
        EXPECT_EQ(label->GetText(), c.text);
    }
    updater.ClearStatusData();
    Update(TimeSpan(0, 59, 59));
    label->SetText("kept");
    EXPECT_FALSE(Update(TimeSpan(0, 59, 59)));
    EXPECT_EQ(label->GetText(), "kept") << "same second: nothing written";
    // Equal seconds a minute later still rewrite: the minutes are compared too.
    EXPECT_FALSE(Update(TimeSpan(0, 58, 59)));
    EXPECT_EQ(label->GetText(), "58m 59s");
    // Over a day the days count as well as the hours.
    updater.ClearStatusData();
    Update(TimeSpan(3, 5, 0, 0, 0));
    EXPECT_FALSE(Update(TimeSpan(2, 5, 0, 0, 0)));
    EXPECT_EQ(label->GetText(), "2d 5h");
}

TEST_F(TimerFixture, PastTheEndWithAndWithoutTheZeroWrite) {
    Update(TimeSpan(0, 0, 5));
    EXPECT_TRUE(Update(TimeSpan(0, -2, 0)));
    EXPECT_EQ(label->GetText(), "0m 05s") << "keeps its last text";
    updater.ClearStatusData();
    EXPECT_FALSE(Update(TimeSpan(0, -2, 0), true));
    EXPECT_EQ(label->GetText(), "0m 00s");
    EXPECT_TRUE(Update(TimeSpan(0, -3, 0), true));
}

// A label that replaces a destroyed one on the same object starts afresh:
// the updater tells labels apart by handle, not by where they live.
TEST_F(TimerFixture, ANewLabelInTheOldOnesPlaceIsWrittenAtOnce) {
    Update(TimeSpan(0, 10, 0));
    Engine::Object& object = label->GetObject();
    world.DestroyNow(*label);
    label = &object.Add<Engine::UI::Label>();
    EXPECT_FALSE(Update(TimeSpan(0, 10, 0)));
    EXPECT_EQ(label->GetText(), "10m 00s") << "the same time left, but a label that shows nothing";
}

TEST_F(TimerFixture, FormatTextWrapsTheTime) {
    Update(TimeSpan(0, 4, 5), false, "Ends in {0}!");
    EXPECT_EQ(label->GetText(), "Ends in 4m 05s!");
}

struct FakeServerTime : KVT::Testing::RecordingServerTimeManager {
    bool trusted = false;
    DateTime time = DateTime(2026, 12, 1, 12, 0, 0);
    DateTime currentTime() const override { return time; }
    void PerformTimeDependentAction(TimeDependentAction action) override { action(time, trusted); }
    bool IsServerTimeAvailableAndTrusted() const override { return trusted; }
};

TEST_F(TimerFixture, ServerVariantBlanksWithoutATrustedTimeAndForgets) {
    FakeServerTime server;
    TBX::TBXServerTimerTextUpdater serverUpdater;
    const DateTime end = server.time + TimeSpan(0, 10, 0);
    EXPECT_FALSE(serverUpdater.TryUpdateTimerWithServerTime(*label, end, "", false));
    EXPECT_EQ(label->GetText(), "");
    server.trusted = true;
    serverUpdater.TryUpdateTimerWithServerTime(*label, end, "", false);
    EXPECT_EQ(label->GetText(), "10m 00s");
    server.trusted = false;
    serverUpdater.TryUpdateTimerWithServerTime(*label, end, "", false);
    server.trusted = true;
    serverUpdater.TryUpdateTimerWithServerTime(*label, end, "", false);
    EXPECT_EQ(label->GetText(), "10m 00s") << "the first trusted call writes again";
}

}  // namespace
