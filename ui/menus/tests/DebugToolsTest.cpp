// The developer tools: the simulated safe area, the notifier taking itself
// out, the log view's list, search and export, the frame-time report and
// the bug-report form with its indicator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/menus/debug/KVTDebugTools.h"
#include "ui/menus/debug/KVTFrameTimeReport.h"
#include "ui/menus/debug/KVTJiraReportBugPopup.h"
#include "ui/menus/debug/KVTJiraReportBugStatusIndicator.h"
#include "ui/menus/debug/KVTLogView.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

// Checks the insets by explicit size, then through the screen, and lastly that both notifier types
// remove their objects.
TEST(DebugTools, SafeAreaInsetsAndTheNotifier) {
    KVTDebugSafeAreaInsets insets;
    insets.portraitLeft = 0.1f;
    insets.portraitTop = 0.05f;
    insets.portraitBottom = 0.02f;
    // The fractions are set but enabled is still false, so the whole 1000 by 2000 screen comes
    // back.
    const Engine::Rect off = insets.GetCurrSafeAreaRect(1000, 2000, true);
    EXPECT_EQ(off.width, 1000);
    EXPECT_EQ(off.height, 2000);
    insets.enabled = true;
    // The insets are fractions of the screen, and y counts from the bottom. Left 0.1 of 1000 gives
    // x 100 and width 900. Bottom 0.02 of 2000 gives y 40, and top 0.05 takes 100 more, so the
    // height is 2000 - 40 - 100 = 1860.
    const Engine::Rect r = insets.GetCurrSafeAreaRect(1000, 2000, true);
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, 40);
    EXPECT_FLOAT_EQ(r.width, 900);
    EXPECT_FLOAT_EQ(r.height, 1860);

    MenusFixture fx(1000, 2000);
    // From the screen, with the insets of the UI manager's orientation.
    KVTLayout& layout = KVTUIManagerBaseCore::currentLayout();
    // The layout is reached by reference and outlives this test, so its value is kept here and put
    // back below.
    const KVTLayout kept = layout;
    layout.orientation = KVTLayout::LayoutOrientations::Portrait;
    const Engine::Rect fromScreen = insets.GetCurrSafeAreaRect(fx.world.GetScreen());
    EXPECT_FLOAT_EQ(fromScreen.y, 40);
    EXPECT_FLOAT_EQ(fromScreen.height, 1860);
    layout.orientation = KVTLayout::LayoutOrientations::Landscape;
    // Only portrait fractions were set, so landscape keeps the full height of 2000.
    EXPECT_FLOAT_EQ(insets.GetCurrSafeAreaRect(fx.world.GetScreen()).height, 2000)
        << "no landscape insets";
    layout = kept;
    EXPECT_FALSE(fx.ui->debugSafeArea.enabled) << "the UI manager's simulated insets start off";

    // Both notifiers take themselves out.
    Engine::Object& o = fx.world.CreateObject("Notifier", *fx.canvasObject);
    o.Add<KVTDebugExceptionNotifier>();
    Engine::Object& ui = fx.world.CreateObject("UINotifier", *fx.canvasObject);
    ui.Add<KVT::UI::Debug::KVTDebugExceptionNotifier>();
    // The handles are taken while the objects live; the plain references must not be used after
    // the steps below, which destroy them.
    Engine::Handle<Engine::Object> handle(&o), uiHandle(&ui);
    fx.Steps(2);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(uiHandle.IsAlive());
}

// Goes through a full show and dismissal, because the view is managed by the UI manager and not by
// the dialog alone.
TEST(DebugTools, TheInputDialogsBackPressClosesItAndIsConsumed) {
    MenusFixture fx;
    Engine::Object& o = fx.world.CreateObject("InputDialog", *fx.canvasObject);
    o.Add<Engine::UI::RectTransform>();
    auto& dialog = o.Add<KVTDebugInputDialog>();
    fx.ui->ShowView(&dialog);
    // Showing takes some frames, so the test steps the world before it looks at the dialog.
    fx.Steps(6);
    ASSERT_TRUE(fx.ui->IsViewDisplayed(&dialog));
    // True tells the caller that the press was used up. The dismissal also needs frames, hence the
    // steps before the next check.
    EXPECT_TRUE(dialog.HandleBackButtonPressed());
    fx.Steps(10);
    EXPECT_FALSE(fx.ui->IsViewDisplayed(&dialog));
}

// A shown log view built from its template, with the addresses it opens collected instead of
// launched.
struct LogFixture : MenusFixture {
    KVTLogViewController* log = nullptr;
    std::vector<std::string> opened;
    LogFixture() {
        log =
            InstantiateControllerFromTemplate<KVTLogViewController>(*ui, world, "menus/KVTLogView");
        // The lambda writes into this fixture's list, so the view must not open anything after the
        // fixture is gone.
        log->openUrl = [this](const std::string& url) { opened.push_back(url); };
        ui->ShowView(log);
        Steps(6);
    }
    // Reads the labels in creation order and skips inactive ones, because a label hidden by a
    // search or a pop stays in createdViews.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& l : log->currentlyDisplayedElement->createdViews)
            if (l && l->GetObject().IsActiveSelf()) out.push_back(l->GetText());
        return out;
    }
};

// Follows one log through push, export, pop and search, so each step depends on the messages left
// by those before it.
TEST(LogView, PushedMessagesShowOldestFirstAndExportNewestFirst) {
    LogFixture fx;
    ASSERT_NE(fx.log, nullptr);
    for (const char* m : {"A", "B", "Error: x"}) fx.log->PushLogMessage({}, m);
    EXPECT_EQ(fx.Shown(), (std::vector<std::string>{"A", "B", "Error: x"}));
    // The button of the displayed layout is pressed, which covers the path from the click to
    // openUrl.
    fx.log->currentlyDisplayedElement->emailButton->onClick.Invoke();
    ASSERT_EQ(fx.opened.size(), 1u);
    // The statements run in the reverse of the displayed order, with a blank line after each, and
    // the whole body is escaped to fit into the address.
    EXPECT_EQ(fx.opened[0], "mailto:?subject=&body=" +
                                LogExport::EscapeDataString(
                                    "(Sorted by newest first):\n\nError: x\n\nB\n\nA\n\n"));
    // Popping drops the oldest message, A. The labels then read B, Error: x, while logStatements
    // holds the same two with the newest first.
    fx.log->PopLogMessage();
    EXPECT_EQ(fx.Shown(), (std::vector<std::string>{"B", "Error: x"}));
    EXPECT_EQ(fx.log->logStatements, (std::vector<std::string>{"Error: x", "B"}));
    // Two messages are left but three labels exist, since the label of A was merely hidden. The
    // empty search turns it on again, which is why the count is 3.
    fx.log->InputSearch("");
    EXPECT_EQ(fx.Shown().size(), 3u) << "an empty search shows every label, hidden ones too";
    fx.log->PushLogMessage({}, "ok");
    // The lower-case text finds "Error: x", so case does not matter, and it hides both "ok" and B.
    fx.log->InputSearch("err");
    EXPECT_EQ(fx.Shown(), std::vector<std::string>{"Error: x"});
    EXPECT_TRUE(fx.log->HandleBackButtonPressed());
}

// Covers the two limits of the export: the length of one event line and the length of the whole
// body.
TEST(LogView, EventLinesAreShortenedAndTheExportIsCutAtCharacterBoundaries) {
    const std::string prefix = "TD: ";
    const std::string piece = "td_session_event ok";
    const std::string line = prefix + std::string(120, 'x') + "(" + piece;
    // The piece after the bracket has 19 characters, which leaves 95 - 19 = 76 for the start of
    // the line: the 4 of the prefix and 72 of the x's. The cut start, the dots and the complete
    // piece follow one another in the result.
    EXPECT_EQ(LogExport::ShortenEventLine(line, prefix),
              line.substr(0, 95 - piece.size()) + "... (" + piece + "...");
    // This piece has 16 + 100 = 116 characters, more than the 95 allowed, so 95 minus its length
    // would be negative. The start must then be empty, and the piece itself is still kept whole.
    const std::string longPiece = "td_session_event" + std::string(100, 'y');
    const std::string line2 = prefix + std::string(110, 'x') + "(" + longPiece;
    EXPECT_EQ(LogExport::ShortenEventLine(line2, prefix), "... (" + longPiece + "...")
        << "a piece over 95 characters keeps none of the start";
    // The line is long enough to be shortened but does not begin with the prefix, so it comes back
    // unchanged.
    EXPECT_EQ(LogExport::ShortenEventLine("plain " + std::string(200, 'z'), prefix),
              "plain " + std::string(200, 'z'));

    // Two-byte characters up to and past the limit: the cut never splits one.
    std::vector<std::string> many(20000, "\xC3\xA9");
    // The limit counts characters and not bytes: with these two-byte characters the body reaches
    // MAX_BODY_LENGTH characters while taking more bytes than that.
    const std::string body = LogExport::BuildEmailBody(many, prefix);
    EXPECT_EQ(LogExport::CodePointCount(body), LogExport::MAX_BODY_LENGTH);
    // In UTF-8 a byte whose top two bits are both set starts a multi-byte character. One at the
    // very end would mean that its following bytes were cut off.
    EXPECT_NE(static_cast<unsigned char>(body.back()) & 0xC0, 0xC0) << "no lead byte at the end";
    const std::string emoji = "\xF0\x9F\x98\x80";
    // One character is asked for and four bytes come back, because this character takes four bytes
    // in UTF-8.
    EXPECT_EQ(LogExport::Utf8Prefix(emoji + emoji, 1), emoji);
}

// Feeds frame times in by hand, so the classes do not depend on how fast the test runs.
TEST(FrameTimeReport, FramesAreClassedAgainstTheirTarget) {
    MenusFixture fx;
    Engine::Object& o = fx.world.CreateObject("Report", *fx.canvasObject);
    auto& report = o.Add<KVTFrameTimeReport>();
    report.ShowGatheringUI();
    report.OnRecordPressed();
    // At a rate of 60 the target is about 16.6 ms. The 20 ms frame is over it but still counts as
    // good, 40 ms is a warning and 90 ms is bad.
    for (float ms : {20.0f, 40.0f, 90.0f}) report.RecordUpdate({ms / 1000, ms / 1000}, 0, 60);
    // A rate of -1 gives no usable target by division, so the frame gets the one for 60. At 10 ms
    // it is the second good frame.
    report.RecordUpdate({0.01f, 0.01f}, 0, -1);
    EXPECT_FLOAT_EQ(report.frames.back().targetDelta, 0.0166f) << "a negative rate";
    const auto s = KVTFrameTimeReport::Summarise(report.frames);
    EXPECT_EQ(s.good, 2);
    EXPECT_EQ(s.warning, 1);
    EXPECT_EQ(s.bad, 1);
    // Missed frames are the warnings and the bad ones together, here 1 + 1.
    EXPECT_EQ(s.missed(), 2);
    EXPECT_NEAR(s.maxMs, 90, 0.01);
    // An empty list must not lead to a division by the number of frames.
    EXPECT_EQ(KVTFrameTimeReport::Summarise({}).total, 0) << "no frames: zeros";

    // 96 frames of 10 ms are good, three of 40 ms are warnings and one of 100 ms is bad. That
    // makes 4 missed out of 100, a share of 0.04.
    std::vector<KVTFrameTimeReport::FrameRecord> hundred(96, {0.01f, 0.0166f});
    for (int i = 0; i < 3; ++i) hundred.push_back({0.04f, 0.0166f});
    hundred.push_back({0.1f, 0.0166f});
    EXPECT_FLOAT_EQ(KVTFrameTimeReport::Summarise(hundred).missedShare(), 0.04f);

    // Created after the report under the same parent, so it becomes the last sibling and covers
    // the report.
    Engine::Object& above = fx.world.CreateObject("Above", *fx.canvasObject);
    // The earlier calls passed 0 as the second argument; with 1.5 the report moves itself back to
    // the end of its siblings.
    report.RecordUpdate({0.01f, 0.01f}, 1.5f, 60);
    // The last sibling has index count - 1 and is drawn on top of the others.
    EXPECT_EQ(o.SiblingIndex() + 1, fx.canvasObject->ChildCount()) << "back on top";
    (void)above;
}

// Submits three times: without a user name, without a title or description, and with both present.
// Only the last one closes the form.
TEST(ReportBugPopup, EntriesAreCheckedAndTheOutcomeReported) {
    MenusFixture fx;
    auto* popup =
        InstantiateControllerFromTemplate<KVT::MessageBox::KVTJiraReportBugPopupController>(
            *fx.ui, fx.world, "menus/KVTJiraReportBugPopup");
    ASSERT_NE(popup, nullptr);
    // Left empty until the action runs, so the check at the end tells a missing call from a call
    // with false.
    std::optional<bool> cancelled;
    popup->SetOnDismissedAction([&](bool c) { cancelled = c; });
    popup->SetJiraProjectKey("RUM");
    fx.ui->ShowView(popup);
    fx.Steps(6);
    auto& e = *popup->currentlyDisplayedElement;
    EXPECT_EQ(e.selectJiraProjectKeyText->GetText(), "RUM");
    // Title and user name are both empty here, and the message is about the name, so that is
    // tested first.
    e.submitButton->onClick.Invoke();
    EXPECT_TRUE(e.errorText->GetObject().IsActiveSelf());
    EXPECT_EQ(e.errorText->GetText(), "Must enter a user name!");
    e.titleInputField->SetText("Crash");  // typing hides the error
    EXPECT_FALSE(e.errorText->GetObject().IsActiveSelf());
    popup->SetUserName("kim");
    // The title is emptied again so that the second rule is the one that fails; the description
    // has been empty throughout.
    e.titleInputField->SetText("");
    e.submitButton->onClick.Invoke();
    EXPECT_EQ(e.errorText->GetText(), "Must enter a title or description!");
    // A refused submission must leave the form open, with the entries still there to correct.
    EXPECT_FALSE(fx.ui->IsDismissing(popup));
    e.titleInputField->SetText("Crash");
    e.submitButton->onClick.Invoke();
    EXPECT_EQ(popup->GetTitle(), "Crash");
    // The dismissed action is checked after these frames, once the form has had time to close.
    fx.Steps(10);
    // An empty optional does not equal false, so this also fails if the action did not run.
    EXPECT_EQ(cancelled, false);
}

// The form's decoration comes from its template: each entry's placeholder,
// shown while the entry is empty, the screenshot preview, and the bug
// ticket's header (the task's stays hidden). MENUS_PNG_DIR keeps the drawn form.
TEST(ReportBugPopup, TheTemplateGivesThePlaceholdersThePreviewAndTheTicketKinds) {
    MenusFixture fx;
    fx.SetDevice(420, {0, 0, 1080, 1920});
    auto* popup =
        InstantiateControllerFromTemplate<KVT::MessageBox::KVTJiraReportBugPopupController>(
            *fx.ui, fx.world, "menus/KVTJiraReportBugPopup");
    ASSERT_NE(popup, nullptr);
    popup->SetJiraProjectKey("RUM");
    // With a parent set as well, the form still shows its bug header, as the checks on bugObjects
    // and taskObjects below confirm.
    popup->SetJiraIssueParent("RUM-12");
    fx.ui->ShowView(popup);
    fx.Steps(20);
    auto& e = *popup->currentlyDisplayedElement;
    struct Entry {
        Engine::UI::InputField* field;
        const char* placeholder;
    };
    // The order matters: the loop pairs each field with the placeholder label at the same index in
    // allPlaceholderText.
    const Entry entries[] = {{e.userNameInputField.Get(), "User name"},
                             {e.titleInputField.Get(), "Title"},
                             {e.descriptionInputField.Get(), "Description"}};
    // Stops the test on a different count, since the loop would otherwise index past the end of
    // the labels.
    ASSERT_EQ(e.allPlaceholderText.size(), std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const Entry& entry = entries[i];
        SCOPED_TRACE(entry.placeholder);
        Engine::UI::Label* label = e.allPlaceholderText[i].Get();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(entry.field, nullptr);
        EXPECT_EQ(label->GetText(), entry.placeholder);
        // Placeholder() gives the base type, so the label is cast to compare the two as the same
        // object.
        EXPECT_EQ(static_cast<Engine::UI::Graphic*>(label), entry.field->Placeholder());
        // The placeholder is switched through its enabled flag, while its object is left alone.
        EXPECT_TRUE(label->IsEnabled());
        entry.field->SetText("x");
        EXPECT_FALSE(label->IsEnabled()) << "typing hides the placeholder";
        entry.field->SetText("");
    }
    ASSERT_NE(e.screenshotPreviewImage.Get(), nullptr);
    EXPECT_TRUE(e.screenshotPreviewImage->GetObject().IsActiveInHierarchy());
    ASSERT_FALSE(e.bugObjects.empty());
    ASSERT_FALSE(e.taskObjects.empty());
    // The bug objects must be active along with their parents, while a task object has to be
    // switched off itself; a hidden parent would not be enough.
    for (auto& o : e.bugObjects) EXPECT_TRUE(o && o->IsActiveInHierarchy());
    for (auto& o : e.taskObjects) EXPECT_TRUE(o && !o->IsActiveSelf());
    // Without the variable nothing is drawn or written, and the checks above have already run
    // either way.
    if (const char* dir = std::getenv("MENUS_PNG_DIR")) {
        // Brings the layout up to date first, because the frame is drawn by hand and not by the
        // fixture's steps.
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
        Engine::Texture frame(1080, 1920);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(fx.world, out);
        std::filesystem::create_directories(dir);
        frame.SavePng(std::filesystem::path(dir) / "report_bug_form.png");
    }
}

// Advances the indicator directly, without stepping the world, so just the given half seconds
// count.
TEST(ReportBugPopup, TheIndicatorCyclesItsDots) {
    MenusFixture fx;
    Engine::Object& o = fx.world.CreateObject("Indicator", *fx.canvasObject);
    Engine::Object& text = fx.world.CreateObject("Text", o);
    text.Add<Engine::UI::RectTransform>();
    auto& indicator = o.Add<KVT::DebugOptions::KVTJiraReportBugStatusIndicator>();
    indicator.statusText = &text.Add<Engine::UI::Label>();
    std::vector<std::string> seen;
    // Five steps show one full cycle of four texts, one, two, three and no dots, and then its
    // first text again.
    for (int i = 0; i < 5; ++i) {
        indicator.Advance(0.5f);
        seen.push_back(indicator.statusText->GetText());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Ticket Sending.", "Ticket Sending..", "Ticket Sending...",
                                        "Ticket Sending", "Ticket Sending."}));
}

}  // namespace
}  // namespace MenusTest
