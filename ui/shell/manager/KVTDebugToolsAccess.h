#pragma once
// The way into the framework's developer tools: everything it opens answers
// none while the tools are switched off (the app's setting
// "DebugToolsEnabled", off). The screens themselves are the UI manager's.
namespace Engine {
class World;
}

namespace KVT::MessageBox {
class KVTJiraReportBugPopupController;
}

namespace KVT::UI {

class KVTLogViewController;
class KVTUIManager;
class KVTUIManagerBaseCore;

class KVTDebugToolsAccess {
public:
    static constexpr const char* LOG_VIEW_TEMPLATE = "menus/KVTLogView";
    // The app's configuration switch that turns the tools on.
    static constexpr const char* SETTING_NAME = "DebugToolsEnabled";

    explicit KVTDebugToolsAccess(bool enabled) : enabled_(enabled) {}
    bool enabled() const { return enabled_; }
    // Built and initialised, not shown; none while the tools are off.
    KVTLogViewController* CreateLogView(KVTUIManagerBaseCore& manager, Engine::World& world) const;
    MessageBox::KVTJiraReportBugPopupController* CreateJiraReportBugPopup(
        KVTUIManager& manager) const;

private:
    bool enabled_;
};

}  // namespace KVT::UI
