/*
 * Puts one flag, fixed at construction, in front of the creation of the log view and the
 * bug-report popup. Callers must handle a null result.
 */
#include "ui/shell/manager/KVTDebugToolsAccess.h"

#include "ui/controls/KVTControllerTemplates.h"
#include "ui/menus/debug/KVTLogView.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

KVTLogViewController* KVTDebugToolsAccess::CreateLogView(KVTUIManagerBaseCore& manager,
                                                         Engine::World& world) const {
    // Tested before the template is used, so nothing is instantiated while the tools are off.
    if (!enabled_) return nullptr;
    return InstantiateControllerFromTemplate<KVTLogViewController>(manager, world,
                                                                   LOG_VIEW_TEMPLATE);
}

MessageBox::KVTJiraReportBugPopupController* KVTDebugToolsAccess::CreateJiraReportBugPopup(
    KVTUIManager& manager) const {
    return enabled_ ? manager.CreateJiraReportBugPopup() : nullptr;
}

}  // namespace KVT::UI
