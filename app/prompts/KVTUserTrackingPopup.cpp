#include "app/prompts/KVTUserTrackingPopup.h"

#include <utility>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::Common {

bool KVTUserTrackingPopup::AttemptToShow(std::function<void()> onDismissed, bool) {
    popupDismissedCallback = std::move(onDismissed);
    return false;
}

std::string KVTUserTrackingPopup::GetPrePopupBody() const {
    if (adParams_)
        if (auto body = adParams_(AD_PARAMS_USER_TRACKING_PRE_POPUP_BODY_KEY)) return *body;
    return Extensions::SafeFormat(
        UI::KVTUIControlsHost::Text("USER_TRACKING_PRE_POPUP_DEFAULT_BODY"), appTitle);
}

void KVTUserTrackingPopup::ShowPrePopup(bool) {
    KVTMessageBoxConfig box;
    box.title = "USER_TRACKING_PRE_POPUP_TITLE";
    box.message = GetPrePopupBody();
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_AppIcon_";
    box.cancelable = false;
    box.button2Hidden = true;
    box.button1 = {"OK", [] { KVTPromptServices::Log("AdUserTrackingPreClick"); },
                   KVTMessageBoxButton::ButtonColor::Blue};
    box.onDismissed = [this](bool) { ShowPopup(); };
    services_.Show(std::move(box));
    KVTPromptServices::Log("AdUserTrackingPrePrompt");
}

void KVTUserTrackingPopup::ShowPopup() {
    if (requestPermission)
        requestPermission([this] { OnPopupComplete(); });
    else
        OnPopupComplete();
}

void KVTUserTrackingPopup::OnPopupComplete() {
    hasShownPopup = true;
    KVTPromptServices::Log("AdUserTrackingPromptComplete");
    if (auto done = std::exchange(popupDismissedCallback, {})) done();
}

void KVTUserTrackingPopup::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(USER_TRACKING_PRE_POPUP_SHOWN_KEY, hasShownPopup);
}

void KVTUserTrackingPopup::LoadMyData(KVTIStorageReader& reader) {
    hasShownPopup = reader.GetBool(USER_TRACKING_PRE_POPUP_SHOWN_KEY, false);
}

}  // namespace KVT::Common
