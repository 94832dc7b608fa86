// The developer tools in a run: off, their keys open nothing; on, each key
// chord opens its tool over the shipped templates, the log view lists what is
// logged while it is up, the frame-time report records the frames it is fed
// and the bug-report form's outcome is logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/menus/debug/KVTFrameTimeReport.h"
#include "ui/menus/debug/KVTJiraReportBugPopup.h"
#include "ui/menus/debug/KVTLogView.h"
#include "ui/shell/manager/KVTDebugToolsSession.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using Engine::Key;
using KVT::Common::KVTLogger;
using KVT::UI::KVTDebugToolsSession;

// One frame of the session with the keys held down this frame.
void Frame(KVTDebugToolsSession& tools, std::initializer_list<Key> keys, float time = 0) {
    Engine::Input input;
    input.BeginFrame();
    for (Key key : keys) input.KeyChanged(key, true);
    tools.Update(input, KVT::Common::KVTTimeVals(0.02f, 0.02f), time, 60.0f);
}

// Warnings logged while it lives.
struct WarningLog {
    std::vector<std::string> lines;
    KVTLogger::ListenerId id =
        KVTLogger::AddWarningListener([this](const std::string& l) { lines.push_back(l); });
    ~WarningLog() { KVTLogger::RemoveWarningListener(id); }
};

TEST(DebugToolsSession, OffTheKeysOpenNothing) {
    ShellTest::ShellFixture fx;
    KVT::UI::RegisterUiMenusTypes(fx.world);
    KVTDebugToolsSession tools(false, *fx.shell, fx.world);
    for (Key key : {Key::L, Key::F, Key::B}) Frame(tools, {Key::LeftControl, Key::LeftShift, key});
    EXPECT_EQ(tools.logView(), nullptr);
    EXPECT_EQ(tools.frameTimeReport(), nullptr);
    EXPECT_EQ(tools.bugReport(), nullptr);
    EXPECT_EQ(tools.OpenLogView(), nullptr);
    EXPECT_EQ(tools.OpenFrameTimeReport(), nullptr);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(DebugToolsSession, OnEachChordOpensItsToolAndTheToolWorks) {
    ShellTest::ShellFixture fx;
    KVT::UI::RegisterUiMenusTypes(fx.world);
    KVTDebugToolsSession tools(true, *fx.shell, fx.world);

    // A letter without both modifiers opens nothing.
    Frame(tools, {Key::LeftControl, Key::L});
    Frame(tools, {Key::RightShift, Key::L});
    EXPECT_EQ(tools.logView(), nullptr);

    // The log view: what is logged while it is up, newest first; Done closes it.
    Frame(tools, {Key::RightControl, Key::RightShift, Key::L});
    fx.Settle();
    KVT::UI::KVTLogViewController* log = tools.logView();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(fx.shell->IsViewDisplayed(log));
    KVTLogger::LogError("the first failure");
    KVTLogger::LogWarning("a warning");
    ASSERT_EQ(log->logStatements.size(), 2u);
    EXPECT_EQ(log->logStatements[0], "a warning");
    EXPECT_NE(log->logStatements[1].find("the first failure"), std::string::npos);
    log->OnDoneButtonPressed();
    fx.Settle();
    for (int i = 0; i < 3; ++i) fx.Step();
    EXPECT_EQ(tools.logView(), nullptr);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    KVTLogger::LogWarning("after the view");  // nothing to push to

    // The frame-time report records the frames fed between Record and Stop.
    Frame(tools, {Key::LeftControl, Key::LeftShift, Key::F});
    KVT::UI::KVTFrameTimeReport* report = tools.frameTimeReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->GetObject().IsActiveSelf());
    report->OnRecordPressed();
    for (int i = 0; i < 12; ++i) Frame(tools, {}, 0.02f * i);
    report->OnStopPressed();
    EXPECT_EQ(report->frames.size(), 12u);
    ASSERT_TRUE(report->totalFramesLabel);
    EXPECT_EQ(report->totalFramesLabel->GetText(), "Total: 12");
    report->OnClosePressed();
    Frame(tools, {});
    EXPECT_EQ(report->frames.size(), 12u);  // closed: no longer fed

    // The bug-report form: its outcome is logged, nothing is sent.
    WarningLog warnings;
    Frame(tools, {Key::LeftControl, Key::LeftShift, Key::B});
    fx.Settle();
    KVT::MessageBox::KVTJiraReportBugPopupController* bug = tools.bugReport();
    ASSERT_NE(bug, nullptr);
    EXPECT_TRUE(fx.shell->IsViewDisplayed(bug));
    bug->OnCancelButtonPressed();
    fx.Settle();
    for (int i = 0; i < 3; ++i) fx.Step();
    EXPECT_EQ(tools.bugReport(), nullptr);
    EXPECT_EQ(warnings.lines, std::vector<std::string>{"Bug report cancelled"});
}

}  // namespace
