/*
 * Turns the requests of the data-rights flow into popups. Each Show method has the UI manager
 * create its popup, fills in texts looked up by key and only then shows it; when no popup can be
 * created, the method returns without doing anything more. The status and California screens are
 * given screenServices as they are made, so that member has to be filled in beforehand. The
 * reachability check answers for the configured service's host rather than for the network in
 * general.
 */
#include "app/services/KVTUserDataRightsUIBridge.h"

#include "content/localization/KVTLocalization.h"
#include "content/localization/TextByKeyName.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTIUrlOpener.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::Common {

using Color = UI::KVTMessageBoxController::ButtonColor;

std::string KVTUserDataRightsUIBridge::Text(const std::string& key, bool english) {
    const std::string* text = Content::FindTextByKeyName(key, english);
    // Text made up only of whitespace counts as missing, so the screen shows the key instead of an
    // empty label.
    if (text && text->find_first_not_of(" \t\r\n\v\f") != std::string::npos) return *text;
    return key;
}

unsigned KVTUserDataRightsUIBridge::StartLoading() {
    // The caller has to keep the returned id, since StopLoading takes it to end this indicator.
    return ui_.StartLoading(nullptr, 0.0f, false, false);
}

void KVTUserDataRightsUIBridge::StopLoading(unsigned id) {
    ui_.StopLoading(id);
}

void KVTUserDataRightsUIBridge::ShowMessageBox(const MessageBox& box) {
    UI::KVTMessageBoxController* controller = ui_.CreateMessageBox();
    if (!controller) return;
    controller->SetTitle(Text(box.titleKey)).SetMainText(Text(box.bodyKey));
    // Only this label can be asked for in English whatever the current language; the title, the
    // body and the second button follow the language in use.
    controller->SetButton1(Text(box.button1Key, box.button1English), box.button1Action,
                           box.button1Blue ? Color::Blue : Color::Grey);
    if (box.button2Key) {
        controller->SetButton2(Text(*box.button2Key), box.button2Action,
                               box.button2Blue ? Color::Blue : Color::Grey);
    } else {
        // Without a second key the second button is switched off, which leaves the box with a
        // single choice.
        controller->SetButton2Active(false);
    }
    ui_.ShowMessageBox(*controller);
}

void KVTUserDataRightsUIBridge::ShowConfirmation(const Confirmation& confirmation) {
    auto* popup = ui_.CreateUserDataRightsConfirmationPopup(CONFIRMATION_TEMPLATE);
    if (!popup) return;
    popup->SetTitleText(Text(confirmation.titleKey));
    popup->SetMainText(Text(confirmation.bodyKey));
    // The code is looked up like any other text, so it can differ by language, and it falls back
    // to the key itself.
    popup->SetConfirmationCode(Text(confirmation.codeKey));
    // The label key decides the form of the popup: with one, a delete button bearing that label;
    // without one, a copy button that is given only an action. Either way the button receives
    // onConfirm.
    if (confirmation.deleteButtonLabelKey) {
        popup->SetDeleteConfirmButton(Text(*confirmation.deleteButtonLabelKey),
                                      confirmation.onConfirm);
    } else {
        popup->SetCopyConfirmButton(confirmation.onConfirm);
    }
    // No action of the caller is tied to cancelling, so only confirming reports back.
    popup->SetCancelAction(nullptr);
    ui_.ShowView(popup);
}

void KVTUserDataRightsUIBridge::ShowRequestStatus(const std::string& statusKey,
                                                  const std::string& claimCode) {
    auto* screen = ui_.CreateUserDataRightsRequestStatusPopup(STATUS_TEMPLATE);
    if (!screen) return;
    // Set before ShowView, so the screen has its services by the time it opens.
    screen->services = screenServices;
    screen->SetStatusText(Text(statusKey));
    // The claim code is passed on as it is, because it is data and not a text key.
    screen->SetClaimCode(claimCode);
    ui_.ShowView(screen);
}

void KVTUserDataRightsUIBridge::ShowRevoked(const std::string& titleKey,
                                            const std::string& bodyKey) {
    auto* screen = ui_.CreateUserDataRightsRevokedPopup(REVOKED_TEMPLATE);
    if (!screen) return;
    screen->SetTitleText(Text(titleKey));
    screen->SetMainText(Text(bodyKey));
    ui_.ShowView(screen);
    // Reached only after the screen has been handed to the manager. If the popup could not be
    // created, the early return skips this callback.
    if (onRevokedShown) onRevokedShown();
}

void KVTUserDataRightsUIBridge::ShowCaliforniaRights() {
    auto* screen = ui_.CreateUserDataRightsCaliforniaRightsPopup(CALIFORNIA_TEMPLATE);
    if (!screen) return;
    screen->services = screenServices;
    ui_.ShowView(screen);
}

void KVTUserDataRightsUIBridge::OpenUrl(const std::string& url) {
    if (auto* opener = Platform::KVTIUrlOpener::Instance()) opener->OpenURL(url);
}

// The data-rights service is tried unless its own host could not be reached
// lately: another service that is down says nothing of this one.
bool KVTUserDataRightsUIBridge::IsInternetReachable() {
    return IsDataRightsServiceReachable();
}

bool KVTUserDataRightsUIBridge::IsDataRightsServiceReachable() {
    // The setting is read on each call, so a changed configuration counts from the next check.
    const auto service = Platform::KVTAppConfiguration::Current().GetString(
        KVTUserDataRightsManager::BASE_URL_SETTING);
    // An unset address and an empty one are treated alike: with no host to ask about, the system's
    // general reachability is the answer.
    return service && !service->empty() ? KVTEngineContext::IsHostReachable(*service)
                                        : KVTEngineContext::SystemInfo().internetReachable;
}

}  // namespace KVT::Common
