/*
 * Runs the tracking question as a chain: dismissing the explaining box leads to the ad manager's
 * popup, whose completion callback sets the shown flag, logs the end and runs the continuation
 * that AttemptToShow stored. Without an ad manager the chain goes straight to completion. The
 * shown flag is the one value saved and loaded.
 */
#include "app/prompts/KVTUserTrackingPopup.h"

#include <utility>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIAdManager.h"
#include "services/analytics/KVTAnalyticsManager.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::Common {

bool KVTUserTrackingPopup::AttemptToShow(std::function<void()> onDismissed, bool) {
    popupDismissedCallback = std::move(onDismissed);
    return false;
}

std::string KVTUserTrackingPopup::GetPrePopupBody() const {
    // A body from the ad params is returned as it stands; the app title is formatted into the
    // default text only.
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
    // The permission step hangs on the dismissal, because the OK button's own action only logs the
    // click.
    box.onDismissed = [this](bool) { ShowPopup(); };
    services_.Show(std::move(box));
    KVTPromptServices::Log("AdUserTrackingPrePrompt");
}

KVTUserTrackingPopup::~KVTUserTrackingPopup() {
    // The callback registered by ShowPopup captures this, so an empty one is registered under the
    // same owner and name before the object goes.
    if (auto* ads = KVTIAdManager::instance())
        ads->RegisterOnTrackingPopupCompleteCB(this, CALLBACK_NAME, nullptr);
}

void KVTUserTrackingPopup::ShowPopup() {
    auto* ads = KVTIAdManager::instance();
    if (!ads) {
        OnPopupComplete();
        return;
    }
    // Registered before the popup is shown, so that an answer given during the call still finds
    // its callback.
    ads->RegisterOnTrackingPopupCompleteCB(this, CALLBACK_NAME, [this] { OnPopupComplete(); });
    ads->ShowTrackingPopup();
}

void KVTUserTrackingPopup::OnPopupComplete() {
    hasShownPopup = true;
    // The answer may change the advertising id: it is read again before the
    // completion is logged.
    const auto logComplete = [] { KVTPromptServices::Log("AdUserTrackingPromptComplete"); };
    if (auto* analytics = dynamic_cast<Analytics::KVTAnalyticsManager*>(
            Platform::KVTIAnalyticsManager::Instance()))
        analytics->RefreshAdvertisingIDAsync(logComplete);
    else
        logComplete();
    // The member is emptied before the call: a second completion cannot run the same continuation
    // again, and the continuation may store a new one. It does not wait for the advertising id.
    if (auto done = std::exchange(popupDismissedCallback, {})) done();
}

void KVTUserTrackingPopup::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(USER_TRACKING_PRE_POPUP_SHOWN_KEY, hasShownPopup);
}

void KVTUserTrackingPopup::LoadMyData(KVTIStorageReader& reader) {
    hasShownPopup = reader.GetBool(USER_TRACKING_PRE_POPUP_SHOWN_KEY, false);
}

}  // namespace KVT::Common
