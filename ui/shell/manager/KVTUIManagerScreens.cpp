// Screens the framework layer makes straight from its directory.
#include "ui/controls/popups/KVTNicknamePopupController.h"
#include "ui/menus/debug/KVTJiraReportBugPopup.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

// Makes popups from directory keys, giving null when one cannot be made. The nickname popup is
// also shown, with its cancel button tied to the dismissal beforehand, while the bug-report popup
// is returned without being shown.
KVTNicknamePopupController* KVTUIManager::ShowNicknameUpdate() {
    auto* popup = InstantiateEntry<KVTNicknamePopupController>("nickNamePromptPath");
    if (!popup) return nullptr;
    popup->SetCancelButtonCallback(
        [this, popup] { DismissView(popup, nullptr, {}, true, true, true); });
    ShowView(popup, nullptr, {}, true, true, false);
    return popup;
}

MessageBox::KVTJiraReportBugPopupController* KVTUIManager::CreateJiraReportBugPopup() {
    return InstantiateEntry<MessageBox::KVTJiraReportBugPopupController>(
        "debugReportJiraBugPopupPath");
}

}  // namespace KVT::UI
