#pragma once
// The developer tools during a run of the app. With the tools on (the app's
// setting "DebugToolsEnabled"), Ctrl+Shift+L opens the log view, fed with
// the warnings, errors and exceptions logged while it is up; Ctrl+Shift+F
// opens the frame-time report, fed every frame; Ctrl+Shift+B opens the
// bug-report form, whose outcome is logged (no issue tracker is set up, so
// nothing is sent). With the tools off it opens nothing and listens to
// nothing.
#include <string>

#include "engine/core/Handle.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/shell/manager/KVTDebugToolsAccess.h"

namespace Engine {
class Input;
class World;
}  // namespace Engine

namespace KVT::UI {

class KVTFrameTimeReport;

class KVTDebugToolsSession {
public:
    static constexpr const char* FRAME_TIME_REPORT_TEMPLATE = "menus/KVTFrameTimeReport";

    // The manager and the world must outlive the session.
    KVTDebugToolsSession(bool enabled, KVTUIManager& manager, Engine::World& world);
    ~KVTDebugToolsSession();
    KVTDebugToolsSession(const KVTDebugToolsSession&) = delete;
    KVTDebugToolsSession& operator=(const KVTDebugToolsSession&) = delete;

    bool enabled() const { return access_.enabled(); }
    // Once a frame: the key chords, then the frame-time report's feed.
    void Update(const Engine::Input& input, Common::KVTTimeVals timeVals, float realTimeSinceStart,
                float targetFrameRate);

    // Each shows its tool (the one already open, when it is); none while the
    // tools are off or the tool's template is missing.
    KVTLogViewController* OpenLogView();
    KVTFrameTimeReport* OpenFrameTimeReport();
    MessageBox::KVTJiraReportBugPopupController* OpenBugReport();

    // The open tools (none once closed and destroyed).
    KVTLogViewController* logView() const;
    KVTFrameTimeReport* frameTimeReport() const;
    MessageBox::KVTJiraReportBugPopupController* bugReport() const;

private:
    void Push(Common::KVTLogger::LogType type, const std::string& text);

    KVTDebugToolsAccess access_;
    KVTUIManager& manager_;
    Engine::World& world_;
    Engine::Handle<KVTLogViewController> logView_;
    Engine::Handle<KVTFrameTimeReport> frameTimeReport_;
    Engine::Handle<MessageBox::KVTJiraReportBugPopupController> bugReport_;
    Common::KVTLogger::ListenerId warningId_{}, errorId_{}, exceptionId_{};
    // A message logged while the log view pushes one is not pushed again.
    bool pushing_ = false;
};

}  // namespace KVT::UI
