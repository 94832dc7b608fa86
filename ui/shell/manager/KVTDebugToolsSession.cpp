/*
 * Listens to the logger, watches for key chords each frame and keeps at most one of each developer
 * tool open. Log messages reach the log view through Push, while Update passes frame timings to
 * the report. The tools are held by handles that answer null once their object is destroyed, so
 * each use fetches the pointer afresh and a closed tool can be opened again.
 */
#include "ui/shell/manager/KVTDebugToolsSession.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "platform/system/KVTIUrlOpener.h"
#include "ui/menus/debug/KVTFrameTimeReport.h"
#include "ui/menus/debug/KVTJiraReportBugPopup.h"
#include "ui/menus/debug/KVTLogView.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

using Common::KVTLogger;

namespace {

// Either the left or the right modifier counts. Only the letter is tested for going down, so Ctrl
// and Shift may already be held, and holding the chord does not reopen the tool each frame.
bool ChordPressed(const Engine::Input& input, Engine::Key key) {
    using Engine::Key;
    const bool control = input.GetKey(Key::LeftControl) || input.GetKey(Key::RightControl);
    const bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
    return control && shift && input.GetKeyDown(key);
}

}  // namespace

KVTDebugToolsSession::KVTDebugToolsSession(bool enabled, KVTUIManager& manager,
                                           Engine::World& world)
    : access_(enabled), manager_(manager), world_(world) {
    if (!enabled) return;
    // The listeners capture this, which ties them to the session's address and lifetime: the
    // destructor has to remove them, and the session cannot be copied.
    warningId_ = KVTLogger::AddWarningListener(
        [this](const std::string& text) { Push(KVTLogger::LogType::Warning, text); });
    errorId_ = KVTLogger::AddErrorListener(
        [this](const std::string& text) { Push(KVTLogger::LogType::Error, text); });
    exceptionId_ = KVTLogger::AddExceptionListener(
        [this](const KVTLogger::QVException& e) { Push(KVTLogger::LogType::Error, e.Message); });
}

KVTDebugToolsSession::~KVTDebugToolsSession() {
    // Mirrors the constructor's early return: with the tools off no listener was added and the ids
    // hold no registration.
    if (!enabled()) return;
    KVTLogger::RemoveWarningListener(warningId_);
    KVTLogger::RemoveErrorListener(errorId_);
    KVTLogger::RemoveExceptionListener(exceptionId_);
}

KVTLogViewController* KVTDebugToolsSession::logView() const {
    return logView_.Get();
}

KVTFrameTimeReport* KVTDebugToolsSession::frameTimeReport() const {
    return frameTimeReport_.Get();
}

MessageBox::KVTJiraReportBugPopupController* KVTDebugToolsSession::bugReport() const {
    return bugReport_.Get();
}

// Messages that arrive while no log view exists are dropped, not kept for later. If showing a
// message logs another one, the listener re-enters here, and pushing_ stops that from recursing
// without end.
void KVTDebugToolsSession::Push(KVTLogger::LogType type, const std::string& text) {
    KVTLogViewController* view = logView_.Get();
    if (view == nullptr || pushing_) return;
    pushing_ = true;
    view->PushLogMessage(type, text);
    pushing_ = false;
}

void KVTDebugToolsSession::Update(const Engine::Input& input, Common::KVTTimeVals timeVals,
                                  float realTimeSinceStart, float targetFrameRate) {
    if (!enabled()) return;
    if (ChordPressed(input, Engine::Key::L)) OpenLogView();
    if (ChordPressed(input, Engine::Key::F)) OpenFrameTimeReport();
    if (ChordPressed(input, Engine::Key::B)) OpenBugReport();
    // Fetched after the chords are handled, so a report opened in this frame already records this
    // frame. One that exists but is inactive records nothing.
    KVTFrameTimeReport* report = frameTimeReport_.Get();
    if (report != nullptr && report->GetObject().IsActiveSelf())
        report->RecordUpdate(timeVals, realTimeSinceStart, targetFrameRate);
}

KVTLogViewController* KVTDebugToolsSession::OpenLogView() {
    if (KVTLogViewController* open = logView_.Get()) return open;
    KVTLogViewController* view = access_.CreateLogView(manager_, world_);
    if (view == nullptr) return nullptr;
    logView_ = view;
    // The button callback keeps a handle, not the raw pointer, so it does nothing if the view is
    // already destroyed.
    Engine::Handle<KVTLogViewController> handle = view;
    view->delOnDoneButtonPressed = [this, handle] {
        if (auto* v = handle.Get()) manager_.DismissView(v);
    };
    view->openUrl = [](const std::string& url) {
        if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(url);
    };
    manager_.ShowView(view);
    return view;
}

KVTFrameTimeReport* KVTDebugToolsSession::OpenFrameTimeReport() {
    // An existing report is reused, and even then it goes back to its gathering display below,
    // unlike the other two tools, which are returned as they stand.
    KVTFrameTimeReport* report = frameTimeReport_.Get();
    if (report == nullptr) {
        if (!enabled()) return nullptr;
        auto found = world_.GetResources().Load<Engine::ObjectTemplate>(FRAME_TIME_REPORT_TEMPLATE);
        Engine::UI::Canvas* canvas = manager_.GetUIRootCanvas();
        if (!found || canvas == nullptr) {
            KVTLogger::LogErrorFormat("Debug tools: cannot open the frame-time report from {0}",
                                      FRAME_TIME_REPORT_TEMPLATE);
            return nullptr;
        }
        Engine::Object* object = world_.Instantiate(*found, &canvas->GetObject());
        report = object ? object->Find<KVTFrameTimeReport>() : nullptr;
        if (report == nullptr) {
            // Without this the useless instance would stay under the root canvas, and each further
            // attempt would add another.
            if (object) world_.DestroyNow(*object);
            KVTLogger::LogErrorFormat("Debug tools: {0} holds no frame-time report",
                                      FRAME_TIME_REPORT_TEMPLATE);
            return nullptr;
        }
        // Stored only once the component is found, so a failed attempt leaves the handle empty and
        // the next chord tries again.
        frameTimeReport_ = report;
    }
    report->ShowGatheringUI();
    return report;
}

MessageBox::KVTJiraReportBugPopupController* KVTDebugToolsSession::OpenBugReport() {
    if (MessageBox::KVTJiraReportBugPopupController* open = bugReport_.Get()) return open;
    MessageBox::KVTJiraReportBugPopupController* popup = access_.CreateJiraReportBugPopup(manager_);
    if (popup == nullptr) return nullptr;
    bugReport_ = popup;
    Engine::Handle<MessageBox::KVTJiraReportBugPopupController> handle = popup;
    // Captures only the popup's handle, so the outcome can be logged without the session. A popup
    // that is already gone counts as cancelled, because its title, user name and description can
    // no longer be read.
    popup->SetOnDismissedAction([handle](bool cancelled) {
        const auto* p = handle.Get();
        if (cancelled || p == nullptr) {
            KVTLogger::LogWarning("Bug report cancelled");
            return;
        }
        KVTLogger::LogWarningFormat(
            "Bug report not sent (no issue tracker is set up): {0} by {1}: {2}", p->GetTitle(),
            p->GetUserName(), p->GetDescription());
    });
    manager_.ShowView(popup);
    return popup;
}

}  // namespace KVT::UI
