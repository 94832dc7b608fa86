/*
 * Thin free functions that build a message box from a template, show it and dismiss it through the
 * manager the caller passes in; a named popup is also reported to analytics.
 */
#include "ui/controls/messagebox/KVTMessageBoxes.h"

#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/KVTControllerTemplates.h"

namespace KVT::UI {

KVTMessageBoxController* CreateMessageBox(KVTUIManagerBaseCore& manager, Engine::World& world,
                                          const std::string& templatePath) {
    return InstantiateControllerFromTemplate<KVTMessageBoxController>(manager, world, templatePath);
}

void ShowMessageBox(KVTUIManagerBaseCore& manager, KVTMessageBoxController& box,
                    const std::string& popupName) {
    manager.ShowView(&box);
    // The box is already shown here, so an empty name or an absent analytics manager costs only
    // the event.
    if (popupName.empty()) return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters p{{"popup_name", popupName}};
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "PopupShown", &p);
    }
}

void DismissMessageBox(KVTUIManagerBaseCore& manager, KVTMessageBoxController& box) {
    manager.DismissView(&box);
}

}  // namespace KVT::UI
